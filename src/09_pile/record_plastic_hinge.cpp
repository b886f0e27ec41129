/*
 * Sorts hinge nodes, expected in ascending order: with the zone ending at 7, node 8 extends it and
 * 9 is second.
 */
#include "09_pile/record_plastic_hinge.h"

namespace tarvo {

void Record_Plastic_Hinge(Model& m, int i) {
  if (!m.b_HingeFormed) {
    m.b_HingeFormed = true;
    m.i_FirstHingeNode = i;
    m.i_FirstHingeZoneEnd = i;
  } else if (i > m.i_FirstHingeZoneEnd + 1) {
    m.b_SecondHingeFormed = true;
    m.i_SecondHingeNode = i;
  } else {
    m.i_FirstHingeZoneEnd = i;
  }
}

}  // namespace tarvo
