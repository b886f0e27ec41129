// The layering correction: physical depths without it (or with nothing above to
// match), equivalent depths of the clay columns against their closed forms,
// layers of the same type, rock and the pile tip, the report table, and errors
// that leave the loop and the table complete.
#include "08_soil/compute_layering_corrections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "layering_test_model.h"
#include "soil_profile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Add_Layer;
namespace st = test;

// The sand above has no friction angle, so F0 of the clay is 0 and it keeps its
// physical depth even with the correction on; Piedmont switches it off below.
TEST(LayeringCorrection, LayersKeepTheirPhysicalDepths) {
  for (bool correction : {false, true}) {
    auto mp = Make_Model();
    Model& m = *mp;
    st::Fill_Soil_Codes(m);
    m.b_UseLayeringCorrection = correction;
    Add_Layer(m, st::kSand, 24.0, 120.0);  // ground surface 24 below the pile head
    Add_Layer(m, st::kSoftClay, 120.0, 300.0);
    Add_Layer(m, st::kPiedmont, 300.0, 400.0);
    Add_Layer(m, st::kSand, 400.0, 600.0);
    m.XEqTopBelowGround.fill(-10000.0);
    test::CapturedSinks sinks(m);
    Compute_Layering_Corrections(m);
    EXPECT_EQ(m.i_Error_Code, 0);
    EXPECT_EQ(m.XEqTopBelowGround[1], 0.0);
    EXPECT_EQ(m.XEqTopBelowGround[2], 96.0);
    EXPECT_EQ(m.XEqTopBelowGround[3], 276.0);
    EXPECT_EQ(m.XEqTopBelowGround[4], 376.0);
    EXPECT_FALSE(m.b_RockOrBelowRock[2]);
    EXPECT_TRUE(m.b_RockOrBelowRock[3]) << "Piedmont switches the correction off";
    EXPECT_TRUE(m.b_RockOrBelowRock[4]);
    EXPECT_EQ(sinks.messages(), "Starting computations of layering depth corrections\n\n");
    if (!correction) {
      EXPECT_EQ(sinks.report(), "") << "no table";
    }
  }
}

TEST(LayeringCorrection, OneLayer) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.b_UseLayeringCorrection = true;
  Add_Layer(m, st::kSoftClay, 0.0, 120.0);
  m.XEqTopBelowGround[1] = 5.0;
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_EQ(m.XEqTopBelowGround[1], 0.0);
  EXPECT_EQ(sinks.report(), "");
}

// Clay columns of width 24 in, cohesion 10 psi and effective unit weight
// 0.04 pci resist 3 c b + (g b + 0.5 c) z = 720 + 5.96 z lb/in at z in below the
// ground surface (below the 9 c b limit, reached at z = 241.6 in): the column
// from z0 to z1 holds 720 (z1 - z0) + 2.98 (z1^2 - z0^2), and reaches F0 at the
// root of 2.98 z^2 + 720 z = F0.
constexpr double kB = 24.0;
constexpr double kC = 10.0;
constexpr double kG = 0.04;
constexpr double kSlope = kG * kB + 0.5 * kC;
double Clay_Integral(double z0, double z1) {
  return 720.0 * (z1 - z0) + kSlope / 2.0 * (z1 * z1 - z0 * z0);
}
double Clay_Depth_Of(double F0) {
  return (-720.0 + std::sqrt(720.0 * 720.0 + 2.0 * kSlope * F0)) / kSlope;
}
// The march's trapezoids are exact on these columns; only the chord through
// its last step errs, by at most kSlope D^2 / 8 over the slope 720.
constexpr double kChord =
    kSlope * 0.39370078740157477 * 0.39370078740157477 / (8.0 * 720.0) + 1e-9;
constexpr double kRoundOff = 1e-12;

int Add_Clay(Model& m, int type, double top, double bottom) {
  return st::Add_Soil(m, type, top, bottom, kC, 0.0, kG);
}

// Ground 24 in below the pile head: a user p-y layer of 500 lb/in, two stiff
// clay layers of one type, a sand, a Piedmont layer and a stiff clay below it;
// the pile tip at 450 in.
std::unique_ptr<Model> Six_Layer_Profile() {
  auto mp = st::Layering_Model(i_Units_USCS, kB, 450.0);
  Model& m = *mp;
  m.b_UseLayeringCorrection = true;
  st::Add_User_PY_Soil(m, 24.0, 124.0, 500.0, 500.0, 0.0, kG);
  Add_Clay(m, st::kStfClyAW, 124.0, 224.0);
  Add_Clay(m, st::kStfClyAW, 224.0, 300.0);
  st::Add_Soil(m, st::kSand, 300.0, 350.0, 0.0, 30.0, 0.04);
  st::Add_Soil(m, st::kPiedmont, 350.0, 400.0, 0.0, 0.0, 0.04);
  Add_Clay(m, st::kStfClyAK, 400.0, 500.0);
  return mp;
}

TEST(LayeringCorrection, EquivalentDepthsAndTheirTable) {
  auto mp = Six_Layer_Profile();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  const double z2 = Clay_Depth_Of(50000.0);
  EXPECT_NEAR(m.F0[2], 50000.0, kRoundOff * 50000.0);
  EXPECT_NEAR(m.XEqTopBelowGround[2], z2, kChord);
  EXPECT_TRUE(m.b_SameTypeAsLayerAbove[3]);
  EXPECT_NEAR(m.XEqTopBelowGround[3], m.XEqTopBelowGround[2] + 100.0, kRoundOff * 300.0)
      << "the same soil continues from the layer above";
  const double z2_found = m.XEqTopBelowGround[2];
  const double F1_2 = Clay_Integral(z2_found, z2_found + 100.0);
  const double F1_3 = Clay_Integral(z2_found + 100.0, z2_found + 176.0);
  EXPECT_NEAR(m.F1[2], F1_2, kRoundOff * F1_2);
  EXPECT_NEAR(m.F1[3], F1_3, kRoundOff * F1_3);
  EXPECT_NEAR(m.F0[4], 50000.0 + F1_2 + F1_3, kRoundOff * m.F0[4]);
  EXPECT_LT(m.XEqTopBelowGround[4], 276.0) << "the sand gathers F0 faster than the clay above";
  EXPECT_NEAR(m.F0[5], m.F0[4] + m.F1[4], kRoundOff * m.F0[5]);
  EXPECT_EQ(m.XEqTopBelowGround[5], 326.0) << "rock keeps its physical depth";
  EXPECT_EQ(m.XEqTopBelowGround[6], 376.0) << "and so does a layer below rock";
  EXPECT_FALSE(m.b_RockOrBelowRock[4]);
  EXPECT_TRUE(m.b_RockOrBelowRock[5]);
  EXPECT_TRUE(m.b_RockOrBelowRock[6]);
  EXPECT_EQ(sinks.messages(), "Starting computations of layering depth corrections\n\n");
  // Reviewed by hand against the values above: depths in feet, integrals in pounds.
  EXPECT_EQ(sinks.report(),
            "\n"
            "--------------------------------------------------------------------------------\n"
            "           Layering Correction Equivalent Depths of Soil & Rock Layers\n"
            "--------------------------------------------------------------------------------\n"
            "\n"
            "         Top of    Equivalent                                                \n"
            "          Layer     Top Depth  Same Layer  Layer is        F0          F1    \n"
            "Layer     Below       Below      Type As    Rock or     Integral    Integral \n"
            " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer\n"
            "           ft          ft         Above    Rock Layer      lbs         lbs   \n"
            "-----  ----------  ----------  ----------  ----------  ----------  ----------\n"
            "  1        2.0000        0.00      N.A.        No            0.00      50000.\n"
            "  2       10.3333      4.6931      No          No          50000.     135365.\n"
            "  3       18.6667     13.0264      Yes         No         185365.     142738.\n"
            "  4       25.0000     18.8720      No          No         328103.     241784.\n"
            "  5       29.1667     27.1667      No          Yes         N.A.          N.A.    \n"
            "  6       33.3333     31.3333      No          Yes         N.A.          N.A.    \n"
            "\n"
            "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals \n"
            "       for Layer n. Layering correction equivalent depths are computed only \n"
            "       for soil types with both shallow-depth and deep-depth expressions for \n"
            "       peak lateral load transfer. These soil types are soft and stiff clays, \n"
            "       non-liquefied sands, and cemented c-phi soil. \n"
            "\n"
            "\n");
}

// Without the correction only F1 of the first layer (and so F0 of the second)
// is computed; every layer keeps its physical depth and no table is written.
TEST(LayeringCorrection, OffPathComputesOnlyTheFirstIntegral) {
  auto mp = Six_Layer_Profile();
  Model& m = *mp;
  m.b_UseLayeringCorrection = false;
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_NEAR(m.F0[2], 50000.0, kRoundOff * 50000.0);
  for (int i = 2; i <= 6; ++i) {
    EXPECT_EQ(m.XEqTopBelowGround[i], m.XLayerTop[i] - 24.0) << i;
    EXPECT_EQ(m.F1[i], 0.0) << i;
    EXPECT_EQ(m.F0[i + 1], 0.0) << i;
  }
  EXPECT_TRUE(m.b_RockOrBelowRock[5]);
  EXPECT_EQ(sinks.report(), "");
}

// With UseinSoilsofSameType the second clay layer is solved like any other:
// the same soil continues, so its depth is still the first one's plus its
// thickness, now within the march's chord.
TEST(LayeringCorrection, SameTypeSolvedWhenAsked) {
  auto mp = Six_Layer_Profile();
  Model& m = *mp;
  m.b_UseInSoilsOfSameType = true;
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_TRUE(m.b_SameTypeAsLayerAbove[3]);
  EXPECT_NEAR(m.XEqTopBelowGround[3], Clay_Depth_Of(m.F0[3]), kChord);
  EXPECT_NEAR(m.XEqTopBelowGround[3], m.XEqTopBelowGround[2] + 100.0, 2.0 * kChord);
}

// A code without a solver keeps its physical depth but its F1 adds to the F0
// of the layers below; a layer whose top is at the pile tip keeps its
// physical depth and shows the F0 above it.
TEST(LayeringCorrection, LayersWithoutSolverAndBelowTheTip) {
  auto mp = st::Layering_Model(i_Units_USCS, kB, 300.0);
  Model& m = *mp;
  m.b_UseLayeringCorrection = true;
  Add_Clay(m, st::kStfClyAK, 0.0, 100.0);
  st::Add_User_PY_Soil(m, 100.0, 200.0, 300.0, 300.0, 0.0, kG);
  Add_Clay(m, st::kStfClyAW, 200.0, 300.0);
  Add_Clay(m, st::kStfClyAK, 300.0, 500.0);
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  const double F1_1 = Clay_Integral(0.0, 100.0);
  EXPECT_NEAR(m.F0[2], F1_1, kRoundOff * F1_1);
  EXPECT_EQ(m.XEqTopBelowGround[2], 100.0);
  EXPECT_NEAR(m.F0[3], F1_1 + 30000.0, kRoundOff * m.F0[3]);
  const double z3 = m.XEqTopBelowGround[3];
  EXPECT_NEAR(z3, Clay_Depth_Of(F1_1 + 30000.0), kChord);
  EXPECT_NEAR(m.F0[4], m.F0[3] + Clay_Integral(z3, z3 + 100.0), kRoundOff * m.F0[4]);
  EXPECT_EQ(m.XEqTopBelowGround[4], 300.0);
  EXPECT_EQ(m.F1[4], 0.0);
}

// An input error in one layer's solver does not stop the others or the table;
// the error number stays for the run driver.
TEST(LayeringCorrection, ErrorLeavesTheLoopAndTableComplete) {
  auto mp = st::Layering_Model(i_Units_USCS, kB, 400.0);
  Model& m = *mp;
  m.b_UseLayeringCorrection = true;
  st::Add_User_PY_Soil(m, 0.0, 100.0, 500.0, 500.0, 0.0, kG);
  st::Add_Soil(m, st::kSand, 100.0, 200.0, 0.0, 0.0, kG);
  Add_Clay(m, st::kStfClyAW, 200.0, 300.0);
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_EQ(m.i_Error_Code, 108);
  EXPECT_EQ(m.XEqTopBelowGround[2], 100.0);
  // No friction angle, no sand resistance: the clay matches the user layer alone.
  EXPECT_NEAR(m.XEqTopBelowGround[3], Clay_Depth_Of(50000.0), kChord);
  const std::string report = sinks.report();
  const auto error = report.find("**** Input Data Error No. 8 ****");
  const auto table = report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
  ASSERT_NE(error, std::string::npos);
  ASSERT_NE(table, std::string::npos);
  EXPECT_LT(error, table);
}

}  // namespace
}  // namespace tarvo
