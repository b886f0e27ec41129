// The table of valid ranges, row by row, in whole runs: a small valid input per
// kind of data (an elastic pile on an elastic subgrade, a layer of each soil
// type under it, one pile section of each kind, loads, LRFD, control data) with
// one value replaced by a value outside its row's range must end with input
// error 92 whose problem line names the value, its place, the value as given and
// the range, in the report and in the message file, and never end normally;
// the same input with the value on the edge of its range still runs to a
// normal end.
#include "02_input/input_value_ranges.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Replaced;

using enum Value_Id;

// ---------------------------------------------------------------------------
// Base inputs

// The elastic SI example: a 25 m elastic pile in an elastic subgrade, one load case.
std::string Elastic() { return test::Read_File(test::Example_Path("elastic_subgrade_si.inp")); }

// The elastic example with option lines changed and sections added before END.
std::string Elastic_With(const std::vector<std::pair<std::string, std::string>>& options,
                         const std::string& sections) {
  std::string text = Elastic();
  for (const auto& [from, to] : options) text = Replaced(text, from + "\n", to + "\n");
  text.erase(text.rfind("END\n"));
  return text + sections + "END\n";
}

// The elastic example on one soil layer of the given layer and property lines.
std::string Soil(const std::string& layer) {
  return Replaced(Elastic(), "16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n", layer);
}

// The same under 5 m of the elastic subgrade, for a layer that resists little
// near the ground surface.
std::string Soil_Below(const std::string& layer) {
  return Replaced(Elastic(), "1\n16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n",
                  "2\n16 0.0 5.0\n18.0 20000.0\n18.0 20000.0\n" + layer);
}

const std::string kUserCurve = "18.0 3\n0.0 0.0\n0.01 50.0\n0.05 100.0\n";

// One pile section of the given type and lines in a US customary run of bending
// properties only.
std::string Section(const std::string& type_and_lines) {
  return "TARVOP11\nTITLE\nOne pile section\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\n"
         "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling "
         "NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
         "END OPTIONS\nSECTIONS\n1\n1\n" +
         type_and_lines + "LOADING\n1\n1 1 0.0 0.0 100000.0 0 1\nEND\n";
}

const std::string kConcrete =
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string kOptionLines =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

// A drilled shaft of 36 in with twelve bars on a circle, confined by a spiral
// with strain hardening of its bars.
const std::string kShaft =
    "1\n40.0\n0.0\n36.0\n4000.0\n0.75\n" + kConcrete +
    "Rebar Arrangement Not Same As Section Above\nRebar in "
    "circle\n60000.0\n29000000.0\n12\n1\n10\n1.27\n1.27\n"
    "3.0\n0.0\nConfined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n6.0\nStrain Hardening for Longitudinal "
    "Reinforcement\n1.5\n0.01\n0.09\n" +
    kOptionLines;

// A rectangular pile 24 in deep and 18 in wide with four bars placed by hand.
const std::string kRectangle =
    "0\n40.0\n0.0\n24.0\n18.0\n4000.0\n0.75\n" + kConcrete +
    "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000.0\n29000000.0\n4\n"
    "1 8 1.0 0.79 -6.0 -9.0\n2 8 1.0 0.79 6.0 -9.0\n3 8 1.0 0.79 6.0 9.0\n4 8 1.0 0.79 -6.0 9.0\n"
    "Unconfined Section\n" +
    kOptionLines;

// A shaft cased by a 36 in by 0.5 in pipe around a 16 in pipe core filled with concrete.
const std::string kCased =
    "3\n40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\nSteel Pipe Section Core\n16.0\n0.5\n50000.0\n"
    "29000000.0\nCore filled with concrete\n4000.0\n0.75\n" +
    kConcrete +
    "Rebar Arrangement Not Same As Section Above\nRebar in "
    "circle\n60000.0\n29000000.0\n12\n1\n10\n1.0\n0.79\n"
    "3.0\n0.0\n" +
    kOptionLines;

// The same shaft around an AISC pipe core of 16 in by 0.5 in.
const std::string kAISCPipeCore =
    "3\n40.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\nSteel AISC Strong Axis Section Core\n12\n5\nPipe\n"
    "Pipe16x0.5\n16.0\n0.5\n24.35\n731.9\n91.49\n50000.0\n29000000.0\nCore filled with concrete\n4000.0\n"
    "0.75\n" +
    kConcrete +
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n12\n1\n10\n1.0\n"
    "0.79\n3.0\n0.0\n" +
    kOptionLines;

const std::string kPipe =
    "4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\nDo not Compute ElastoPlastic Moment Curvature\n";

const std::string kHPile =
    "15\n40.0\n0.0\n14.585\n13.61\n0.805\n0.505\n50000.0\n29000000.0\n"
    "Do not Compute ElastoPlastic Moment Curvature\n";

const std::string kAISC =
    "17\n40.0\n0.0\n1\n100\nW14X73\nW14X73\n14.585\n13.61\n0.805\n0.505\n21.4\n796.0\n107.0\n50000.0\n"
    "29000000.0\nDo not Compute ElastoPlastic Moment Curvature\n";

// An 18 in square prestressed pile with chamfered corners and eight strands of
// PCI 270 1/2 in placed in the first square pattern.
const std::string kSquarePrestressed = "7\n40.0\n0.0\n18.0\n0.75\n6000.0\n0.75\n" + kConcrete +
                                       "Autoposition strands\n1\n3\n8\n250000.0\n0.2\n3.0\n1\n" +
                                       kOptionLines;

// A 24 in round pile with a 12 in void and eight strands on a circle.
const std::string kHollowPrestressed = "6\n40.0\n0.0\n24.0\n12.0\n6000.0\n0.75\n" + kConcrete +
                                       "Autoposition strands\n1\n3\n8\n250000.0\n0.2\n3.0\n0\n" +
                                       kOptionLines;

// A 24 in round pile with four strands placed by hand, 9 in from its centre.
const std::string kManualStrands =
    "5\n40.0\n0.0\n24.0\n6000.0\n0.75\n" + kConcrete +
    "Manually-positioned strands\n1\n4\n250000.0\n0.2\n1 3 9.0 0.0\n2 3 0.0 9.0\n3 3 -9.0 0.0\n"
    "4 3 0.0 -9.0\n" +
    kOptionLines;

// Input moment-EI and moment-curvature curves.
const std::string kMomentEI = "13\n40.0\n0.0\n36.0\n1\n0.0\n3\n0.0\n4.0E10\n1.0E7\n4.0E10\n2.0E7\n2.0E10\n";
const std::string kMomentCurvature =
    "-13\n40.0\n0.0\n36.0\n1\n0.0\n3\n0.0\n0.0\n1.0E7\n2.5E-4\n2.0E7\n1.0E-3\n";

// The elastic SI pile described by other elastic shapes.
const std::string kShape2 =
    "11\n25.0\n2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n6361725123.5\n"
    "6361725123.5\n";
const std::string kShape1 =
    "11\n25.0\n1\n30000000.0\n600.0\n600.0\n600.0\n600.0\n360000.0\n360000.0\n1.08E10\n1.08E10\n";
const std::string kShape6 =
    "11\n25.0\n6\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n6361725123.5\n"
    "6361725123.5\n900.0\n";

std::string Elastic_Shape(const std::string& shape) { return Replaced(Elastic(), kShape2, shape); }

// The elastic SI pile as an elastic-plastic section of 5000 kN-m, its bending
// stiffness computed.
std::string Elastic_Plastic() {
  return Replaced(Elastic_With({{"Loading STATIC", "Loading STATIC\nComputeEIOnly NO"}}, ""),
                  "11\n25.0\n2\n30000000.0\n",
                  "12\n25.0\n0.0\n0.0\n2\n30000000.0\n5000.0\n5000.0\n");
}

const std::string kLoadCase = "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\n";

std::string Distributed_Load(const std::string& profile) {
  return Replaced(Elastic_With({{"UseDistributedLoading NO", "UseDistributedLoading ONE"}}, ""), kLoadCase,
                  kLoadCase + profile);
}

std::string Soil_Movement(const std::string& profile) {
  return Elastic_With({{"UseSoilMovement NO", "UseSoilMovement ONE"}}, "SOIL MOVEMENTS\n" + profile);
}

// An LRFD run has no load cases of its own.
std::string LRFD(const std::string& loads, const std::string& factors) {
  return Replaced(Elastic_With({{"UseLRFD NO", "UseLRFD YES"}},
                               "LRFD LOADS\n" + loads + "LRFD FACTORS AND CASES\n" + factors),
                  kLoadCase, "");
}
const std::string kLRFDLoads = "2\n1 1 50.0 0.0 0.0 0\n2 2 30.0 0.0 0.0 0\n";
const std::string kLRFDFactors =
    "2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\n"
    "Strength III\n";

const std::string kTipShearCurve = "TIP SHEAR\n3\n1 0.0 0.0\n2 0.005 50.0\n3 0.02 120.0\n";
const std::string kTipMomentCurve = "TIP MOMENT\n2\n1 0.0 0.0\n2 0.01 2.0\n";
const std::string kModifiers = "GROUPEFF\n3\n1 0.0 0.8 1.0\n2 10.0 0.9 1.0\n3 20.0 1.0 1.0\n";
const std::string kPushover = "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.03\n0.01\n0.0\n";
const std::string kBuckling = "DATA PILE BUCKLING ANALYSIS\n0\n4\n100.0\n0.0\n0.0\n0.0\n0.0\n20000.0\n";

// ---------------------------------------------------------------------------
// Cases

struct Case {
  Value_Id id;
  std::string name;
  std::string base;
  std::string from;
  std::string bad;
  std::string subject;  // the value and its place as the problem line names them
  std::string unit;     // the unit of the value as the input gives it (empty: none)
  std::string value;    // the value as given, with its unit (empty: not compared)
  std::string range;    // empty: the row's range text, its numbers with the unit
  std::string edge;     // in range, on its edge: the run ends normally (empty: none)
};

std::vector<Case> Cases() {
  const std::string top = " at the top of soil layer 1";
  const std::string sec = " of pile section 1";
  return {
      // OPTIONS
      {kPrintIncrement, "negative printing increment", Elastic(), "PrintSummaryOnly NO\n1\n",
       "PrintSummaryOnly NO\n-1\n", "printing increment", "", "-1", "", "PrintSummaryOnly NO\n0\n"},
      // SOIL LAYERS
      // (An e50 of 0 or less asks for the default: ValuesThatAskForADefaultRunAsTheDefault.)
      {kJFactor, "negative J of soft clay", Soil("2 0.0 30.0\n8.0 20.0 0.02 0.5\n8.0 40.0 0.02 0.5\n"),
       "8.0 40.0 0.02 0.5", "8.0 40.0 0.02 -0.5", "p-y factor J at the bottom of soil layer 1", "",
       "-5.0000E-01", "", "8.0 40.0 0.02 0.0"},
      // (A k of 0 or less at the top asks for the default; the stiff clays take the top k for
      // a bottom one of 0 or less.)
      {kSubgradeK, "negative k at the bottom of sand under a positive top",
       Soil("6 0.0 30.0\n10.0 35.0 20000.0\n10.0 35.0 20000.0\n"), "20000.0\n10.0 35.0 20000.0\n",
       "20000.0\n10.0 35.0 -100.0\n", "subgrade modulus k at the bottom of soil layer 1", "kN/m3",
       "-1.0000E+02 kN/m3", "", "20000.0\n10.0 35.0 0.0\n"},
      {kSubgradeK, "negative k at the bottom of cemented silt under a positive top",
       Soil("15 0.0 30.0\n10.0 20.0 35.0 0.0 20000.0\n10.0 20.0 35.0 0.0 20000.0\n"),
       "20000.0\n10.0 20.0 35.0 0.0 20000.0\n", "20000.0\n10.0 20.0 35.0 0.0 -1.0\n",
       "subgrade modulus k at the bottom of soil layer 1", "kN/m3", "-1.0000E+00 kN/m3", "",
       "20000.0\n10.0 20.0 35.0 0.0 0.0\n"},
      {kFrictionAngle, "sand of 90 degrees", Soil("7 0.0 30.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"),
       "10.0 35.0 0.0", "10.0 90.0 0.0", "friction angle" + top, "degrees", "9.0000E+01 degrees", "", ""},
      {kBlowCount, "negative blow count of hybrid sand",
       Soil_Below("9 5.0 30.0\n9.0 10.0 0.0 0.0\n9.0 10.0 0.0 0.0\n"), "9.0 10.0 0.0 0.0", "9.0 -1.0 0.0 0.0",
       "SPT blow count at the top of soil layer 2", "blows/0.3 m", "-1.0000E+00 blows/0.3 m", "",
       "9.0 0.0 0.0 0.0"},
      // (Residual strengths of 0 or less at both points take it from the blow count.)
      {kResidualStrength, "negative residual strength above a positive one",
       Soil_Below("9 5.0 30.0\n9.0 10.0 5.0 0.0\n9.0 10.0 5.0 0.0\n"), "9.0 10.0 5.0 0.0\n9.0",
       "9.0 10.0 -5.0 0.0\n9.0", "residual strength at the top of soil layer 2", "kPa", "-5.0000E+00 kPa", "",
       "9.0 10.0 0.0 0.0\n9.0"},
      {kWeakRockModulus, "weak rock of no initial modulus",
       Soil("10 0.0 30.0\n20.0 5000.0 500000.0 50.0 0.0005\n20.0 5000.0 500000.0 50.0 0.0005\n"),
       "20.0 5000.0 500000.0", "20.0 5000.0 0.0", "initial modulus of rock Eir" + top, "kPa",
       "0.0000E+00 kPa", "", ""},
      {kVuggyStrength, "vuggy limestone of no strength", Soil("11 0.0 30.0\n22.0 20000.0\n22.0 20000.0\n"),
       "22.0 20000.0", "22.0 0.0", "compressive strength of vuggy limestone" + top, "kPa", "0.0000E+00 kPa",
       "", ""},
      {kConeTipResistance, "negative cone tip resistance of loess",
       Soil("14 0.0 30.0\n15.0 2000.0\n15.0 2000.0\n"), "15.0 2000.0", "15.0 -1.0",
       "cone tip resistance" + top, "kPa", "-1.0000E+00 kPa", "", "15.0 0.0"},
      {kBlowCount, "negative SPT count of Piedmont soil",
       Soil("12 0.0 30.0\n18.0 1 20.0 0.0 0.0 0.0\n18.0 1 20.0 0.0 0.0 0.0\n"), "18.0 1 20.0", "18.0 1 -20.0",
       "SPT blow count" + top, "blows/0.3 m", "-2.0000E+01 blows/0.3 m", "", "18.0 1 0.0"},
      {kTestModulus, "negative dilatometer modulus",
       Soil("12 0.0 30.0\n18.0 3 0.0 0.0 20000.0 0.0\n18.0 3 0.0 0.0 20000.0 0.0\n"),
       "18.0 3 0.0 0.0 20000.0", "18.0 3 0.0 0.0 -1.0", "dilatometer or pressuremeter modulus" + top, "kPa",
       "-1.0000E+00 kPa", "", "18.0 3 0.0 0.0 0.0"},
      {kMassiveRockStrength, "massive rock of no strength",
       Soil(
           "13 0.0 30.0\n22.0 20000.0 10 0.25 50.0 5000000.0 0.0\n22.0 20000.0 10 0.25 50.0 5000000.0 0.0\n"),
       "22.0 20000.0 10", "22.0 0.0 10", "compressive strength of massive rock" + top, "kPa",
       "0.0000E+00 kPa", "", ""},
      {kGSI, "GSI of 150",
       Soil(
           "13 0.0 30.0\n22.0 20000.0 10 0.25 50.0 5000000.0 0.0\n22.0 20000.0 10 0.25 50.0 5000000.0 0.0\n"),
       "10 0.25 50.0", "10 0.25 150.0", "Geologic Strength Index" + top, "", "1.5000E+02", "",
       "10 0.25 100.0"},
      {kGSI, "GSI of -20",
       Soil(
           "13 0.0 30.0\n22.0 20000.0 10 0.25 50.0 5000000.0 0.0\n22.0 20000.0 10 0.25 50.0 5000000.0 0.0\n"),
       "10 0.25 50.0", "10 0.25 -20.0", "Geologic Strength Index" + top, "", "-2.0000E+01", "",
       "10 0.25 0.0"},
      {kElasticSubgradeK, "negative elastic subgrade", Elastic(), "18.0 20000.0\n18.0", "18.0 -20000.0\n18.0",
       "elastic subgrade modulus" + top, "kN/m3", "-2.0000E+04 kN/m3", "", "18.0 0.0\n18.0"},
      {kUserPYDeflection, "user p-y curve with a repeated y", Soil("17 0.0 30.0\n" + kUserCurve + kUserCurve),
       "0.01 50.0\n0.05 100.0\n18.0", "0.01 50.0\n0.01 100.0\n18.0",
       "deflection y of point 3 of the user-input p-y curve" + top, "m", "1.0000E-02 m",
       "0 m or more and above the value of the point before it, 1.0000E-02 m", ""},
      {kUserPYDeflection, "user p-y curve starting at a negative y",
       Soil("17 0.0 30.0\n" + kUserCurve + kUserCurve), "18.0 3\n0.0 0.0", "18.0 3\n-0.01 0.0",
       "deflection y of point 1 of the user-input p-y curve" + top, "m", "-1.0000E-02 m", "", ""},
      {kUserPYResistance, "user p-y curve with a negative p", Soil("17 0.0 30.0\n" + kUserCurve + kUserCurve),
       "0.01 50.0\n0.05 100.0\n18.0", "0.01 -50.0\n0.05 100.0\n18.0",
       "soil resistance p of point 2 of the user-input p-y curve" + top, "kN/m", "-5.0000E+01 kN/m", "",
       "0.01 0.0\n0.05 100.0\n18.0"},
      // SECTIONS
      {kSectionDiameter, "input curves of no diameter", Section(kMomentEI), "13\n40.0\n0.0\n36.0\n",
       "13\n40.0\n0.0\n0.0\n", "diameter or width" + sec, "in", "0.0000E+00 in", "", ""},
      {kSectionDepth, "rectangle of negative depth", Section(kRectangle), "0.0\n24.0\n18.0\n",
       "0.0\n-24.0\n18.0\n", "section depth" + sec, "in", "-2.4000E+01 in", "", ""},
      {kSectionWidth, "rectangle of no width", Section(kRectangle), "24.0\n18.0\n", "24.0\n0.0\n",
       "section width" + sec, "in", "0.0000E+00 in", "", ""},
      {kCasingWallThickness, "casing of a negative wall", Section(kCased), "36.0\n0.5\n36000.0",
       "36.0\n-0.5\n36000.0", "wall thickness of the casing" + sec, "in", "-5.0000E-01 in", "",
       "36.0\n0.0\n36000.0"},
      {kWallThickness, "steel pipe of no wall", Section(kPipe), "24.0\n0.5\n", "24.0\n0.0\n",
       "wall thickness" + sec, "in", "0.0000E+00 in", "", ""},
      // A negative diameter is named as the diameter, not as the wall it cannot hold.
      {kSectionDiameter, "steel pipe of a negative diameter", Section(kPipe), "24.0\n0.5\n",
       "-1.0\n0.5\n", "diameter or width" + sec, "in", "-1.0000E+00 in", "", ""},
      {kSectionDiameter, "casing of a negative diameter", Section(kCased), "36.0\n0.5\n36000.0",
       "-1.0\n0.5\n36000.0", "diameter or width" + sec, "in", "-1.0000E+00 in", "", ""},
      {kCoreDiameter, "AISC pipe core of a negative diameter", Section(kAISCPipeCore), "Pipe16x0.5\n16.0\n",
       "Pipe16x0.5\n-1.0\n", "outside diameter of the core" + sec, "in", "-1.0000E+00 in",
       "0 in to the inside diameter of the casing 3.5000E+01 in", ""},
      {kShapeWidth, "elastic pipe of a negative diameter at its top",
       Elastic_Shape("11\n25.0\n3\n30000000.0\n600.0\n600.0\n20.0\n20.0\n"
                     "36442.4748\n36442.4748\n1.5589E9\n1.5589E9\n"),
       "3\n30000000.0\n600.0\n", "3\n30000000.0\n-1.0\n", "width or diameter at the top of pile section 1",
       "mm", "-1.0000E+00 mm", "", ""},
      {kCoreDiameter, "pipe core of a negative diameter", Section(kCased), "Core\n16.0\n0.5\n",
       "Core\n-1.0\n0.5\n", "outside diameter of the core" + sec, "in", "-1.0000E+00 in",
       "0 in to the inside diameter of the casing 3.5000E+01 in", ""},
      {kSteelYieldStress, "casing of no yield stress", Section(kCased), "0.5\n36000.0\n", "0.5\n0.0\n",
       "yield stress of the steel" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kSteelModulus, "H pile of no modulus", Section(kHPile), "50000.0\n29000000.0\n", "50000.0\n0.0\n",
       "elastic modulus of the steel" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kVoidDiameter, "void as wide as the pile", Section(kHollowPrestressed), "24.0\n12.0\n6000.0",
       "24.0\n24.0\n6000.0", "void diameter" + sec, "in", "2.4000E+01 in",
       "0 in or more and below the diameter or width 2.4000E+01 in", ""},
      {kChamferSize, "chamfer of half the width", Section(kSquarePrestressed), "18.0\n0.75\n6000.0",
       "18.0\n9.0\n6000.0", "corner chamfer" + sec, "in", "9.0000E+00 in",
       "0 in or more and below half the width 9.0000E+00 in", "18.0\n0.0\n6000.0"},
      {kFlangeThickness, "flanges thicker than the section", Section(kHPile), "13.61\n0.805\n",
       "13.61\n7.0\n", "flange thickness" + sec, "in", "7.0000E+00 in",
       "above 0 in and at most half the section depth 6.8050E+00 in", ""},
      {kWebThickness, "web wider than the flanges", Section(kHPile), "0.805\n0.505\n", "0.805\n15.0\n",
       "web thickness" + sec, "in", "1.5000E+01 in", "above 0 in and at most the flange width 1.4585E+01 in",
       ""},
      {kShapeSectionModulus, "negative AISC section modulus", Section(kAISC), "796.0\n107.0\n",
       "796.0\n-107.0\n", "section modulus" + sec, "in3", "-1.0700E+02 in3", "", ""},
      {kCoreDiameter, "core wider than the casing", Section(kCased), "Core\n16.0\n0.5\n", "Core\n36.0\n0.5\n",
       "outside diameter of the core" + sec, "in", "3.6000E+01 in",
       "0 in to the inside diameter of the casing 3.5000E+01 in", "Core\n0.0\n0.0\n"},
      {kCoreWallThickness, "pipe core of a negative wall", Section(kCased), "Core\n16.0\n0.5\n",
       "Core\n16.0\n-0.5\n", "wall thickness of the core" + sec, "in", "-5.0000E-01 in", "",
       "Core\n16.0\n0.0\n"},
      {kWallThickness, "AISC pipe core of no wall", Section(kAISCPipeCore), "16.0\n0.5\n24.35",
       "16.0\n0.0\n24.35", "wall thickness of the core" + sec, "in", "0.0000E+00 in", "", ""},
      {kCoreYieldStress, "core of no yield stress", Section(kCased), "16.0\n0.5\n50000.0\n",
       "16.0\n0.5\n0.0\n", "yield stress of the steel of the core" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kCoreModulus, "core of no modulus", Section(kCased), "50000.0\n29000000.0\nCore",
       "50000.0\n-1.0\nCore", "elastic modulus of the steel of the core" + sec, "psi", "-1.0000E+00 psi", "",
       ""},
      {kElasticModulus, "elastic pile of no modulus", Elastic(), "2\n30000000.0\n", "2\n0.0\n",
       "elastic modulus" + sec, "kPa", "0.0000E+00 kPa", "", ""},
      {kShapeWidth, "elastic pile of no width at its top", Elastic(), "30000000.0\n600.0\n",
       "30000000.0\n0.0\n", "width or diameter at the top of pile section 1", "mm", "0.0000E+00 mm", "", ""},
      {kShapeDepth, "rectangular elastic shape of no depth at its bottom", Elastic_Shape(kShape1),
       "600.0\n600.0\n360000.0", "600.0\n-600.0\n360000.0",
       "depth or wall thickness at the bottom of pile section 1", "mm", "-6.0000E+02 mm", "", ""},
      {kPlasticMoment, "elastic-plastic pile of no plastic moment at its bottom", Elastic_Plastic(),
       "5000.0\n600.0", "0.0\n600.0", "plastic moment capacity at the bottom of pile section 1", "kN-m",
       "0.0000E+00 kN-m", "", ""},
      {kPlasticMoment, "elastic-plastic pile of a negative plastic moment", Elastic_Plastic(),
       "30000000.0\n5000.0", "30000000.0\n-1.0", "plastic moment capacity at the top of pile section 1", "kN-m",
       "-1.0000E+00 kN-m", "", ""},
      {kHoleDiameter, "embedded pole in no hole", Elastic_Shape(kShape6), "6361725123.5\n900.0\n",
       "6361725123.5\n0.0\n", "diameter of the drilled hole" + sec, "mm", "0.0000E+00 mm", "", ""},
      {kMPhiCurveCount, "no input curve", Section(kMomentEI),
       "36.0\n1\n0.0\n3\n0.0\n4.0E10\n1.0E7\n4.0E10\n2.0E7\n2.0E10\n", "36.0\n0\n",
       "number of input curves" + sec, "", "0", "", ""},
      {kMPhiPointCount, "input curve of no point", Section(kMomentEI),
       "0.0\n3\n0.0\n4.0E10\n1.0E7\n4.0E10\n2.0E7\n2.0E10\n", "0.0\n0\n",
       "number of points of an input curve of input curve 1" + sec, "", "0", "", "0.0\n1\n1.0E7\n4.0E10\n"},
      {kMPhiMoment, "negative moment of an input curve", Section(kMomentEI), "1.0E7\n4.0E10\n",
       "-1.0E7\n4.0E10\n", "bending moment of point 2 of input curve 1" + sec, "in-lbs", "-1.0000E+07 in-lbs",
       "", ""},
      {kMPhiStiffness, "input curve of no EI", Section(kMomentEI), "2.0E7\n2.0E10\n", "2.0E7\n0.0\n",
       "bending stiffness EI of point 3 of input curve 1" + sec, "lb-in2", "0.0000E+00 lb-in2", "", ""},
      {kMPhiCurvature, "negative curvature of an input curve", Section(kMomentCurvature), "1.0E7\n2.5E-4\n",
       "1.0E7\n-2.5E-4\n", "curvature of point 2 of input curve 1" + sec, "rad/in", "-2.5000E-04 rad/in", "",
       ""},
      {kConcreteStrength, "concrete of no strength", Section(kShaft), "36.0\n4000.0\n", "36.0\n0.0\n",
       "compressive strength of concrete f'c" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kAggregateSize, "negative aggregate size", Section(kShaft), "4000.0\n0.75\n", "4000.0\n-0.75\n",
       "maximum aggregate size" + sec, "in", "-7.5000E-01 in", "", "4000.0\n0.0\n"},
      {kRebarYieldStress, "bars of no yield stress", Section(kShaft), "Rebar in circle\n60000.0\n",
       "Rebar in circle\n0.0\n", "yield stress of the bars" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kRebarModulus, "bars of no modulus", Section(kShaft), "29000000.0\n12\n", "0.0\n12\n",
       "elastic modulus of the bars" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kBarDiameter, "negative bar diameter", Section(kShaft), "10\n1.27\n1.27\n", "10\n-1.27\n1.27\n",
       "bar diameter" + sec, "in", "-1.2700E+00 in", "", "10\n0.0\n1.27\n"},
      {kBarDiameter, "negative diameter of a bar placed by hand", Section(kRectangle), "1 8 1.0 0.79",
       "1 8 -1.0 0.79", "bar diameter of bar 1" + sec, "in", "-1.0000E+00 in", "", ""},
      {kBarArea, "bars of no area", Section(kShaft), "10\n1.27\n1.27\n", "10\n1.27\n0.0\n", "bar area" + sec,
       "in2", "0.0000E+00 in2", "", ""},
      {kBarArea, "bar placed by hand of no area", Section(kRectangle), "2 8 1.0 0.79", "2 8 1.0 0.0",
       "bar area of bar 2" + sec, "in2", "0.0000E+00 in2", "", ""},
      {kBarPosition, "bar placed by hand outside the rectangle", Section(kRectangle), "4 8 1.0 0.79 -6.0 9.0",
       "4 8 1.0 0.79 -8.6 9.0", "position of bar 4" + sec + " (diameter 1.0000E+00 in)", "in",
       "x -8.6000E+00 in and y 9.0000E+00 in", "", "4 8 1.0 0.79 -8.5 8.5"},
      {kBarPosition, "cage offset past the face of the shaft", Section(kShaft), "3.0\n0.0\nConfined",
       "3.0\n5.0\nConfined", "position of bar 2" + sec + " (diameter 1.2700E+00 in)", "in", "", "",
       "3.0\n3.0\nConfined"},
      {kBarPosition, "cage offset into the casing", Section(kCased), "3.0\n0.0\nDo not", "3.0\n6.0\nDo not",
       "position of bar 2" + sec + " (diameter 1.0000E+00 in)", "in", "", "", "3.0\n2.5\nDo not"},
      // The bars on a circle of radius 14 in: in the void of an open core of radius 15 in, across
      // the wall of a core from 13.5 to 14 in, and within the filling of a core of radius 15 in.
      {kBarPosition, "bars in the void of an open core", Section(kCased),
       "Core\n16.0\n0.5\n50000.0\n29000000.0\nCore filled", "Core\n30.0\n0.5\n50000.0\n29000000.0\nCore void",
       "position of bar 1" + sec + " (diameter 1.0000E+00 in)", "in", "x 1.4000E+01 in and y 0.0000E+00 in", "",
       "Core\n30.0\n0.0\n0.0\n0.0\nCore filled"},
      {kBarPosition, "bars across the wall of a filled core", Section(kCased), "Core\n16.0\n0.5\n",
       "Core\n28.0\n0.25\n", "position of bar 1" + sec + " (diameter 1.0000E+00 in)", "in",
       "x 1.4000E+01 in and y 0.0000E+00 in", "", "Core\n30.0\n0.5\n"},
      {kTransverseBarsPerSpacing, "no transverse bar per spacing", Section(kShaft),
       "Confined Section\n1\n4\n1\n", "Confined Section\n1\n4\n0\n",
       "number of transverse bars per spacing" + sec, "", "0", "", ""},
      {kTransverseYieldStress, "transverse steel of no yield stress", Section(kShaft), "60000.0\n0.5\n0.2\n",
       "0.0\n0.5\n0.2\n", "yield stress of the transverse steel" + sec, "psi", "0.0000E+00 psi", "", ""},
      {kTransverseDiameter, "negative transverse bar diameter", Section(kShaft), "0.5\n0.2\n6.0\n",
       "-0.5\n0.2\n6.0\n", "diameter of the transverse bars" + sec, "in", "-5.0000E-01 in", "",
       "0.0\n0.2\n6.0\n"},
      {kTransverseArea, "transverse bars of no area", Section(kShaft), "0.5\n0.2\n6.0\n", "0.5\n0.0\n6.0\n",
       "area of the transverse bars" + sec, "in2", "0.0000E+00 in2", "", ""},
      {kTransverseSpacing, "spiral of no spacing", Section(kShaft), "0.2\n6.0\n", "0.2\n0.0\n",
       "spacing of the transverse steel" + sec, "in", "0.0000E+00 in", "", ""},
      {kUltimateToYieldRatio, "hardening below yield", Section(kShaft), "Reinforcement\n1.5\n",
       "Reinforcement\n0.9\n", "ratio of ultimate to yield stress fsu/fy" + sec, "", "9.0000E-01", "",
       "Reinforcement\n1.0\n"},
      {kHardeningStrain, "negative hardening strain", Section(kShaft), "1.5\n0.01\n0.09\n",
       "1.5\n-0.01\n0.09\n", "strain at the start of strain hardening" + sec, "", "-1.0000E-02", "",
       "1.5\n0.0\n0.09\n"},
      {kUltimateStrain, "ultimate strain at the start of hardening", Section(kShaft), "0.01\n0.09\n",
       "0.01\n0.01\n", "ultimate strain" + sec, "", "1.0000E-02",
       "above the strain at the start of strain hardening 1.0000E-02", ""},
      {kPrestressForce, "negative prestress", Section(kSquarePrestressed), "250000.0\n0.2\n",
       "-250000.0\n0.2\n", "initial prestressing force" + sec, "lbs", "-2.5000E+05 lbs", "", "0.0\n0.2\n"},
      {kPrestressLoss, "negative loss of prestress", Section(kSquarePrestressed), "250000.0\n0.2\n",
       "250000.0\n-0.1\n", "fraction of loss of prestress" + sec, "", "-1.0000E-01", "", "250000.0\n0.0\n"},
      {kPrestressLoss, "loss of more than the prestress", Section(kSquarePrestressed), "250000.0\n0.2\n",
       "250000.0\n1.5\n", "fraction of loss of prestress" + sec, "", "1.5000E+00", "", "250000.0\n1.0\n"},
      {kStrandCover, "negative strand cover", Section(kSquarePrestressed), "0.2\n3.0\n1\n", "0.2\n-1.0\n1\n",
       "cover over the strands" + sec, "in", "-1.0000E+00 in",
       "0 in to half the width less half a strand 8.7500E+00 in", ""},
      {kStrandCover, "strands past the centre", Section(kSquarePrestressed), "0.2\n3.0\n1\n", "0.2\n9.0\n1\n",
       "cover over the strands" + sec, "in", "9.0000E+00 in",
       "0 in to half the width less half a strand 8.7500E+00 in", ""},
      {kStrandPosition, "strand placed by hand outside the pile", Section(kManualStrands), "4 3 0.0 -9.0",
       "4 3 0.0 -11.9", "position of strand 4" + sec + " (diameter 5.0000E-01 in)", "in",
       "x 0.0000E+00 in and y -1.1900E+01 in", "", "4 3 0.0 -11.75"},
      {kStrandPosition, "strands in the void", Section(kHollowPrestressed), "24.0\n12.0\n6000.0",
       "24.0\n18.0\n6000.0", "position of strand 1" + sec + " (diameter 5.0000E-01 in)", "in",
       "x 8.7500E+00 in and y 0.0000E+00 in", "", "24.0\n17.0\n6000.0"},
      // TIP SHEAR, TIP MOMENT, GROUPEFF
      {kTipShear, "negative tip shear", Elastic_With({{"UseTipShear NO", "UseTipShear YES"}}, kTipShearCurve),
       "2 0.005 50.0", "2 0.005 -50.0", "tip shear of point 2 of the tip shear curve", "kN", "-5.0000E+01 kN",
       "", "2 0.005 0.0"},
      {kTipMoment, "negative tip moment",
       Elastic_With({{"UseTipMoment NO", "UseTipMoment YES"}}, kTipMomentCurve), "2 0.01 2.0", "2 0.01 -2.0",
       "tip moment of point 2 of the tip moment curve", "kN-m", "-2.0000E+00 kN-m", "", "2 0.01 0.0"},
      {kModifierDepth, "p-multiplier depths not ascending",
       Elastic_With({{"UsePYModifiers NO", "UsePYModifiers YES"}}, kModifiers), "3 20.0", "3 5.0",
       "depth of row 3 of the p-y modification factors", "m", "5.0000E+00 m",
       "at least the depth of the point before it, 1.0000E+01 m", "3 10.0"},
      {kPMultiplier, "negative p-multiplier",
       Elastic_With({{"UsePYModifiers NO", "UsePYModifiers YES"}}, kModifiers), "1 0.0 0.8", "1 0.0 -0.8",
       "p-multiplier of row 1 of the p-y modification factors", "", "-8.0000E-01", "", "1 0.0 0.0"},
      {kYMultiplier, "negative y-multiplier",
       Elastic_With({{"UsePYModifiers NO", "UsePYModifiers YES"}}, kModifiers), "2 10.0 0.9 1.0",
       "2 10.0 0.9 -1.0", "y-multiplier of row 2 of the p-y modification factors", "", "-1.0000E+00", "", ""},
      {kYMultiplier, "zero y-multiplier",
       Elastic_With({{"UsePYModifiers NO", "UsePYModifiers YES"}}, kModifiers), "2 10.0 0.9 1.0",
       "2 10.0 0.9 0.0", "y-multiplier of row 2 of the p-y modification factors", "", "0.0000E+00", "", ""},
      // LOADING and SOIL MOVEMENTS
      {kLoadingType, "loading type 0", Elastic(), "1 1 100.0", "1 0 100.0",
       "pile-head loading type of load case 1", "", "0", "", "1 5 0.01"},
      {kLoadingType, "loading type 6", Elastic(), "1 1 100.0", "1 6 100.0",
       "pile-head loading type of load case 1", "", "6", "", ""},
      {kLoadingType, "loading type -1", Elastic(), "1 1 100.0", "1 -1 100.0",
       "pile-head loading type of load case 1", "", "-1", "", ""},
      {kRotationalRestraint, "negative rotational restraint", Elastic(), "1 1 100.0 0.0", "1 3 100.0 -1000.0",
       "rotational stiffness of load case 1", "kN-m/rad", "-1.0000E+03 kN-m/rad", "", "1 3 100.0 0.0"},
      {kDistLoadDepth, "distributed load depths not ascending",
       Distributed_Load("2\n1 0.0 10.0\n2 5.0 0.0\n"), "1 0.0 10.0\n2 5.0", "1 5.0 10.0\n2 0.0",
       "depth of point 2 of the distributed load profile for all load cases", "m", "0.0000E+00 m",
       "at least the depth of the point before it, 5.0000E+00 m", "1 5.0 10.0\n2 5.0"},
      {kDistLoadOnPile, "distributed load below the pile tip", Distributed_Load("2\n1 0.0 10.0\n2 5.0 0.0\n"),
       "1 0.0 10.0\n2 5.0", "1 30.0 10.0\n2 40.0", "distributed load profile for all load cases", "m",
       "depths 3.0000E+01 m to 4.0000E+01 m",
       "reaching the pile between its head and its tip, 0 m to 2.5000E+01 m", "1 24.0 10.0\n2 40.0"},
      {kSoilMoveDepth, "soil movement depths not ascending", Soil_Movement("2\n1 0.0 25.0\n2 5.0 0.0\n"),
       "1 0.0 25.0\n2 5.0", "1 5.0 25.0\n2 0.0",
       "depth of point 2 of the soil movement profile for all load cases", "m", "0.0000E+00 m",
       "at least the depth of the point before it, 5.0000E+00 m", ""},
      {kSoilMoveOnPile, "soil movement above the pile head", Soil_Movement("2\n1 0.0 25.0\n2 5.0 0.0\n"),
       "1 0.0 25.0\n2 5.0", "1 -10.0 25.0\n2 -5.0", "soil movement profile for all load cases", "m",
       "depths -1.0000E+01 m to -5.0000E+00 m",
       "reaching the pile between its head and its tip, 0 m to 2.5000E+01 m", "1 -10.0 25.0\n2 0.0"},
      // LRFD
      {kLRFDDistDepth, "LRFD distributed load depths not ascending", LRFD(kLRFDLoads, kLRFDFactors),
       "1 1 50.0 0.0 0.0 0\n", "1 1 50.0 0.0 0.0 2\n1 5.0 1.0\n2 0.0 1.0\n",
       "depth of point 2 of the distributed load of LRFD load 1", "m", "0.0000E+00 m",
       "at least the depth of the point before it, 5.0000E+00 m",
       "1 1 50.0 0.0 0.0 2\n1 5.0 1.0\n2 5.0 0.0\n"},
      {kLRFDDistOnPile, "LRFD distributed load below the pile tip", LRFD(kLRFDLoads, kLRFDFactors),
       "1 1 50.0 0.0 0.0 0\n", "1 1 50.0 0.0 0.0 2\n1 30.0 1.0\n2 40.0 1.0\n",
       "distributed load profile of LRFD load 1", "m", "depths 3.0000E+01 m to 4.0000E+01 m",
       "reaching the pile between its head and its tip, 0 m to 2.5000E+01 m",
       "1 1 50.0 0.0 0.0 2\n1 0.0 1.0\n2 10.0 1.0\n"},
      // (A load factor of any sign runs: NegativeLoadFactorsReverseTheirLoads.)
      // (A resistance factor above 1 runs up to the widest the report prints:
      // AResistanceFactorAboveOneScalesTheNominalCapacities.)
      {kResistanceFactor, "resistance factor of 10", LRFD(kLRFDLoads, kLRFDFactors), "0 0.9 0.75\nStrength I",
       "0 10.0 0.75\nStrength I", "resistance factor for moment of LRFD load combination 1", "", "1.0000E+01",
       "", "0 9.999 0.75\nStrength I"},
      // Pushover and buckling
      {kPushoverFixity, "pushover fixity 7",
       Elastic_With({{"ComputePushover NO", "ComputePushover YES"}}, kPushover), "ANALYSIS DATA\n2\n",
       "ANALYSIS DATA\n7\n", "pile-head fixity code of the pushover analysis", "", "7", "",
       "ANALYSIS DATA\n0\n"},
      {kBucklingHeadCondition, "buckling head condition 7",
       Elastic_With({{"ComputePileBuckling NO", "ComputePileBuckling YES"}}, kBuckling),
       "BUCKLING ANALYSIS\n0\n", "BUCKLING ANALYSIS\n7\n", "pile-head condition of the buckling analysis", "",
       "7", "", "BUCKLING ANALYSIS\n2\n"},
      {kBucklingRotationalStiffness, "negative rotational stiffness of the buckling head",
       Elastic_With({{"ComputePileBuckling NO", "ComputePileBuckling YES"}}, kBuckling),
       "BUCKLING ANALYSIS\n0\n4\n100.0\n0.0\n0.0\n0.0\n",
       "BUCKLING ANALYSIS\n2\n4\n100.0\n0.0\n0.0\n-1000.0\n", "rotational stiffness of the buckling analysis",
       "kN-m/rad", "-1.0000E+03 kN-m/rad", "", "BUCKLING ANALYSIS\n2\n4\n100.0\n0.0\n0.0\n1000.0\n"},
  };
}

// The problem line of a case's refusal: the whole line when the case gives the
// value, else its start and its end.
bool Has_Problem_Line(const std::string& text, const Case& c, bool comma) {
  const std::string range = c.range.empty() ? Range_Text(Range_Of(c.id), comma, 0.0, c.unit) : c.range;
  const std::string head = "Problem:  The " + c.subject + " = ";
  const std::string tail = " is outside its valid range (" + range + ").";
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(head, 0) != 0 || line.size() < head.size() + tail.size()) continue;
    if (line.compare(line.size() - tail.size(), tail.size(), tail) != 0) continue;
    if (c.value.empty() || line == head + c.value + tail) return true;
  }
  return false;
}

bool Ended_Normally(const test::RunResult& run) {
  return test::Contains(run.messages, "The analysis ended normally.");
}

TEST(InputValueRanges, EveryBaseInputRunsToANormalEnd) {
  std::set<std::string> bases;
  for (const Case& c : Cases()) bases.insert(c.base);
  for (const std::string& base : bases) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, base);
    EXPECT_TRUE(Ended_Normally(run)) << base << run.messages;
  }
}

// A value outside its row's range ends the run with input error 92 naming it;
// the edge of the range still runs.
TEST(InputValueRanges, EachRowRefusesAValueOutsideItsRangeAndRunsItsEdge) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Replaced(c.base, c.from, c.bad));
    EXPECT_EQ(run.status, 192) << run.report;
    EXPECT_TRUE(test::Contains(run.report, "**** Input Data Error No. 92 ****\n"));
    EXPECT_TRUE(Has_Problem_Line(run.report, c, false)) << run.report;
    EXPECT_TRUE(Has_Problem_Line(run.messages, c, false)) << run.messages;
    EXPECT_TRUE(test::Contains(run.messages, "The analysis ended due to input error No. 92."));
    EXPECT_FALSE(Ended_Normally(run));
    if (c.edge.empty()) continue;
    auto edge_model = Make_Model();
    const test::RunResult edge = test::Run_Input(*edge_model, Replaced(c.base, c.from, c.edge));
    EXPECT_TRUE(Ended_Normally(edge)) << "edge " << c.edge << "\n" << edge.messages;
  }
}

// The report from the computed results on, which does not echo the input.
std::string Results(const test::RunResult& run) {
  const auto at = run.report.find("Computed Values of Pile Loading and Deflection");
  EXPECT_NE(at, std::string::npos) << run.report;
  return at == std::string::npos ? std::string() : test::Without_Clock_Lines(run.report.substr(at));
}

// A value of 0 or less that asks for a default runs, and gives the results of
// the same input with the default written out (by hand from its table or
// formula) or with the plain 0 that asks for it too.
TEST(InputValueRanges, ValuesThatAskForADefaultRunAsTheDefault) {
  // Hybrid liquefied sand of (N1)60-cs = 10: the residual strength of the blow
  // count's cubic in kPa, and e50 = 0.1537 exp(-0.229 N).
  const double sr_psf = ((0.083467 * 10.0 + 2.000777) * 10.0 - 12.642774) * 10.0 + 90.689977;
  char hybrid[160];
  std::snprintf(hybrid, sizeof hybrid, "9.0 10.0 %.17g %.17g\n", sr_psf / 20.8854351212083,
                0.1537 * std::exp(-0.229 * 10.0));
  const std::string e50 = "   NOTE: Default values for Epsilon-50 will be computed for this layer.\n";
  const std::string k = "   NOTE: Default values for subgrade k will be computed for this layer.\n";
  const struct {
    const char* name;
    std::string asking, given;
    std::string echo;  // the echo of the asking input says what the run takes
  } cases[] = {
      // Soft clay of 20 kPa: e50 0.02.
      {"negative e50 of soft clay", Soil("1 0.0 30.0\n8.0 20.0 -1.0\n8.0 20.0 -1.0\n"),
       Soil("1 0.0 30.0\n8.0 20.0 0.02\n8.0 20.0 0.02\n"), e50},
      {"negative e50 of soft clay with J", Soil("2 0.0 30.0\n8.0 20.0 -0.02 0.5\n8.0 20.0 -0.02 0.5\n"),
       Soil("2 0.0 30.0\n8.0 20.0 0.02 0.5\n8.0 20.0 0.02 0.5\n"), e50},
      // Stiff clay of 100 kPa under static loading: e50 0.005, k 271447.2 kN/m3 (271447.1 in free
      // water).
      {"negative e50 and k of stiff clay with k",
       Soil("5 0.0 30.0\n9.0 100.0 -1.0 -1.0\n9.0 100.0 -1.0 -1.0\n"),
       Soil("5 0.0 30.0\n9.0 100.0 0.005 271447.2\n9.0 100.0 0.005 271447.2\n"), e50 + k},
      {"negative e50 of stiff clay without free water", Soil("4 0.0 30.0\n9.0 100.0 -1.0\n9.0 100.0 -1.0\n"),
       Soil("4 0.0 30.0\n9.0 100.0 0.005\n9.0 100.0 0.005\n"), e50},
      {"negative e50 of stiff clay in free water",
       Soil("3 0.0 30.0\n9.0 100.0 -0.5 271447.2\n9.0 100.0 -0.5 271447.2\n"),
       Soil("3 0.0 30.0\n9.0 100.0 0.005 271447.2\n9.0 100.0 0.005 271447.2\n"), e50},
      {"negative k of stiff clay in free water",
       Soil("3 0.0 30.0\n9.0 100.0 0.005 -1.0\n9.0 100.0 0.005 -1.0\n"),
       Soil("3 0.0 30.0\n9.0 100.0 0.005 271447.1\n9.0 100.0 0.005 271447.1\n"), k},
      // A bottom k of 0 or less under a positive top one is the top one.
      {"negative k at the bottom of stiff clay in free water",
       Soil("3 0.0 30.0\n9.0 100.0 0.005 50000.0\n9.0 100.0 0.005 -1.0\n"),
       Soil("3 0.0 30.0\n9.0 100.0 0.005 50000.0\n9.0 100.0 0.005 50000.0\n"), ""},
      {"negative k at the bottom of stiff clay with k",
       Soil("5 0.0 30.0\n9.0 100.0 0.005 50000.0\n9.0 100.0 0.005 -3.0\n"),
       Soil("5 0.0 30.0\n9.0 100.0 0.005 50000.0\n9.0 100.0 0.005 50000.0\n"), ""},
      {"negative k of sand", Soil("6 0.0 30.0\n10.0 35.0 -100.0\n10.0 35.0 -100.0\n"),
       Soil("6 0.0 30.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"), k},
      {"negative k of API sand", Soil("7 0.0 30.0\n10.0 35.0 -100.0\n10.0 35.0 5.0\n"),
       Soil("7 0.0 30.0\n10.0 35.0 0.0\n10.0 35.0 0.0\n"), k},
      {"negative k of cemented silt", Soil("15 0.0 30.0\n10.0 20.0 35.0 0.0 -1.0\n10.0 20.0 35.0 0.0 -1.0\n"),
       Soil("15 0.0 30.0\n10.0 20.0 35.0 0.0 0.0\n10.0 20.0 35.0 0.0 0.0\n"), k},
      // Cemented silt reads an e50 and does not use it.
      {"negative e50 of cemented silt",
       Soil("15 0.0 30.0\n10.0 20.0 35.0 -1.0 20000.0\n10.0 20.0 35.0 -1.0 20000.0\n"),
       Soil("15 0.0 30.0\n10.0 20.0 35.0 0.0 20000.0\n10.0 20.0 35.0 0.0 20000.0\n"), ""},
      {"negative residual strength and e50 of hybrid liquefied sand",
       Soil_Below("9 5.0 30.0\n9.0 10.0 -5.0 -1.0\n9.0 10.0 -5.0 -1.0\n"),
       Soil_Below(std::string("9 5.0 30.0\n") + hybrid + hybrid), "   SPT (N1)60-cs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto asking_model = Make_Model();
    const test::RunResult asking = test::Run_Input(*asking_model, c.asking);
    EXPECT_TRUE(Ended_Normally(asking)) << asking.messages;
    EXPECT_FALSE(test::Contains(asking.report, "Input Data Error")) << asking.report;
    EXPECT_TRUE(test::Contains(asking.report, c.echo)) << c.echo << "\n" << asking.report;
    auto given_model = Make_Model();
    const test::RunResult given = test::Run_Input(*given_model, c.given);
    EXPECT_TRUE(Ended_Normally(given)) << given.messages;
    EXPECT_EQ(Results(asking), Results(given));
  }
}

// A negative load factor reverses its load type in the factored loads, and the
// report shows it with its sign: 1.25 x 50 - 1.0 x 30 = 32.5 kN at the head.
TEST(InputValueRanges, NegativeLoadFactorsReverseTheirLoads) {
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(
      *mp, LRFD(kLRFDLoads, "1\n1 1.25 -1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nWind from the other side\n"));
  EXPECT_TRUE(Ended_Normally(run)) << run.messages;
  EXPECT_TRUE(test::Contains(run.report, "Factored Load =  1.25*DL - 1.00*LL \n")) << run.report;
  EXPECT_TRUE(test::Contains(run.report, "Factored Horizontal Force =                    32.50 kN\n"));
  EXPECT_TRUE(test::Contains(run.report, "  1    1.25  -1.00    -- ")) << run.report;
  // Factors that sum to 0 or less are still refused.
  auto zero_model = Make_Model();
  const test::RunResult zero = test::Run_Input(
      *zero_model, LRFD(kLRFDLoads, "1\n1 1.25 -1.25 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nNothing left\n"));
  EXPECT_TRUE(test::Contains(zero.report, "***** Input Data Error No. 72 *****")) << zero.report;
  EXPECT_FALSE(Ended_Normally(zero));
}

// The elastic pile as a strong H-pile of plastic moment 600 kN-m and shear
// capacity 500 kN in an LRFD run of one combination, 1.25 DL + 1.75 LL, with
// the given resistance factors for moment and shear.
std::string H_Pile_LRFD(const std::string& phi_m, const std::string& phi_v) {
  const std::string factors =
      "1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 " + phi_m + " " + phi_v + "\nStrength I\n";
  return Replaced(Replaced(LRFD(kLRFDLoads, factors), "UseLRFD YES\n", "UseLRFD YES\nComputeEIOnly NO\n"),
                  kShape2, "12\n25.0\n500.0\n500.0\n4\n200000000.0\n600.0\n378.0\n356.0\n17.9\n17.9\n19400.0\n"
                           "437000000.0\n");
}

// A resistance factor above 1 scales the nominal capacities up as one below 1
// scales them down (an overstrength check): the factored capacities are the
// factors times 600 kN-m and 500 kN, the developed actions do not change, and
// the report prints the factors as given, up to the widest it holds.
TEST(InputValueRanges, AResistanceFactorAboveOneScalesTheNominalCapacities) {
  auto below_model = Make_Model();
  const test::RunResult below = test::Run_Input(*below_model, H_Pile_LRFD("0.6", "0.75"));
  ASSERT_TRUE(Ended_Normally(below)) << below.messages;
  const struct {
    std::string phi_m, phi_v;
    double moment, shear;
  } cases[] = {{"1.2", "1.5", 1.2, 1.5}, {"9.999", "2.0", 9.999, 2.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phi_m);
    auto mp = Make_Model();
    const Model& m = *mp;
    const test::RunResult run = test::Run_Input(*mp, H_Pile_LRFD(c.phi_m, c.phi_v));
    EXPECT_TRUE(Ended_Normally(run)) << run.messages;
    EXPECT_FALSE(test::Contains(run.report, "Input Data Error")) << run.report;
    // (The nominal moment is the last point of the section's curve, a millionth
    // above the plastic moment.)
    EXPECT_NEAR(m.FactoredMomentCapacity[1][1], c.moment * 600.0, 2e-6 * c.moment * 600.0);
    EXPECT_NEAR(m.FactoredShearCapacity[1][1], c.shear * 500.0, 1e-9 * c.shear * 500.0);
    EXPECT_NEAR(m.FactoredMomentCapacity[1][1] / below_model->FactoredMomentCapacity[1][1], c.moment / 0.6,
                1e-12);
    EXPECT_EQ(m.DevelopedMoment[1][1], below_model->DevelopedMoment[1][1]);
    EXPECT_EQ(m.DevelopedShear[1][1], below_model->DevelopedShear[1][1]);
    EXPECT_TRUE(test::Contains(run.report, "Structural Resistance Factor for Flexure = " +
                                               std::string(c.phi_m == "1.2" ? "1.200" : "9.999") + "\n"))
        << run.report;
    for (const char* not_a_number : {"NaN", "nan", "Infinity", "***"})
      EXPECT_FALSE(test::Contains(run.report, not_a_number)) << not_a_number;
  }
}


// A section's results in a bending-properties run whose one load case has no
// axial thrust, so that the curve is computed (the thrust of 100000 in the base
// is taken as a multiple of the capacity and left out).
std::string At_No_Thrust(const std::string& section) {
  return Replaced(Section(section), "1 1 0.0 0.0 100000.0 0 1", "1 1 0.0 0.0 0.0 0 1");
}

// What the section's steel and concrete give: its axial capacities and its
// summary of moment capacities, without the lines that describe the section.
std::string Capacities(const test::RunResult& run) {
  const std::string& r = run.report;
  const auto axial = r.find("Axial Structural Capacities:");
  const auto bars = r.find("Reinforcing Bar Dimensions", axial);
  const auto summary = r.find("Summary of Results for Nominal Moment Capacity");
  EXPECT_NE(bars, std::string::npos) << r;
  EXPECT_NE(summary, std::string::npos) << r;
  if (bars == std::string::npos || summary == std::string::npos) return {};
  return r.substr(axial, bars - axial) + test::Without_Clock_Lines(r.substr(summary));
}

// The numbers of a text, in order.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> numbers;
  const char* p = text.c_str();
  while (*p != '\0') {
    const bool starts = std::isdigit(static_cast<unsigned char>(*p)) ||
                        ((*p == '-' || *p == '.') && std::isdigit(static_cast<unsigned char>(p[1])));
    if (!starts) {
      ++p;
      continue;
    }
    char* end = nullptr;
    numbers.push_back(std::strtod(p, &end));
    p = end;
  }
  return numbers;
}

void Expect_No_Bad_Numbers(const test::RunResult& run) {
  for (const char* not_a_number : {"NaN", "nan", "Infinity", "***"})
    EXPECT_FALSE(test::Contains(run.report, not_a_number)) << not_a_number << "\n" << run.report;
}

// The nominal axial capacity line of a concrete section, F12.3 in kips.
std::string Axial_Capacity_Line(double kips) {
  char value[32];
  std::snprintf(value, sizeof value, "%12.3f", kips);
  return std::string("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    = ") + value + " kips\n";
}

constexpr double kQuarterPi = 0.7853981633974483;

// The 36 in shaft of the cased sections with its twelve bars of 0.79 sq. in.
// on a circle, unconfined, without a casing.
const std::string kShaft36 = "1\n40.0\n0.0\n36.0\n4000.0\n0.75\n" + kConcrete +
                             "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n"
                             "29000000.0\n12\n1\n10\n1.0\n0.79\n3.0\n0.0\nUnconfined Section\n" +
                             kOptionLines;

// The cased shaft of kCased without its core (type 2), and with the pipe core
// of the given lines: outside diameter, wall, yield stress, modulus and fill.
const std::string kCoreLines =
    "Steel Pipe Section Core\n16.0\n0.5\n50000.0\n29000000.0\nCore filled with concrete\n";
std::string Cased_Without_Core() {
  return Replaced(Replaced(kCased, kCoreLines, ""), "3\n40.0\n0.0\n36.0\n", "2\n40.0\n0.0\n36.0\n");
}
std::string Cased_With_Core(const std::string& core, const std::string& fill) {
  return Replaced(kCased, kCoreLines, "Steel Pipe Section Core\n" + core + fill + "\n");
}

// A casing of no wall around the concrete is a shaft without casing steel: the
// capacities and moment capacities of the drilled shaft of its diameter.
TEST(InputValueRanges, ACasingOfNoWallIsConcreteWithoutCasingSteel) {
  auto mp = Make_Model();
  const test::RunResult run =
      test::Run_Input(*mp, Replaced(Section(kCased), "36.0\n0.5\n36000.0", "36.0\n0.0\n0.0"));
  EXPECT_TRUE(Ended_Normally(run)) << run.messages;
  Expect_No_Bad_Numbers(run);

  auto cased_model = Make_Model();
  const test::RunResult cased = test::Run_Input(
      *cased_model, At_No_Thrust(Replaced(Cased_Without_Core(), "36.0\n0.5\n36000.0\n29000000.0\n",
                                          "36.0\n0.0\n0.0\n0.0\n")));
  auto shaft_model = Make_Model();
  const test::RunResult shaft = test::Run_Input(*shaft_model, At_No_Thrust(kShaft36));
  EXPECT_TRUE(Ended_Normally(cased)) << cased.messages;
  EXPECT_TRUE(Ended_Normally(shaft)) << shaft.messages;
  Expect_No_Bad_Numbers(cased);
  EXPECT_EQ(Capacities(cased), Capacities(shaft));
}

// A pipe core of outside diameter 0 (and so of no wall) is no core: the cased
// shaft gives what the same shaft without a core gives, filled or not, and the
// core's steel needs no properties.
TEST(InputValueRanges, APipeCoreOfNoDiameterIsNoCore) {
  auto without_model = Make_Model();
  const test::RunResult without = test::Run_Input(*without_model, At_No_Thrust(Cased_Without_Core()));
  EXPECT_TRUE(Ended_Normally(without)) << without.messages;
  for (const char* fill : {"Core filled with concrete", "Core void of concrete"}) {
    SCOPED_TRACE(fill);
    auto mp = Make_Model();
    const test::RunResult run =
        test::Run_Input(*mp, At_No_Thrust(Cased_With_Core("0.0\n0.0\n0.0\n0.0\n", fill)));
    EXPECT_TRUE(Ended_Normally(run)) << run.messages;
    Expect_No_Bad_Numbers(run);
    EXPECT_EQ(Capacities(run), Capacities(without));
  }
}

// A pipe core of no wall has no core steel, and its yield stress and modulus
// need no check: its circle is a void, or concrete when it is filled. The
// results are the limit of a core wall of 1e-7 in, and the axial capacity is
// the hand value: 36 ksi x casing + 0.85 x 4 ksi x concrete + 60 ksi x bars,
// the concrete being the inside of the casing less the bars and, for a void
// core, less the core's circle.
TEST(InputValueRanges, APipeCoreOfNoWallHasNoCoreSteel) {
  const double casing = kQuarterPi * (36.0 * 36.0 - 35.0 * 35.0), inside = kQuarterPi * 35.0 * 35.0;
  const double bars = 12 * 0.79, core = kQuarterPi * 16.0 * 16.0;
  const std::string note = "Note that the core is assumed to be ";
  const struct {
    const char* fill;
    double concrete;
    std::string note;
  } cases[] = {
      {"Core void of concrete", inside - core - bars, note + "void of concrete."},
      {"Core filled with concrete", inside - bars, note + "filled with concrete."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    auto mp = Make_Model();
    const test::RunResult run =
        test::Run_Input(*mp, At_No_Thrust(Cased_With_Core("16.0\n0.0\n0.0\n0.0\n", c.fill)));
    EXPECT_TRUE(Ended_Normally(run)) << run.messages;
    Expect_No_Bad_Numbers(run);
    EXPECT_TRUE(test::Contains(run.report, c.note)) << run.report;
    EXPECT_TRUE(test::Contains(run.report,
                               Axial_Capacity_Line(36.0 * casing + 0.85 * 4.0 * c.concrete + 60.0 * bars)))
        << run.report;
    auto thin_model = Make_Model();
    const test::RunResult thin = test::Run_Input(
        *thin_model, At_No_Thrust(Cased_With_Core("16.0\n1.0E-7\n50000.0\n29000000.0\n", c.fill)));
    EXPECT_TRUE(Ended_Normally(thin)) << thin.messages;
    const std::vector<double> got = Numbers(Capacities(run)), limit = Numbers(Capacities(thin));
    ASSERT_EQ(got.size(), limit.size());
    ASSERT_GT(got.size(), 20u);
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], limit[i], 1.0e-6 * std::fabs(limit[i])) << "number " << i;
  }
}

// A distributed load profile of one point would be echoed and give no load.
TEST(InputValueRanges, ADistributedLoadProfileOfOnePointIsRefused) {
  const std::string problem =
      "Problem:  The number of points of the distributed load profile for all load cases = 1: a "
      "distributed load is interpolated between points and needs at least two.\n";
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(*mp, Distributed_Load("1\n1 0.0 10.0\n"));
  EXPECT_EQ(run.status, 192) << run.report;
  EXPECT_TRUE(test::Contains(run.report, "**** Input Data Error No. 92 ****\n\n" + problem)) << run.report;
  EXPECT_TRUE(test::Contains(run.messages, problem)) << run.messages;
  EXPECT_FALSE(Ended_Normally(run));
}

// Every row the table's checks test has a case above.
TEST(InputValueRanges, EveryCheckedRowHasACase) {
  std::set<Value_Id> covered;
  for (const Case& c : Cases()) covered.insert(c.id);
  for (const Value_Range& row : Input_Value_Ranges()) {
    if (row.check != Range_Check::kTable) continue;
    EXPECT_TRUE(covered.count(row.id) == 1) << "no case for the row of the " << row.value;
  }
}

// Every row says what the value is, where it is read and why its range is what
// it is; a row tested elsewhere names that error.
TEST(InputValueRanges, EveryRowIsComplete) {
  for (const Value_Range& row : Input_Value_Ranges()) {
    SCOPED_TRACE(std::string(row.value));
    EXPECT_FALSE(row.value.empty());
    EXPECT_FALSE(row.where.empty());
    EXPECT_FALSE(row.why.empty());
    if (row.check == Range_Check::kTable) {
      EXPECT_EQ(row.error, 92);
      EXPECT_NE(row.kind, Range_Kind::kAny);
    }
    if (row.check == Range_Check::kElsewhere) {
      EXPECT_GT(row.error, 0);
    }
    if (row.check == Range_Check::kNone) {
      EXPECT_EQ(row.kind, Range_Kind::kAny);
    }
  }
}

TEST(InputValueRanges, RangesReadAsWordsWithTheirBounds) {
  EXPECT_EQ(Range_Text(Range_Of(kPrestressLoss), false), "0 to 1");
  EXPECT_EQ(Range_Text(Range_Of(kFrictionAngle), false), "below 90");
  EXPECT_EQ(Range_Text(Range_Of(kResistanceFactor), false), "at most 9.999");
  EXPECT_EQ(Range_Text(Range_Of(kLoadingType), false), "the codes 1 to 5");
  EXPECT_EQ(Range_Text(Range_Of(kSlopeAngle), false), "above -90 and below 90");
  EXPECT_EQ(Range_Text(Range_Of(kPoissonRatio), true), "above 0 and below 0,5");
  EXPECT_EQ(Range_Text(Range_Of(kStrainFactorKrm), false), "above 0 and at most 0.01");
  EXPECT_EQ(Range_Text(Range_Of(kUltimateStrain), true, 0.0125),
            "above the strain at the start of strain hardening 1,2500E-02");
  EXPECT_EQ(Range_Text(Range_Of(kVoidDiameter), false, 24.0),
            "0 or more and below the diameter or width 2.4000E+01");
  // With a unit, every number of the range is followed by it.
  EXPECT_EQ(Range_Text(Range_Of(kVoidDiameter), false, 400.0, "mm"),
            "0 mm or more and below the diameter or width 4.0000E+02 mm");
  EXPECT_EQ(Range_Text(Range_Of(kSlopeAngle), true, 0.0, "degrees"),
            "above -90 degrees and below 90 degrees");
  EXPECT_EQ(Range_Text(Range_Of(kLoadingType), false, 0.0, ""), "the codes 1 to 5");
}

// With a decimal comma the value, a named bound and the spiral spacing are
// written with a comma.
TEST(InputValueRanges, TheDecimalCommaRunWritesItsNumbersWithACommaInBothFiles) {
  const struct {
    std::string input, problem;
  } cases[] = {
      {Replaced(Elastic(), "18.0 20000.0\n18.0", "18.0 -20000.0\n18.0"),
       "Problem:  The elastic subgrade modulus at the top of soil layer 1 = -2,0000E+04 kN/m3 is outside its "
       "valid range (0 kN/m3 or more)."},
      {Replaced(Section(kShaft), "0.2\n6.0\n", "0.2\n-3.0\n"),
       "Problem:  The spacing of the transverse steel of pile section 1 = -3,0000E+00 in is outside its "
       "valid "
       "range (above 0 in)."},
      {Replaced(Section(kSquarePrestressed), "18.0\n0.75\n6000.0", "18.0\n9.5\n6000.0"),
       "Problem:  The corner chamfer of pile section 1 = 9,5000E+00 in is outside its valid range (0 in or "
       "more and below half the width 9,0000E+00 in)."},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input, 2);
    EXPECT_EQ(run.status, 192);
    EXPECT_TRUE(test::Contains(run.report, c.problem + "\n")) << run.report;
    EXPECT_TRUE(test::Contains(run.messages, c.problem + "\n")) << run.messages;
  }
}

// SI sections are given in millimetres: the error block shows the value as given,
// in the millimetres it names.
TEST(InputValueRanges, SIDimensionsAreShownInTheMillimetresOfTheInput) {
  const std::string shaft = test::Read_File(test::Example_Path("sand_shaft_si.inp"));
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(*mp, Replaced(shaft, "8\n25.4\n510.0\n", "8\n-25.4\n510.0\n"));
  EXPECT_EQ(run.status, 192);
  EXPECT_TRUE(test::Contains(run.report,
                             "Problem:  The bar diameter of pile section 1 = -2.5400E+01 mm is outside its "
                             "valid range (0 mm or more).\n"))
      << run.report;
}


// ---------------------------------------------------------------------------
// Widths, depths and diameters of every section type

// An outline size of a section (`to` holds it as "@" in place of the lines
// `from` of a base that runs to a normal end).
struct Size_Case {
  std::string name;
  std::string base;
  std::string from;
  std::string to;
  std::string subject;  // the value and its place as the problem line names them
  std::string unit;
};

std::vector<Size_Case> Size_Cases() {
  const std::string sec = " of pile section 1";
  const std::string core = " of the core of pile section 1";
  const std::string top = " at the top of pile section 1";
  const std::string bottom = " at the bottom of pile section 1";
  const std::string h_core = Replaced(kCased, kCoreLines,
                                      "Steel H Strong Axis Section Core\n8.0\n8.5\n0.5\n0.5\n50000.0\n29000000.0\n");
  const std::string aisc_pipe =
      "17\n40.0\n0.0\n12\n5\nPipe\nPipe16x0.5\n16.0\n0.5\n24.35\n731.9\n91.49\n50000.0\n29000000.0\n"
      "Do not Compute ElastoPlastic Moment Curvature\n";
  // SI elastic shapes: a pipe, an H of 400 mm by 410 mm, an AISC W shape and pipe, a general section.
  const std::string shape3 =
      "11\n25.0\n3\n30000000.0\n600.0\n600.0\n20.0\n20.0\n36442.4748\n36442.4748\n1.5589E9\n1.5589E9\n";
  const std::string shape4 = "11\n25.0\n4\n200000000.0\n400.0\n410.0\n20.0\n12.0\n20440.0\n6.5E8\n";
  const std::string shape5 = Replaced(shape4, "25.0\n4\n", "25.0\n5\n");
  const std::string shape7 =
      "11\n25.0\n7\n200000000.0\n1\n100\nW14X73\nW14X73\n370.0\n360.0\n20.0\n13.0\n13800.0\n3.3E8\n";
  const std::string shape8 = Replaced(shape7, "25.0\n7\n", "25.0\n8\n");
  const std::string shape7_pipe = "11\n25.0\n7\n200000000.0\n12\n5\nPipe\nPipe16x0.5\n406.4\n12.7\n15708.0\n3.05E8\n";
  const std::string shape9 =
      "11\n25.0\n9\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n6361725123.5\n6361725123.5\n";
  return {
      {"rectangular concrete depth", Section(kRectangle), "0.0\n24.0\n18.0\n", "0.0\n@\n18.0\n",
       "section depth" + sec, "in"},
      {"rectangular concrete width", Section(kRectangle), "24.0\n18.0\n", "24.0\n@\n", "section width" + sec, "in"},
      {"drilled shaft", Section(kShaft), "0.0\n36.0\n", "0.0\n@\n", "diameter or width" + sec, "in"},
      {"cased shaft", Section(Cased_Without_Core()), "0.0\n36.0\n", "0.0\n@\n", "diameter or width" + sec, "in"},
      {"cased shaft with a core", Section(kCased), "0.0\n36.0\n", "0.0\n@\n", "diameter or width" + sec, "in"},
      {"flange width of an H core", Section(h_core), "Core\n8.0\n", "Core\n@\n", "section width" + core, "in"},
      {"depth of an H core", Section(h_core), "8.0\n8.5\n", "8.0\n@\n", "section depth" + core, "in"},
      {"steel pipe", Section(kPipe), "0.0\n24.0\n", "0.0\n@\n", "diameter or width" + sec, "in"},
      {"round prestressed pile", Section(kManualStrands), "0.0\n24.0\n", "0.0\n@\n", "diameter or width" + sec,
       "in"},
      {"hollow round prestressed pile", Section(kHollowPrestressed), "0.0\n24.0\n", "0.0\n@\n",
       "diameter or width" + sec, "in"},
      {"square prestressed pile", Section(kSquarePrestressed), "0.0\n18.0\n", "0.0\n@\n",
       "diameter or width" + sec, "in"},
      {"hollow square prestressed pile",
       Section(Replaced(kSquarePrestressed, "7\n40.0\n0.0\n18.0\n", "8\n40.0\n0.0\n18.0\n6.0\n")), "0.0\n18.0\n",
       "0.0\n@\n", "diameter or width" + sec, "in"},
      {"octagonal prestressed pile", Section(Replaced(kManualStrands, "5\n40.0", "9\n40.0")), "0.0\n24.0\n",
       "0.0\n@\n", "diameter or width" + sec, "in"},
      {"hollow octagonal prestressed pile", Section(Replaced(kHollowPrestressed, "6\n40.0", "10\n40.0")),
       "0.0\n24.0\n", "0.0\n@\n", "diameter or width" + sec, "in"},
      {"input moment-EI curves", Section(kMomentEI), "0.0\n36.0\n", "0.0\n@\n", "diameter or width" + sec, "in"},
      {"input moment-curvature curves", Section(kMomentCurvature), "0.0\n36.0\n", "0.0\n@\n",
       "diameter or width" + sec, "in"},
      {"flange width of an H pile", Section(kHPile), "0.0\n14.585\n", "0.0\n@\n", "section width" + sec, "in"},
      {"depth of an H pile bent about its weak axis", Section(Replaced(kHPile, "15\n40.0", "16\n40.0")),
       "14.585\n13.61\n", "14.585\n@\n", "section depth" + sec, "in"},
      {"flange width of an AISC section", Section(kAISC), "W14X73\n14.585\n", "W14X73\n@\n",
       "section width" + sec, "in"},
      {"depth of an AISC section bent about its weak axis", Section(Replaced(kAISC, "17\n40.0", "18\n40.0")),
       "14.585\n13.61\n", "14.585\n@\n", "section depth" + sec, "in"},
      {"AISC pipe", Section(aisc_pipe), "Pipe16x0.5\n16.0\n", "Pipe16x0.5\n@\n", "diameter or width" + sec, "in"},
      {"elastic rectangle at its top", Elastic_Shape(kShape1), "1\n30000000.0\n600.0\n", "1\n30000000.0\n@\n",
       "width or diameter" + top, "mm"},
      {"depth of an elastic rectangle at its bottom", Elastic_Shape(kShape1), "600.0\n360000.0",
       "@\n360000.0", "depth or wall thickness" + bottom, "mm"},
      {"elastic circle at its bottom", Elastic(), "30000000.0\n600.0\n600.0\n", "30000000.0\n600.0\n@\n",
       "width or diameter" + bottom, "mm"},
      {"wall of an elastic pipe at its top", Elastic_Shape(shape3), "600.0\n20.0\n", "600.0\n@\n",
       "depth or wall thickness" + top, "mm"},
      {"flange width of an elastic H", Elastic_Shape(shape4), "200000000.0\n400.0\n", "200000000.0\n@\n",
       "width or diameter" + sec, "mm"},
      {"depth of an elastic H bent about its weak axis", Elastic_Shape(shape5), "400.0\n410.0\n",
       "400.0\n@\n", "depth or wall thickness" + sec, "mm"},
      {"embedded pole at its top", Elastic_Shape(kShape6), "6\n30000000.0\n600.0\n", "6\n30000000.0\n@\n",
       "width or diameter" + top, "mm"},
      {"hole of an embedded pole", Elastic_Shape(kShape6), "6361725123.5\n900.0\n", "6361725123.5\n@\n",
       "diameter of the drilled hole" + sec, "mm"},
      {"depth of an elastic AISC section", Elastic_Shape(shape7), "370.0\n360.0\n", "370.0\n@\n",
       "depth or wall thickness" + sec, "mm"},
      {"flange width of an elastic AISC section bent about its weak axis", Elastic_Shape(shape8),
       "W14X73\n370.0\n", "W14X73\n@\n", "width or diameter" + sec, "mm"},
      {"elastic AISC pipe", Elastic_Shape(shape7_pipe), "Pipe16x0.5\n406.4\n", "Pipe16x0.5\n@\n",
       "width or diameter" + sec, "mm"},
      {"elastic general section at its top", Elastic_Shape(shape9), "9\n30000000.0\n600.0\n",
       "9\n30000000.0\n@\n", "width or diameter" + top, "mm"},
      {"elastic-plastic circle at its top", Elastic_Plastic(), "5000.0\n5000.0\n600.0\n",
       "5000.0\n5000.0\n@\n", "width or diameter" + top, "mm"},
  };
}

// A width, depth or diameter of 0 or less is refused by its own row as soon as
// it is read, in every section type and elastic shape, before bars, strands,
// walls or depth points are built on it: a drilled shaft of -1 in was refused
// as bars wider than the pile. The base of each case runs to a normal end.
TEST(InputValueRanges, AnOutlineSizeOfZeroOrLessIsRefusedAsItselfInEverySectionType) {
  const std::pair<std::string, std::string> sizes[] = {{"-1.0", "-1.0000E+00"}, {"0.0", "0.0000E+00"}};
  for (const Size_Case& c : Size_Cases()) {
    SCOPED_TRACE(c.name);
    auto base_model = Make_Model();
    const test::RunResult base = test::Run_Input(*base_model, c.base);
    EXPECT_TRUE(Ended_Normally(base)) << base.messages;
    for (const auto& [given, shown] : sizes) {
      SCOPED_TRACE(given);
      auto mp = Make_Model();
      const test::RunResult run = test::Run_Input(*mp, Replaced(c.base, c.from, Replaced(c.to, "@", given)));
      const std::string range = "above 0 " + c.unit;
      test::Expect_Input_Error_92_Lines(
          run, {"Problem:  The " + c.subject + " = " + shown + " " + c.unit + " is outside its valid range (" +
                    range + ").",
                "Solution: Enter a value in the valid range (" + range + ")."});
      EXPECT_FALSE(test::Contains(run.report, "Runtime Error")) << run.report;
    }
  }
}

// Concrete cracks in tension at -e0 (1 - sqrt(1 + ft/f'c)) with ft = -7.5
// sqrt(f'c) psi, -4 sqrt(f'c) psi in a prestressed section: below 56.25 psi
// (387.83 kPa), 16 psi (110.32 kPa) for a prestressed section, there is no
// cracking strain, and the section once printed its cracking load as
// Not-a-Number and ended with runtime error 16. That is mostly f'c given in ksi
// or MPa: input error 92 naming the value, the least strength and the tensile
// strength's formula, in either unit system; at the least strength itself
// (as its digits are printed) the concrete cracks at -e0 and the section is
// computed.
TEST(InputValueRanges, ConcreteThatCannotCrackIsRefusedAsItsStrength) {
  const std::string us = test::Read_File(test::Example_Path("rc_shaft_stiffclay_rock_us.inp"));
  // Bending properties only: a pile of such weak concrete is no pile to push over.
  const std::string si =
      Replaced(test::Read_File(test::Example_Path("sand_shaft_si.inp")), "ComputeEIOnly NO", "ComputeEIOnly YES");
  const std::string us_prestressed = Section(kSquarePrestressed);
  // The 18 in square pile in SI units: 450 mm, f'c 40 MPa, 1100 kN of prestress.
  const std::string si_prestressed =
      Replaced(Replaced(Section("7\n12.0\n0.0\n450.0\n20.0\n40000.0\n20.0\n" + kConcrete +
                                "Autoposition strands\n1\n3\n8\n1100.0\n0.2\n75.0\n1\n" + kOptionLines),
                        "Units USCS", "Units SI"),
               "1 1 0.0 0.0 100000.0", "1 1 0.0 0.0 400.0");
  const struct {
    const std::string* input;
    std::string from, to, shown, least, unit, formula;  // an empty `shown`: computed
  } cases[] = {
      {&us, "36.0\n4000.0", "36.0\n4.0", "4.0000E+00", "5.6250E+01", "psi", "7.5"},
      {&us, "36.0\n4000.0", "36.0\n56.24", "5.6240E+01", "5.6250E+01", "psi", "7.5"},
      {&us, "36.0\n4000.0", "36.0\n56.25", "", "", "psi", ""},
      {&si, "1200.0\n28000.0", "1200.0\n28.0", "2.8000E+01", "3.8783E+02", "kPa", "7.5"},
      {&si, "1200.0\n28000.0", "1200.0\n387.8", "3.8780E+02", "3.8783E+02", "kPa", "7.5"},
      {&si, "1200.0\n28000.0", "1200.0\n387.83", "", "", "kPa", ""},
      {&us_prestressed, "0.75\n6000.0", "0.75\n6.0", "6.0000E+00", "1.6000E+01", "psi", "4"},
      {&us_prestressed, "0.75\n6000.0", "0.75\n15.99", "1.5990E+01", "1.6000E+01", "psi", "4"},
      {&us_prestressed, "0.75\n6000.0", "0.75\n16.0", "", "", "psi", ""},
      {&us_prestressed, "0.75\n6000.0", "0.75\n30.0", "", "", "psi", ""},
      {&si_prestressed, "20.0\n40000.0", "20.0\n110.3", "1.1030E+02", "1.1032E+02", "kPa", "4"},
      {&si_prestressed, "20.0\n40000.0", "20.0\n110.32", "", "", "kPa", ""},
      // Just below the least strength but printed as it: taken as it, never
      // refused as "below" an equal number.
      {&si_prestressed, "20.0\n40000.0", "20.0\n110.316", "", "", "kPa", ""},
      {&si_prestressed, "20.0\n40000.0", "20.0\n110.314", "1.1031E+02", "1.1032E+02", "kPa", "4"},
      {&us_prestressed, "0.75\n6000.0", "0.75\n15.9996", "", "", "psi", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to + " " + c.unit);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Replaced(*c.input, c.from, c.to));
    for (const std::string* text : {&run.report, &run.messages}) EXPECT_FALSE(test::Contains(*text, "Not-a-Number"));
    if (c.shown.empty()) {
      EXPECT_TRUE(Ended_Normally(run)) << run.messages;
      EXPECT_TRUE(test::Contains(run.report, "Load for Cracking of Concrete")) << run.report;
      continue;
    }
    test::Expect_Input_Error_92_Lines(
        run, {"Problem:  The compressive strength of concrete f'c of pile section 1 = " + c.shown + " " + c.unit +
                  " is below " + c.least + " " + c.unit + ",",
              "          where its tensile strength, " + c.formula +
                  " sqrt(f'c) in psi, would exceed f'c and the concrete",
              "Solution: Enter f'c in " + c.unit + ", at least " + c.least + " " + c.unit + "."});
  }
}

}  // namespace
}  // namespace tarvo
