#pragma once
// The deflection that the deflection limit is tested on, shared by the load
// cases and the trials of the special analyses.
#include "12_model/model.h"

namespace tarvo {

// Whether the head condition i_Type_BC fixes the pile-head deflection
// (loading types 4 and 5).
bool Head_Deflection_Given(const Model& m);

// The deflection (length units of the run, sign kept) to hold against
// Max_Deflection_Limit: YNode(1) for loading types 1 to 3; where the head
// deflection is given, the head says nothing of the solution, so the node
// deflection of largest magnitude over nodes 1..NumNodes (the first of a tie).
// A node whose deflection is not a number is passed over; no allocation.
double Deflection_Against_Limit(const Model& m);
// The node whose deflection that is (1 for loading types 1 to 3).
int Node_Against_Limit(const Model& m);

}  // namespace tarvo
