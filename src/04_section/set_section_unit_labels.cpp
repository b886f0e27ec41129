/*
 * Chooses the unit system of the current section and fills the labels that the report lines print
 * beside its values.
 */
#include "04_section/set_section_unit_labels.h"

namespace tarvo {

void Set_Section_Unit_Labels(Model& m) {
  // Any other IUNITS leaves the previous SectionUnitsCode in force, and the labels below follow
  // that code.
  if (m.IUNITS == i_Units_USCS || m.IUNITS == i_Units_SI) m.SectionUnitsCode = m.IUNITS;
  if (m.SectionUnitsCode == i_Units_USCS) {
    m.SectionLengthLabel = "in      ";
    m.SectionStressLabel = "ksi     ";
    m.SectionForceLabel = "kips    ";
    m.SectionCurvatureLabel = "rad/in  ";
    m.SectionAreaLabel = "sq. in. ";
    m.SectionInertiaLabel = "in^4    ";
    m.UnitLabelMoment8 = "in-kip  ";
    m.UnitLabelEI8 = "kip-in^2";
    // These two stay in pounds and psi, unlike the section's own force and stress labels in kips
    // and ksi.
    m.UnitLabelForce = "lbs";
    m.UnitLabelStress = "psi ";
  } else if (m.SectionUnitsCode == i_Units_SI) {
    m.SectionLengthLabel = "m       ";
    m.SectionStressLabel = "kPa     ";
    m.SectionForceLabel = "kN      ";
    m.SectionCurvatureLabel = "rad/m   ";
    m.SectionAreaLabel = "sq. m   ";
    m.SectionInertiaLabel = "m^4     ";
    m.UnitLabelMoment8 = "kN-m    ";
    m.UnitLabelEI8 = "kN-m^2  ";
    m.UnitLabelForce = "kN ";
    m.UnitLabelStress = "kPa ";
  }
}

}  // namespace tarvo
