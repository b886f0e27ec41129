#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "LRFD FACTORS AND CASES" section into LRFD_Combination_Table: the
// count, then per combination its factor line (running number, 13 load factors,
// moment and shear resistance factors; 0.75 for a factor of 0 or less) and its
// name line, taken whole. Errors (report only): 94 count outside 1..100; 72 for
// every combination whose load factors sum to 0 or less (all are read and
// reported before the step returns); 92 for a resistance factor above 9.999
// (report and message file); 91 through the value reader. A load factor may
// take any sign.
void Read_LRFD_Factors_And_Cases(Model& m);

}  // namespace tarvo
