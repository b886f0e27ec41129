/*
 * Reads the confinement lines of the current section in file order. An unconfined section ends
 * after its first line; a confined one goes on through the transverse steel, the tie legs where
 * the bar layout has them, and the strain hardening option. The tie legs are tested once the
 * transverse lines are in, before any hardening value is read.
 */
#include "02_input/read_confinement_data.h"

#include <string>

#include "02_input/read_section_values.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// The effectiveness of a rectangular core divides by the tie legs of both
// directions: without them the confined curve is not a number.
bool Check_Tie_Legs(Model& m, const Section_Record& r) {
  const std::string section = Format_I0(m.i_CurrentSection);
  const bool rectangular_core = r.Section_Type_Code == kSectionRectangularConcrete && !r.b_RebarInCircle;
  // One direction without legs is enough to refuse the section: 2 across the width and 0 across
  // the depth fails, 1 and 1 passes.
  if (rectangular_core && (r.i_TieLegsWidth < 1 || r.i_TieLegsDepth < 1)) {
    Raise_Input_Error(m, 92,
                      {"Problem:  Confined rectangular pile section " + section + " has " +
                           Format_I0(r.i_TieLegsWidth) + " tie legs across its width and " +
                           Format_I0(r.i_TieLegsDepth) + " across its depth.",
                       std::string("Solution: Place the bars in a rectangular pattern and enter at least one tie "
                                   "leg in each direction.")});
    return false;
  }
  return true;
}

}  // namespace

void Read_Confinement_Data(Model& m) {
  Write_Section_Progress(m, "Reading confined property data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Text(m, line)) return;
  // The remaining confinement fields are not cleared here, so b_Confined must be consulted before
  // they are used.
  if (line == "Unconfined Section") {
    r.b_Confined = false;
    return;
  }
  if (line != "Confined Section") {
    Write_Records(m, kReport, {"", "INPUT ERROR - Unrecognized command for confined option"});
    Set_Error_Code(m, "INP00095", 195);
    return;
  }
  r.b_Confined = true;
  if (!Read_Section_Int(m, r.Transverse_Steel_Type) || !Read_Section_Int(m, r.i_TransverseBarSize) ||
      !Read_Section_Int(m, r.i_TransverseBarsPerSpacing))
    return;
  // Other bar layouts have no tie leg lines: reading them anyway would take the yield stress line
  // as a leg count.
  if (r.b_RectangularRebar &&
      (!Read_Section_Int(m, r.i_TieLegsWidth) || !Read_Section_Int(m, r.i_TieLegsDepth)))
    return;
  // The yield stress is stored as read, while diameter and spacing go through the dimension reader
  // and the area through the area scale. The last text read is the hardening option, used after
  // the tie leg test.
  if (!Read_Section_Real(m, r.FyTransverse) || !Read_Section_Dimension(m, r.DiaTransverse) ||
      !Read_Section_Scaled(m, r.AreaTransverse, kSIArea) ||
      !Read_Section_Dimension(m, r.SpacingTransverse) || !Read_Section_Text(m, line))
    return;
  if (!Check_Tie_Legs(m, r)) return;
  // Only the exact phrase turns strain hardening on; any other line turns it off.
  r.b_StrainHardening = line == "Strain Hardening for Longitudinal Reinforcement";
  // Without hardening the section has no further confinement lines, and the three hardening values
  // keep what they held.
  if (!r.b_StrainHardening) return;
  if (!Read_Section_Real(m, r.FsuOverFy) || !Read_Section_Real(m, r.EpsStrainHardening)) return;
  Read_Section_Real(m, r.EpsUltimate);
}

}  // namespace tarvo
