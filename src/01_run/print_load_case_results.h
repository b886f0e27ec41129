#pragma once
#include "12_model/model.h"

namespace tarvo {

// The results of load case c (or LRFD combination c) after its iterations: the
// case's part of the report (heading, pile-head conditions, node table, stress
// note, output verification, output summary), its plot records ("Line 9" for case
// 1, "Line 9a", and "Line 10" per node of a converged case), and the stored
// results read later (Load_Case_Results, Head_Response_By_Case,
// Section_Envelope_By_Case, Node_Results_By_Case, MaxAbsYAtNode). A case that did
// not converge gets only "Line 9a" (code 0 when analysed, 2 when not).
// Results of cases beyond the tables' 100 rows are not stored. Records no error.
void Print_Load_Case_Results(Model& m, int c, int iterations, bool converged, bool analysed);

}  // namespace tarvo
