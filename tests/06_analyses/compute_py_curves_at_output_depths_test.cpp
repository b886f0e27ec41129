// p-y curves at output depths: the curve count of "Line 6", the depth check's
// non-fatal input error 23, the depth-check-only pass, and the node table
// rebuilt afterwards; after the pile-head deflection vs. pile length series,
// the curves of the pile the load cases analysed.
#include "06_analyses/compute_py_curves_at_output_depths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "06_analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void Set_Depths(Model& m, double d1, double d2) {
  m.Num_PY_Output_Depths = 2;
  m.XOutputDepth[1] = d1;
  m.XOutputDepth[2] = d2;
}

TEST(PYCurvesAtOutputDepths, LevelGroundOneCurvePerDepth) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  Set_Depths(m, 24.0, 60.0);
  m.i_PrintPYCurves = 1;
  Compute_PY_Curves_At_Output_Depths(m, 0);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "    2" + std::string(114, ' ') + "Line 6 : number of output p-y curves\n"));
  EXPECT_EQ(Count(plot, "Line 7"), 2);
  EXPECT_EQ(Count(plot, "Line 8("), 2 * 17);
  EXPECT_TRUE(Contains(sinks.report(), "p-y Curves Reported for Specified Depths"));
  EXPECT_EQ(sinks.messages(), "\nComputing p-y curves for output at user-specified depths.\n");
  // The pile's nodes are back.
  EXPECT_EQ(m.NumNodes, p.increments + 1);
  EXPECT_EQ(m.XNode[2], p.length / p.increments);
  EXPECT_EQ(m.XNode[m.NumNodes], p.length);
  EXPECT_EQ(m.i_TopNodeInLayer[1], 1);
}

TEST(PYCurvesAtOutputDepths, DepthAboveTheGroundIsNonFatalError23) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.HeadAboveGround = 36.0;
  Set_Depths(m, 24.0, 60.0);
  m.i_PrintPYCurves = 1;
  Compute_PY_Curves_At_Output_Depths(m, 2);
  EXPECT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "**** Input Data Error No. 23 (This error is non-fatal) ****\n\n"
      "p-y curves cannot be generated at depth number 1\n"
      "The specified depth for the generated p-y curve is 24.000 in\n"
      "This depth is above the ground surface for this soil profile.\n\n"
      "The elevation of the ground surface is 36.000 in below the top of the pile.\n\n";
  EXPECT_TRUE(Contains(sinks.report(), block));
  EXPECT_TRUE(Contains(sinks.messages(), block));
  EXPECT_EQ(sinks.plot(), "  2.4000000E+01    0" + std::string(99, ' ') + "Line 7:  p-y curve depth, no. p-y points\n");
  EXPECT_EQ(m.XNode[2], p.length / p.increments);
}

TEST(PYCurvesAtOutputDepths, PassModeOneChecksAndPlacesTheDepthsOnly) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.BatterAngle = 0.5;
  Set_Depths(m, 24.0, 60.0);
  m.i_PrintPYCurves = 1;
  Compute_PY_Curves_At_Output_Depths(m, 1);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.plot(), "");
  EXPECT_EQ(sinks.report(), "");
  EXPECT_EQ(m.XVertical[2], 60.0);
  EXPECT_DOUBLE_EQ(m.XNode[2], 60.0 / std::cos(0.5));
  EXPECT_EQ(m.XPYOutDepth[1], 24.0);
}

// A US pile of two input-EI sections, 20 ft each, of constant EI 4e10 and
// 6.65e10 lb-in^2, in massive rock; curves at 10 and 30 ft printed after the
// load case (their deflection grid reaching its largest deflection), with the
// case's deflection vs. pile length series on or off.
std::string Two_Section_Rock_Pile(bool series) {
  const auto section = [](const char* n, const char* ei) {
    return std::string(n) + "\n13\n20.0\n0.0\n36.0\n1\n0\n2\n0\n" + ei + "\n1e9\n" + ei + "\n";
  };
  return "TARVOP11\nTITLE\nInput-EI pile in massive rock\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
         "ComputeEIOnly NO\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
         "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintPYCurves YES\n"
         "ExtendPYCurvesMaximumDisp YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n2\n" + section("1", "4e10") + section("2", "6.65e10") +
         "SOIL LAYERS\n1\n13 0.0 45.0\n130.0 3000.0 1 0.25 50.0 600000.0 0.0\n"
         "130.0 3000.0 1 0.25 50.0 600000.0 0.0\nPILE BATTER AND SLOPE\n0.0\n0.0\n"
         "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 30.0\nLOADING\n1\n1 1 50000.0 0.0 100000.0 " +
         (series ? "0" : "1") + " 1\nEND\n";
}

// The value after "= " on the first line from `from` on that starts with `label`.
double Value_After(const std::string& text, const std::string& label, std::size_t from) {
  const auto at = text.find("\n" + label, from);
  if (at == std::string::npos) return NAN;
  return std::stod(text.substr(text.find("= ", at) + 2));
}

// The series shortens the pile to lengths above the second section;
// the curves printed after it are those of the whole pile, the curve at 30 ft
// that of the second section.
TEST(PYCurvesAtOutputDepths, CurvesAfterTheLengthSeriesAreThoseOfTheWholePile) {
  struct Printed {
    std::string block, records;
  };
  Printed printed[2];
  for (int series = 0; series <= 1; ++series) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Two_Section_Rock_Pile(series == 1));
    ASSERT_TRUE(Contains(run.messages, "The analysis ended normally.")) << run.messages;
    if (series == 1) {
      ASSERT_LT(mp->DL_Length[mp->Num_DL_Points[1]], 240.0) << "the series must end above the second section";
    }
    const auto heading = run.report.find("p-y Curves Reported for Specified Depths");
    ASSERT_NE(heading, std::string::npos);
    printed[series].block = run.report.substr(heading, run.report.find("The analysis ended", heading) - heading);
    std::istringstream plot(run.plot);
    for (std::string line; std::getline(plot, line);)
      if (Contains(line, "Line 7:") || Contains(line, "Line 8(")) printed[series].records += line + "\n";
  }
  EXPECT_EQ(printed[1].block, printed[0].block);
  EXPECT_EQ(printed[1].records, printed[0].records);
  const std::string& block = printed[1].block;
  for (const char* not_finite : {"Infinity", "Not-a-Number", "NaN"}) EXPECT_FALSE(Contains(block, not_finite));

  // The curve at 30 ft: EI of the second section, K_i = (b / 12 in) Em
  // exp(-2 nu) (EI / (Em b^4))^0.284 with Em = Ei / 100 exp(GSI / 21.7).
  const auto second = block.find("Soil Layer Number", block.find("Soil Layer Number") + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_TRUE(Contains(block.substr(second), "Bending Stiffness of pile (Initial)                    =   6.6500E+10 lb-in^2"));
  const double b = 36.0, nu = 0.25, EI = 6.65e10, Em = 600000.0 / 100.0 * std::exp(50.0 / 21.7);
  const double Ki = b / 12.0 * Em * std::exp(-2.0 * nu) * std::pow(EI / (Em * std::pow(b, 4)), 0.284);
  constexpr double kPrintedF12_3 = 5e-4;
  EXPECT_NEAR(Value_After(block, "K_i", second), Ki, kPrintedF12_3);
}

}  // namespace
}  // namespace tarvo
