#pragma once
#include "12_model/model.h"

namespace tarvo {

// Prestressing strand lines of section i_CurrentSection (types 5 to 10):
// "Autoposition strands" (type, size, count, prestress force, loss fraction,
// cover, arrangement code; strands placed on a circle (code 0) or a square
// (codes 1 and 2)) or "Manually-positioned strands" (type, count, prestress
// force, loss fraction, then number, size, x and y of every strand). Strand
// properties come from the strand table. Errors: input 95 (unrecognised first
// line, a strand line out of sequence), 90 (more than 150 strands, refused
// before storing), 92 (strand type or size without a table entry), and the
// circle placement's runtime errors.
void Read_Strand_Data(Model& m);

}  // namespace tarvo
