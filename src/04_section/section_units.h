#pragma once
// Unit factors of the section working set: stresses of the record (psi or kPa)
// become ksi in US customary sections and stay kPa in SI sections; the
// concrete and casing blocks print them back in psi.
#include "12_model/model.h"

namespace tarvo {

inline bool Section_Is_US(const Model& m) { return m.SectionUnitsCode == i_Units_USCS; }
// psi to ksi in US customary sections; kPa unchanged.
inline double Section_Stress(const Model& m, double record_stress) {
  return Section_Is_US(m) ? record_stress / 1000.0 : record_stress;
}
// A working stress as the concrete and casing blocks print it: psi or kPa.
inline double Printed_Stress(const Model& m, double working_stress) {
  return Section_Is_US(m) ? working_stress * 1000.0 : working_stress;
}

}  // namespace tarvo
