/*
 * Checks a finished solution by statics, increment by increment: shear, lateral load and axial
 * force at one node must lead to the shear and moment found at the next. Verify_Output_Balance
 * handles one node per call and keeps the shear, slope and two moments it needs next in the
 * BalancePrev fields of the model. Calls must therefore run from 1 to N + 1 without gaps, with
 * MomentAtNode set for the current node. The largest imbalances are collected on the way, and the
 * closing call compares the moment with its limit and reports.
 */
#include "01_run/verify_output_balance.h"

#include <cmath>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kMomentLimitUS = 1.0;        // in-lb
constexpr double kMomentLimitSI = 0.00011298;  // kN-m, the same 1 in-lb

// Net lateral load per unit length at node k.
double Net_Load(const Model& m, int k) { return m.PLoadNode[k] - m.EsNode[k] * m.YNode[k]; }

// Keeps the signed value of largest magnitude, the earlier one on a tie. i is the node the walk
// has reached; the imbalance belongs to the increment between nodes i - 2 and i - 1.
void Keep_Largest(Model& m, double Mm, double F, int i) {
  if (std::fabs(Mm) > std::fabs(m.MaxMomentImbalance)) {
    m.MaxMomentImbalance = Mm;
    m.NodeOfMaxMomentImbalance = i;
  }
  if (std::fabs(F) > std::fabs(m.MaxForceImbalance)) {
    m.MaxForceImbalance = F;
    m.NodeOfMaxForceImbalance = i;
  }
}

// Numbers follow the comma setting of the message output, not that of the report, which
// Report_Value uses for the same two imbalances.
void Write_Imbalance_Messages(Model& m, const char* title, const std::string& moment_unit,
                              const std::string& force_unit) {
  const bool comma = m.Messages.comma;
  Write_Records(m, kMessages,
                {"", "", title, "", "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", "",
                 "Maximum internal moment imbalance for pile solution         = " +
                     Format_ES(m.MaxMomentImbalance, 12, 5, comma) + " " + moment_unit + " at node " +
                     Format_I0(m.NodeOfMaxMomentImbalance),
                 "Maximum internal lateral force imbalance for pile  solution = " +
                     Format_ES(m.MaxForceImbalance, 12, 5, comma) + " " + force_unit + " at node " +
                     Format_I0(m.NodeOfMaxForceImbalance)});
}

std::string Report_Value(const Model& m, double x) {
  std::string field;
  Append_Real_In_Width(field, x, 12, m.Report.comma);
  return field;
}

// The moment alone decides between pass and warning; the force imbalance is printed but not
// tested. A pass adds a line only to a full report with ib_ComputeKmatrix_1T0F at 0, whereas a
// warning goes to both outputs whatever those flags say.
void Report_Balance(Model& m) {
  const bool us = m.IUNITS == i_Units_USCS;
  const double limit = us ? kMomentLimitUS : kMomentLimitSI;
  if (std::fabs(m.MaxMomentImbalance) <= limit) {
    if (!m.b_PrintSummaryOnly && m.ib_ComputeKmatrix_1T0F == 0)
      Write_Records(m, kReport,
                    {"", "Output Verification: Computed forces and moments are within specified convergence limits.",
                     ""});
    return;
  }
  const std::string moment_unit = Trimmed_Text(m.UnitLabelLength) +
                                  Trimmed_Text(m.UnitLabelDash) + Trimmed_Text(m.UnitLabelForce);
  const std::string force_unit = Trimmed_Text(m.UnitLabelForce);
  const std::string moment_line = "Maximum internal moment imbalance for pile        = " +
                                  Report_Value(m, m.MaxMomentImbalance) + " " + moment_unit;
  const std::string force_line = "Maximum internal lateral force imbalance for pile = " +
                                 Report_Value(m, m.MaxForceImbalance) + " " + force_unit;
  if (us) {
    Write_Records(m, kReport,
                  {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                   "Problem: The force and moment imbalances may be too large for a good solution.", "",
                   "The cause of the imbalance may be due to extreme changes in magnitude",
                   "of nonlinear bending stiffness within three nodal points of the top of the pile",
                   "which may affect the finite difference computation of shear force.", "",
                   "Solution: Please examine curves and printed output for deflection, moment, ",
                   "shear force, and number of iterations to determine if computed values are ",
                   "reasonable. If the shear force shows large changes, increase the number of ",
                   "pile increments and repeat the analysis.", "", moment_line, force_line});
    Write_Imbalance_Messages(m, "**** Warning - POSSIBLE Solution ERROR 550 ****", moment_unit, force_unit);
    return;
  }
  Write_Imbalance_Messages(m, "**** Warning - Possible Solution Error 550 ****", moment_unit, force_unit);
  Write_Records(m, kReport,
                {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
                 "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within the top three nodal points of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", "", moment_line, "", force_line, ""});
}

}  // namespace

// report matters only in the closing call, where 1 asks for the verdict. The largest imbalances
// are not reset at node 1, so the caller has to clear them before the walk.
void Verify_Output_Balance(Model& m, int i, int report) {
  const int N = m.NumNodes;
  const double h = m.HInc;
  const double Q = m.QAxial;
  const auto& y = m.YNode;
  // With N = 2 the head formula below reads y[3], which is node N + 1, so that index has to lie
  // inside the node arrays.
  if (i < 1 || i > N + 1 || N < 2 || N + 1 > kMaxNodeArray) return;

  if (i == 1) {
    // Every case starts its walk at the head.
    m.BalancePrevSlope = (y[2] - m.Y0) / (2.0 * h);
    // Shear as EI times the third central difference of deflection. It needs two points above the
    // head, for which Y0 and YM1 supply the deflections.
    m.BalancePrevShear = -(m.YM1 - 2.0 * m.Y0 + 2.0 * y[2] - y[3]) * m.EINode[1] / (2.0 * h * h * h);
    // The first increment starts from the head moment MHead. The value put into BalancePrevMoment1
    // is replaced by the call for node 2.
    m.BalancePrevMoment2 = m.MHead;
    m.BalancePrevMoment1 = m.MomentAtNode;
    return;
  }
  // Central differences at node 2 need node 3, so this call only notes the moment, and the first
  // increment is checked when i is 3.
  if (i == 2) {
    m.BalancePrevMoment1 = m.MomentAtNode;
    return;
  }

  const bool closing = i == N + 1;
  // Adding Q times the slope gives the shear whose change along an increment equals the lateral
  // load on it; the bending shear alone would not balance under axial thrust.
  const double Vt0 = m.BalancePrevShear + Q * m.BalancePrevSlope;  // total shear at node i - 2
  const double q0 = Net_Load(m, i - 2), q1 = Net_Load(m, i - 1);
  double S1, V1, F, Mi;
  if (closing) {
    S1 = (y[N] - y[N - 1]) / h;
    V1 = -Q * S1;
    Mi = 0.0;
    // The tip has no node below it, so the shear that remains after the last increment is compared
    // with VTip.
    F = Vt0 + (q0 + q1) * h / 2.0 - m.VTip;
  } else {
    Mi = m.MomentAtNode;
    // Differences across nodes i - 2 and i give the shear and slope at the node between them, i -
    // 1.
    V1 = (Mi - m.BalancePrevMoment2) / (2.0 * h);
    S1 = (y[i] - y[i - 2]) / (2.0 * h);
    // With a total shear of 1000 lb, net loads of -20 and -16 lb/in and h = 10 in, the load takes
    // away 180 lb, so F is zero if the total shear at node i - 1 is 820 lb.
    F = Vt0 - (V1 + Q * S1) + (q0 + q1) * h / 2.0;
  }
  // The moment at node i - 1. In the closing call that node is the tip, which is held to zero
  // moment in place of the computed value.
  const double moment_above = closing ? 0.0 : m.BalancePrevMoment1;
  // The moment at i - 2 carried down to i - 1, less the moment found there. Without thrust, 1000
  // lb, -20 lb/in and h = 10 in add (1000 - 100) * 10 = 9000 in-lb, so 5000 should become 14000; a
  // computed 13998 leaves an imbalance of 2, above the 1 in-lb limit.
  const double Mm = (Vt0 + q0 * h / 2.0) * h + Q * (y[i - 2] - y[i - 1]) + (m.BalancePrevMoment2 - moment_above);
  Keep_Largest(m, Mm, F, i);

  if (closing) {
    if (report == 1) Report_Balance(m);
    return;
  }
  // Moves the window down one node. The older moment must be taken over before the newer is
  // overwritten; V1 and S1 belong to node i - 1, which is node i - 2 of the next call.
  m.BalancePrevMoment2 = m.BalancePrevMoment1;
  m.BalancePrevMoment1 = Mi;
  m.BalancePrevShear = V1;
  m.BalancePrevSlope = S1;
}

}  // namespace tarvo
