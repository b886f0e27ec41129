#pragma once
// One output text file of a run (report, plot file or runtime message file).
// Lines are built on an open line and written whole; a sink whose file is not
// open yet writes its lines to the standard error stream, so nothing is lost
// before the files of a run are open.
//
// Every write to the file is checked. The first one that fails (a full disk, a
// file-size limit) records the system's error number and closes the file: the
// sink then takes no more lines, so a file cut short is never patched with a
// later line. A closed sink takes no more lines either, until a file is
// opened on it again.
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvo {

struct TextSink {
  std::FILE* file = nullptr;
  bool comma = false;      // reals use a decimal comma (report and message file only)
  bool line_open = false;  // an unfinished line is held in `line`
  bool closed = false;     // its file was closed: no fallback to the standard error stream
  int error = 0;           // the system's error number of the first failed write; 0: none
  bool error_told = false; // the error block naming this file was written
  std::string line;
  // While set, finished lines are kept here instead of written, for a caller
  // that decides afterwards whether they belong in the file.
  std::string* held = nullptr;
};

// Appends text to the open line, opening one when none is open.
void Sink_Put(TextSink& sink, std::string_view text);
// Ends the open line, or writes an empty line when none is open.
void Sink_End_Line(TextSink& sink);
// Appends text to the open line (if any) and ends it.
void Sink_Write_Line(TextSink& sink, std::string_view text);
// Discards everything written so far (the report is rewound after reading).
void Sink_Rewind(TextSink& sink);
// Hands the lines held in the file's buffer to the system, so that a failure
// to write them shows in `error` now.
void Sink_Flush(TextSink& sink);
// Writes any open line and closes the file; a failure of the last write or of
// the closing is recorded in `error`.
void Sink_Close(TextSink& sink);
// Whether lines written now reach the sink's file (or, before it is open, the
// standard error stream): the sink has not failed, and has a file or was never
// closed.
bool Sink_Takes_Lines(const TextSink& sink);
// Whether lines written now go to the standard error stream (the file is not
// open yet).
bool Sink_Writes_To_Stderr(const TextSink& sink);

}  // namespace tarvo
