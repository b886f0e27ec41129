#pragma once
// The command-line host of the engine: runs LGO on the files the NAMES.DAT of
// the current directory names, or on one input file and its outputs beside it,
// once it has checked and locked them, from a private working folder whose
// NAMES.DAT leads the library to the files the host holds.
#include <string>
#include <vector>

namespace tarvo::cli {

// Runs the host with the arguments after the program name; returns the exit code.
int Run_Host(const std::vector<std::string>& args);

// The closing status line for a status returned by LGO.
std::string Status_Line(int status);

// Exit code: 0 normal end (status 0 or a warning code), 1 load cases with no
// solution (-500, -502), 2 an input or runtime error, 3 anything else.
int Exit_Code(int status);

}  // namespace tarvo::cli
