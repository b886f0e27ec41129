#pragma once
// A pile of one width in one soil layer, with nodes placed by the test, for the
// criterion tests.
#include <memory>

#include "11_services/report_writers.h"
#include "12_model/model.h"
#include "soil_profile_fixture.h"

namespace tarvo::test {

// One layer of `type` from the pile head (0) to `bottom`, a pile of width b and
// length `bottom`, every node and output depth free for the test to place.
inline std::unique_ptr<Model> One_Layer_Model(int units, int type, double b, double bottom) {
  auto mp = Make_Model();
  Model& m = *mp;
  Fill_Soil_Codes(m);
  m.IUNITS = units;
  Set_Unit_Labels(m, units);
  m.DefaultJFactor = 0.5;
  m.PileLength = bottom;
  m.Num_Section_Points = 2;
  m.XSectionPoint[1] = 0.0;
  m.XSectionPoint[2] = bottom;
  m.WidthPoint[1] = b;
  m.WidthPoint[2] = b;
  m.HInc = bottom / 100.0;
  Add_Layer(m, type, 0.0, bottom);
  return mp;
}

// Node n at depth x (vertical pile) with deflection y.
inline void Place_Node(Model& m, int n, double x, double y) {
  m.XNode[n] = x;
  m.XVertical[n] = x;
  m.YNode[n] = y;
}

// Output depth k at depth x (vertical pile), for print mode.
inline void Place_Output_Depth(Model& m, int k, double x) {
  m.XNode[k] = x;
  m.XVertical[k] = x;
  m.XPYOutDepth[k] = x;
  m.XOutputDepth[k] = x;
}

}  // namespace tarvo::test
