#pragma once
// Soil profiles for the layering correction tests: a straight pile of one
// width, layers of constant properties, and user p-y layers of a known
// ultimate resistance.
#include <memory>

#include "11_services/report_writers.h"
#include "12_model/model.h"
#include "soil_profile_fixture.h"

namespace tarvo::test {

// A pile of width b and length `pile_length` from the pile head, no layers yet.
inline std::unique_ptr<Model> Layering_Model(int units, double b, double pile_length) {
  auto mp = Make_Model();
  Model& m = *mp;
  Fill_Soil_Codes(m);
  m.IUNITS = units;
  Set_Unit_Labels(m, units);
  m.DefaultJFactor = 0.5;
  m.PileLength = pile_length;
  m.Num_Section_Points = 2;
  m.XSectionPoint[1] = 0.0;
  m.XSectionPoint[2] = pile_length;
  m.WidthPoint[1] = b;
  m.WidthPoint[2] = b;
  m.HInc = pile_length / 100.0;
  return mp;
}

// A layer with the same cohesion c, friction angle phi (degrees) and effective
// unit weight g at both of its points.
inline int Add_Soil(Model& m, int type, double top, double bottom, double c, double phi, double g) {
  const int i = Add_Layer(m, type, top, bottom);
  Set_Layer_Values(m.UndrainedCohesion, i, c, c);
  Set_Layer_Values(m.FrictionAngle, i, phi, phi);
  Set_Layer_Values(m.EffUnitWeight, i, g, g);
  return i;
}

// A "User p-y" layer whose top and bottom curves end at resistances p_top and
// p_bottom (its F1 is their mean times the thickness); cohesion c and unit
// weight g at its points for the averages of the layers below.
inline int Add_User_PY_Soil(Model& m, double top, double bottom, double p_top, double p_bottom,
                            double c = 0.0, double g = 0.0) {
  const int i = Add_Soil(m, kUserPY, top, bottom, c, 0.0, g);
  for (int q : {2 * i - 1, 2 * i}) {
    m.UserPYDepth[q] = q == 2 * i - 1 ? top : bottom;
    m.Num_UserPY_Points[q] = 2;
    m.UserPY_y[q][1] = 0.0;
    m.UserPY_y[q][2] = 1.0;
    m.UserPY_p[q][1] = 0.0;
    m.UserPY_p[q][2] = q == 2 * i - 1 ? p_top : p_bottom;
  }
  return i;
}

}  // namespace tarvo::test
