#pragma once
// One output text file of a run (report, plot file or runtime message file).
// Lines are built on an open line and written whole; a sink whose file is not
// open writes its lines to the standard error stream, so nothing is lost before
// the files of a run are open.
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo {

struct TextSink {
  std::FILE* file = nullptr;
  bool comma = false;      // reals use a decimal comma (report and message file only)
  bool line_open = false;  // an unfinished line is held in `line`
  std::string line;
};

// Appends text to the open line, opening one when none is open.
void Sink_Put(TextSink& sink, std::string_view text);
// Ends the open line, or writes an empty line when none is open.
void Sink_End_Line(TextSink& sink);
// Appends text to the open line (if any) and ends it.
void Sink_Write_Line(TextSink& sink, std::string_view text);
// Discards everything written so far (the report is rewound after reading).
void Sink_Rewind(TextSink& sink);
// Writes any open line and closes the file.
void Sink_Close(TextSink& sink);

}  // namespace tarvo
