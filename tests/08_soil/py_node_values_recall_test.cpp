// A criterion that keeps a node's values for the later passes of a load case
// must give, at those passes, exactly the moduli it gives when it computes
// everything afresh: after a whole run (the last case's deflections in place,
// of both signs along the pile), one pass with the kept values is compared bit
// for bit with one pass after the node values were forgotten, on level and on
// sloping ground, static and cyclic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "09_pile/pile_properties_at_node.h"
#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Pile_In_Layers(const std::string& layers, int cycles, double slope_degrees) {
  const double area = std::numbers::pi * 300.0 * 300.0;
  const double inertia = std::numbers::pi * std::pow(600.0, 4) / 64.0;
  return "TARVOP11\nTITLE\nKept node values\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\n" +
         (cycles > 0 ? "Loading CYCLIC\n" + std::to_string(cycles) + "\n" : "Loading STATIC\n") +
         "UseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n200\n"
         "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\n"
         "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30.0\n2\n30000000.0\n600.0\n600.0\n" +
         std::to_string(area) + "\n" + std::to_string(area) + "\n" + std::to_string(inertia) +
         "\n" + std::to_string(inertia) + "\nSOIL LAYERS\n" + layers +
         "PILE BATTER AND SLOPE\n" + std::to_string(slope_degrees) +
         "\n0.0\nLOADING\n1\n1 1 150.0 0.0 0.0 1 1\nEND\n";
}

std::vector<double> Moduli(const Model& m) {
  return std::vector<double>(&m.EsNode[1], &m.EsNode[1] + m.NumNodes);
}

TEST(PYNodeValuesRecall, KeptValuesGiveTheModuliOfAFreshPass) {
  const struct {
    const char* name;
    std::string layer;
    int count = 1;  // layers in `layer`
    bool sloping = true;  // the criterion accepts sloping ground
    int cycles = 20;      // of the cyclic runs
  } criteria[] = {
      {"soft clay", "1 0.0 31.0\n8.0 20.0 0.0\n8.0 60.0 0.0\n"},
      {"Reese sand", "6 0.0 31.0\n9.0 35.0 16300.0\n9.0 35.0 16300.0\n"},
      {"API sand", "7 0.0 31.0\n9.0 35.0 16300.0\n9.0 35.0 16300.0\n"},
      {"stiff clay with free water", "3 0.0 31.0\n9.0 100.0 0.0 0.0\n9.0 140.0 0.0 0.0\n"},
      {"weak rock",
       "10 0.0 31.0\n20.0 3000.0 300000.0 50.0 0.0003\n20.0 4000.0 300000.0 60.0 0.0003\n"},
      {"soft clay with J", "2 0.0 31.0\n8.0 20.0 0.0 0.5\n8.0 60.0 0.01 0.25\n"},
      {"stiff clay without free water", "4 0.0 31.0\n9.0 100.0 0.0\n9.0 160.0 0.005\n"},
      {"stiff clay without free water with k",
       "5 0.0 31.0\n9.0 100.0 0.0 135000.0\n9.0 150.0 0.004 270000.0\n"},
      {"cemented c-phi", "15 0.0 31.0\n18.0 30.0 30.0 0.01 50000.0\n18.0 60.0 32.0 0.01 90000.0\n"},
      // A pile in liquefied sand alone would have nothing to stand on.
      {"liquefied sand",
       "6 0.0 3.0\n9.0 35.0 16300.0\n9.0 35.0 16300.0\n8 3.0 10.0\n9.0\n10.0\n"
       "6 10.0 31.0\n9.0 35.0 16300.0\n9.0 36.0 16300.0\n",
       3},
      {"vuggy limestone", "11 0.0 31.0\n20.0 10000.0\n21.0 14000.0\n"},
      {"loess", "14 0.0 31.0\n9.0 3000.0\n9.5 5000.0\n", 1, false, 10},
      {"Piedmont residual soil (SPT)",
       "12 0.0 31.0\n9.0 1 20.0 0.0 0.0 0.0\n9.0 1 30.0 0.0 0.0 0.0\n"},
      {"Piedmont residual soil (PMT)",
       "12 0.0 31.0\n9.0 4 0.0 0.0 0.0 15000.0\n9.0 4 0.0 0.0 0.0 30000.0\n"},
      // Hybrid liquefied sand has no initial stiffness: sand above and below it.
      {"hybrid liquefied sand",
       "6 0.0 3.0\n9.0 35.0 16300.0\n9.0 35.0 16300.0\n9 3.0 10.0\n9.0 10 0.0 0.01\n"
       "9.5 14 0.0 0.0\n6 10.0 31.0\n9.0 35.0 16300.0\n9.0 36.0 16300.0\n",
       3, false},
      {"massive rock (intact modulus)",
       "13 0.0 31.0\n20.0 20000.0 1 0.25 50.0 4000000.0 0.0\n21.0 25000.0 1 0.25 50.0 5000000.0 0.0\n",
       1, false},
      // A rock mass modulus of 5 qu at the top warns (-330) at the upper nodes.
      {"massive rock (rock mass modulus)",
       "13 0.0 31.0\n20.0 20000.0 5 0.2 60.0 0.0 100000.0\n21.0 22000.0 5 0.2 60.0 0.0 3000000.0\n",
       1, false},
  };
  for (const auto& c : criteria) {
    for (const bool cyclic : {false, true}) {
      for (const double slope : {0.0, 10.0}) {
        if (slope != 0.0 && !c.sloping) continue;
        const std::string name = std::string(c.name) + (cyclic ? ", cyclic" : ", static") +
                                 ", slope " + std::to_string(slope);
        auto mp = Make_Model();
        Model& m = *mp;
        const std::string layers = std::to_string(c.count) + "\n" + c.layer;
        const std::string input = Pile_In_Layers(layers, cyclic ? c.cycles : 0, slope);
        const test::RunResult run = test::Run_Input(m, input);
        ASSERT_LE(run.status, 1) << name << "\n" << run.messages;
        ASSERT_TRUE(m.b_CaseConverged[1]) << name;
        bool both_signs = false;
        for (int n = 2; n <= m.NumNodes; ++n) both_signs |= m.YNode[n] * m.YNode[1] < 0.0;
        EXPECT_TRUE(both_signs) << name << ": the deflection changes sign along the pile";

        test::CapturedSinks sinks(m);
        m.Warning_Count.fill(0);
        Compute_PY_Curves_At_Nodes(m, 2);
        ASSERT_EQ(m.i_Error_Code, 0) << name;
        const std::vector<double> kept = Moduli(m);
        const auto kept_warnings = m.Warning_Count;
        m.Warning_Count.fill(0);
        Forget_Pile_Properties_At_Nodes(m);
        Compute_PY_Curves_At_Nodes(m, 2);
        ASSERT_EQ(m.i_Error_Code, 0) << name;
        const std::vector<double> fresh = Moduli(m);
        EXPECT_TRUE(kept_warnings == m.Warning_Count) << name << ": warnings repeat on kept values";
        for (size_t i = 0; i < fresh.size(); ++i) {
          // Bit for bit: the kept values are the very doubles of the fresh pass.
          EXPECT_EQ(std::memcmp(&kept[i], &fresh[i], sizeof(double)), 0)
              << name << ", node " << i + 1 << ": " << kept[i] << " against " << fresh[i];
        }
      }
    }
  }
}

// Massive rock's initial slope follows the node's initial EI: when that changes
// while the node keeps its depths, the kept curve takes the new EI.
TEST(PYNodeValuesRecall, MassiveRockKeptSlopeFollowsTheNodesEI) {
  auto mp = Make_Model();
  Model& m = *mp;
  const std::string input = Pile_In_Layers(
      "1\n13 0.0 31.0\n20.0 20000.0 1 0.25 50.0 4000000.0 0.0\n21.0 25000.0 1 0.25 50.0 5000000.0 0.0\n",
      0, 0.0);
  const test::RunResult run = test::Run_Input(m, input);
  ASSERT_LE(run.status, 1) << run.messages;
  test::CapturedSinks sinks(m);
  Compute_PY_Curves_At_Nodes(m, 2);  // keeps the node values
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::vector<double> before = Moduli(m);
  for (int n = 1; n <= m.NumNodes; ++n) m.EIInitialNode[n] *= 2.0;
  Compute_PY_Curves_At_Nodes(m, 2);
  const std::vector<double> kept = Moduli(m);
  Forget_Pile_Properties_At_Nodes(m);
  Compute_PY_Curves_At_Nodes(m, 2);
  const std::vector<double> fresh = Moduli(m);
  int changed = 0;
  for (size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(std::memcmp(&kept[i], &fresh[i], sizeof(double)), 0) << "node " << i + 1;
    changed += kept[i] != before[i];
  }
  EXPECT_GT(changed, 0) << "a stiffer pile gives steeper initial slopes";
}

}  // namespace
}  // namespace tarvo
