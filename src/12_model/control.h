#pragma once
// Control data: tip resistance curves, batter and slope, group-action multipliers,
// p-y output depths, stiffness-matrix, pushover and buckling control. Filled by
// the input reader, values in input units (the unit conversion converts the
// output depths and the multiplier depths of US customary runs).
#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxTipCurvePoints = 52;
inline constexpr int kMaxPYModifiers = 80;
inline constexpr int kMaxPYOutputDepths = 100;
inline constexpr int kMaxUserYValues = 50;
inline constexpr int kMaxAnalysisPoints = 101;  // stiffness-matrix, pushover and buckling points

// Pushover_Fixity_Codes
inline constexpr int i_Pushover_Free_Head = 0;
inline constexpr int i_Pushover_Fixed_Head = 1;
inline constexpr int i_Pushover_Free_And_Fixed = 2;
// Point_Spacing_Codes
inline constexpr int i_Spacing_Logarithmic = 0;
inline constexpr int i_Spacing_Arithmetic = 1;
inline constexpr int i_Spacing_User_List = 2;
// Buckling_Head_Conditions
inline constexpr int i_Buckling_Shear_Moment = 0;
inline constexpr int i_Buckling_Shear_Slope = 1;
inline constexpr int i_Buckling_Shear_Rot_Stiffness = 2;

struct ControlData {
  // Tip_Resistance_Curves
  int Num_TipShear_Points = 0;
  Arr1<double, kMaxTipCurvePoints> TipCurveDeflection{};
  Arr1<double, kMaxTipCurvePoints> TipCurveShear{};
  int Num_TipMoment_Points = 0;
  Arr1<double, kMaxTipCurvePoints> TipCurveRotation{};  // radians
  Arr1<double, kMaxTipCurvePoints> TipCurveMoment{};

  // Ground slope and pile batter, radians.
  double GroundSlopeAngle = 0.0;
  double BatterAngle = 0.0;
  double EffectiveSlopeAngle = 0.0;  // GroundSlopeAngle - BatterAngle

  // PY_Modifier_Table: rows in the order given.
  int Num_PY_Modifiers = 0;
  Arr1<double, kMaxPYModifiers> XPYModifier{};
  Arr1<double, kMaxPYModifiers> PMultiplier{};
  Arr1<double, kMaxPYModifiers> YMultiplier{};

  // PY_Output_Depth_List: records sorted by depth, none closer than 1e-6.
  int Num_PY_Output_Depths = 0;
  Arr1<double, kMaxPYOutputDepths> XOutputDepth{};
  Arr1x2<double, kMaxPYOutputDepths, kMaxUserYValues> UserYValues;
  Arr1<int, kMaxPYOutputDepths> Num_User_Y_Values{};
  // Per output depth k, set by the p-y curves at output depths for the criteria:
  // the depth of its curve below the pile head, and the largest absolute
  // deflection there over the analysed load cases (the curve is stretched to it).
  Arr1<double, kMaxPYOutputDepths> XPYOutDepth{};
  Arr1<double, kMaxPYOutputDepths> YPYOutDepth{};

  // Kmatrix_Control
  int i_Kmatrix_Method = 0;   // 0 loads of case 1, 1 its computed displacements, 2 user maxima
  int Num_Kmatrix_Points = 0;
  int i_Kmatrix_Spacing = 0;  // 0 logarithmic, 1 arithmetic
  double Kmatrix_YMax = 0.0;
  double Kmatrix_RotationMax = 0.0;  // radians
  // The run driver places load case 1's loading type, loads and thrust here.
  int Kmatrix_LoadType1 = 1;
  double Kmatrix_Load1 = 0.0;
  double Kmatrix_Load2 = 0.0;
  double Kmatrix_AxialThrust = 0.0;

  // Pushover_Control
  int i_Pushover_Fixity = 0;   // Pushover_Fixity_Codes
  int i_Pushover_Spacing = 0;  // Point_Spacing_Codes
  int Num_Pushover_Points = 0;
  double Pushover_YMax = 0.0;
  double Pushover_YMin = 0.0;
  Arr1<double, kMaxAnalysisPoints> Pushover_YList{};
  double Pushover_AxialThrust = 0.0;

  // Buckling_Control
  int i_Buckling_HeadCondition = 0;  // Buckling_Head_Conditions
  int Num_Buckling_Loads = 0;
  double Buckling_VHead = 0.0;
  double Buckling_MHead = 0.0;
  double Buckling_SHead = 0.0;  // radians
  double Buckling_RHead = 0.0;
  double Buckling_QMin = 0.0;
  double Buckling_QMax = 0.0;
};

}  // namespace tarvo
