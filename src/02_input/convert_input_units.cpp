/*
 * Scales US customary input in place to inches, psi and pci and then marks the model as converted;
 * SI input only gets the mark. The mark matters because the values carry no unit of their own: a
 * second pass would turn 50 ft, already 600 in, into 7200.
 */
#include "02_input/convert_input_units.h"

namespace tarvo {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;
constexpr int kWeakRockIndex = 10;
constexpr int kVuggyLimestoneIndex = 11;

template <class Table>
void Scale_All(Table& v, double factor) {
  // Slot 0 is skipped, as entries count from 1. The whole table is scaled, used or not, so no
  // entry count is needed.
  for (int k = 1; k < static_cast<int>(v.size()); ++k) v[k] *= factor;
}

template <class Table>
void Divide_All(Table& v, double divisor) {
  for (int k = 1; k < static_cast<int>(v.size()); ++k) v[k] /= divisor;
}

}  // namespace

void Convert_Input_Units_USCS(Model& m) {
  if (m.b_Units_Converted) return;
  if (m.IUNITS == i_Units_USCS) {
    m.PileLength *= kInchesPerFoot;
    m.HeadAboveGround *= kInchesPerFoot;
    Scale_All(m.XLayerTop, kInchesPerFoot);
    Scale_All(m.XLayerBottom, kInchesPerFoot);
    Scale_All(m.XLayerPoint, kInchesPerFoot);
    Scale_All(m.XUnitWeight, kInchesPerFoot);
    Divide_All(m.EffUnitWeight, kCubicInchesPerCubicFoot);
    Divide_All(m.UndrainedCohesion, kSquareInchesPerSquareFoot);
    Divide_All(m.ResidualStrength, kSquareInchesPerSquareFoot);
    // Weak rock and vuggy limestone keep their compressive strength in the
    // cohesion field, given in psi: undo the division for their points.
    for (int i = 1; i <= m.i_Number_of_Layers && i <= kMaxSoilLayers; ++i) {
      const int type = m.i_SoilLayer_py_Type[i];
      if (type == kWeakRockIndex || type == kVuggyLimestoneIndex) {
        // A strength of 1440 psi became 10 in the division above and returns to 1440 here.
        m.UndrainedCohesion[2 * i - 1] *= kSquareInchesPerSquareFoot;
        m.UndrainedCohesion[2 * i] *= kSquareInchesPerSquareFoot;
      }
    }
    // Profiles count from 0 here, although the points within each count from 1.
    for (int p = 0; p <= kMaxProfiles; ++p) Scale_All(m.XSoilMove[p], kInchesPerFoot);
    Scale_All(m.XSectionPoint, kInchesPerFoot);
    // Only the records in use are scaled, and no more than the table holds.
    for (int r = 1; r <= m.Num_PY_Output_Depths && r <= kMaxPYOutputDepths; ++r) {
      m.XOutputDepth[r] *= kInchesPerFoot;
    }
    Scale_All(m.XPYModifier, kInchesPerFoot);
    Scale_All(m.UserPYDepth, kInchesPerFoot);
    for (int s = 1; s <= kMaxPileSections; ++s) {
      auto& section = m.Pile_Sections[s];
      section.LengthOfSection *= kInchesPerFoot;
      section.XSectionTop *= kInchesPerFoot;
      section.XSectionBottom *= kInchesPerFoot;
    }
    // Each section has a top and a bottom point, so 3 sections give 6.
    m.Num_Section_Points = 2 * m.Num_Pile_Sections;
  }
  m.b_Units_Converted = true;
}

void Convert_Input_Units_SI(Model& m) { m.b_Units_Converted = true; }

}  // namespace tarvo
