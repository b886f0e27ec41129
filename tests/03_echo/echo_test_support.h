#pragma once
// Small helpers of the input echo tests.
#include <string>

#include "11_services/report_writers.h"
#include "12_model/model.h"

namespace tarvo::test {

// The report's heading block: an empty line, 80 hyphens, the heading after
// `blanks` blanks, 80 hyphens, an empty line.
inline std::string Heading_Block(int blanks, const std::string& heading) {
  const std::string rule(80, '-');
  return "\n" + rule + "\n" + std::string(static_cast<std::size_t>(blanks), ' ') + heading + "\n" +
         rule + "\n\n";
}

// The report's closing lines after an input error n (n < 100).
inline std::string Ended_Prematurely(const std::string& code) {
  return "\n\nTarvo ended prematurely due to input error number " + code + "\n";
}

// The twenty soil-type codes in the order the run driver fills them.
inline void Fill_Soil_Type_Codes(Model& m) {
  const char* const codes[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",
                                 "Sand",     "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock",
                                 "Vuggy LS", "Piedmont", "MassRock", "KS Loess", "Cem Silt",
                                 "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  for (int i = 1; i <= 20; ++i) {
    std::string code = codes[i - 1];
    code.resize(10, ' ');
    m.Soil_Type_Code_Table[i] = code;
  }
}

// Soil-type indexes of Soil_Type_Code_Table.
enum Soil_Index {
  kSoftClay = 1, kSoftClyJ, kStfClyBW, kStfClyAW, kStfClyAK, kSand, kAPISand, kLiqSand,
  kHyLiqSnd, kWeakRock, kVuggyLS, kPiedmont, kMassRock, kKSLoess, kCemSilt, kElastSG,
  kUserPY, kFrzSoil
};

inline Calendar_Time Fixed_Clock() { return {2026, 12, 31, 23, 5, 7}; }

// A consistent lateral run in US customary units, as the reader leaves it: a
// 40 ft steel pipe pile of 24 in, ground at the head, one soft clay layer to
// 50 ft, one load case; no file names and a fixed clock.
inline void Load_Consistent_Run(Model& m, int units = i_Units_USCS) {
  Set_Unit_Labels(m, units);
  Fill_Soil_Type_Codes(m);
  m.Read_Analysis_Clock = Fixed_Clock;
  m.IUNITS = units;
  m.i_Analysis_Type = i_Analysis_With_EI;
  m.Convergence_Tolerance = 1.0e-5;
  m.Max_Iterations = 100;
  m.Num_Pile_Increments = 100;
  m.Num_Pile_Sections = 1;
  Section_Record& r = m.Pile_Sections[1];
  r.Section_Type_Code = kSectionSteelPipe;
  r.LengthOfSection = 40.0;
  r.SectionDiameter = 24.0;
  m.PileLength = 40.0;
  m.Num_Section_Points = 2;
  m.XSectionPoint[1] = 0.0;
  m.XSectionPoint[2] = 40.0;
  m.WidthPoint[1] = m.WidthPoint[2] = 24.0;
  m.i_Number_of_Layers = 1;
  m.i_SoilLayer_py_Type[1] = kSoftClay;
  m.XLayerTop[1] = 0.0;
  m.XLayerBottom[1] = 50.0;
  m.EffUnitWeight[1] = m.EffUnitWeight[2] = 110.0;
  m.UndrainedCohesion[1] = m.UndrainedCohesion[2] = 500.0;
  m.Epsilon50[1] = m.Epsilon50[2] = 0.01;
  m.XUnitWeight[1] = 0.0;
  m.NumLoadCases = 1;
  m.i_LoadType[1] = 1;
  m.Load1[1] = 1000.0;
}

// The message file's lines after the list of files used (which ends with two
// empty lines after the message file's name; the names are empty here).
inline std::string After_File_List(const std::string& messages) {
  const std::string end = "Name of runtime message file: \n\n\n\n";
  const auto at = messages.find(end);
  return at == std::string::npos ? messages : messages.substr(at + end.size());
}

}  // namespace tarvo::test

namespace tarvo::test {

inline bool Ends_With_Text(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace tarvo::test
