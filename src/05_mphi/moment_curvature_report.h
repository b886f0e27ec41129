#pragma once
// Report blocks of a section's moment-curvature computation (output report):
// concrete properties, run-message definitions, the thrust list, the point
// table with its heading, the warning on too many points, the summary of
// nominal moment capacities and the factored capacities. Values in the
// section's working units. None records an error.
#include "12_model/model.h"

namespace tarvo {

// n = 1 and a report that is not summary-only: the definitions of C, Y, T, Z.
void Print_Run_Message_Definitions(Model& m, int n);
void Print_Concrete_Properties(Model& m);
// Sets the column slots of the section kind; b = 1: the heading of the
// equivalent elastoplastic table; otherwise (a <= 1) the thrust line of the
// current thrust and the heading of the point table. Nothing in a summary-only report.
void Print_Moment_Curvature_Table(Model& m, int a, int b);
void Print_Moment_Curvature_Table_Heading(Model& m, int b);
// The point rows 1..NumCurvePoints(t) of thrust t.
void Print_Moment_Curvature_Rows(Model& m, int t);
// The thrust table ("   Number     Axial Thrust Force" and its rows).
void Print_Axial_Thrust_Table(Model& m);
// The warning block on a curve that reached 150 points, for thrust t.
void Print_Too_Many_Points_Warning(Model& m, int t);
// Summary of nominal moment capacities and, for concrete sections, the factored table.
void Print_Nominal_Moment_Summary(Model& m);

}  // namespace tarvo
