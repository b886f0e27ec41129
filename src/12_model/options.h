#pragma once
// Analysis_Options: one field per OPTIONS keyword. Filled by the input reader;
// a field the input does not set keeps its default below.
namespace tarvo {

// Codes named on the line after "ComputeInteraction YES".
inline constexpr int i_Interaction_AASHTO = 1;
inline constexpr int i_Interaction_ACI318 = 2;
inline constexpr int i_Interaction_Eurocode2 = 3;

// The units code of a section in force when it was read, for a section not read.
inline constexpr int i_Units_Not_Read = -1;

struct OptionsData {
  int IUNITS = 0;           // 1 US customary, 2 SI; 0 until a "Units" line is read
  // IUNITS when the sections whose values are converted as they are read were
  // last read: SECTIONS, the distributed loads of LOADING, SOIL MOVEMENTS.
  int i_Units_Read_Sections = i_Units_Not_Read;
  int i_Units_Read_Dist_Loads = i_Units_Not_Read;
  int i_Units_Read_Soil_Movements = i_Units_Not_Read;
  int i_Analysis_Type = 0;  // 2 bending properties only, 3 with nonlinear EI, else elastic EI
  bool b_UseLRFD = false;
  bool b_UseLayeringCorrection = false;
  bool b_UseInSoilsOfSameType = false;
  bool b_UseOppositeDirection = true;  // preset at every reading of the input
  bool b_Cyclic = false;
  double NumCycles = 0.0;
  bool b_UsePYModifiers = false;
  bool b_UseTipShear = false;
  bool b_UseTipMoment = false;
  bool b_DistLoadOne = false;
  bool b_DistLoadAll = false;
  bool b_SoilMoveOne = false;
  bool b_SoilMoveAll = false;
  bool b_PrintSummaryOnly = false;
  bool b_PrintAllNodes = true;
  bool b_PrintNarrowReport = false;
  int i_Print_Increment = 0;
  int i_PrintPYCurves = 0;
  bool b_PrintPYCurves = false;
  int i_ExtendPYCurves = 0;
  int ib_ComputeKmatrix_1T0F = 0;
  bool b_ComputePushover = false;
  bool b_ComputePileBuckling = false;
  bool b_ComputeShearCapacity = false;
  bool b_ComputeInteraction = false;
  int i_Interaction_Code = 0;  // stored only
  int Num_Pile_Increments = 0;
  int Max_Iterations = 0;
  double Max_Deflection_Limit = 0.0;
  double Convergence_Tolerance = 0.0;
};

}  // namespace tarvo
