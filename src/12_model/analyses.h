#pragma once
// Tables of the special analyses: LRFD factored and nodal loads, LRFD check
// results, deflection against pile length, stiffness-matrix, pushover and
// buckling results.
#include <string>

#include "12_model/arrays.h"
#include "12_model/loading.h"
#include "12_model/nodes.h"
#include "12_model/results.h"
#include "12_model/sections.h"

namespace tarvo {

inline constexpr int kMaxTrialRows = 204;       // stiffness-matrix and pushover cases
inline constexpr int kMaxBucklingRows = 104;
inline constexpr int kMaxLengthTrials = 100;    // rows of deflection against length (20 used)
inline constexpr int kNumLRFDColumns = 15;

// Why the stiffness-matrix cases stopped before the last one.
inline constexpr int i_Kmatrix_All_Solved = 0;
inline constexpr int i_Kmatrix_Stop_Deflection_Limit = 1;
inline constexpr int i_Kmatrix_Stop_Iterations_Limit = 2;
inline constexpr int i_Kmatrix_Stop_Not_A_Number = 3;
inline constexpr int i_Kmatrix_Stop_Error = 4;

struct AnalysesData {
  // LRFD_Factored_Loads: totals by load type, factored pile-head loads per
  // combination (after the batter transformation), and the thrust list.
  Arr1<double, kNumLRFDLoadTypes> TypeTotalHorizontal{};
  Arr1<double, kNumLRFDLoadTypes> TypeTotalMoment{};
  Arr1<double, kNumLRFDLoadTypes> TypeTotalAxial{};
  Arr1<int, kNumLRFDLoadTypes> i_TypeLoadCount{};
  Arr1<double, kMaxLRFDCombinations> FactoredShear{};
  Arr1<double, kMaxLRFDCombinations> FactoredMoment{};
  Arr1<double, kMaxLRFDCombinations> FactoredAxial{};
  Arr1<double, kMaxLRFDCombinations> LRFDThrust{};  // kips (US customary) or kN once built
  int NumLRFDThrusts = 0;
  Arr1<int, kMaxLRFDCombinations> i_CombinationThrust{};
  bool b_LRFD_Loads_Ready = false;  // the factored loads above were built from the input

  // LRFD_Node_Loads [node][load type], load per unit length.
  Arr1x2<double, kMaxNodeArray, kNumLRFDLoadTypes> TypeNodeLoad;

  // LRFD_Results [combination][section] and the layout set before each table.
  Arr1x2<double, kMaxLRFDCombinations, kMaxPileSections> DevelopedMoment;
  Arr1x2<double, kMaxLRFDCombinations, kMaxPileSections> FactoredMomentCapacity;
  Arr1x2<double, kMaxLRFDCombinations, kMaxPileSections> MomentFraction;
  Arr1x2<double, kMaxLRFDCombinations, kMaxPileSections> DevelopedShear;
  Arr1x2<double, kMaxLRFDCombinations, kMaxPileSections> FactoredShearCapacity;
  Arr1x2<double, kMaxLRFDCombinations, kMaxPileSections> ShearFraction;
  Arr1x2<int, kMaxLRFDCombinations, kMaxPileSections> i_MomentCheckNode;
  Arr1x2<int, kMaxLRFDCombinations, kMaxPileSections> i_ShearCheckNode;
  int i_WorstMomentCombination = 1;
  int i_WorstMomentSection = 1;
  int i_WorstShearCombination = 1;
  int i_WorstShearSection = 1;
  Arr1<int, kNumLRFDColumns> LRFD_Column_List{};
  int LRFDCellWidth = 12;
  int LRFDColumnGap = 1;

  // Deflection_vs_Length_Results: points per load case, rows of the latest call.
  Arr1<int, kMaxLoadCases> Num_DL_Points{};
  Arr1<double, kMaxLengthTrials> DL_Length{};
  Arr1<double, kMaxLengthTrials> DL_HeadDefl{};
  Arr1<double, kMaxLengthTrials> DL_MaxMoment{};
  Arr1<double, kMaxLengthTrials> DL_MaxShear{};

  // The stiffness-matrix cases (the load-case table holds only the first 100 rows).
  Arr1<int, kMaxTrialRows> KM_LoadType{};
  Arr1<double, kMaxTrialRows> KM_Load1{};
  Arr1<double, kMaxTrialRows> KM_Load2{};

  // Kmatrix_Results. The cases run in order and stop at the first one not solved:
  // cases 1..Num_Kmatrix_Cases_Solved hold results; i_Kmatrix_Stop_Reason says why
  // the next one failed (one of the i_Kmatrix_Stop codes above).
  int Num_Kmatrix_Cases_Solved = 0;
  int i_Kmatrix_Stop_Reason = 0;
  Arr1<double, kMaxHeadResponseRows> K22{};
  Arr1<double, kMaxHeadResponseRows> K32{};
  Arr1<double, kMaxHeadResponseRows> K23{};
  Arr1<double, kMaxHeadResponseRows> K33{};
  // Per case: converged past a critical load of the pile's own system.
  Arr1<bool, kMaxTrialRows> b_KM_PastBuckling{};

  // Pushover_Results, per step.
  Arr1<double, kMaxTrialRows> PO_HeadDefl{};
  Arr1<double, kMaxTrialRows> PO_HeadShear{};
  Arr1<double, kMaxTrialRows> PO_MaxMoment{};
  Arr1<double, kMaxTrialRows> PO_DepthMaxMoment{};
  Arr1<double, kMaxTrialRows> PO_MaxShear{};
  Arr1<double, kMaxTrialRows> PO_DepthMaxShear{};
  Arr1<int, kMaxTrialRows> PO_HingeCode{};
  Arr1<double, kMaxTrialRows> PO_HingeDepth{};
  Arr1<std::string, kMaxTrialRows> PO_HingeLabel{};
  Arr1<int, kMaxTrialRows> PO_LoadType{};  // loading type of each step (4 pinned, 5 fixed)
  // Per step: converged past a critical load of the pile's own system.
  Arr1<bool, kMaxTrialRows> b_PO_PastBuckling{};
  int Num_Pinned_Steps = 0;
  int Num_Fixed_Steps = 0;
  Arr1<bool, 2> b_PO_FirstHinge{};
  Arr1<bool, 2> b_PO_SecondHinge{};
  Arr1<int, 2> PO_HingeZoneNode{};

  // Buckling_Results.
  int Num_Buckling_Points = 0;
  Arr1<double, kMaxBucklingRows> BK_Thrust{};
  Arr1<double, kMaxBucklingRows> BK_HeadDefl{};
  Arr1<double, kMaxBucklingRows> BK_MaxMoment{};
  Arr1<double, kMaxBucklingRows> BK_MaxShear{};
  double BK_Capacity = 0.0;
  double BK_FitA = 0.0;
  double BK_FitB = 0.0;
  double BK_RSquared = 0.0;
};

}  // namespace tarvo
