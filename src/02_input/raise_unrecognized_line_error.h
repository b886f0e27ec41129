#pragma once
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// Input error 99: a line that is no keyword where a keyword must stand (or an
// unknown interaction code). Writes the block that shows the line as the reader
// holds it (256 characters) to the report and the message file, then records
// 199 with "INP00099".
void Raise_Unrecognized_Line_Error(Model& m, std::string_view line);

}  // namespace tarvo
