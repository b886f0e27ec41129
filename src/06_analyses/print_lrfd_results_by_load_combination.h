#pragma once
#include "12_model/model.h"

namespace tarvo {

// The LRFD performance table: for every combination (load case) and pile section
// the factored moment and shear capacities, the developed moment and shear and
// their ratios (LRFD_Results), printed by the columns of LRFD_Column_List with
// LRFDCellWidth and LRFDColumnGap. A check passes when |ratio| < 1; each printed
// failure counts warning -400; elastic sections (type 11) have no capacity.
// A combination whose load case has no solution is not checked: its rows say
// "No solution" without values, it counts neither as passed nor as failed, and
// a line below the table names it with its runtime error. Ends with one line
// per check the table prints (moment, then shear): the count of combinations
// that failed it, or that the checked ones passed it. A combination past a
// buckling load of the pile (warning -417) keeps its values but passes no
// check: its pass/fail cells say "BUCKLED" without warning -400, a line below
// the table names it with its thrust, it counts among the failures of each
// check, and its ratios never govern. Marks the capacities overloaded for the
// failure warning's text.
void Print_LRFD_Results_By_Load_Combination(Model& m);

}  // namespace tarvo
