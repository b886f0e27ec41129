// Whole analyses through LGO of an elastic pile (SI, 600 mm, 40 m, 100 kN at
// the head) in each of the rock and cemented soil layers: the layer is read,
// dispatched to its criterion (vuggy limestone and massive rock also in the
// set-up pass before the first solution) and the case converges to a small
// head deflection in the direction of the shear.
#include <gtest/gtest.h>

#include <string>

#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Pile_Input(const std::string& soil_lines, bool print_curves = false) {
  return "TARVOP11\nTITLE\nElastic pile in one layer\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n2.54E-7\nPrintPYCurves " + std::string(print_curves ? "YES" : "NO") +
         "\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n40.0\n2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n"
         "6361725123.25\n6361725123.25\nSOIL LAYERS\n1\n" +
         soil_lines +
         "PILE BATTER AND SLOPE\n0.0\n0.0\n" +
         (print_curves ? "DEPTHS OF PRINTED P-Y CURVES\n1\n1 1.5\n" : "") + "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\nEND\n";
}

TEST(RockCriteriaEndToEnd, EachLayerKindConverges) {
  struct Case {
    const char* name;
    std::string soil;
    int status;  // the single warning the layer's values raise, or 0
  };
  const Case cases[] = {
      {"vuggy limestone", "11 0.0 41.0\n20.0 10000.0\n20.0 10000.0\n", 0},
      {"weak rock", "10 0.0 41.0\n20.0 3000.0 300000.0 50.0 0.0003\n20.0 3000.0 300000.0 50.0 0.0003\n",
       0},
      {"massive rock", "13 0.0 41.0\n20.0 20000.0 1 0.25 50.0 4000000.0 0.0\n"
                       "20.0 20000.0 1 0.25 50.0 4000000.0 0.0\n",
       0},
      {"cemented c-phi soil", "15 0.0 41.0\n18.0 50.0 33.0 0.0 0.0\n18.0 50.0 33.0 0.0 0.0\n", 0},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    const test::RunResult run = test::Run_Input(m, Pile_Input(c.soil));
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.messages;
    EXPECT_TRUE(m.b_CaseConverged[1]) << c.name;
    EXPECT_GT(m.HeadDefl[1], 0.0) << c.name;
    EXPECT_LT(m.HeadDefl[1], 0.06) << c.name << ": within a tenth of the width";
  }
}

TEST(RockCriteriaEndToEnd, PrintedCurvesCarryTheirSiLabels) {
  struct Case {
    const char* soil;
    const char* line7;
    const char* line8;
  };
  const Case cases[] = {
      {"11 0.0 41.0\n20.0 10000.0\n20.0 10000.0\n",
       "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1",
       "): y(m),  p(kN/m),  for vuggy limestone rock"},
      {"10 0.0 41.0\n20.0 3000.0 300000.0 50.0 0.0003\n20.0 3000.0 300000.0 50.0 0.0003\n",
       "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1",
       "): y(m),  p(kN/m),  for weak rock"},
      {"13 0.0 41.0\n20.0 20000.0 1 0.25 50.0 4000000.0 0.0\n20.0 20000.0 1 0.25 50.0 4000000.0 0.0\n",
       "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1",
       "): y (m),  p (kN/m),  for Massive Rock"},
      {"15 0.0 41.0\n18.0 50.0 33.0 0.0 0.0\n18.0 50.0 33.0 0.0 0.0\n",
       "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. 1",
       "): y(m),  p(kN/m),  for cemented c-phi"},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Pile_Input(c.soil, true));
    EXPECT_EQ(run.status, 0) << c.line7;
    EXPECT_FALSE(test::Contains(run.report, "Not-a-Number")) << c.line7;
    EXPECT_TRUE(test::Contains(run.plot, "  1.5000000E+00   17")) << c.line7;
    EXPECT_TRUE(test::Contains(run.plot, c.line7)) << run.plot;
    EXPECT_TRUE(test::Contains(run.plot, std::string("Line 8(17") + c.line8)) << c.line8;
  }
}

// Rock values for which the criterion has no curve (an initial modulus of weak
// rock of 0 or less makes it not-a-number, a rock type outside the Hoek-Brown table
// has no mi) stop the run at reading, naming the layer and the value.
TEST(RockCriteriaEndToEnd, RockValuesWithoutACurveAreRefusedAtReading) {
  struct Case {
    const char* soil;
    const char* problem;
  };
  const Case cases[] = {
      {"10 0.0 41.0\n20.0 3000.0 -300000.0 50.0 0.0003\n20.0 3000.0 300000.0 50.0 0.0003\n",
       "Problem:  The initial modulus of rock Eir at the top of soil layer 1 = -3.0000E+05 kPa is outside "
       "its valid range (above 0 kPa).\n"},
      {"10 0.0 41.0\n20.0 3000.0 300000.0 50.0 0.0003\n20.0 3000.0 0.0 50.0 0.0003\n",
       "Problem:  The initial modulus of rock Eir at the bottom of soil layer 1 = 0.0000E+00 kPa is "
       "outside its valid range (above 0 kPa).\n"},
      {"13 0.0 41.0\n20.0 20000.0 72 0.25 50.0 4000000.0 0.0\n20.0 20000.0 72 0.25 50.0 4000000.0 0.0\n",
       "Problem:  The rock type code of massive rock layer 1 = 72 is outside the Hoek-Brown table of 1 "
       "to 71.\n"},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Pile_Input(c.soil, true));
    EXPECT_EQ(run.status, 192) << c.soil;
    EXPECT_TRUE(test::Contains(run.report, c.problem)) << run.report;
    EXPECT_FALSE(test::Contains(run.report, "Not-a-Number")) << c.soil;
  }
}

}  // namespace
}  // namespace tarvo
