#include "02_input/check_soil_layer_values.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/soil_type_index.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

using enum Value_Id;

// The points of a user-input p-y curve: deflections from 0 up, each above the
// one before, and resistances of 0 or more.
bool Check_User_PY_Curve(Model& m, int curve, const std::string& end) {
  for (int j = 1; j <= m.Num_UserPY_Points[curve]; ++j) {
    const std::string place = "of point " + Format_I0(j) + " of the user-input p-y curve " + end;
    if (!Accept_Next_Abscissa(m, kUserPYDeflection, j == 1, j > 1 ? m.UserPY_y[curve][j - 1] : 0.0,
                              m.UserPY_y[curve][j], place) ||
        !Accept_Input_Value(m, kUserPYResistance, m.UserPY_p[curve][j], place))
      return false;
  }
  return true;
}

// The values of one property line: point k, the layer's own modulus k_layer.
bool Check_Point(Model& m, int type, int k, double k_layer, const std::string& place) {
  switch (type) {
    case kSoftClay:
    case kStfClyAW:
      return Accept_Input_Value(m, kEpsilon50, m.Epsilon50[k], place);
    case kSoftClyJ:
      return Accept_Input_Value(m, kEpsilon50, m.Epsilon50[k], place) &&
             Accept_Input_Value(m, kJFactor, m.JFactor[k], place);
    case kStfClyBW:
    case kStfClyAK:
      return Accept_Input_Value(m, kEpsilon50, m.Epsilon50[k], place) &&
             Accept_Input_Value(m, kSubgradeK, k_layer, place);
    case kSand:
    case kAPISand:
      return Accept_Input_Value(m, kFrictionAngle, m.FrictionAngle[k], place) &&
             Accept_Input_Value(m, kSubgradeK, k_layer, place);
    case kHyLiqSnd:
      return Accept_Input_Value(m, kBlowCount, m.SPTBlowcount[k], place) &&
             Accept_Input_Value(m, kResidualStrength, m.ResidualStrength[k], place) &&
             Accept_Input_Value(m, kEpsilon50, m.Epsilon50[k], place);
    case kWeakRock:  // Eir is stored as the layer's modulus
      return Accept_Input_Value(m, kWeakRockModulus, k_layer, place);
    case kVuggyLS:
      return Accept_Input_Value(m, kVuggyStrength, m.UndrainedCohesion[k], place);
    case kPiedmont:
      // Only the value of the layer's own test enters the curve.
      switch (m.i_FieldTestType[k]) {
        case 1:
          return Accept_Input_Value(m, kBlowCount, m.SPTBlowcount[k], place);
        case 2:
          return Accept_Input_Value(m, kConeTipResistance, m.ConeTipResistance[k], place);
        case 3:
          return Accept_Input_Value(m, kTestModulus, m.DilatometerModulus[k], place);
        default:
          return Accept_Input_Value(m, kTestModulus, m.PressuremeterModulus[k], place);
      }
    case kMassRock:
      return Accept_Input_Value(m, kMassiveRockStrength, m.RockQu[k], place) &&
             Accept_Input_Value(m, kGSI, m.GSI[k], place);
    case kKSLoess:
      return Accept_Input_Value(m, kConeTipResistance, m.ConeTipResistance[k], place);
    case kCemSilt:
      return Accept_Input_Value(m, kFrictionAngle, m.FrictionAngle[k], place) &&
             Accept_Input_Value(m, kEpsilon50, m.Epsilon50[k], place) &&
             Accept_Input_Value(m, kSubgradeK, k_layer, place);
    case kElastSG:
      return Accept_Input_Value(m, kElasticSubgradeK, m.ElasticSubgradeK[k], place);
    case kUserPY:
      return Check_User_PY_Curve(m, k, place);
    default:
      return true;
  }
}

}  // namespace

bool Check_Soil_Layer_Values(Model& m, int layer) {
  const int type = m.i_SoilLayer_py_Type[layer];
  const std::string number = Format_I0(layer);
  return Check_Point(m, type, 2 * layer - 1, m.SubgradeKTop[layer], "at the top of soil layer " + number) &&
         Check_Point(m, type, 2 * layer, m.SubgradeKBottom[layer], "at the bottom of soil layer " + number);
}

}  // namespace tarvo
