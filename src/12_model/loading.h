#pragma once
// Load_Case_Table, Distributed_Load_Profiles, Soil_Movement_Profiles, axial thrusts,
// EI_Thrust_List and the LRFD tables. Filled by the input reader.
#include <string>

#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxLoadCases = 100;
inline constexpr int kMaxThrusts = 100;
inline constexpr int kMaxProfiles = 100;  // profiles 0..100: 0 serves every case
inline constexpr int kMaxDistLoadPoints = 50;
inline constexpr int kMaxSoilMovePoints = 100;
inline constexpr int kMaxLRFDLoads = 100;
inline constexpr int kMaxLRFDDistPoints = 50;
inline constexpr int kMaxLRFDCombinations = 100;
inline constexpr int kNumLRFDLoadTypes = 13;

// Up to 100 axial thrusts in ascending order, no two equal (kips in US customary
// runs unless a bending-properties-only run keeps the input's pounds; kN in SI).
struct EIThrustList {
  int Num = 0;
  Arr1<double, kMaxThrusts> Thrust{};
};

struct LoadingData {
  // Load_Case_Table.
  int NumLoadCases = 0;
  Arr1<int, kMaxLoadCases> i_LoadType{};
  Arr1<double, kMaxLoadCases> Load1{};
  Arr1<double, kMaxLoadCases> Load2{};
  Arr1<double, kMaxLoadCases> AxialThrust{};
  Arr1<bool, kMaxLoadCases> b_ComputeTopYvsLength{};
  Arr1<bool, kMaxLoadCases> b_RunAnalysis{};

  // Distributed_Load_Profiles [profile 0..100][point 1..50]; depths in inches
  // (US customary) or meters, loads per unit length as read.
  Arr1<int, kMaxProfiles> NumDistPoints{};
  Arr1x2<double, kMaxProfiles, kMaxDistLoadPoints> XDistLoad;
  Arr1x2<double, kMaxProfiles, kMaxDistLoadPoints> DistLoad;

  // Soil_Movement_Profiles [profile 0..100][point 1..100]; depths in feet or
  // meters until the conversion, movements in inches or meters.
  Arr1<int, kMaxProfiles> Num_SoilMove_Points{};
  Arr1x2<double, kMaxProfiles, kMaxSoilMovePoints> XSoilMove;
  Arr1x2<double, kMaxProfiles, kMaxSoilMovePoints> SoilMovement;

  // Axial thrusts for bending stiffness.
  int i_Axial_Thrust_Option = 0;
  EIThrustList EI_Thrust_List;

  // LRFD_Load_Table.
  int Num_LRFD_Loads = 0;
  Arr1<int, kMaxLRFDLoads> i_LRFD_LoadType{};
  Arr1<double, kMaxLRFDLoads> LRFD_HForce{};
  Arr1<double, kMaxLRFDLoads> LRFD_Moment{};
  Arr1<double, kMaxLRFDLoads> LRFD_VForce{};
  Arr1<int, kMaxLRFDLoads> Num_LRFD_DistPoints{};
  Arr1x2<double, kMaxLRFDLoads, kMaxLRFDDistPoints> XLRFDDistLoad;
  Arr1x2<double, kMaxLRFDLoads, kMaxLRFDDistPoints> LRFDDistLoad;

  // LRFD_Combination_Table; load factors in LRFD_Load_Types order.
  int Num_LRFD_Combinations = 0;
  Arr1x2<double, kMaxLRFDCombinations, kNumLRFDLoadTypes> LRFD_LoadFactor{};
  Arr1<double, kMaxLRFDCombinations> LRFD_MomentResistanceFactor{};
  Arr1<double, kMaxLRFDCombinations> LRFD_ShearResistanceFactor{};
  Arr1<std::string, kMaxLRFDCombinations> LRFD_CombinationName{};
};

}  // namespace tarvo
