/*
 * Reports the governing moment check and then the governing shear check, reading the worst
 * combination and section numbers and the check cells stored in the model. It computes no ratio
 * itself, so the LRFD performance table has to be printed first. The two checks are looked up
 * separately, because moment and shear can govern in different combinations and sections.
 */
#include "06_analyses/print_lrfd_max_developed_moment_shear.h"

#include <algorithm>
#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// The number is formatted to width w and then stripped of its padding, so that it follows the
// equals sign directly.
std::string Value(double x, int w, int d, bool comma) { return Unpadded(Format_F_Or_Real_In_Width(x, w, d, comma)); }

// The heading of the worst cell for `action` ("moment" or "shear"), then its load
// case and pile section.
void Case_And_Section_Lines(Model& m, std::string_view action, int j, int s) {
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, "The load case and pile section with the greatest level of developed " + std::string(action) + " ");
  Write_String(m, "capacity:");
  Write_String(m, "");
  Write_String(m, "LRFD Load Case No.                    = " + Format_I0(j));
  std::string line = "Pile Section No.                      = " + Format_I0(s);
  if (s >= 1 && s <= kMaxPileSections && m.Pile_Sections[s].b_Tapered) line += "  (Note this section is tapered)";
  Write_String(m, line);
}

// Tells the two reasons for having no worst combination apart: true means solutions exist but all
// are past a buckling load, false that there are none.
bool Any_Solved(const Model& m) {
  const int cases = std::clamp(m.NumLoadCases, 0, kMaxResultCases);
  for (int j = 1; j <= cases; ++j)
    if (m.b_CaseConverged[j]) return true;
  return false;
}

// Node depths are held in inches in US units, so 180 prints as 15 ft; metric depths print as
// stored. The clamp keeps a node number of 0 inside the array by reading node 1.
double Depth_For_Report(const Model& m, int n) {
  const double x = m.XNode[std::clamp(n, 1, kMaxNodeArray)];
  return m.IUNITS == i_Units_USCS ? x / 12.0 : x;
}

}  // namespace

void Print_LRFD_Max_Developed_Moment_Shear(Model& m) {
  const bool comma = m.Report.comma;
  const bool us = m.IUNITS == i_Units_USCS;
  const std::string depth_unit = us ? " ft" : " m";
  // No combination was solved below every buckling load: there is no developed
  // moment or shear to name, and the moments of one past a buckling load are
  // none the pile can carry.
  if (m.i_WorstMomentCombination < 1) {
    Write_String(m, "");
    Write_String(m, "");
    Write_String(m, Any_Solved(m) ? "Every LRFD load combination with a solution is past a buckling load of the "
                                    "pile: none has a developed moment the pile can carry."
                                  : "No LRFD load combination has a solution: no pile section was checked.");
    return;
  }
  // The clamps keep both numbers within the result tables they index below.
  int j = std::clamp(m.i_WorstMomentCombination, 1, kMaxLRFDCombinations);
  int s = std::clamp(m.i_WorstMomentSection, 1, kMaxPileSections);
  Case_And_Section_Lines(m, "moment", j, s);
  const int node = m.i_MomentCheckNode[j][s];
  // The table stores a moment node only for tapered elastic-plastic sections, where capacity
  // varies from node to node and the governing node is searched for. For other sections it is 0,
  // and the report stops at the case and section lines.
  if (node != 0) {
    const std::string moment_unit = us ? " in-lbs" : " kN-m";
    Write_String(m, "Node Number of Max. Developed Moment  = " + Format_I0(node));
    Write_String(m, "Depth of Maximum Developed Moment     = " + Value(Depth_For_Report(m, node), 15, 2, comma) + depth_unit);
    Write_String(m, "Maximum Developed Bending Moment      = " + Value(m.DevelopedMoment[j][s], 15, 0, comma) + moment_unit);
    Write_String(m, "Factored Moment Capacity at Node      = " + Value(m.FactoredMomentCapacity[j][s], 15, 0, comma) + moment_unit);
    Write_String(m, "Fraction of Allowable Moment Capacity = " + Value(m.MomentFraction[j][s], 10, 4, comma));
  }
  // Section 1 alone decides whether the shear part is printed; whether the governing section
  // itself has a capacity is settled further down.
  if (m.Num_Pile_Sections < 1 || !m.Pile_Sections[1].b_ShearCapacityGiven) return;

  j = std::clamp(m.i_WorstShearCombination, 1, kMaxLRFDCombinations);
  s = std::clamp(m.i_WorstShearSection, 1, kMaxPileSections);
  const std::string force_unit = us ? " lbs" : " kN ";
  Case_And_Section_Lines(m, "shear", j, s);
  // Needs no test for 0 as the moment node does: where no shear was found, the table falls back on
  // the section's first node.
  const int shear_node = m.i_ShearCheckNode[j][s];
  Write_String(m, "Node Number of Maximum Shear Force    = " + Format_I0(shear_node));
  Write_String(m, "Depth of Maximum Developed Shear      = " + Value(Depth_For_Report(m, shear_node), 15, 2, comma) +
                      (us ? " ft" : " m "));
  Write_String(m, "Maximum Developed Shear Force         = " + Value(m.DevelopedShear[j][s], 15, 2, comma) + force_unit);
  // A section without a shear check governs only when no ratio is above 0: its
  // capacity is infinite (elastic) or unknown (not given), never the 0 it holds.
  const bool elastic = m.Pile_Sections[s].Section_Type_Code == kSectionElastic;
  const bool checked = !elastic && m.Pile_Sections[s].b_ShearCapacityGiven;
  Write_String(m, "Factored Shear Capacity at Node       = " +
                      (checked ? Value(m.FactoredShearCapacity[j][s], 15, 2, comma) + force_unit
                               : std::string(elastic ? "Infinite" : "N/A")));
  // The ratio is developed shear over factored capacity, so 300 against 400 prints as 0.75. An
  // unchecked section holds a ratio of 0, which would read as an unloaded section, hence the N/A.
  Write_String(m, "Fraction of Allowable Shear Capacity  = " +
                      (checked ? Value(m.ShearFraction[j][s], 10, 4, comma) : std::string("N/A")));
}

}  // namespace tarvo
