#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the OPTIONS section from the line after "OPTIONS" up to and including
// "END OPTIONS" into Analysis_Options. Each option line is compared whole; an
// unknown line is passed over. Sets only the fields named by the lines it meets
// (i_ExtendPYCurves is cleared first). Records input errors 55, 56, 65 to 68,
// 75, 81 (range tests of the value lines), 92 (a negative printing increment),
// 99 (unknown interaction code) and 91 (the file ends inside the section or a
// value line cannot be read).
void Read_Analysis_Options(Model& m);

}  // namespace tarvo
