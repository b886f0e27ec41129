#pragma once
#include "12_model/model.h"

namespace tarvo {

// The stiffness terms K22 = |V/y|, K32 = |M/y| (rows 1..N) and K23 = |V/rot|,
// K33 = |M/rot| (rows N + 1..2N) from Head_Response_By_Case, the report tables
// and the plot records "Line 14" and "Line 15", for the cases that were solved
// (Num_Kmatrix_Cases_Solved): a table left short ends with a line naming the
// case that stopped it and why, and "Line 14" counts the solved pairs of a
// deflection case and its rotation case. A half that method 1 did not step has,
// in place of its rows, why and what to do instead. Method 0 names below its
// heading a load that load case 1 did not give and the stand-in used for it, in
// an LRFD run the loads of the loading data's first load case it steps, and below
// a half's heading the warning of a stand-in that other loads outweighed. A row
// whose head deflection (rotation) is 0 or not finite forms no stiffness: its
// stiffness columns say so, and its terms are 0 in Kmatrix_Results and "Line 15".
// Tables with a row count in Num_Special_Analyses_Reported.
void Print_Pile_Head_Stiffness_Matrix(Model& m);

}  // namespace tarvo
