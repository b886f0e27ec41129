#pragma once
// Run-level state of one call of LGO: files, error number, warnings, unit labels,
// the soil-type codes and the run counters.
#include <string>

#include "12_model/arrays.h"
#include "12_model/input_source.h"
#include "12_model/text_sink.h"

namespace tarvo {

inline constexpr int i_Units_USCS = 1;
inline constexpr int i_Units_SI = 2;
inline constexpr int i_Analysis_EI_Only = 2;
inline constexpr int i_Analysis_With_EI = 3;
inline constexpr int kMaxWarningCode = 10000;

struct RunFileNames {
  std::string Input, Report, Plot, Message;
  std::string CurrentDirectory;
};

struct RunState {
  // Errors and warnings.
  int i_Error_Code = 0;
  Arr1<int, kMaxWarningCode> Warning_Count{};
  int Warning_Total = 0;
  // The capacities an LRFD check found overloaded; the failure warning names them.
  bool b_LRFD_Moment_Overloaded = false;
  bool b_LRFD_Shear_Overloaded = false;

  // Call settings.
  std::string Decimal_Separator_Mode = "POINT";
  std::string Program_Version;
  RunFileNames Run_File_Names;

  // The four files of a run.
  InputSource Input;
  TextSink Report;
  TextSink Plot;
  TextSink Messages;

  Arr1<std::string, 5> Problem_Title;
  Arr1<std::string, 20> Soil_Type_Code_Table;

  // Unit labels, filled by Set_Unit_Labels.
  std::string UnitLabelDepth, UnitLabelSmallLength, UnitLabelLength, UnitLabelForce,
      UnitLabelStress, UnitLabelSoilStress, UnitLabelForcePerLength, UnitLabelUnitWeight,
      UnitLabelForcePerVolume, UnitLabelMoment, UnitLabelMoment8, UnitLabelEI8;
  std::string UnitLabelSlash = "/", UnitLabelDash = "-", UnitLabelTwo = "2",
              UnitLabelThree = "3", UnitLabelFour = "4", UnitLabelPower = "**";

  // Run counters of one call.
  int Num_Cases_To_Run = 0;
  int i_Current_Load_Case = 0;
  int Num_Analysed_Cases = 0;
  int Num_Converged_Cases = 0;
  // Special analyses (stiffness matrix, pushover, buckling) that reported
  // results: a run with no load case analysed has still analysed the pile.
  int Num_Special_Analyses_Reported = 0;

  // Wall-clock marks in seconds.
  double StartTime = 0.0;
  double EIEndTime = 0.0;

  double DefaultJFactor = 0.5;
  bool b_Units_Converted = false;
  bool b_EI_Curves_Computed = false;
  bool b_ComputingKmatrix = false;
};

}  // namespace tarvo
