// A bending-properties-only run of four sections of different families: each
// gets its block in section order, its kind's curves and its capacities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

std::size_t Find(const std::string& text, const std::string& part, std::size_t from = 0) {
  return text.find(part, from);
}

TEST(SectionsWholeRun, PipeHPileCasedShaftAndPrestressedSquare) {
  auto mp = Make_Model();
  Model& m = *mp;
  const std::string input =
      test::Read_File(std::string(TARVO_SOURCE_DIR) + "/tests/04_section/data/four_sections_ei_only_us.inp");
  const test::RunResult run = test::Run_Input(m, input);
  ASSERT_EQ(run.status, 0) << run.messages;
  std::size_t at = 0;
  for (const char* heading : {"Dimensions and Properties of Steel Pipe Pile:",
                              "Dimensions and Properties of Steel H Strong Axis:",
                              "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
                              "Dimensions of Square Prestressed Pile Section:"}) {
    at = Find(run.report, heading, at);
    ASSERT_NE(at, std::string::npos) << heading;
  }
  // Capacities stored in pounds: the pipe's Fy A and the H pile's.
  const double pipe_area = 0.7853981633974483 * (24.0 * 24.0 - 23.0 * 23.0);
  EXPECT_NEAR(m.Pile_Sections[1].AxialCapacityCompression, 36000.0 * pipe_area, 1e-6 * 36000.0 * pipe_area);
  EXPECT_LT(m.Pile_Sections[1].AxialCapacityTension, 0.0);
  const double h_area = 2 * 14.585 * 0.805 + (13.61 - 2 * 0.805) * 0.805;
  EXPECT_NEAR(m.Pile_Sections[2].AxialCapacityCompression, 50000.0 * h_area, 1e-6 * 50000.0 * h_area);
  // The cased shaft: casing 36 x 0.5 in of 36 ksi, 6 pairs of 0.79 in^2 bars of
  // 60 ksi, f'c 4 ksi on the area inside the casing less the bars:
  // P = Fy Acas + 0.85 f'c (Ai - As) + fy As, in pounds.
  const double casing = 0.7853981633974483 * (36.0 * 36.0 - 35.0 * 35.0);
  const double inside = 0.7853981633974483 * 35.0 * 35.0, bars = 12 * 0.79;
  const double cased = 1000.0 * (36.0 * casing + 0.85 * 4.0 * (inside - bars) + 60.0 * bars);
  EXPECT_NEAR(m.Pile_Sections[3].AxialCapacityCompression, cased, 1e-6 * cased);
  EXPECT_NEAR(m.Pile_Sections[3].AxialCapacityTension, -1000.0 * (36.0 * casing + 60.0 * bars), 1e-6 * cased);
  // The prestressed square: 8 strands of 0.153 in^2 (0.5 in, 270 ksi) hold in
  // tension As fpu; in compression (0.85 f'c - 0.60 fpc) Ag with the effective
  // force (1 - 0.2) 250 kips spread over the concrete Ac = Ag - As, Ag the
  // 18 in square less four 0.75 in chamfer triangles.
  const double strands = 8 * 0.153, gross = 18.0 * 18.0 - 2.0 * 0.75 * 0.75;
  const double fpc = 0.8 * 250.0 / (gross - strands);
  const double pn = 1000.0 * (0.85 * 6.0 - 0.60 * fpc) * gross;
  EXPECT_NEAR(m.Pile_Sections[4].AxialCapacityTension, -1000.0 * strands * 270.0, 1e-9 * strands * 270000.0);
  EXPECT_NEAR(m.Pile_Sections[4].AxialCapacityCompression, pn, 1e-6 * pn);
  // The last section's working set: the chamfered square with its eight strands.
  EXPECT_EQ(m.Section_Kind, 10);
  EXPECT_EQ(m.NumBars, 8);
  EXPECT_EQ(m.UnitLabelMoment8, "in-kip  ");
  for (int s = 1; s <= 4; ++s) EXPECT_GE(m.StoreNumPoints[s][1], 2) << s;
}

// The prestressed square of the four-section run with its strand text line
// misspelt, or with its strands placed by hand and the third line numbered 4:
// the run ends with input error 95, whose block names the line read, the
// section and what was expected, in the report and in the message file.
TEST(SectionsWholeRun, AStrandLineThatCannotBeReadIsNamed) {
  const std::string input =
      test::Read_File(std::string(TARVO_SOURCE_DIR) + "/tests/04_section/data/four_sections_ei_only_us.inp");
  const std::string autoposition = "Autoposition strands\n1\n3\n8\n250000.0\n0.2\n3.0\n1\n";
  const struct {
    const char* what;
    std::string strands;
    std::vector<std::string> block;
  } cases[] = {
      {"misspelt",
       "Autopositioned strands\n1\n3\n8\n250000.0\n0.2\n3.0\n1\n",
       {"Problem:  The prestressing strand line of section 4 is not recognized:",
        "          Autopositioned strands",
        "Solution: Write \"Autoposition strands\" or \"Manually-positioned strands\"."}},
      {"out of order",
       "Manually-positioned strands\n1\n4\n250000.0\n0.2\n1 3 -6.0 -6.0\n2 3 6.0 -6.0\n4 3 6.0 6.0\n"
       "3 3 -6.0 6.0\n",
       {"Problem:  Strand 3 of section 4 was expected in line 99 of the input data file, which "
        "holds strand 4:",
        "          4 3 6.0 6.0",
        "Solution: Give the 4 strand lines of section 4 the strand numbers 1 to 4 in their order."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, test::Replaced(input, autoposition, c.strands));
    EXPECT_EQ(run.status, 195);
    std::string block = "**** Input Data Error No. 95 ****\n\n";
    for (const std::string& line : c.block) block += line + "\n";
    EXPECT_TRUE(test::Contains(run.messages, "Reading prestressing strand data for Section 4\n" + block +
                                                 "\nThe analysis ended due to input error No. 95."))
        << run.messages;
    EXPECT_TRUE(test::Contains(run.report, block + "\n\nTarvo ended prematurely due to input error number "
                                                   "INP00095\n"))
        << run.report;
    EXPECT_TRUE(test::Contains(run.report, "The analysis ended due to input error No. 95.")) << run.report;
    EXPECT_FALSE(test::Contains(run.report, "Dimensions of Square Prestressed Pile Section:"));
  }
}

// The options block of a run in US customary units; `ei_only` asks for bending
// properties only.
std::string Options(bool ei_only) {
  return std::string("TARVOP11\nTITLE\nSection thrust lists\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n") +
         (ei_only ? "ComputeEIOnly YES\n" : "ComputeEIOnly NO\n") +
         "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n"
         "100.0\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n";
}

constexpr char kSoilAndBatter[] =
    "SOIL LAYERS\n2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
    "55.0 1100.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\n";

// A 16 x 0.5 in pipe of Fy = 36 ksi: 876.5 kips in compression.
std::string Pipe(int n) { return std::to_string(n) + "\n4\n30.0\n0.0\n16.0\n0.5\n36000.0\n29000000.0\n"
                                 "Do not Compute ElastoPlastic Moment Curvature\n"; }
// A 36 in shaft, f'c = 4 ksi, 12 bars of 1 in^2: about 4,140 kips in compression.
std::string Shaft(int n) {
  return std::to_string(n) + "\n1\n30.0\n0.0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
         "Rebar in circle\n60000\n29000000\n12\n1\n9\n1.128\n1.0\n3.0\n0\nUnconfined Section\n"
         "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// Thrusts of 0 and 1,000 kips given as forces: the pipe keeps only the first,
// and the shaft after it must still get both, in either order.
TEST(SectionsWholeRun, EverySectionStartsFromTheWholeThrustList) {
  for (bool pipe_first : {true, false}) {
    SCOPED_TRACE(pipe_first ? "pipe first" : "shaft first");
    const int pipe = pipe_first ? 1 : 2, shaft = 3 - pipe;
    const std::string sections =
        "SECTIONS\n2\n" + (pipe_first ? Pipe(1) + Shaft(2) : Shaft(1) + Pipe(2));
    const std::string input = Options(true) + sections + kSoilAndBatter +
                              "AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 0.0\n2 1000000.0\nEND\n";
    auto mp = Make_Model();
    Model& m = *mp;
    const test::RunResult run = test::Run_Input(m, input);
    ASSERT_EQ(run.status, 0) << run.report;
    EXPECT_EQ(m.StoreThrustList[pipe].Num, 1);
    EXPECT_EQ(m.StoreThrustList[shaft].Num, 2);
    EXPECT_EQ(m.StoreThrustList[shaft].Thrust[2], 1000.0);
    EXPECT_GE(m.StoreNumPoints[shaft][2], 2);
    // The pipe's Mn at no thrust is its plastic moment Fy Z, Z = (D^3 - Di^3)/6.
    const double Z = (16.0 * 16.0 * 16.0 - 15.0 * 15.0 * 15.0) / 6.0;
    constexpr double kStrainLimitShortOfFullPlasticity = 0.02;
    EXPECT_NEAR(m.StoreNominalMoment[pipe][1], 36000.0 * Z, kStrainLimitShortOfFullPlasticity * 36000.0 * Z);
  }
}

// Two input M-EI sections whose curves hold one EI each: the upper one 1e10
// lb-in^2 at 0 and 2e10 at 1,000 kips, the lower one 3e10 at 0 and 100 kips.
// Every node of the upper section must take its EI from its own thrusts: at
// the last case's 50 kips, 1e10 + (50/1000) x 1e10.
TEST(SectionsWholeRun, InputMEISectionsEachKeepTheirOwnThrusts) {
  auto curve = [](const char* thrust, const char* ei) {
    return std::string(thrust) + "\n2\n0\n" + ei + "\n1e9\n" + ei + "\n";
  };
  const std::string sections = "SECTIONS\n2\n1\n13\n30.0\n0.0\n24.0\n2\n" + curve("0", "1e10") +
                               curve("1000000", "2e10") + "2\n13\n30.0\n0.0\n24.0\n2\n" + curve("0", "3e10") +
                               curve("100000", "3e10");
  const std::string input = Options(false) + sections + kSoilAndBatter +
                            "LOADING\n2\n1 1 10000.0 0.0 100000.0 1 1\n2 1 20000.0 0.0 50000.0 1 1\nEND\n";
  auto mp = Make_Model();
  Model& m = *mp;
  const test::RunResult run = test::Run_Input(m, input);
  ASSERT_TRUE(test::Contains(run.messages, "The analysis ended normally.")) << run.messages;
  constexpr double kRoundOff = 1e-9;
  ASSERT_GT(m.NumNodes, 50);
  for (int i : {1, 25, 50}) EXPECT_NEAR(m.EINode[i], 1.05e10, kRoundOff * 1.05e10) << i;
  for (int i : {52, 75, m.NumNodes - 1}) EXPECT_NEAR(m.EINode[i], 3e10, kRoundOff * 3e10) << i;
  // The run's own list still holds the load cases' thrusts.
  EXPECT_EQ(m.EI_Thrust_List.Num, 2);
  EXPECT_EQ(m.EI_Thrust_List.Thrust[1], 50.0);
}

}  // namespace
}  // namespace tarvo
