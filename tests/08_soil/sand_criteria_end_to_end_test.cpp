// Whole analyses through LGO with the sand criteria chosen by their soil-type
// codes: a 600 mm elastic pile under a head shear in Reese sand, API sand, and
// liquefied and hybrid liquefied sand between layers of sand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Pile_Input(const std::string& soil_layers, double shear) {
  const double area_mm2 = std::numbers::pi * 300.0 * 300.0;
  const double inertia_mm4 = std::numbers::pi * std::pow(600.0, 4) / 64.0;
  return "TARVOP11\nTITLE\nPile in sand under a head shear\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n200\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30.0\n2\n30000000.0\n600.0\n600.0\n" +
         std::to_string(area_mm2) + "\n" + std::to_string(area_mm2) + "\n" +
         std::to_string(inertia_mm4) + "\n" + std::to_string(inertia_mm4) + "\nSOIL LAYERS\n" +
         soil_layers + "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 " + std::to_string(shear) +
         " 0.0 0.0 0 1\nEND\n";
}

// Sand of 35 degrees and 9 kN/m3 with k = 16300 kN/m3 (60 pci).
const std::string kSandLine = "9.0 35.0 16300.0\n";

TEST(SandCriteriaEndToEnd, EveryCodeConvergesWithAPlausibleHeadDeflection) {
  const struct {
    const char* name;
    std::string layers;
  } cases[] = {
      {"Reese sand", "1\n6 0.0 31.0\n" + kSandLine + kSandLine},
      {"API sand", "1\n7 0.0 31.0\n" + kSandLine + kSandLine},
      {"liquefied sand between Reese sand layers",
       "3\n6 0.0 1.0\n" + kSandLine + kSandLine + "8 1.0 4.0\n9.0\n9.0\n6 4.0 31.0\n" + kSandLine +
           kSandLine},
      {"hybrid liquefied sand between API sand layers",
       "3\n7 0.0 1.0\n" + kSandLine + kSandLine +
           "9 1.0 4.0\n9.0 10.0 0.0 0.0\n9.0 10.0 0.0 0.0\n7 4.0 31.0\n" + kSandLine + kSandLine},
  };
  double reese_y0 = 0.0;
  for (const auto& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    const test::RunResult run = test::Run_Input(m, Pile_Input(c.layers, 100.0));
    // Its series of deflection against pile length stops early: warning -415.
    EXPECT_EQ(run.status, -415) << c.name << "\n" << run.messages;
    EXPECT_TRUE(m.b_CaseConverged[1]) << c.name;
    const double y0 = m.HeadDefl[1];
    EXPECT_GT(y0, 0.0) << c.name;
    EXPECT_LT(y0, 0.3) << c.name << ": half the pile width";
    if (reese_y0 == 0.0) {
      reese_y0 = y0;
    } else if (std::string(c.name).find("liquefied") != std::string::npos) {
      EXPECT_GT(y0, reese_y0) << c.name << ": liquefied sand on top is softer";
    }
  }
}

}  // namespace
}  // namespace tarvo
