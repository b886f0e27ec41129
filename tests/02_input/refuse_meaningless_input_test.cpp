// Whole runs of the elastic-subgrade example with one piece of input changed to
// something that describes no analysis: each ends with an input error whose
// block names the section, layer or line and the value, never with a normal end.
#include "02_input/refuse_meaningless_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Example() { return test::Read_File(test::Example_Path("elastic_subgrade_si.inp")); }

// The example with the first `from` replaced by `to`.
std::string Changed(const std::string& from, const std::string& to) {
  std::string text = Example();
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string kLayer = "SOIL LAYERS\n1\n16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n";
const std::string kLoading = "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\n";
const std::string kNoKmatrix = "ComputeKmatrix NO\n";

std::string Two_Layers(const char* second_top) {
  return "SOIL LAYERS\n2\n16 0.0 15.0\n18.0 20000.0\n18.0 20000.0\n16 " + std::string(second_top) +
         " 30.0\n18.0 20000.0\n18.0 20000.0\n";
}

// The example computing the stiffness matrix with the given control lines.
std::string Kmatrix(const std::string& lines) {
  std::string text = Changed(kNoKmatrix, "ComputeKmatrix YES\n");
  text.insert(text.rfind("END\n"), "FOUNDATION STIFFNESS\n" + lines);
  return text;
}

std::string Without_Load_Cases(std::string text) {
  const std::size_t at = text.find(kLoading);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at, kLoading.size(), "LOADING\n0\n");
  return text;
}

// The text with its load case kept but not analysed (run code 0).
std::string Load_Case_Not_Run(std::string text) {
  const std::string line = "1 1 100.0 0.0 0.0 0 1\n";
  const std::size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at, line.size(), "1 1 100.0 0.0 0.0 0 0\n");
  return text;
}

// Dead and live load, and one combination of them: 1.25 DL + 1.75 LL.
const std::string kLrfdLoads = "LRFD LOADS\n2\n1 1 60.0 0.0 0.0 0\n2 2 40.0 0.0 0.0 0\n";
const std::string kLrfdCombination =
    "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n";

// The example as an LRFD run whose LRFD sections are `sections`, in place of its
// load case.
std::string Lrfd(const std::string& sections) {
  std::string text = Changed("UseLRFD NO\n", "UseLRFD YES\n");
  text.replace(text.find(kLoading), kLoading.size(), sections);
  return text;
}

struct Case {
  const char* name;
  std::string input;
  int status;
  const char* problem;
};

TEST(RefuseMeaninglessInput, EachEndsWithAnInputErrorNamingTheValue) {
  const Case cases[] = {
      {"pile section of length 0", Changed("11\n25.0\n", "11\n0.0\n"), 192,
       "Problem:  The length of pile section 1 = 0.0000E+00 m is not greater than zero."},
      {"pile section of negative length", Changed("11\n25.0\n", "11\n-25.0\n"), 192,
       "Problem:  The length of pile section 1 = -2.5000E+01 m is not greater than zero."},
      {"layers that overlap", Changed(kLayer, Two_Layers("10.0")), 192,
       "Problem:  The top of soil layer 2 at 1.0000000E+01 m is above the bottom of soil layer 1 at "
       "1.5000000E+01 m:\n          the layers overlap by 5.0000000E+00 m, more than the depth "
       "tolerance of 3.1250000E-02 m (the larger of the pile length / 2000 and a quarter of the pile "
       "increment, the pile length / 200)."},
      {"layer upside down", Changed("16 0.0 30.0\n", "16 30.0 0.0\n"), 192,
       "Problem:  The bottom of soil layer 1 at 0.0000000E+00 m is above its top at 3.0000000E+01 m\n"
       "          by 3.0000000E+01 m, more than the depth tolerance of 3.1250000E-02 m (the larger of "
       "the pile length / 2000 and a quarter of the pile increment, the pile length / 200)."},
      // A layer's bottom a rounding above its top: a layer of no thickness, which
      // holds no node and whose properties cannot be interpolated over its depth.
      {"layer of no thickness written with a rounding",
       Changed(kLayer, "SOIL LAYERS\n3\n16 0.0 15.0\n18.0 20000.0\n18.0 20000.0\n16 15.0 14.9999999\n"
                       "18.0 20000.0\n18.0 20000.0\n16 15.0 30.0\n18.0 20000.0\n18.0 20000.0\n"),
       192,
       "Problem:  Soil layer 2 has no thickness: its top and its bottom lie at 1.5000000E+01 m below "
       "the pile head, above the pile tip at 2.5000000E+01 m.\n"
       "Solution: Give soil layer 2 a bottom depth below its top depth, or leave the layer out."},
      {"ground below the pile tip", Changed("16 0.0 30.0\n", "16 26.0 40.0\n"), 192,
       "Problem:  The ground surface (top of soil layer 1) at 2.6000000E+01 m is not above the pile "
       "tip at 2.5000000E+01 m\n          by more than the depth tolerance of 3.1250000E-02 m (the "
       "larger of the pile length / 2000 and a quarter of the pile increment, the pile length / "
       "200): no soil layer reaches the pile."},
      // 1 mm of soil under a 25 m pile is the tip itself.
      {"ground a millimetre above the pile tip", Changed("16 0.0 30.0\n", "16 24.999 40.0\n"), 192,
       "Problem:  The ground surface (top of soil layer 1) at 2.4999000E+01 m is not above the pile "
       "tip at 2.5000000E+01 m\n          by more than the depth tolerance"},
      {"no load case", Changed(kLoading, "LOADING\n0\n"), 192,
       "Problem:  The number of pile-head load cases = 0: there is no load case to analyse."},
      {"negative load case count", Changed(kLoading, "LOADING\n-1\n"), 192,
       "Problem:  The number of pile-head load cases = -1: there is no load case to analyse."},
      {"no LOADING section", Changed(kLoading, ""), 192,
       "Problem:  The number of pile-head load cases = 0: there is no load case to analyse."},
      {"stiffness matrix method 3", Kmatrix("3\n5\n0\n"), 192,
       "Problem:  The method of the pile-head stiffness matrix = 3 is outside the valid range of 0 to 2."},
      {"stiffness matrix method -1", Kmatrix("-1\n5\n0\n"), 192,
       "Problem:  The method of the pile-head stiffness matrix = -1 is outside the valid range of 0 to 2."},
      {"stiffness matrix of no points", Kmatrix("0\n0\n0\n"), 192,
       "Problem:  The number of points of the pile-head stiffness matrix = 0 is not greater than zero."},
      {"stiffness matrix spacing 2", Kmatrix("1\n5\n2\n"), 192,
       "Problem:  The point spacing of the pile-head stiffness matrix = 2 is outside the valid range "
       "of 0 to 1."},
      {"stiffness matrix method 2 without a displacement", Kmatrix("2\n5\n1\n0.0\n0.01\n"), 192,
       "Problem:  The maximum pile-head displacement = 0.0000E+00 m and rotation = 1.0000E-02 rad of the "
       "pile-head stiffness matrix (method 2): neither may be zero."},
      {"stiffness matrix method 2 without a rotation", Kmatrix("2\n5\n1\n0.01\n0.0\n"), 192,
       "Problem:  The maximum pile-head displacement = 1.0000E-02 m and rotation = 0.0000E+00 rad of the "
       "pile-head stiffness matrix (method 2): neither may be zero."},
      {"ground slope of 90 degrees", Changed("PILE BATTER AND SLOPE\n0.0\n", "PILE BATTER AND SLOPE\n90.0\n"),
       192, "Problem:  The ground slope angle = 90.000 degrees is not between -90 and 90 degrees."},
      {"pile batter of -95 degrees",
       Changed("PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n0.0\n-95.0\n"), 192,
       "Problem:  The pile batter angle = -95.000 degrees is not between -90 and 90 degrees."},
      // An angle too wide for its field is written in E form, not as asterisks.
      {"pile batter of 1e20 degrees",
       Changed("PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n0.0\n1e20\n"), 192,
       "Problem:  The pile batter angle = 1.000E+20 degrees is not between -90 and 90 degrees."},
      {"ground slope of -1e9 degrees",
       Changed("PILE BATTER AND SLOPE\n0.0\n", "PILE BATTER AND SLOPE\n-1e9\n"), 192,
       "Problem:  The ground slope angle = -1.000E+09 degrees is not between -90 and 90 degrees."},
      {"negative unit weight", Changed("18.0 20000.0\n18.0 20000.0\n", "18.0 20000.0\n-1.0 20000.0\n"), 192,
       "Problem:  The effective unit weight at the bottom of soil layer 1 = -1.0000E+00 kN/m3 is negative."},
      {"negative area of an elastic section",
       Changed("282743.3388\n282743.3388\n", "282743.3388\n-282743.3388\n"), 192,
       "Problem:  The area at the bottom of pile section 1 = -2.8274E+05 mm2 is negative."},
      {"negative moment of inertia of an elastic section",
       Changed("6361725123.5\n6361725123.5\n", "-6361725123.5\n6361725123.5\n"), 192,
       "Problem:  The moment of inertia at the top of pile section 1 = -6.3617E+09 mm4 is negative."},
      {"pipe wall thicker than its radius",
       Changed("2\n30000000.0\n600.0\n600.0\n", "3\n30000000.0\n600.0\n600.0\n20.0\n301.0\n"), 192,
       "Problem:  The wall thickness of the pipe at the bottom of pile section 1 = 3.0100E+02 mm is more "
       "than half its outside diameter 6.0000E+02 mm."},
      {"stiffness matrix method 1 without load cases", Without_Load_Cases(Kmatrix("1\n5\n0\n")), 192,
       "Problem:  Method 1 of the pile-head stiffness matrix uses the pile-head deflection and "
       "rotation computed for load case 1, but there is no load case."},
      {"stiffness matrix method 1 with load case 1 not analysed", Load_Case_Not_Run(Kmatrix("1\n5\n0\n")),
       192,
       "Problem:  Method 1 of the pile-head stiffness matrix uses the pile-head deflection and "
       "rotation computed for load case 1, but load case 1 is not analyzed (its run code is not 1)."},
      {"LRFD with only a LOADING section", Changed("UseLRFD NO\n", "UseLRFD YES\n"), 192,
       "Problem:  The analysis uses LRFD (UseLRFD YES), but the input has neither LRFD loads (section "
       "LRFD LOADS) nor LRFD load combinations (section LRFD FACTORS AND CASES): there is nothing to "
       "check."},
      {"LRFD without load combinations", Lrfd(kLrfdLoads), 192,
       "Problem:  The analysis uses LRFD (UseLRFD YES), but the input has no LRFD load combinations "
       "(section LRFD FACTORS AND CASES): there is no load combination to check."},
      {"LRFD without loads", Lrfd(kLrfdCombination), 192,
       "Problem:  The analysis uses LRFD (UseLRFD YES), but the input has no LRFD loads (section LRFD "
       "LOADS): its load combinations factor no load."},
      {"LRFD combination factoring no load type given",
       Lrfd("LRFD LOADS\n1\n1 3 60.0 0.0 0.0 0\n" + kLrfdCombination), 192,
       "Problem:  No LRFD load combination gives a load factor other than zero to the type of an LRFD "
       "load that is not zero: every factored load is zero."},
      {"LRFD loads all zero", Lrfd("LRFD LOADS\n1\n1 1 0.0 0.0 0.0 0\n" + kLrfdCombination), 192,
       "Problem:  No LRFD load combination gives a load factor other than zero to the type of an LRFD "
       "load that is not zero: every factored load is zero."},
      {"cycles beyond any int", Changed("Loading STATIC\n", "Loading CYCLIC\n1e308\n"), 128,
       "are outside the valid range of 2 to 5,000."},
      {"cycles below the range", Changed("Loading STATIC\n", "Loading CYCLIC\n-1e308\n"), 122,
       "(must range from 2 to 5000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, c.status) << run.report;
    EXPECT_TRUE(test::Contains(run.report, c.problem)) << run.report;
    EXPECT_TRUE(test::Contains(run.messages, c.problem)) << run.messages;
    EXPECT_FALSE(test::Contains(run.report, "The analysis ended normally."));
    EXPECT_FALSE(test::Contains(run.messages, "The analysis ended normally."));
  }
}

// The checks leave input that describes an analysis alone.
TEST(RefuseMeaninglessInput, MeaningfulEdgesStillRun) {
  const Case cases[] = {
      {"the example", Example(), 0, ""},
      {"stiffness matrix method 2", Kmatrix("2\n5\n1\n0.01\n-0.001\n"), 0, ""},
      {"touching layers", Changed(kLayer, Two_Layers("15.0")), 0, ""},
      // Below the pile tip a layer of no thickness is out of the pile's reach.
      {"layer of no thickness below the pile tip",
       Changed(kLayer, "SOIL LAYERS\n3\n16 0.0 26.0\n18.0 20000.0\n18.0 20000.0\n16 26.0 26.0\n"
                       "18.0 20000.0\n18.0 20000.0\n16 26.0 30.0\n18.0 20000.0\n18.0 20000.0\n"),
       0, ""},
      {"slope of 89 degrees", Changed("PILE BATTER AND SLOPE\n0.0\n", "PILE BATTER AND SLOPE\n-89.0\n"), 0,
       ""},
      {"pipe wall of the radius (solid)",
       Changed("2\n30000000.0\n600.0\n600.0\n", "3\n30000000.0\n600.0\n600.0\n300.0\n300.0\n"), 0, ""},
      {"5000 cycles", Changed("Loading STATIC\n", "Loading CYCLIC\n5000\n"), 0, ""},
      // A study of the stiffness matrix alone solves its own trials from the
      // loads of method 0; method 1 takes the displacements of load case 1.
      {"stiffness matrix method 0 without load cases", Without_Load_Cases(Kmatrix("0\n5\n0\n")), 0, ""},
      {"stiffness matrix method 1 after load case 1", Kmatrix("1\n5\n0\n"), 0, ""},
      {"LRFD with a combination of its loads", Lrfd(kLrfdLoads + kLrfdCombination), 0, ""},
      {"LRFD that also gives a load case", Lrfd(kLrfdLoads + kLrfdCombination + kLoading), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, c.status) << run.report;
    EXPECT_TRUE(test::Contains(run.report, "The analysis ended normally."));
    EXPECT_FALSE(test::Contains(run.report, "Not-a-Numbe"));
  }
}

// Without a load case, method 0 steps the head shear and moment up to small
// loads of its own. The example's pile is long (beta L about 9) on a linear
// subgrade, so the fixed-head stiffnesses are those of an infinite beam on an
// elastic foundation: V / y = 4 EI beta^3 and M / y = 2 EI beta^2.
TEST(RefuseMeaninglessInput, StiffnessMatrixStudyWithoutLoadCasesIsTheLongPiles) {
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(*mp, Without_Load_Cases(Kmatrix("0\n5\n0\n")));
  ASSERT_EQ(run.status, 0) << run.report;
  const double EI = 30.0e6 * 6361725123.5e-12;  // kPa times m^4
  const double k = 20000.0 * 0.6;               // kN/m3 times the 600 mm width
  const double beta = std::pow(k / (4.0 * EI), 0.25);
  const double h = 25.0 / 200.0;
  const double kDiscretisation = (beta * h) * (beta * h);
  // The first row of the deflection table: y, rotation, V, M, V/y, M/y.
  const std::size_t table = run.report.find("  K[2,2] = abs(Shear Reaction/Top y)");
  ASSERT_NE(table, std::string::npos);
  const std::size_t dashes = run.report.find("  -----------", table);
  ASSERT_NE(dashes, std::string::npos);
  std::istringstream row(run.report.substr(run.report.find('\n', dashes) + 1));
  double y = 0.0, rotation = 0.0, V = 0.0, M = 0.0, K22 = 0.0, K32 = 0.0;
  row >> y >> rotation >> V >> M >> K22 >> K32;
  ASSERT_TRUE(row) << run.report.substr(table, 1200);
  EXPECT_EQ(rotation, 0.0);
  EXPECT_NEAR(K22, 4.0 * EI * beta * beta * beta, kDiscretisation * K22);
  EXPECT_NEAR(K32, 2.0 * EI * beta * beta, kDiscretisation * K32);
}

// An LRFD run that also gives a conventional load case analyses its combination
// only, and its report says that the load case is not analysed.
TEST(RefuseMeaninglessInput, LrfdRunNotesTheLoadCasesItDoesNotAnalyse) {
  auto with = Make_Model();
  auto without = Make_Model();
  const test::RunResult noted = test::Run_Input(*with, Lrfd(kLrfdLoads + kLrfdCombination + kLoading));
  const test::RunResult plain = test::Run_Input(*without, Lrfd(kLrfdLoads + kLrfdCombination));
  ASSERT_EQ(noted.status, 0) << noted.report;
  ASSERT_EQ(plain.status, 0) << plain.report;
  // Between the thrust table and the first combination's results.
  const std::string note =
      "\nNote that an LRFD analysis analyzes only the factored load combinations above.\n"
      "The pile-head load cases of the section LOADING are not analyzed.\n"
      "Number of pile-head load cases not analyzed            = 1\n";
  EXPECT_TRUE(test::Contains(noted.report, "   1           0.000\n" + note + "\n\n----")) << noted.report;
  EXPECT_FALSE(test::Contains(plain.report, "Note that an LRFD analysis"));
  // The combination's factored shear, 1.25 x 60 + 1.75 x 40 = 145 kN, is the only
  // head load analysed; the load case's 100 kN is not.
  EXPECT_TRUE(test::Contains(noted.report,
                             "Shear force at pile head                               =      145.000 kN"));
  EXPECT_FALSE(test::Contains(noted.report, "=      100.000 kN"));
  // But for the note, the two reports agree from the echo of the LRFD loads on.
  const auto from_loads = [](std::string report) {
    return report.substr(report.find("Loading Groups for LRFD Analysis"));
  };
  std::string without_note = noted.report;
  const std::size_t at = without_note.find(note);
  ASSERT_NE(at, std::string::npos);
  without_note.erase(at, note.size());
  EXPECT_EQ(from_loads(without_note), from_loads(plain.report));
}

// Without points of pile properties there is no pile tip to hold the soil
// against: the run stops with the error for the number of points, not with a
// refusal of the soil.
TEST(RefuseMeaninglessInput, NoPileSectionsIsTheErrorForTheNumberOfPropertyPoints) {
  const std::string sections = Example().substr(Example().find("SECTIONS\n"));
  const std::string section_lines = sections.substr(0, sections.find("SOIL LAYERS\n"));
  const Case cases[] = {
      {"a SECTIONS count of 0", Changed(section_lines, "SECTIONS\n0\n"), 117, ""},
      {"no SECTIONS", Changed(section_lines, ""), 117, ""},
  };
  const std::string block =
      "**** Input Data Error No. 17 ****\n\nThe number of points to define the pile properties is "
      "2 to 40, not the input value of 0\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, c.status) << run.messages;
    EXPECT_TRUE(test::Contains(run.report, block)) << run.report;
    EXPECT_TRUE(test::Contains(run.messages, block)) << run.messages;
    EXPECT_TRUE(test::Contains(run.messages, "The analysis ended due to input error No. 17."));
    EXPECT_FALSE(test::Contains(run.messages, "ground surface")) << run.messages;
  }
}

// Only the head and the tip rows are printed when the increment is as long as
// the pile or longer; no running node number may overflow on the way.
TEST(PrintIncrement, LongerThanThePilePrintsAsTheWholePile) {
  // A reinforced concrete shaft: its report has the table of nodal values.
  const std::string text = test::Read_File(test::Example_Path("rc_shaft_stiffclay_rock_us.inp"));
  const std::string line = "PrintSummaryOnly NO\n1\n";
  ASSERT_NE(text.find(line), std::string::npos);
  const auto with = [&](const char* increment) {
    std::string t = text;
    t.replace(t.find(line), line.size(), std::string("PrintSummaryOnly NO\n") + increment + "\n");
    return t;
  };
  auto a = Make_Model();
  auto b = Make_Model();
  const test::RunResult at_length = test::Run_Input(*a, with("100"));
  const test::RunResult beyond = test::Run_Input(*b, with("2147483647"));
  // Normal ends, with or without warnings (the example's buckling study may warn).
  ASSERT_LE(at_length.status, 0);
  ASSERT_EQ(beyond.status, at_length.status);
  // From the first load case's results on (the input echo shows the increment).
  const auto results = [](const std::string& report) {
    const std::size_t from = report.find("Pile-head conditions");
    return from == std::string::npos ? std::string() : report.substr(from);
  };
  ASSERT_NE(results(at_length.report), "");
  EXPECT_EQ(results(at_length.report), results(beyond.report));
  EXPECT_EQ(at_length.plot, beyond.plot);
}

}  // namespace
}  // namespace tarvo
