// Whole analyses through LGO of a long elastic pile under a head shear: on an
// elastic subgrade against the beam-on-elastic-foundation closed form, with
// straight user p-y curves of the same stiffness, and in soft clay.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

// SI pile: solid circle of 600 mm, E = 30 GPa, 40 m long, head at the ground.
constexpr double kPi = std::numbers::pi;
constexpr double kDiameter = 0.6;
constexpr double kLength = 40.0;
constexpr double kE = 30.0e6;  // kPa
const double kI = kPi * std::pow(kDiameter, 4) / 64.0;
const double kEI = kE * kI;
constexpr double kShear = 100.0;  // kN
// beta puts the largest moment, at pi / (4 beta), on a node of every mesh used.
constexpr double kDepthMaxMoment = 2.4;
const double kBeta = kPi / (4.0 * kDepthMaxMoment);
const double kEs = 4.0 * kEI * std::pow(kBeta, 4);  // kN/m per m
const double kSubgradeK = kEs / kDiameter;

// Semi-infinite free-head beam on an elastic foundation under a head shear V.
struct Closed_Form {
  double y0 = 2.0 * kShear * kBeta / kEs;
  double slope0 = -2.0 * kShear * kBeta * kBeta / kEs;
  double m_max = kShear / kBeta * std::exp(-kPi / 4.0) * std::sin(kPi / 4.0);
  double depth_m_max = kDepthMaxMoment;
};

std::string Number(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.12g", x);
  return buffer;
}

std::string Pile_Input(int increments, const std::string& soil_lines,
                       const std::string& tolerance = "2.54E-9") {
  const double area_mm2 = kPi * 300.0 * 300.0;
  const double inertia_mm4 = kI * 1e12;
  return "TARVOP11\nTITLE\nLong elastic pile under a head shear\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n" + std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n" + tolerance + "\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n" + Number(kLength) + "\n2\n" + Number(kE) + "\n600.0\n600.0\n" +
         Number(area_mm2) + "\n" + Number(area_mm2) + "\n" + Number(inertia_mm4) + "\n" +
         Number(inertia_mm4) + "\nSOIL LAYERS\n1\n" + soil_lines +
         "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 " + Number(kShear) +
         " 0.0 0.0 0 1\nEND\n";
}

std::string Elastic_Subgrade_Layer() {
  const std::string line = "18.0 " + Number(kSubgradeK) + "\n";
  return "16 0.0 " + Number(kLength + 1.0) + "\n" + line + line;
}

// Straight curves p = Es y from the origin to well beyond any deflection.
std::string User_Curve_Layer() {
  const std::string curve = "18.0 2\n0.0 0.0\n1.0 " + Number(kEs) + "\n";
  return "17 0.0 " + Number(kLength + 1.0) + "\n" + curve + curve;
}

struct Head_Results {
  int status = -1;
  bool converged = false;
  double y0 = 0.0, slope0 = 0.0, m_max = 0.0, depth_m_max = 0.0;
};

Head_Results Run_Pile(const std::string& input) {
  auto mp = Make_Model();
  Model& m = *mp;
  const test::RunResult run = test::Run_Input(m, input);
  Head_Results r;
  r.status = run.status;
  r.converged = m.b_CaseConverged[1];
  r.y0 = m.HeadDefl[1];
  r.slope0 = m.HeadRotation[1];
  r.m_max = std::fabs(m.MaxMoment[1]);
  r.depth_m_max = m.DepthMaxMoment[1];
  return r;
}

double Relative_Error(double actual, double expected) {
  return std::fabs(actual - expected) / std::fabs(expected);
}

TEST(LateralPileEndToEnd, ElasticSubgradeMatchesTheClosedFormAndConverges) {
  const Closed_Form exact;
  double previous_error = 1.0;
  for (int increments : {100, 200, 400}) {
    const Head_Results r = Run_Pile(Pile_Input(increments, Elastic_Subgrade_Layer()));
    ASSERT_EQ(r.status, 0) << increments << " increments";
    ASSERT_TRUE(r.converged);
    const double error = Relative_Error(r.y0, exact.y0);
    EXPECT_LT(error, previous_error) << "the error shrinks with the increment, " << increments;
    previous_error = error;
    if (increments == 400) {
      constexpr double kOnePercent = 0.01;
      EXPECT_LT(error, kOnePercent);
      EXPECT_LT(Relative_Error(r.slope0, exact.slope0), kOnePercent);
      EXPECT_LT(Relative_Error(r.m_max, exact.m_max), kOnePercent);
      EXPECT_LT(Relative_Error(r.depth_m_max, exact.depth_m_max), kOnePercent);
    }
  }
}

TEST(LateralPileEndToEnd, StraightUserCurvesGiveTheElasticSubgradeResults) {
  constexpr double kRoundOff = 1e-9;  // relative: the same moduli reached another way
  const Head_Results elastic = Run_Pile(Pile_Input(200, Elastic_Subgrade_Layer()));
  const Head_Results user = Run_Pile(Pile_Input(200, User_Curve_Layer()));
  ASSERT_EQ(user.status, 0);
  ASSERT_TRUE(user.converged);
  EXPECT_LT(Relative_Error(user.y0, elastic.y0), kRoundOff);
  EXPECT_LT(Relative_Error(user.slope0, elastic.slope0), kRoundOff);
  EXPECT_LT(Relative_Error(user.m_max, elastic.m_max), kRoundOff);
  EXPECT_EQ(user.depth_m_max, elastic.depth_m_max);
}

TEST(LateralPileEndToEnd, SoftClayConverges) {
  // Soft clay of 20 to 60 kPa, effective unit weight 8 kN/m3, default e50, and
  // the usual tolerance of 2.54e-7 m (deep nodes, whose deflections are near the
  // curve's limiting-modulus threshold, keep changing below that).
  const std::string soil = "1 0.0 " + Number(kLength + 1.0) + "\n8.0 20.0 0.0\n8.0 60.0 0.0\n";
  const Head_Results r = Run_Pile(Pile_Input(200, soil, "2.54E-7"));
  EXPECT_EQ(r.status, -415);  // its series of deflection against pile length stops early
  EXPECT_TRUE(r.converged);
  // A head deflection in the direction of the shear, a small fraction of the width.
  EXPECT_GT(r.y0, 0.0);
  EXPECT_LT(r.y0, 0.1 * kDiameter);
}

}  // namespace
}  // namespace tarvo
