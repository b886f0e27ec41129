#pragma once
// Error numbers, message codes and warnings. A failure is recorded in
// i_Error_Code (100 + n for input error n, 200 + n for runtime error n) after
// its block is written; every routine returns once the number is set.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// Output channels for message and error-block records.
enum Channel : unsigned { kReport = 1u, kMessages = 2u, kBoth = 3u };

// "INP00025" for 125, "RUN00009" for 209, "RUN00999" for 999.
std::string Message_Code(int number);
// "**** Input Data Error No. 25 ****" / "**** Runtime Error No. 9 ****".
std::string Input_Error_Title(int n);
std::string Runtime_Error_Title(int n);

// Writes each record as one line, to the message file first and then the report
// when both are asked for. An open report line is ended first.
void Write_Records(Model& m, unsigned channels, std::initializer_list<std::string_view> records);
void Write_Message(Model& m, std::string_view record);

// Records the error number and writes the report's "ended prematurely" lines.
void Set_Error_Code(Model& m, std::string_view code, int number);

// The usual block of an input error (title, empty line, the body records) to the
// report and the message file, then Set_Error_Code with "INP000nn" and 100 + n.
void Raise_Input_Error(Model& m, int n, std::initializer_list<std::string_view> body);
// The same for runtime error n ("RUN000nn", 200 + n).
void Raise_Runtime_Error(Model& m, int n, std::initializer_list<std::string_view> body);

// The three output files of a run as the user names them: the sink, its path
// from NAMES.DAT and what it is ("output report file").
struct Output_File {
  TextSink* sink;
  const std::string* path;
  const char* what;
};
std::array<Output_File, 3> Output_Files(Model& m);

// Whether a write to one of the three outputs has failed. The first time a
// file's failure is seen, runtime error 18 names the file and the system's
// reason (one Problem line per file seen failed at once), in whichever of the
// message file and the report can still take it (the standard error stream
// when neither can); once any output has failed, i_Error_Code is 218 on
// return, whatever it was.
bool Output_Write_Failed(Model& m);
// The same after handing the outputs' buffered lines to the system, so that a
// failure to write them counts.
bool Output_Write_Failed_After_Flush(Model& m);

// Counts one (negative) warning code. The counts cover the whole run.
void Add_Warning(Model& m, int code);
// Clears every warning count (start of a run).
void Clear_Warning_Counts(Model& m);
// The report's warning summary; sets Warning_Total to the number of codes counted.
void Print_Warning_Summary(Model& m);
// 0 with no code counted, the code when one code was counted, -300 for two or more.
int Warning_Status_Part(const Model& m);

}  // namespace tarvo
