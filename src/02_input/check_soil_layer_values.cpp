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

// A k of 0 or less at the top asks for the default over the whole layer, and
// the stiff clays take the top k for a bottom one of 0 or less; the sands and
// cemented silt run a positive top k in a straight line to the bottom one.
bool Check_Subgrade_K(Model& m, int type, int layer, int k, const std::string& place) {
  if (type != kSand && type != kAPISand && type != kCemSilt) return true;
  if (k != 2 * layer || !(m.SubgradeKTop[layer] > 0.0)) return true;
  return Accept_Input_Value(m, kSubgradeK, m.SubgradeKBottom[layer], place);
}

// Residual strengths of 0 or less at both points take the strength from the
// blow count; beside a positive one they are interpolated.
bool Check_Residual_Strength(Model& m, int layer, int k, const std::string& place) {
  if (!(m.ResidualStrength[2 * layer - 1] > 0.0 || m.ResidualStrength[2 * layer] > 0.0)) return true;
  return Accept_Input_Value(m, kResidualStrength, m.ResidualStrength[k], place);
}

// The values of point k of the layer; e50 of 0 or less asks for the default.
bool Check_Point(Model& m, int type, int layer, int k, const std::string& place) {
  if (!Check_Subgrade_K(m, type, layer, k, place)) return false;
  const double k_layer = k == 2 * layer ? m.SubgradeKBottom[layer] : m.SubgradeKTop[layer];
  switch (type) {
    case kSoftClyJ:
      return Accept_Input_Value(m, kJFactor, m.JFactor[k], place);
    case kSand:
    case kAPISand:
      return Accept_Input_Value(m, kFrictionAngle, m.FrictionAngle[k], place);
    case kHyLiqSnd:
      return Accept_Input_Value(m, kBlowCount, m.SPTBlowcount[k], place) &&
             Check_Residual_Strength(m, layer, k, place);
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
      return Accept_Input_Value(m, kFrictionAngle, m.FrictionAngle[k], place);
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
  return Check_Point(m, type, layer, 2 * layer - 1, "at the top of soil layer " + number) &&
         Check_Point(m, type, layer, 2 * layer, "at the bottom of soil layer " + number);
}

}  // namespace tarvo
