#pragma once
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// The head of the report: the "=" frame around the version line and the two
// title lines, then "Files Used for Analysis" with the directory of the input
// data file and the names of the four files of the run (wide or narrow layout
// by b_PrintNarrowReport). The same list goes to the runtime message file.
void Print_Report_Banner(Model& m);

// `text` (up to 256 characters, trailing blanks ignored) as report lines of 80
// characters: the first line always, the second and third when not blank, the
// last 16 characters without trailing blanks when not blank.
void Write_Wrapped_Name_Lines(Model& m, std::string_view text);

// The parts of a path: drive designation ("C:", empty where the platform has
// none), directory with its trailing separator, base name, and the whole
// extension with its dot. The path is taken up to 256 characters.
struct Path_Parts {
  std::string drive, directory, base, extension;
};
Path_Parts Split_Path(std::string_view path);

}  // namespace tarvo
