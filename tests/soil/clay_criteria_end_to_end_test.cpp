// Whole analyses through LGO with the clay, Piedmont and loess criteria chosen
// by their soil-type codes: a 600 mm elastic pile, 30 m in one layer, under a
// head shear of 100 kN converges to a head deflection between zero and half
// the pile width.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Pile_Input(const std::string& soil_layers) {
  const double area_mm2 = std::numbers::pi * 300.0 * 300.0;
  const double inertia_mm4 = std::numbers::pi * std::pow(600.0, 4) / 64.0;
  return "TARVOP11\nTITLE\nPile in one layer under a head shear\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n200\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30.0\n2\n30000000.0\n600.0\n600.0\n" +
         std::to_string(area_mm2) + "\n" + std::to_string(area_mm2) + "\n" +
         std::to_string(inertia_mm4) + "\n" + std::to_string(inertia_mm4) + "\nSOIL LAYERS\n1\n" +
         soil_layers + "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 100.0 0.0 0.0 0 1\nEND\n";
}

TEST(ClayCriteriaEndToEnd, EveryCodeConvergesWithAPlausibleHeadDeflection) {
  const struct {
    const char* name;
    std::string property_line;  // the same at the top and bottom of the layer
  } cases[] = {
      {"2 soft clay with J", "8.0 40.0 0.0 0.25\n"},
      {"3 stiff clay with free water", "9.0 100.0 0.0 0.0\n"},
      {"4 stiff clay without free water", "9.0 100.0 0.0\n"},
      {"5 stiff clay with k", "9.0 100.0 0.0 0.0\n"},
      {"12 Piedmont residual soil", "9.0 1 20.0 0.0 0.0 0.0\n"},
      {"14 loess", "9.0 3000.0\n"},
  };
  for (const auto& c : cases) {
    const std::string index = std::string(c.name).substr(0, std::string(c.name).find(' '));
    auto mp = Make_Model();
    Model& m = *mp;
    const test::RunResult run =
        test::Run_Input(m, Pile_Input(index + " 0.0 31.0\n" + c.property_line + c.property_line));
    EXPECT_EQ(run.status, 0) << c.name << "\n" << run.messages;
    EXPECT_TRUE(m.b_CaseConverged[1]) << c.name;
    EXPECT_GT(m.HeadDefl[1], 0.0) << c.name;
    EXPECT_LT(m.HeadDefl[1], 0.3) << c.name << ": half the pile width";
  }
}

}  // namespace
}  // namespace tarvo
