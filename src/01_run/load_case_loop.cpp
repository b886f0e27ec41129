#include "01_run/load_case_loop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "01_run/load_case_failure_reports.h"
#include "01_run/print_convergence_failure.h"
#include "01_run/print_load_case_results.h"
#include "06_analyses/compute_deflection_vs_length.h"
#include "06_analyses/compute_lrfd_distributed_loads.h"
#include "06_analyses/unsolved_trial_warning.h"
#include "07_solver/build_pile_nodes.h"
#include "07_solver/count_critical_loads_passed.h"
#include "07_solver/deflection_against_limit.h"
#include "07_solver/raise_no_soil_resistance_error.h"
#include "07_solver/set_initial_soil_moduli.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "07_solver/update_node_ei.h"
#include "09_pile/fn_thrust_index.h"
#include "09_pile/pile_properties_at_node.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"

namespace tarvo {

namespace {

enum class Case_End { kConverged, kNoConvergence, kFailed, kRunEnded };

constexpr int kPastBucklingWarning = -417;

// What one run case carries from its iterations to its end.
struct Case_State {
  int c = 0;
  int k = 1;
  double dy_max_min = 0.0;
  std::string record;  // the iteration line, built in place: no allocation per iteration
};

bool Analyses_Nonlinear_EI(const Model& m) { return m.i_Analysis_Type >= i_Analysis_With_EI; }

void Update_EI_For_Case_Thrust(Model& m) {
  const double P = fn_Thrust_In_List_Units(m);
  Update_Node_EI(m, fn_Thrust_Index(m, P), P);
}

// An LRFD combination is analysed with the factored loads of the LRFD loading
// groups; without them (they are built with the input echo) the run stops rather
// than analyse the combination with loads of 0.
void Refuse_LRFD_Case_Without_Loads(Model& m, int c) {
  Raise_Input_Error(m, 92,
                    {"Problem:  Load combination " + Format_I0(c) +
                         " is an LRFD load combination, and its factored loads have not been computed.",
                     std::string("Solution: Analyse the pile with conventional load cases "
                                 "(\"UseLRFD NO\").")});
}

// The head condition of case c: loading type, its two values and the thrust.
void Set_Head_Condition(Model& m, int c) {
  if (m.b_UseLRFD) {
    m.i_Type_BC = 1;
    m.QAxial = m.FactoredAxial[c];
    m.VHead = m.FactoredShear[c];
    m.MHead = m.FactoredMoment[c];
    m.VTip = 0.0;
    return;
  }
  m.QAxial = m.AxialThrust[c];
  m.i_Type_BC = m.i_LoadType[c];
  const double load1 = m.Load1[c], load2 = m.Load2[c];
  switch (m.i_Type_BC) {
    case 1: m.VHead = load1; m.MHead = load2; break;
    case 2: m.VHead = load1; m.SHead = load2; break;
    case 3: m.VHead = load1; m.RHead = load2; break;
    case 4: m.YHead = load1; m.MHead = load2; break;
    case 5: m.YHead = load1; m.SHead = load2; break;
    default: break;
  }
  m.VTip = 0.0;
}

// Nothing of an earlier case or call may leak into this one: the deflections with
// the head images (the set-up EI update reads them), the measures of change and
// the hinges.
void Clear_Case_State(Model& m) {
  m.YNode.fill(0.0);
  m.Y0 = 0.0;
  m.YM1 = 0.0;
  m.DYMax = 0.0;
  m.DYMaxPrev = 0.0;
  m.DeltaDYMax = 0.0;
  m.i_NodeDYMax = 0;
  m.b_PlasticHingeAtNode.fill(false);
  m.b_HingeFormed = false;
  m.b_SecondHingeFormed = false;
  m.i_FirstHingeNode = 0;
  m.i_FirstHingeZoneEnd = 0;
  m.i_SecondHingeNode = 0;
}

// Case set-up, steps up to the initial moduli. False when an error ends the run.
bool Set_Up_Case(Model& m, Case_State& s, std::span<const PY_Criterion_Entry> criteria) {
  const int c = s.c;
  ++m.Num_Analysed_Cases;
  m.i_Error_Code = 0;
  if (m.b_UseLRFD && !m.b_LRFD_Loads_Ready) {
    Refuse_LRFD_Case_Without_Loads(m, c);
    return false;
  }
  Build_Pile_Nodes(m, c);
  if (m.b_UseLRFD) Compute_LRFD_Distributed_Loads(m);
  Write_Message(m, "Computing lateral response of pile for load number " + Format_I0(c));
  // Warning counts are not cleared here: the closing summary and the status
  // speak of every warning of the run, the echo's and earlier cases' included.
  Clear_Case_State(m);
  if (m.b_UseLRFD) {
    for (int n = 1; n <= m.NumNodes; ++n) {
      m.PLoadNode[n] = fn_LRFD_Load_at_Node(m, n, c);
      m.WDistNode[n] = m.PLoadNode[n];
    }
  }
  Set_Initial_Soil_Moduli(m, criteria, Rock_Set_Up::kVuggyLimestoneAndMassiveRock);
  if (m.i_Error_Code > 0) return false;
  Set_Head_Condition(m, c);
  if (Analyses_Nonlinear_EI(m) && m.Max_Iterations >= 1) Update_EI_For_Case_Thrust(m);
  if (m.i_Error_Code > 0) return false;
  Compute_PY_Curves_At_Nodes(m, 1, criteria);
  return m.i_Error_Code == 0;
}

// "Iteration k," then from column 17 the head deflection and the changes.
void Iteration_Record(const Model& m, int k, std::string_view head, bool comma, std::string& line) {
  line.assign("Iteration ");
  Append_I0(line, k);
  line += ',';
  if (line.size() < 16) line.resize(16, ' ');
  line += head;
  Append_ES(line, m.YNode[1], 12, 4, comma);
  line += ", dYmax =";
  Append_ES(line, m.DYMax, 12, 4, comma);
  line += " at node ";
  Append_I0(line, m.i_NodeDYMax);
  line += ", Delta dYmax =";
  Append_ES(line, m.DeltaDYMax, 12, 4, comma);
}

// The last five iterations are repeated in the report, announced before the
// first of them whether or not the case then converges.
void Report_Late_Iteration(Model& m, Case_State& s) {
  const int M = m.Max_Iterations;
  if (s.k == M - 4) {
    Write_Records(m, kReport,
                  {"", "",
                   "Analysis Case " + Format_I0(s.c) + " has failed to converge within " +
                       Format_I0(M) + " iterations.",
                   "", "The following lines are a few of the results from the last five iterations.",
                   ""});
  }
  Iteration_Record(m, s.k, " Y(top) =", m.Report.comma, s.record);
  Write_Records(m, kReport, {s.record});
}

Case_End Iterate(Model& m, Case_State& s, std::span<const PY_Criterion_Entry> criteria) {
  const int M = m.Max_Iterations;
  const double tol = m.Convergence_Tolerance;
  // Without soil resistance only a head held in deflection and slope (type 5)
  // holds the pile. Under any other head condition it moves as a rigid body: the
  // solution is singular, and would fail as an overload or end on an arbitrary
  // head slope. Whether a curve resists at some deflection does not change from
  // one iteration to the next.
  if (M >= 1 && m.i_Type_BC != 5 && No_Soil_Resistance_At_Any_Node(m, criteria)) {
    Raise_No_Soil_Resistance_Error(m);
    return Case_End::kRunEnded;
  }
  if (m.i_Error_Code > 0) return Case_End::kRunEnded;
  for (s.k = 1; s.k <= M; ++s.k) {
    const int k = s.k;
    m.MaxMomentInCase = 0.0;
    m.MaxStressInCase = 0.0;
    m.MaxShearInCase = 0.0;
    Solve_Pile_FD_Equations(m, k);
    if (m.i_Error_Code > 0) return Case_End::kRunEnded;
    // An infinite deflection is no more a solution than one that is not a number.
    if (!std::isfinite(m.YNode[1]) || !std::isfinite(m.DYMax)) {
      Report_Runtime_Error_28(m, s.c, k);
      return Case_End::kFailed;
    }
    Iteration_Record(m, k, "Y(top) =", m.Messages.comma, s.record);
    Write_Message(m, s.record);
    s.dy_max_min = k == 1 ? m.DYMax : std::min(s.dy_max_min, m.DYMax);
    if (k > M - 5) Report_Late_Iteration(m, s);

    const double change = std::fabs(m.DYMax);
    // Where the head deflection is given the test looks at every node.
    const bool beyond_limit = std::fabs(Deflection_Against_Limit(m)) >= m.Max_Deflection_Limit;
    if (change <= tol && k > 5) {
      // A linear problem converges at any deflection: one beyond the limit is
      // no more a solution there than while iterating.
      if (beyond_limit) {
        Report_Runtime_Error_9(m, s.c);
        return Case_End::kFailed;
      }
      return Case_End::kConverged;
    }
    if (change > tol && k > 10 && beyond_limit) {
      Report_Runtime_Error_9(m, s.c);
      return Case_End::kFailed;
    }
    Compute_PY_Curves_At_Nodes(m, k + 1, criteria);
    if (m.i_Error_Code > 0) return Case_End::kRunEnded;
    if (Analyses_Nonlinear_EI(m)) Update_EI_For_Case_Thrust(m);
    if (m.i_Error_Code > 0) return Case_End::kRunEnded;
  }
  return Case_End::kNoConvergence;
}

// The kept values of the nodes are stamped with their node build; the trials'
// builds came after the case's, so the restored nodes take a stamp of their own.
void Restore_Analysed_Nodes(Model& m, const NodeData& analysed) {
  const long long latest = m.Node_Props_Stamp;
  static_cast<NodeData&>(m) = analysed;
  m.Node_Props_Stamp = latest;
  Forget_Pile_Properties_At_Nodes(m);
}

// Whether case c is past a buckling load, for the LRFD checks after the loop.
void Record_Case_Past_Buckling(Model& m, int c, bool past) {
  if (c <= kMaxResultCases) m.b_CasePastBuckling[c] = past;
}

// A case converged past a critical load of the pile's own system keeps its
// results, which solve the equations, with a warning that they are no state the
// pile can stand in. An LRFD combination is named as its heading and the LRFD
// tables name it.
void Past_Buckling_Warning(Model& m, int c) {
  const std::string subject = (m.b_UseLRFD ? "LRFD Load Case No. " : "Load case ") + Format_I0(c);
  for (const Channel channel : {kReport, kMessages}) {
    const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
    const std::string thrust = Axial_Thrust_Words(m, m.QAxial, comma);
    Write_Records(m, channel, {""});
    for (const std::string& line : Warning_Lines(Past_Buckling_Sentence(subject, thrust, true)))
      Write_Records(m, channel, {line});
    Write_Records(m, channel, {""});
  }
  Add_Warning(m, kPastBucklingWarning);
}

void Finish_Converged_Case(Model& m, const Case_State& s, std::span<const PY_Criterion_Entry> criteria) {
  const int c = s.c;
  ++m.Num_Converged_Cases;
  Write_Records(m, kMessages, {"", "The convergence criteria have been met for load case " + Format_I0(c)});
  if (c <= kMaxResultCases)
    for (int sec = 1; sec <= kMaxResultSections; ++sec) m.MaxMomentBySection[c][sec] = 0.0;
  // Judged on the system as solved, before anything else reads the nodes.
  const bool past_buckling = Critical_Loads_Passed(m) > 0;
  Record_Case_Past_Buckling(m, c, past_buckling);
  Print_Load_Case_Results(m, c, s.k, true, true);
  if (past_buckling) Past_Buckling_Warning(m, c);
  if (m.b_UseLRFD || !m.b_ComputeTopYvsLength[c]) {
    Write_Plot_Empty_Line11(m, c);
  } else {
    Write_Records(m, kMessages,
                  {"", "Computing top deflection vs. pile embedment length for load case " +
                           Format_I0(c) + "."});
    // The series shortens the pile in the node table. What reads the nodes
    // after the case (the p-y curves printed at the output depths, the
    // analyses that keep the case's node loads) reads the pile the case
    // analysed: its full length, and the section of every node.
    const auto analysed = std::make_unique<NodeData>(static_cast<const NodeData&>(m));
    Compute_Deflection_vs_Length(m, c, criteria);
    Restore_Analysed_Nodes(m, *analysed);
    if (m.i_Error_Code > 0) return;
  }
  Write_Records(m, kMessages, {"", "Completed Analysis for Load Case " + Format_I0(c), ""});
}

// Which runtime error left case c without a solution (0: none), for the
// summary of pile-head responses after the loop.
void Record_Case_Runtime_Error(Model& m, int c, int runtime_error) {
  if (c <= kMaxResultCases) m.i_CaseRuntimeError[c] = runtime_error;
}

// A case that was not run (no runtime error: 0), or that ended without a
// solution through runtime error 9, 10 or 28.
void Finish_Unsolved_Case(Model& m, const Case_State& s, bool analysed, int runtime_error) {
  Record_Case_Runtime_Error(m, s.c, runtime_error);
  Report_Case_Error_End(m);
  m.i_Error_Code = 0;
  Print_Load_Case_Results(m, s.c, s.k, false, analysed);
}

void Report_Case_Not_Run(Model& m, int c) {
  Print_Load_Case_Heading(m, c);
  Write_Records(m, kReport, {"Analysis was not performed.", ""});
}

}  // namespace

void Run_Load_Case_Loop(Model& m) { Run_Load_Case_Loop(m, PY_Criterion_Table()); }

void Run_Load_Case_Loop(Model& m, std::span<const PY_Criterion_Entry> criteria) {
  // The largest deflections are those of this call's cases only (case 1 restarts
  // them only when it converges).
  m.MaxAbsYAtNode.fill(0.0);
  const int cases = std::min(m.Num_Cases_To_Run, kMaxLoadCases);
  for (int c = 1; c <= cases; ++c) {
    // An output that can no longer be written ends the run (runtime error 18)
    // before the next case is computed for nothing.
    if (Output_Write_Failed(m)) return;
    m.i_Current_Load_Case = c;
    Record_Case_Runtime_Error(m, c, 0);
    Record_Case_Past_Buckling(m, c, false);
    Case_State s;
    s.c = c;
    s.record.reserve(160);
    if (!m.b_RunAnalysis[c]) {
      Report_Case_Not_Run(m, c);
      s.k = 0;
      Finish_Unsolved_Case(m, s, false, 0);
      continue;
    }
    if (!Set_Up_Case(m, s, criteria)) return;
    const Case_End end = m.Max_Iterations < 1 ? Case_End::kNoConvergence : Iterate(m, s, criteria);
    switch (end) {
      case Case_End::kRunEnded:
        return;
      case Case_End::kConverged:
        Finish_Converged_Case(m, s, criteria);
        if (m.i_Error_Code > 0) return;
        break;
      case Case_End::kNoConvergence:
        Print_Convergence_Failure(m, c, s.dy_max_min);
        Finish_Unsolved_Case(m, s, true, 10);  // records no error number
        break;
      case Case_End::kFailed:
        Finish_Unsolved_Case(m, s, true, m.i_Error_Code - 200);  // 9 or 28, recorded as 200 + n
        break;
    }
  }
}

}  // namespace tarvo
