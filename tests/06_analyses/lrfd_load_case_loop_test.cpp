// LRFD combinations through the load-case loop: each combination is solved with
// loading type 1 and its factored head loads and nodal loads.
#include <gtest/gtest.h>

#include <string>

#include "01_run/load_case_loop.h"
#include "06_analyses/compute_lrfd_factored_loads.h"
#include "06_analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

TEST(LRFDLoadCaseLoop, CombinationsUseTheirFactoredLoads) {
  const Elastic_Pile p;
  const double kDiscretisation = std::pow(p.Beta() * p.length / p.increments, 2);
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.b_UseLRFD = true;
  m.Num_LRFD_Loads = 1;
  m.i_LRFD_LoadType[1] = 1;
  m.LRFD_HForce[1] = 2000.0;
  m.Num_LRFD_DistPoints[1] = 2;  // 1 lb/in over the top 120 in
  m.XLRFDDistLoad[1][1] = 0.0, m.LRFDDistLoad[1][1] = 1.0;
  m.XLRFDDistLoad[1][2] = 120.0, m.LRFDDistLoad[1][2] = 1.0;
  m.Num_LRFD_Combinations = 2;
  m.LRFD_LoadFactor[1][1] = 1.5;
  m.LRFD_LoadFactor[2][1] = 0.5;
  for (int i = 1; i <= 2; ++i) m.LRFD_MomentResistanceFactor[i] = m.LRFD_ShearResistanceFactor[i] = 0.9;
  Compute_LRFD_Factored_Loads(m);
  m.Num_Cases_To_Run = m.NumLoadCases = 2;
  m.b_RunAnalysis[1] = m.b_RunAnalysis[2] = true;
  Run_Load_Case_Loop(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_Converged_Cases, 2);
  // The last combination's loads stay on the nodes: 0.5 x 1 lb/in down to 120 in.
  EXPECT_EQ(m.i_Type_BC, 1);
  EXPECT_EQ(m.VHead, 0.5 * 2000.0);
  EXPECT_DOUBLE_EQ(m.PLoadNode[5], 0.5);
  EXPECT_EQ(m.PLoadNode[20], 0.0);
  // Linear pile: the head deflections scale with the factors, 3 to 1.
  EXPECT_NEAR(m.HeadDefl[1] / m.HeadDefl[2], 3.0, kDiscretisation);
  EXPECT_TRUE(Contains(sinks.report(), "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"));
}

}  // namespace
}  // namespace tarvo
