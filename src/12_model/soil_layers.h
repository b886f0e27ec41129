#pragma once
// Soil_Layer_Table, Unit_Weight_Table, User_PY_Curve_Table. Filled by the SOIL LAYERS reader.
// Layer i has its property points 2i - 1 (top) and 2i (bottom); user p-y curve
// 2i - 1 belongs to the top of a "User p-y" layer i and curve 2i to its bottom.
// Values are held in the input units until the US customary conversion.
#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxSoilLayers = 40;
inline constexpr int kMaxLayerPoints = 2 * kMaxSoilLayers;
inline constexpr int kMaxUserPYCurves = 2 * kMaxSoilLayers;
inline constexpr int kMaxUserPYPoints = 50;
// Rock-type codes of a "MassRock" layer run from 1 to this (the Hoek-Brown
// table: named rocks, then user-defined constants).
inline constexpr int kMaxRockTypeCode = 71;

struct SoilLayerData {
  // Soil_Layer_Table: per layer.
  int i_Number_of_Layers = 0;
  int Num_Layer_Points = 0;
  double HeadAboveGround = 0.0;
  Arr1<int, kMaxSoilLayers> i_SoilLayer_py_Type{};
  // Sized by points: the run driver writes XLayerTop(i + 1) after the last layer,
  // and the conversion treats both arrays whole.
  Arr1<double, kMaxLayerPoints> XLayerTop{};
  Arr1<double, kMaxLayerPoints> XLayerBottom{};
  Arr1<double, kMaxSoilLayers> SubgradeKTop{};
  Arr1<double, kMaxSoilLayers> SubgradeKBottom{};

  // Soil_Layer_Table: per property point.
  Arr1<double, kMaxLayerPoints> XLayerPoint{};
  Arr1<double, kMaxLayerPoints> UndrainedCohesion{};
  Arr1<double, kMaxLayerPoints> FrictionAngle{};
  Arr1<double, kMaxLayerPoints> Epsilon50{};
  Arr1<double, kMaxLayerPoints> JFactor{};
  Arr1<double, kMaxLayerPoints> RQD{};
  Arr1<double, kMaxLayerPoints> k_rm{};
  Arr1<double, kMaxLayerPoints> SPTBlowcount{};
  Arr1<double, kMaxLayerPoints> ResidualStrength{};
  Arr1<int, kMaxLayerPoints> i_FieldTestType{};
  Arr1<double, kMaxLayerPoints> ConeTipResistance{};
  Arr1<double, kMaxLayerPoints> DilatometerModulus{};
  Arr1<double, kMaxLayerPoints> PressuremeterModulus{};
  Arr1<double, kMaxLayerPoints> ElasticSubgradeK{};
  Arr1<double, kMaxLayerPoints> RockQu{};
  Arr1<int, kMaxLayerPoints> i_HB_RockType{};
  Arr1<double, kMaxLayerPoints> HB_mi{};  // Hoek-Brown mi of the rock type, set by the echo
  Arr1<double, kMaxLayerPoints> PoissonRatio{};
  Arr1<double, kMaxLayerPoints> GSI{};
  Arr1<double, kMaxLayerPoints> IntactRockModulus{};
  Arr1<double, kMaxLayerPoints> RockMassModulus{};

  // Unit_Weight_Table.
  int Num_Unit_Weight_Points = 0;
  Arr1<double, kMaxLayerPoints> XUnitWeight{};
  Arr1<double, kMaxLayerPoints> EffUnitWeight{};

  // User_PY_Curve_Table.
  Arr1<double, kMaxUserPYCurves> UserPYDepth{};
  Arr1<int, kMaxUserPYCurves> Num_UserPY_Points{};
  Arr1x2<double, kMaxUserPYCurves, kMaxUserPYPoints> UserPY_y;
  Arr1x2<double, kMaxUserPYCurves, kMaxUserPYPoints> UserPY_p;

  bool operator==(const SoilLayerData&) const = default;
};

}  // namespace tarvo
