#pragma once
// Per-case results: Load_Case_Results, Head_Response_By_Case, Section_Envelope_By_Case,
// Node_Results_By_Case, the largest deflection of every node over the cases, and the
// state of the output verification of the case being written.
#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxResultCases = 100;
inline constexpr int kMaxHeadResponseRows = 204;  // load cases, then the stiffness-matrix cases
inline constexpr int kMaxResultNodes = 505;
inline constexpr int kMaxResultSections = 20;

struct ResultsData {
  // Load_Case_Results.
  Arr1<bool, kMaxResultCases> b_CaseConverged{};
  // The runtime error (9, 10 or 28) that left an analysed case without a
  // solution; 0 for a converged case and for one that was not run.
  Arr1<int, kMaxResultCases> i_CaseRuntimeError{};
  // A converged case whose thrust is past a critical load of the pile's own
  // system (warning -417): its results are no state the pile can stand in.
  Arr1<bool, kMaxResultCases> b_CasePastBuckling{};
  Arr1<double, kMaxResultCases> HeadDefl{};
  Arr1<double, kMaxResultCases> HeadRotation{};
  Arr1<double, kMaxResultCases> HeadShear{};
  Arr1<double, kMaxResultCases> MaxMoment{};
  Arr1<double, kMaxResultCases> MaxShear{};
  Arr1<double, kMaxResultCases> DepthMaxMoment{};
  Arr1<double, kMaxResultCases> DepthMaxShear{};

  // Head_Response_By_Case.
  Arr1<double, kMaxHeadResponseRows> HeadY_ByCase{};
  Arr1<double, kMaxHeadResponseRows> HeadSlope_ByCase{};
  Arr1<double, kMaxHeadResponseRows> HeadMoment_ByCase{};
  Arr1<double, kMaxHeadResponseRows> HeadShear_ByCase{};

  // Section_Envelope_By_Case [case][section].
  Arr1x2<double, kMaxResultCases, kMaxResultSections> MaxMomentBySection;
  Arr1x2<double, kMaxResultCases, kMaxResultSections> MaxShearBySection;
  Arr1x2<int, kMaxResultCases, kMaxResultSections> NodeOfMaxMomentBySection;
  Arr1x2<int, kMaxResultCases, kMaxResultSections> NodeOfMaxShearBySection;

  // Node_Results_By_Case [case][node].
  Arr1x2<double, kMaxResultCases, kMaxResultNodes> YByCase;
  Arr1x2<double, kMaxResultCases, kMaxResultNodes> MByCase;
  Arr1x2<double, kMaxResultCases, kMaxResultNodes> VByCase;
  Arr1x2<double, kMaxResultCases, kMaxResultNodes> PByCase;
  Arr1x2<double, kMaxResultCases, kMaxResultNodes> EIByCase;

  // Largest |deflection| of every node over the converged cases so far.
  Arr1<double, kMaxResultNodes> MaxAbsYAtNode{};

  // Output_Balance_State of the case being written.
  double MaxMomentImbalance = 0.0;
  int NodeOfMaxMomentImbalance = 0;
  double MaxForceImbalance = 0.0;
  int NodeOfMaxForceImbalance = 0;
  double BalancePrevMoment2 = 0.0;
  double BalancePrevMoment1 = 0.0;
  double BalancePrevShear = 0.0;
  double BalancePrevSlope = 0.0;
};

}  // namespace tarvo
