/*
 * Checks Verify_Output_Balance, which takes a solved pile node by node, keeps the largest moment
 * and force imbalance in the Model and writes a verdict. Run_Balance drives it in the required
 * order: clear the maxima, compute and verify each node, then make one closing call past the last
 * node. Solutions that the difference equations reproduce must give the short confirmation, and a
 * stiffness altered after solving must give the warning in the wording of its unit system.
 * Expected warnings are built from the maxima left in the model, so those tests fix text and
 * layout, not the size of the imbalance.
 */
#include "01_run/verify_output_balance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "01_run/print_load_case_results.h"
#include "07_solver/compute_node_response.h"
#include "07_solver/elastic_pile_fixture.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

// Compared with the whole captured report, so a second verdict or any other line written during
// the run would fail the test too.
const char kWithinLimits[] =
    "\nOutput Verification: Computed forces and moments are within specified convergence limits.\n\n";

// Runs the balance over a solved case the way the results of a case drive it.
void Run_Balance(Model& m, int report) {
  // The maxima build up over the nodes, so a value left from an earlier run would hide the smaller
  // ones of this run.
  m.MaxMomentImbalance = m.MaxForceImbalance = 0.0;
  for (int i = 1; i <= m.NumNodes; ++i) {
    Compute_Node_Response(m, i);
    // Has to follow the response of the same node, so that the balance works on the moment and
    // shear of node i and not on those of the node before.
    Verify_Output_Balance(m, i, report);
  }
  // The closing call uses an index one past the last node: with 50 increments there are 51 nodes
  // and this call passes 52.
  Verify_Output_Balance(m, m.NumNodes + 1, report);
}

void Solve_Cubic_Case(Model& m, int units) {
  test::Elastic_Pile p;
  p.increments = 50;
  // Without soil resistance nothing loads the shaft along its length, so its deflection is a
  // cubic. Central second differences are exact for a cubic, and any imbalance left is rounding.
  p.k = 0.0;
  test::Set_Up_Elastic_Pile(m, p);
  m.IUNITS = units;
  Set_Unit_Labels(m, units);
  test::Set_Up_Cubic_Tip_Shear_Case(m, p);
  // The passes all work on the same model, each starting from the state that the one before left,
  // so the balance is taken on a settled solution.
  for (int k = 1; k <= 200; ++k) Solve_Pile_FD_Equations(m, k);
}

// Fault mended: the balance skipped node N, so its closing step mixed node N - 2
// with the last segment and reported an imbalance of about V h for exact
// solutions. The cubic solution with a tip shear of some 270 lb over 24 in
// increments now balances to rounding.
TEST(VerifyOutputBalance, ExactCubicSolutionBalances) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Solve_Cubic_Case(m, i_Units_USCS);
  // Guards the test itself: with hardly any tip shear, a wrong closing step would still give a
  // small imbalance. 270 lb over 24 in makes about 6480 in-lb, far above the 1e-6 allowed below.
  ASSERT_GT(std::fabs(m.VTip) * m.HInc, 1000.0);
  Run_Balance(m, 1);
  EXPECT_LT(std::fabs(m.MaxMomentImbalance), 1e-6);
  EXPECT_LT(std::fabs(m.MaxForceImbalance), 1e-6);
  EXPECT_EQ(sinks.report(), kWithinLimits);
  EXPECT_EQ(sinks.messages(), "");
}

TEST(VerifyOutputBalance, LongElasticPileOnFineMeshBalances) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Elastic_Pile p;
  // Curvature divides by the square of the increment, so rounding in the deflections weighs more
  // on a fine mesh. The test therefore asks for the confirming verdict and sets no bound on the
  // imbalance.
  p.increments = 500;
  test::Set_Up_Elastic_Pile(m, p);
  Set_Unit_Labels(m, i_Units_USCS);
  test::Set_Head(m, 1, 10000.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  Run_Balance(m, 1);
  EXPECT_EQ(sinks.report(), kWithinLimits);
}

TEST(VerifyOutputBalance, QuietWithSummaryOnlyOrStiffnessMatrix) {
  for (int which = 0; which < 2; ++which) {
    auto mp = Make_Model();
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    Solve_Cubic_Case(m, i_Units_USCS);
    // One switch is set in each pass, which shows that either of them alone keeps the confirmation
    // out of the report.
    m.b_PrintSummaryOnly = which == 0;
    m.ib_ComputeKmatrix_1T0F = which == 1 ? 1 : 0;
    Run_Balance(m, 1);
    EXPECT_EQ(sinks.report(), "");
  }
}

// A disturbed stiffness below the head makes the moments inconsistent with the
// deflections.
void Disturb(Model& m) {
  // Must come after the solve. Solving again with the tripled stiffness would give deflections
  // that fit it, and the imbalance would vanish.
  for (int i = 10; i <= 12; ++i) m.EINode[i] *= 3.0;
}

TEST(VerifyOutputBalance, ImbalanceWarningUS) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Solve_Cubic_Case(m, i_Units_USCS);
  Disturb(m);
  m.b_PrintSummaryOnly = true;  // the warning is written whatever the options
  Run_Balance(m, 1);
  // Makes sure that the disturbance really upset the balance before the wording is compared.
  ASSERT_GT(std::fabs(m.MaxMomentImbalance), 1.0);
  std::string moment_field, force_field;
  // The numbers pass through the same formatter and width as the report, so the comparison does
  // not depend on how a value of this size is shown.
  Append_Real_In_Width(moment_field, m.MaxMomentImbalance, 12, false);
  Append_Real_In_Width(force_field, m.MaxForceImbalance, 12, false);
  EXPECT_EQ(sinks.report(),
            "\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\n"
            "Problem: The force and moment imbalances may be too large for a good solution.\n\n"
            "The cause of the imbalance may be due to extreme changes in magnitude\n"
            "of nonlinear bending stiffness within three nodal points of the top of the pile\n"
            "which may affect the finite difference computation of shear force.\n\n"
            "Solution: Please examine curves and printed output for deflection, moment, \n"
            "shear force, and number of iterations to determine if computed values are \n"
            "reasonable. If the shear force shows large changes, increase the number of \n"
            "pile increments and repeat the analysis.\n\n"
            "Maximum internal moment imbalance for pile        = " + moment_field + " in-lbs\n"
            "Maximum internal lateral force imbalance for pile = " + force_field + " lbs\n");
  // The message file gets its own version of the warning: number 550 where the report has 5501,
  // values in exponent form, and the node at which each maximum occurred.
  const std::string messages = sinks.messages();
  EXPECT_TRUE(test::Contains(messages, "\n\n**** Warning - POSSIBLE Solution ERROR 550 ****\n\n"
                                       "Force and moment imbalances may be too large for a good solution.\n"));
  EXPECT_TRUE(test::Contains(messages, "(pile increments) and repeat the analysis.\n\n"
                                       "Maximum internal moment imbalance for pile solution         = " +
                                           Format_ES(m.MaxMomentImbalance, 12, 5) + " in-lbs at node " +
                                           std::to_string(m.NodeOfMaxMomentImbalance) + "\n"
                                           "Maximum internal lateral force imbalance for pile  solution = " +
                                           Format_ES(m.MaxForceImbalance, 12, 5) + " lbs at node " +
                                           std::to_string(m.NodeOfMaxForceImbalance) + "\n"));
}

TEST(VerifyOutputBalance, ImbalanceWarningSI) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  // The pile keeps the same input numbers as in the US test; the unit system selects the labels
  // and the other wording of the warning.
  Solve_Cubic_Case(m, i_Units_SI);
  Disturb(m);
  Run_Balance(m, 1);
  std::string moment_field, force_field;
  Append_Real_In_Width(moment_field, m.MaxMomentImbalance, 12, false);
  Append_Real_In_Width(force_field, m.MaxForceImbalance, 12, false);
  // Besides its wording, the SI text differs in spacing: a blank line follows each of the two
  // maxima, where the US text has none.
  EXPECT_EQ(sinks.report(),
            "\n\n**** Warning - Possible Solution Error 5501 ****\n\n"
            "Force and moment imbalances may be too large for a good solution.\n\n"
            "The cause of the imbalance may be due to extreme changes in magnitude\n"
            "of nonlinear bending stiffness within the top three nodal points of the pile\n"
            "which may affect the finite difference computation of shear force.\n\n"
            "Please examine curves and printed output for deflection, moment, shear force,\n"
            "and number of iterations to determine if computed values are reasonable.\n"
            "If the shear force shows large changes, increase the number of nodal points\n"
            "(pile increments) and repeat the analysis.\n\n"
            "Maximum internal moment imbalance for pile        = " + moment_field + " m-kN\n\n"
            "Maximum internal lateral force imbalance for pile = " + force_field + " kN\n\n");
  EXPECT_TRUE(test::Contains(sinks.messages(), "**** Warning - Possible Solution Error 550 ****\n"));
  EXPECT_TRUE(test::Contains(sinks.messages(), " m-kN at node "));
}

}  // namespace
}  // namespace tarvo
