/*
 * Writes error blocks to the message file and the report, records the error number in the model,
 * and counts warnings for a closing summary. An error raised with a number passes through
 * Write_Block and then Set_Error_Code, which leaves i_Error_Code set for callers to test. Failed
 * output files are found from the error state kept in each sink and are reported as runtime error
 * 18. Warnings only raise a count per code, and the summary and the status value are both worked
 * out from those counts, which must be cleared before a new run.
 */
#include "11_services/errors.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "11_services/warning_texts.h"

namespace tarvo {

std::string Message_Code(int number) {
  if (number == 999) return "RUN00999";
  const bool input = number < 200;
  // Numbers below 100 would turn negative here and are printed as 0, so 50 gives INP00000.
  const int n = input ? number - 100 : number - 200;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%s%05d", input ? "INP" : "RUN", n < 0 ? 0 : n);
  return buffer;
}

std::string Input_Error_Title(int n) {
  return "**** Input Data Error No. " + Format_I0(n) + " ****";
}

std::string Runtime_Error_Title(int n) { return "**** Runtime Error No. " + Format_I0(n) + " ****"; }

void Write_Records(Model& m, unsigned channels, std::initializer_list<std::string_view> records) {
  // Before the files are open both channels fall back to the standard error
  // stream: write such lines once.
  if (channels == kBoth && Sink_Writes_To_Stderr(m.Messages) && Sink_Writes_To_Stderr(m.Report))
    channels = kMessages;
  if (channels & kMessages) {
    for (auto r : records) Sink_Write_Line(m.Messages, r);
  }
  if (channels & kReport) {
    if (m.Report.line_open) Sink_End_Line(m.Report);
    for (auto r : records) Sink_Write_Line(m.Report, r);
  }
}

void Write_Message(Model& m, std::string_view record) { Sink_Write_Line(m.Messages, record); }

// A number of 0 or less writes nothing and is only stored.
void Set_Error_Code(Model& m, std::string_view code, int number) {
  std::string line;
  if (number >= 1 && number <= 199) {
    line = "Tarvo ended prematurely due to input error number ";
  } else if (number >= 200) {
    line = "Tarvo ended prematurely due to runtime error number ";
  }
  if (!line.empty()) {
    line.append(code);
    Write_Records(m, kReport, {"", "", line});
  }
  // An empty input file gets this extra block, in the report only, after the "ended prematurely"
  // lines.
  if (number == 125) {
    Write_Records(m, kReport,
                  {"", "**** Input Data Error No. 25 ****", "",
                   "Length of input file is 0 bytes. No analysis can be performed."});
  }
  m.i_Error_Code = number;
}

namespace {
// The block of an error: its title, an empty line and its body lines, to the
// message file and then the report; once when both still fall back to the
// standard error stream.
template <class Lines>
void Write_Block(Model& m, std::string_view title, const Lines& body) {
  const bool one_stream = Sink_Writes_To_Stderr(m.Messages) && Sink_Writes_To_Stderr(m.Report);
  for (unsigned channel : {kMessages, kReport}) {
    // Write_Records gets one channel at a time from this loop, so its own test for kBoth never
    // applies and the doubled block has to be stopped here.
    if (channel == kReport && one_stream) break;
    Write_Records(m, channel, {title, ""});
    for (std::string_view r : body) Write_Records(m, channel, {r});
  }
}
}  // namespace

void Raise_Input_Error(Model& m, int n, std::initializer_list<std::string_view> body) {
  Write_Block(m, Input_Error_Title(n), body);
  Set_Error_Code(m, Message_Code(100 + n), 100 + n);
}

void Raise_Runtime_Error(Model& m, int n, std::initializer_list<std::string_view> body) {
  Write_Block(m, Runtime_Error_Title(n), body);
  Set_Error_Code(m, Message_Code(200 + n), 200 + n);
}

// The entries point into the model, so they hold only as long as it does, and changes made through
// sink reach the model's own sinks. The order here is also the order of the Problem lines.
std::array<Output_File, 3> Output_Files(Model& m) {
  const auto& names = m.Run_File_Names;
  return {{{&m.Report, &names.Report, "output report file"},
           {&m.Plot, &names.Plot, "plot output file"},
           {&m.Messages, &names.Message, "runtime message file"}}};
}

bool Output_Write_Failed(Model& m) {
  if (m.Report.error == 0 && m.Plot.error == 0 && m.Messages.error == 0) return false;
  // Files found failed together share one block, one Problem line each.
  std::vector<std::string> body, every;
  for (const Output_File& f : Output_Files(m)) {
    if (f.sink->error == 0) continue;
    const std::string problem = "Problem: The " + std::string(f.what) + " " + *f.path +
                                " could not be written: " + std::strerror(f.sink->error) + ".";
    every.push_back(problem);
    if (f.sink->error_told) continue;
    // Marking the sink keeps later calls from writing the same failure again. If the plot fails
    // first and the report later, the second block names only the report.
    f.sink->error_told = true;
    body.push_back(problem);
  }
  constexpr std::string_view solution =
      "Solution: Check that the disk holding the file has free space and that no limit on "
      "the size of a file stops it, then run the analysis again.";
  // With nothing new to tell, the block is skipped and only the code is set again below.
  if (!body.empty()) {
    body.emplace_back(solution);
    const std::string title = Runtime_Error_Title(18);
    if (!Sink_Takes_Lines(m.Messages) && !Sink_Takes_Lines(m.Report)) {
      // Neither file can take the block: it goes where the lines of a run go
      // before its files are open, naming every file that failed (the blocks
      // of the earlier ones may have been lost with the file that took them).
      every.emplace_back(solution);
      TextSink stderr_sink;
      Sink_Write_Line(stderr_sink, title);
      Sink_Write_Line(stderr_sink, "");
      for (const std::string& r : every) Sink_Write_Line(stderr_sink, r);
    }
    Write_Block(m, title, body);
    Set_Error_Code(m, Message_Code(218), 218);
  }
  m.i_Error_Code = 218;
  return true;
}

bool Output_Write_Failed_After_Flush(Model& m) {
  // All sinks are flushed before any is tested, so files that fail in this flush are seen together
  // and share one block.
  for (const Output_File& f : Output_Files(m)) Sink_Flush(*f.sink);
  return Output_Write_Failed(m);
}

// The sign is dropped, so -12 and 12 raise the same count, and a code outside 1 to kMaxWarningCode
// is ignored. Warning_Total holds the count of the code just added until Print_Warning_Summary
// replaces it with the number of different codes.
void Add_Warning(Model& m, int code) {
  const int k = std::abs(code);
  if (k < 1 || k > kMaxWarningCode) return;
  // A full count stays at its limit instead of growing further.
  if (m.Warning_Count[k] >= kMaxWarningCode) {
    m.Warning_Total = kMaxWarningCode;
    return;
  }
  m.Warning_Count[k] += 1;
  m.Warning_Total = m.Warning_Count[k];
}

void Clear_Warning_Counts(Model& m) { m.Warning_Count.fill(0); }

void Print_Warning_Summary(Model& m) {
  int counted = 0;
  for (int k = 1; k <= kMaxWarningCode; ++k) {
    if (m.Warning_Count[k] > 0) ++counted;
  }
  m.Warning_Total = counted;
  if (counted == 0) {
    Write_Records(m, kReport,
                  {"", "", "No error or warning messages were generated by this analysis.", ""});
    return;
  }
  Print_Centered_Heading(m, "Summary of Warning Messages");
  for (int k = 1; k <= kMaxWarningCode; ++k) {
    if (m.Warning_Count[k] <= 0) continue;
    Write_Records(m, kReport,
                  {"The following warning was reported " + Format_I0(m.Warning_Count[k]) + " times",
                   ""});
    // The text for code 400 depends on two overload flags, read now and not when the warning was
    // counted. The other texts are looked up by the negative code.
    const auto& records = k == 400 ? LRFD_Failure_Records(m.b_LRFD_Moment_Overloaded, m.b_LRFD_Shear_Overloaded)
                                   : Warning_Code_Records(-k);
    for (auto r : records) Write_Records(m, kReport, {r});
  }
}

// Works from the counts and not from Warning_Total, so it does not need the summary to have run.
// Code 12 counted five times gives -12; codes 12 and 30 counted once each give -300.
int Warning_Status_Part(const Model& m) {
  int counted = 0;
  int code = 0;
  for (int k = 1; k <= kMaxWarningCode; ++k) {
    if (m.Warning_Count[k] > 0) {
      ++counted;
      code = -k;
    }
  }
  if (counted == 0) return 0;
  return counted == 1 ? code : -300;
}

}  // namespace tarvo
