#include "02_input/read_soil_layer_data.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/check_soil_layer_values.h"
#include "02_input/list_directed.h"
#include "02_input/refuse_count_above_capacity.h"
#include "02_input/soil_type_index.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// One user p-y curve: its count line (unit weight and number of points) and its
// point lines. Refuses counts below 2 (the criterion interpolates between points)
// and above the curve's capacity before storing any point.
bool Read_User_PY_Curve(Model& m, int layer, int point, int curve, const char* end_name) {
  int n = 0;
  if (!Read_List(m, {m.EffUnitWeight[point], n})) return false;
  if (n < 2) {
    Raise_Input_Error(m, 92,
                      {"Problem:  The user-input p-y curve at the " + std::string(end_name) +
                           " of soil layer " + Format_I0(layer) + " has " + Format_I0(n) +
                           " points.",
                       std::string("Solution: Give every user-input p-y curve at least 2 points.")});
    return false;
  }
  if (Refuse_Count_Above_Capacity(m, n, kMaxUserPYPoints, "points of a user-input p-y curve")) {
    return false;
  }
  m.Num_UserPY_Points[curve] = n;
  for (int j = 1; j <= n; ++j) {
    if (!Read_List(m, {m.UserPY_y[curve][j], m.UserPY_p[curve][j]})) return false;
  }
  return true;
}

// A Piedmont layer's modulus comes from one of four field tests; any other code
// would leave the layer without resistance and its echo without test columns.
bool Refuse_Field_Test_Type(Model& m, int layer, int test, bool top) {
  if (test >= 1 && test <= 4) return false;
  Raise_Input_Error(m, 92,
                    {"Problem:  The field test type of soil layer " + Format_I0(layer) +
                         " (Piedmont residual soil) = " + Format_I0(test) + " at the " +
                         (top ? "top" : "bottom") +
                         " of the layer is not 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT).",
                     std::string("Solution: Enter the field test type 1, 2, 3 or 4 for the layer.")});
  return true;
}

// The criterion and the echo take the layer's test from its top line and would
// interpolate the bottom line's value of that test, not of the one it names.
bool Refuse_Mixed_Field_Tests(Model& m, int layer, int top_test, int bottom_test) {
  if (top_test == bottom_test) return false;
  Raise_Input_Error(m, 92,
                    {"Problem:  The field test type of soil layer " + Format_I0(layer) +
                         " (Piedmont residual soil) = " + Format_I0(top_test) +
                         " at the top and " + Format_I0(bottom_test) + " at the bottom of the layer.",
                     std::string("Solution: Enter the same field test type at the top and the "
                                 "bottom of the layer, or divide it into layers of one test each.")});
  return true;
}

// The rock type selects the Hoek-Brown constant mi; a code outside the table
// has none.
bool Accept_Rock_Type(Model& m, int layer, int code) {
  if (code >= 1 && code <= kMaxRockTypeCode) return true;
  Raise_Input_Error(m, 92,
                    {"Problem:  The rock type code of massive rock layer " + Format_I0(layer) + " = " +
                         Format_I0(code) + " is outside the Hoek-Brown table of 1 to " +
                         Format_I0(kMaxRockTypeCode) + ".",
                     "Solution: Give every massive rock layer a rock type code from 1 to " +
                         Format_I0(kMaxRockTypeCode) + "."});
  return false;
}

// The top (top == true) or bottom property line of layer i into point k.
bool Read_Property_Line(Model& m, int type, int i, int k, bool top) {
  double& k_layer = top ? m.SubgradeKTop[i] : m.SubgradeKBottom[i];
  double& gamma = m.EffUnitWeight[k];
  switch (type) {
    case kSoftClay:
    case kStfClyAW:
      return Read_List(m, {gamma, m.UndrainedCohesion[k], m.Epsilon50[k]});
    case kSoftClyJ:
      return Read_List(m, {gamma, m.UndrainedCohesion[k], m.Epsilon50[k], m.JFactor[k]});
    case kStfClyBW:
    case kStfClyAK:
      return Read_List(m, {gamma, m.UndrainedCohesion[k], m.Epsilon50[k], k_layer});
    case kSand:
    case kAPISand:
      return Read_List(m, {gamma, m.FrictionAngle[k], k_layer});
    case kLiqSand:
      return Read_List(m, {gamma});
    case kHyLiqSnd:
      return Read_List(
          m, {gamma, m.SPTBlowcount[k], m.ResidualStrength[k], m.Epsilon50[k]});
    case kWeakRock:  // qu in the cohesion field, Eir in the layer's modulus
      return Read_List(m, {gamma, m.UndrainedCohesion[k], k_layer, m.RQD[k], m.k_rm[k]});
    case kVuggyLS:
      return Read_List(m, {gamma, m.UndrainedCohesion[k]});
    case kPiedmont:
      return Read_List(m, {gamma, m.i_FieldTestType[k], m.SPTBlowcount[k],
                           m.ConeTipResistance[k], m.DilatometerModulus[k],
                           m.PressuremeterModulus[k]}) &&
             !Refuse_Field_Test_Type(m, i, m.i_FieldTestType[k], top) &&
             (top || !Refuse_Mixed_Field_Tests(m, i, m.i_FieldTestType[k - 1],
                                               m.i_FieldTestType[k]));
    case kMassRock:
      // The bottom line's rock type is replaced by the top one's.
      return Read_List(m, {gamma, m.RockQu[k], m.i_HB_RockType[k], m.PoissonRatio[k], m.GSI[k],
                           m.IntactRockModulus[k], m.RockMassModulus[k]}) &&
             (!top || Accept_Rock_Type(m, i, m.i_HB_RockType[k]));
    case kKSLoess:
      return Read_List(m, {gamma, m.ConeTipResistance[k]});
    case kCemSilt:
      return Read_List(m, {gamma, m.UndrainedCohesion[k], m.FrictionAngle[k], m.Epsilon50[k],
                           k_layer});
    case kElastSG:
      return Read_List(m, {gamma, m.ElasticSubgradeK[k]});
    case kUserPY: {
      const int curve = k;  // curves 2i - 1 and 2i go with the layer's two points
      m.UserPYDepth[curve] = top ? m.XLayerTop[i] : m.XLayerBottom[i];
      return Read_User_PY_Curve(m, i, k, curve, top ? "top" : "bottom");
    }
    default:
      return false;
  }
}

// Indices 19 and 20 ("Undefined") would shift every later layer's points, and
// frozen soil has no p-y criterion: both are refused instead of being read.
bool Refuse_Soil_Type(Model& m, int layer, int type) {
  if (type == kFrzSoil) {
    Raise_Input_Error(m, 92,
                      {"Problem:  Soil layer " + Format_I0(layer) +
                           " has the soil type index 18 (frozen soil).",
                       std::string("Frozen soil layers are not supported."),
                       std::string("Solution: Describe the layer with a soil type index from 1 to 17.")});
    return true;
  }
  if (type < kSoftClay || type > kFrzSoil) {
    Raise_Input_Error(m, 92,
                      {"Problem:  The soil type index of soil layer " + Format_I0(layer) + " = " +
                           Format_I0(type) + " is outside the valid range of 1 to 17.",
                       std::string("Solution: Give every soil layer a soil type index from 1 to 17.")});
    return true;
  }
  return false;
}

}  // namespace

void Read_Soil_Layer_Data(Model& m) {
  Write_Message(m, "Reading soil layering data");
  int n = 0;
  if (!Read_List(m, {n})) return;
  if (Refuse_Count_Above_Capacity(m, n, kMaxSoilLayers, "soil layers")) return;
  m.i_Number_of_Layers = n;

  int points = 0;
  for (int i = 1; i <= n; ++i) {
    int type = 0;
    double top = 0.0;
    double bottom = 0.0;
    if (!Read_List(m, {type, top, bottom})) return;
    if (Refuse_Soil_Type(m, i, type)) return;
    m.i_SoilLayer_py_Type[i] = type;
    m.XLayerTop[i] = top;
    m.XLayerBottom[i] = bottom;

    const int k_top = 2 * i - 1;
    const int k_bottom = 2 * i;
    if (!Read_Property_Line(m, type, i, k_top, true)) return;
    if (!Read_Property_Line(m, type, i, k_bottom, false)) return;
    for (int k : {k_top, k_bottom}) {
      if (!(m.EffUnitWeight[k] < 0.0)) continue;
      Raise_Input_Error(
          m, 92,
          {"Problem:  The effective unit weight at the " + std::string(k == k_top ? "top" : "bottom") +
               " of soil layer " + Format_I0(i) + " = " +
               Value_With_Unit(m, Value_Id::kUnitWeight, m.EffUnitWeight[k]) + " is negative.",
           std::string("Solution: Give every soil layer an effective unit weight of "
                       "zero or more.")});
      return;
    }
    if (type == kMassRock) {  // rock type and GSI hold for the whole layer
      m.i_HB_RockType[k_bottom] = m.i_HB_RockType[k_top];
      m.GSI[k_bottom] = m.GSI[k_top];
    }
    if (!Check_Soil_Layer_Values(m, i)) return;

    points += 2;
    m.XLayerPoint[points - 1] = top;
    m.XUnitWeight[points - 1] = top;
    m.XLayerPoint[points] = bottom;
    m.XUnitWeight[points] = bottom;
  }

  m.Num_Layer_Points = points;
  m.Num_Unit_Weight_Points = points;
  m.i_Number_of_Layers = points / 2;
  m.HeadAboveGround = m.XLayerTop[1];
}

}  // namespace tarvo
