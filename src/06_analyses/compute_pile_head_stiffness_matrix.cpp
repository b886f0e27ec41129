/*
 * Solves the pile for a series of stepped pile-head conditions and keeps the head deflection,
 * slope, moment and shear of each solved case. Generate_Cases fills the KM_ rows, the shear or
 * deflection cases in 1..N and the moment or rotation cases in N + 1..2N; these are mirrored into
 * the load case table and then solved in order through Solve_Trial_Pile. State passes through
 * Model, and the code that reads a solution relies on the node arrays of the trial just solved.
 * The first case that fails ends the run, with its reason kept and the count left at the case
 * before it.
 */
#include "06_analyses/compute_pile_head_stiffness_matrix.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "06_analyses/solve_trial_pile.h"
#include "06_analyses/warning_lines.h"
#include "06_analyses/write_head_condition_lines.h"
#include "07_solver/compute_node_response.h"
#include "07_solver/count_critical_loads_passed.h"
#include "09_pile/fn_distributed_load_at_node.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kStandInWarning = -413;

// Step values of one half: a_1 = A/N, then a running sum (arithmetic) or
// a_1 + (A - a_1) log10(i) / log10(N) (logarithmic).
void Step_Values(const Model& m, double A, int N, int first_row, Arr1<double, kMaxTrialRows>& out) {
  // With N at 0 the division A / N would fail; the rows then keep the zeros the caller started
  // them with.
  if (N < 1) return;
  const double a1 = A / N;
  double a = a1;
  for (int i = 1; i <= N; ++i) {
    if (m.i_Kmatrix_Spacing == i_Spacing_Arithmetic) {
      // With A = 100 and N = 10 the running sum gives 10, 20, 30 and so on up to 100.
      if (i > 1) a += A / N;
    } else if (m.i_Kmatrix_Spacing == i_Spacing_Logarithmic) {
      // Step 1 is set apart because with N = 1 the formula would divide by log10(1) = 0. With A =
      // 100 and N = 10, step 2 is 10 + 90 x 0.301 = 37.1, step 5 is 72.9 and step 10 is 100, so
      // the steps crowd together towards A.
      a = i == 1 ? a1 : a1 + (A - a1) * std::log10(static_cast<double>(i)) / std::log10(static_cast<double>(N));
    } else {
      return;  // no values for another spacing code
    }
    // The row offset lets the second half land directly in rows N + 1..2N, where Generate_Cases
    // reads it back with the same index.
    out[first_row + i - 1] = a;
  }
}

// Chooses the two end values A and B and the loading types of the two halves by method, then steps
// each half from A / N or B / N to its end value. It must run before the load case table is
// overwritten, because an unknown method takes its cases from that table.
void Generate_Cases(Model& m, int N) {
  double A = 0.0, B = 0.0;
  // Type 5 imposes deflection and slope and serves both halves of methods 1 and 2; method 0
  // replaces it, since it imposes a load in each half.
  int type1 = 5, type2 = 5;
  switch (m.i_Kmatrix_Method) {
    case 0: {
      const Kmatrix_Method0_Loads loads = Method0_Loads(m);
      A = loads.shear;
      B = loads.moment;
      type1 = 2;
      type2 = 4;
      break;
    }
    case 1:
      // The end values are the computed head displacements of load case 1, so that case must have
      // been analysed first. Values are still generated for a half that is not stepped, but the
      // solving loop passes over its rows.
      A = m.HeadDefl[1];
      B = m.HeadRotation[1];
      // A step of a displacement that is not there divides by zero.
      for (int half = 1; half <= 2; ++half)
        if (Kmatrix_Half_Status(m, half) != Kmatrix_Half_Source::Stepped && N > 0)
          Write_Message(m, std::string(half == 1 ? "No deflection" : "No rotation") +
                               " cases are computed: " + Kmatrix_Unstepped_Cause(m, half));
      break;
    case 2:
      A = m.Kmatrix_YMax;
      B = m.Kmatrix_RotationMax;
      break;
    default:
      // No values for another method: the cases run with what the case rows hold.
      for (int c = 1; c <= std::min(2 * N, kMaxLoadCases); ++c) {
        m.KM_LoadType[c] = m.i_LoadType[c];
        m.KM_Load1[c] = m.Load1[c];
        m.KM_Load2[c] = m.Load2[c];
      }
      return;
  }
  Arr1<double, kMaxTrialRows> first{}, second{};
  Step_Values(m, A, N, 1, first);
  Step_Values(m, B, N, N + 1, second);
  for (int i = 1; i <= N; ++i) {
    // Method 0: shear with zero slope, then zero deflection with a moment.
    // Methods 1 and 2: deflection with zero slope, then zero deflection with a slope.
    m.KM_LoadType[i] = type1;
    m.KM_Load1[i] = first[i];
    m.KM_Load2[i] = 0.0;
    m.KM_LoadType[N + i] = type2;
    m.KM_Load1[N + i] = 0.0;
    m.KM_Load2[N + i] = second[N + i];
  }
}

// Shows the generated cases in the ordinary load case table, as far as it has rows. The trials
// take their loads from the KM_ rows, so cases beyond the table are still solved. Row 1 of the
// table is overwritten here, which is why load case 1's own type and loads are read from the
// Kmatrix_ copies afterwards.
void Mirror_Into_Load_Case_Table(Model& m, int cases) {
  for (int c = 1; c <= std::min(cases, kMaxLoadCases); ++c) {
    m.i_LoadType[c] = m.KM_LoadType[c];
    m.Load1[c] = m.KM_Load1[c];
    m.Load2[c] = m.KM_Load2[c];
    m.AxialThrust[c] = m.Kmatrix_AxialThrust;
  }
}

// Stores and logs the head values of the trial just solved. Compute_Node_Response for node 1 has
// to come first, because the slope, moment and shear are read from the single-node results it
// leaves in the model.
void Report_Solved_Case(Model& m, int c) {
  Compute_Node_Response(m, 1);
  m.HeadY_ByCase[c] = m.YNode[1];
  m.HeadSlope_ByCase[c] = m.SlopeAtNode;
  m.HeadMoment_ByCase[c] = m.MomentAtNode;
  m.HeadShear_ByCase[c] = m.ShearAtNode;
  const bool comma = m.Messages.comma;
  Write_Message(m, "   i_Type_BC             = " + Format_I(m.i_Type_BC, 12));
  Write_Message(m, "   Pile-head deflection  = " + Format_ES(m.YNode[1], 12, 3, comma));
  Write_Message(m, "   Pile-head moment      = " + Format_ES(m.MomentAtNode, 12, 3, comma));
  Write_Message(m, "   Pile-head shear force = " + Format_ES(m.ShearAtNode, 12, 3, comma));
  Write_Message(m, "   Pile-head rotation    = " + Format_ES(m.SlopeAtNode, 12, 3, comma));
}

// Method 0: the first case of a half solved from a stand-in that other loads
// outweigh says so once.
void Check_Stand_In(Model& m, int half, bool& warned) {
  // Needs a solved trial, since the test reads the node arrays. The flag is set only when the
  // warning is written, so a later case of the half can still raise it.
  if (warned || Kmatrix_Stand_In_Outweighed(m, half) == 0) return;
  warned = true;
  Write_Kmatrix_Stand_In_Warning(m, kMessages, half);
  Add_Warning(m, kStandInWarning);
}

// The cases after a failed one are not solved: their rows would show other
// cases' results. An incomplete matrix always leaves a warning.
void Stop_At_Case(Model& m, int reason) {
  m.i_Kmatrix_Stop_Reason = reason;
  Add_Warning(m, -410);
}

}  // namespace

Kmatrix_Method0_Loads Method0_Loads(const Model& m) {
  // A displacement, rotation or rotational stiffness stepped up as a load would
  // be no stiffness at all.
  const int type = m.Kmatrix_LoadType1;
  const bool us = m.IUNITS == i_Units_USCS;
  Kmatrix_Method0_Loads loads;
  loads.shear_given = !(type == 4 || type == 5);
  loads.moment_given = !(type == 2 || type == 3 || type == 5);
  loads.shear = loads.shear_given ? m.Kmatrix_Load1 : 0.0;
  loads.moment = loads.moment_given ? m.Kmatrix_Load2 : 0.0;
  // A load that is not given was set to 0 above, so one test catches both it and a given load too
  // small to step. The absolute value keeps negative loads, which are stepped with their sign.
  loads.shear_stand_in = std::fabs(loads.shear) < 1.0e-7;
  loads.moment_stand_in = std::fabs(loads.moment) < 1.0e-7;
  if (loads.shear_stand_in) loads.shear = us ? 10.0 : 0.0444822;
  if (loads.moment_stand_in) loads.moment = us ? 1.0 : 0.0001129848;
  return loads;
}

std::string Kmatrix_Load_Case_1_Name(const Model& m) {
  // An LRFD run's load case 1 is its first load combination.
  return m.b_UseLRFD ? "the first load case of the loading data" : "Load Case 1";
}

// The tests run from the most basic cause to the least: a missing solution first, as its head
// values mean nothing, then a displacement fixed by the loading type, then a computed value of 0.
// A value fixed at 0 would also pass the last test, so the order decides which cause the user
// reads.
Kmatrix_Half_Source Kmatrix_Half_Status(const Model& m, int half) {
  if (m.i_Kmatrix_Method != 1) return Kmatrix_Half_Source::Stepped;
  if (!m.b_CaseConverged[1]) return Kmatrix_Half_Source::No_Solution;
  // An LRFD run analyses its load case 1 under a shear and a moment.
  const int type = m.b_UseLRFD ? 1 : m.Kmatrix_LoadType1;
  // Only an imposed value of exactly 0 counts as fixed. Type 4 with a deflection of 0.5 is still
  // stepped up to 0.5. Type 3 is not listed for the rotation, because a rotational stiffness does
  // not hold the slope at 0.
  const bool fixed = half == 1 ? (type == 4 || type == 5) && m.Kmatrix_Load1 == 0.0
                               : (type == 2 || type == 5) && m.Kmatrix_Load2 == 0.0;
  if (fixed) return Kmatrix_Half_Source::Fixed_By_Type;
  const double value = half == 1 ? m.HeadDefl[1] : m.HeadRotation[1];
  if (!std::isfinite(value) || value == 0.0) return Kmatrix_Half_Source::Zero;
  return Kmatrix_Half_Source::Stepped;
}

std::string Kmatrix_Unstepped_Cause(const Model& m, int half) {
  const std::string what = half == 1 ? "deflection" : "rotation";
  switch (Kmatrix_Half_Status(m, half)) {
    case Kmatrix_Half_Source::No_Solution: {
      const int error = m.i_CaseRuntimeError[1];
      return "Load Case 1 has no solution" +
             (error > 0 ? " (runtime error No. " + Format_I0(error) + ")." : std::string("."));
    }
    case Kmatrix_Half_Source::Fixed_By_Type:
      return "Load Case 1's pile-head " + what + " is fixed at 0 by its loading type (Type " +
             Format_I0(m.Kmatrix_LoadType1) + ").";
    case Kmatrix_Half_Source::Zero: return "Load Case 1's pile-head " + what + " is 0.";
    case Kmatrix_Half_Source::Stepped: break;
  }
  // Reached only for a stepped half, which has no cause to name.
  return "";
}

int Kmatrix_Stand_In_Outweighed(const Model& m, int half) {
  if (m.i_Kmatrix_Method != 0) return 0;
  const Kmatrix_Method0_Loads loads = Method0_Loads(m);
  if (!(half == 1 ? loads.shear_stand_in : loads.moment_stand_in)) return 0;
  // With soil movement the criteria add the distributed load to the movement's
  // load; without it the node loads are the distributed load.
  int acting = 0;
  const int N = std::min(m.NumNodes, kMaxNodeArray - 1);
  // This loop must finish before the next one starts, because soil movement at any node decides
  // where the distributed load is read from at every node.
  for (int n = 1; n <= N; ++n)
    if (m.SoilMoveNode[n] != 0.0) acting = kKmatrix_Soil_Movement_Acts;
  for (int n = 1; n <= N; ++n) {
    // Once a load is found the bit it sets also makes this test true, so later nodes use the other
    // source; the result cannot change by then, as this loop can only set that same bit again.
    // Movement and load together give 1 | 2 = 3.
    const double w = acting != 0 ? fn_Distributed_Load_at_Node(m, m.XNode[n], m.i_DistLoadProfile) : m.PLoadNode[n];
    if (w != 0.0) acting |= kKmatrix_Distributed_Load_Acts;
  }
  return acting;
}

// Call it only where Kmatrix_Stand_In_Outweighed is not 0, as Check_Stand_In does: with no bit set
// the text would still name the distributed load. The bits are worked out again here from the
// current node arrays.
void Write_Kmatrix_Stand_In_Warning(Model& m, Channel channel, int half) {
  const Kmatrix_Method0_Loads loads = Method0_Loads(m);
  const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
  const bool shear = half == 1;
  const std::string load = shear ? "shear force" : "moment";
  std::string value;
  Append_Real_In_Width(value, shear ? loads.shear : loads.moment, 12, comma);
  value = Unpadded(value) + kWarningJoin + Trimmed_Text(shear ? m.UnitLabelForce : m.UnitLabelMoment);
  const int acting = Kmatrix_Stand_In_Outweighed(m, half);
  const bool moves = (acting & kKmatrix_Soil_Movement_Acts) != 0;
  const bool distributed = (acting & kKmatrix_Distributed_Load_Acts) != 0;
  const std::string others = moves && distributed ? "the soil movement and the distributed load"
                             : moves             ? "the soil movement"
                                                 : "the distributed load";
  const std::string source = Kmatrix_Load_Case_1_Name(m);
  std::string text = std::string(shear ? "K[2,2] and K[3,2]" : "K[2,3] and K[3,3]") +
                     " are stepped from a stand-in " + load + " of " + value + ", because " + source +
                     " gives no " + load + ". In these steps " + others + (moves && distributed ? " act" : " acts") +
                     " on the pile as well, so the pile-head " + (shear ? "deflections" : "rotations") +
                     " that these stiffnesses divide by are those of " + others + ", not of the stand-in " +
                     load + ". Give " + source + " a " + load + ", or use Computation Method 2 with a maximum " +
                     "pile-head deflection and rotation.";
  const std::vector<std::string> lines = Warning_Lines(text);
  Write_Records(m, channel, {""});
  for (const std::string& line : lines) Write_Records(m, channel, {line});
  Write_Records(m, channel, {""});
}

void Compute_Pile_Head_Stiffness_Matrix(Model& m) {
  // Results are reset before the early returns, so a run that computes nothing does not show the
  // counts or buckling flags of an earlier one.
  m.Num_Kmatrix_Cases_Solved = 0;
  m.i_Kmatrix_Stop_Reason = i_Kmatrix_All_Solved;
  m.b_KM_PastBuckling.fill(false);
  if (m.ib_ComputeKmatrix_1T0F == 0) return;
  // 101 points (202 cases) is what the result rows hold.
  const int N = std::clamp(m.Num_Kmatrix_Points, 0, kMaxAnalysisPoints);
  // An error from an earlier analysis stops the matrix before its first case. With no points asked
  // for, nothing is left incomplete and no warning is due.
  if (m.i_Error_Code > 0) {
    if (N > 0) Stop_At_Case(m, i_Kmatrix_Stop_Error);
    return;
  }
  Generate_Cases(m, N);
  Mirror_Into_Load_Case_Table(m, 2 * N);

  const Trial_Settings settings = Kept_Load_Trial_Settings(6);
  // Settled once before the trials, so all cases of a half follow the same decision. Element 0 is
  // unused, which lets half 1 or 2 index the array directly.
  const bool stepped[3] = {false, Kmatrix_Half_Status(m, 1) == Kmatrix_Half_Source::Stepped,
                           Kmatrix_Half_Status(m, 2) == Kmatrix_Half_Source::Stepped};
  bool warned[3] = {false, false, false};

  for (int c = 1; c <= 2 * N; ++c) {
    const int half = c <= N ? 1 : 2;
    if (!stepped[half]) {
      // The count moves on over a skipped case. With N = 10 and no deflection to step, it reaches
      // 10 before case 11, the first one solved.
      m.Num_Kmatrix_Cases_Solved = c;
      continue;
    }
    Write_Message(m, "Computing pile response for pile-head stiffness matrix case " + Format_I0(c));
    const Trial_Result r =
        Solve_Trial_Pile(m, m.KM_LoadType[c], m.KM_Load1[c], m.KM_Load2[c], m.Kmatrix_AxialThrust, settings);
    // An error raised inside the trial keeps its own code; only the stop reason and the warning
    // are added.
    if (m.i_Error_Code > 0) {
      Stop_At_Case(m, i_Kmatrix_Stop_Error);
      return;
    }
    switch (r.outcome) {
      case Trial_Outcome::Converged:
        // Judged on the system as solved, before anything else reads the nodes.
        m.b_KM_PastBuckling[c] = Critical_Loads_Passed(m) > 0;
        Report_Solved_Case(m, c);
        Check_Stand_In(m, half, warned[half]);
        m.Num_Kmatrix_Cases_Solved = c;
        break;
      case Trial_Outcome::Not_A_Number:
        Stop_At_Case(m, i_Kmatrix_Stop_Not_A_Number);
        Write_Records(m, kReport,
                      {"**** Runtime Error No. 28 ****", "",
                       "An error has occured in computing pile-head stiffness matrix.",
                       "Either top deflection or the maximum change in deflection is not-a-number ",
                       "after iteration " + Format_I0(r.iterations) + " in the pile-head stiffness computations."});
        m.i_Error_Code = 228;
        return;
      case Trial_Outcome::Failed_Iterations:
      case Trial_Outcome::Failed_Deflection_Limit:
        Write_Records(m, kReport,
                      {"", "", "", "A computational error occurred when computing the pile-head stiffness matrix", "",
                       "Loading step = " + Format_I0(c), "Iteration Count = " + Format_I0(r.iterations), ""});
        // The iteration count, not the outcome, picks the reason. With a limit of 500, a trial
        // that ended at 500 is put down to the iterations limit and raises error 245; one that
        // ended at 120 is put down to the deflection limit and sets no error here.
        Stop_At_Case(m, r.iterations >= m.Max_Iterations ? i_Kmatrix_Stop_Iterations_Limit
                                                         : i_Kmatrix_Stop_Deflection_Limit);
        if (r.iterations >= m.Max_Iterations) {
          Write_Records(m, kReport,
                        {"The analysis has reached the iterations limit. Please increase the maximum "
                         "iterations allowed and repeat the analysis."});
          Set_Error_Code(m, "RUN00045", 245);
          return;
        }
        // The step's two head values, named by what its loading type imposes.
        Head_Condition step;
        if (Head_Condition_Of_Type(m, m.KM_LoadType[c], m.KM_Load1[c], m.KM_Load2[c], step))
          Write_Records(m, kReport, {Head_Value_Line(step.first), Head_Value_Line(step.second), ""});
        return;
    }
  }
}

}  // namespace tarvo
