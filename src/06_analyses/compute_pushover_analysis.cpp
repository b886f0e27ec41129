/*
 * Pushes the pile head through a series of imposed deflections under one axial thrust, with a
 * pinned head, a fixed head or both in turn, and records the response of each step. Generate_Steps
 * fills the PO_ rows, then each row is solved by Solve_Trial_Pile, judged for buckling, searched
 * for maxima and hinges and written to the plot file. The node arrays hold one solution at a time,
 * so a step's results must be taken before the next trial. A step that does not converge ends the
 * analysis with an error, and the results block is printed only after the last step has converged.
 */
#include "06_analyses/compute_pushover_analysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "06_analyses/print_pushover_results.h"
#include "06_analyses/record_pushover_step_maxima_and_hinges.h"
#include "06_analyses/solve_trial_pile.h"
#include "06_analyses/unsolved_trial_warning.h"
#include "06_analyses/write_pushover_plot_lines.h"
#include "07_solver/count_critical_loads_passed.h"
#include "07_solver/deflection_against_limit.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// Both types impose the deflection as the first load. The second load is always 0 here, which
// means no moment for the pinned head and no slope for the fixed head.
constexpr int kPinnedHead = 4;
constexpr int kFixedHead = 5;
constexpr int kPastBucklingWarning = -417;

// The steps' loading types and imposed deflections; the number of steps.
int Generate_Steps(Model& m, int N) {
  const int fixity = m.i_Pushover_Fixity;
  for (int i = 1; i <= N; ++i) {
    // With both head conditions the first N rows are pinned and the next N fixed, so up to 2N rows
    // are filled.
    if (fixity == i_Pushover_Free_Head || fixity == i_Pushover_Free_And_Fixed) m.PO_LoadType[i] = kPinnedHead;
    else if (fixity == i_Pushover_Fixed_Head) m.PO_LoadType[i] = kFixedHead;
    else m.PO_LoadType[i] = i <= kMaxLoadCases ? m.i_LoadType[i] : 0;  // another code keeps the rows' types
    if (fixity == i_Pushover_Free_And_Fixed) m.PO_LoadType[N + i] = kFixedHead;
  }
  const double ymin = m.Pushover_YMin, ymax = m.Pushover_YMax;
  for (int i = 1; i <= N; ++i) {
    double y = ymin;
    if (m.i_Pushover_Spacing == i_Spacing_Arithmetic) {
      // Step 1 stays at ymin, so a single point never divides by N - 1 = 0. From 0.5 to 2.5 with N
      // = 5 the steps are 0.5, 1.0, 1.5, 2.0 and 2.5.
      if (i > 1) y = ymin + (i - 1) * (ymax - ymin) / (N - 1);
    } else if (m.i_Pushover_Spacing == i_Spacing_Logarithmic) {
      // Skipping step 1 also avoids log10(1) = 0 as the divisor when N = 1. From 0 to 1 with N =
      // 10, step 2 is 0.301, step 5 is 0.699 and step 10 is 1.
      if (i > 1) y = ymin + (ymax - ymin) * std::log10(static_cast<double>(i)) / std::log10(static_cast<double>(N));
    } else {
      y = m.Pushover_YList[i];
    }
    m.PO_HeadDefl[i] = y;
  }
  int steps = N;
  // These are the planned counts, needed for the plot file's count line; the caller clears them
  // afterwards and counts the solved steps instead. An unknown fixity leaves both at 0 though N
  // steps are run.
  m.Num_Pinned_Steps = m.Num_Fixed_Steps = 0;
  switch (fixity) {
    case i_Pushover_Free_Head: m.Num_Pinned_Steps = N; break;
    case i_Pushover_Fixed_Head: m.Num_Fixed_Steps = N; break;
    case i_Pushover_Free_And_Fixed:
      steps = 2 * N;
      m.Num_Pinned_Steps = m.Num_Fixed_Steps = N;
      for (int i = 1; i <= N; ++i) m.PO_HeadDefl[N + i] = m.PO_HeadDefl[i];
      break;
    default: break;
  }
  // The load-case table keeps the steps it has rows for.
  for (int i = 1; i <= std::min(steps, kMaxLoadCases); ++i) {
    // Only a display copy: the trials read the PO_ rows, so steps beyond the table are still
    // solved.
    m.i_LoadType[i] = m.PO_LoadType[i];
    m.Load1[i] = m.PO_HeadDefl[i];
    m.Load2[i] = 0.0;
  }
  return steps;
}

void Report_Not_A_Number(Model& m, int i, int k) {
  Write_Records(m, kReport,
                {"", "", "**** Runtime Error No. 28 ****", "", "An error has occured during pushover analysis.",
                 "Either top deflection or maximum change in deflection is not-a-number ",
                 "after iteration " + Format_I0(k) + " for pushover analysis.", "",
                 "The pushover analysis step is " + Format_I0(i)});
}

void Report_Iterations_Used_Up(Model& m, int k) {
  Write_Records(m, kReport, {"", "", "", "**** Runtime Error No. 248 ****", ""});
  // Below 1000 iterations the user can still raise the limit; from 1000 on, the advice turns to
  // the convergence tolerance.
  if (k < 1000)
    Write_Records(m, kReport,
                  {"The limit on iterations has been reached in computing pile pushover analysis. ",
                   "Please increase the maximum number of iterations to 1000 in the Program Options ",
                   "and Settings and repeat the analysis.", ""});
  else
    Write_Records(m, kReport,
                  {"The limit of 1000 iterations has been reached. Please increase the convergence",
                   "tolerance in the Program Options and Settings and repeat the analysis.", ""});
}

std::string Value_Line(const Model& m, std::string_view label, double x, std::string_view unit) {
  std::string line(label);
  Append_ES(line, x, 12, 4, m.Report.comma);
  line += ' ';
  line += unit;
  return line;
}

// Step i stopped by the deflection limit, on its solution or while iterating:
// more iterations would not help, so the block names the deflections instead.
void Report_Beyond_Deflection_Limit(Model& m, int i, const Trial_Result& r) {
  const bool us = m.IUNITS == i_Units_USCS;
  const std::string_view length = us ? "in" : "m";
  // The node compared with the limit need not be the head, so the block gives both deflections.
  const int n = Node_Against_Limit(m);
  // Node depths are in inches in US units and are shown in feet, so 240 in is written as 20 ft; SI
  // depths stay in metres.
  const double depth = us ? m.XNode[n] / 12.0 : m.XNode[n];
  const std::string step = "pushover step " + Format_I0(i) +
                           (m.PO_LoadType[i] == kFixedHead ? " (fixed head)" : " (pinned head)");
  Write_Records(m, kReport, {"", "", "", "**** Runtime Error No. 248 ****", ""});
  // A converged trial can still fail by lying beyond the limit, and only this flag tells it from
  // one stopped while iterating.
  if (r.converged)
    Write_Records(m, kReport, {"Problem:  The solution of " + step + " is beyond the maximum deflection limit."});
  else
    Write_Records(m, kReport,
                  {"Problem:  The deflections of " + step + " passed the maximum deflection limit",
                   "          in iteration " + Format_I0(r.iterations) + ", before they converged."});
  std::string largest = Value_Line(m, "          The largest deflection along the pile is ", m.YNode[n], length);
  largest += " at a depth of ";
  Append_ES(largest, depth, 12, 4, m.Report.comma);
  largest += ' ';
  largest += us ? "ft" : "m";
  Write_Records(m, kReport,
                {Value_Line(m, "          The pile-head deflection of the step is  ", m.YNode[1], length), largest,
                 Value_Line(m, "          The maximum deflection limit is          ", m.Max_Deflection_Limit, length),
                 "Solution: Please raise MaxDeflectionLimit in the analysis options or lower the pile-head",
                 "          deflections of the pushover analysis, and repeat the analysis.", ""});
}

// A step without a solution ends the pushover before its results block, which
// names the points past a critical load; the points solved before it stay in
// the plot file, so those past one are named here, ahead of the error.
void Name_Points_Past_Buckling_Before(Model& m, int failed_step) {
  std::vector<int> past;
  // The failed step is left out, as its buckling flag is set only after convergence. The flags
  // must have been cleared at the start of the run.
  for (int i = 1; i < failed_step; ++i)
    if (m.b_PO_PastBuckling[i]) past.push_back(i);
  if (past.empty()) return;
  for (const Channel channel : {kReport, kMessages})
    Write_Past_Buckling_Rows_Warning(m, channel, "Pushover point", " of the plot file", past,
                                     m.Pushover_AxialThrust, "");
  Add_Warning(m, kPastBucklingWarning);
}

}  // namespace

void Compute_Pushover_Analysis(Model& m) {
  if (!m.b_ComputePushover || m.i_Error_Code > 0) return;
  // 101 points per head condition is what the step rows hold.
  const int N = std::clamp(m.Num_Pushover_Points, 0, kMaxAnalysisPoints);
  // The imposed deflections live in the step rows: the first N, then a copy.
  Arr1<double, kMaxTrialRows> deflection{};
  const int steps = Generate_Steps(m, N);
  // Copied before the first trial, so a later step's imposed deflection does not depend on what
  // recording a step may write to PO_HeadDefl.
  for (int i = 1; i <= steps; ++i) deflection[i] = m.PO_HeadDefl[i];
  // Must stand between Generate_Steps and the reset below, while the counts still hold the planned
  // steps.
  Write_Pushover_Step_Counts_Plot_Line(m, "16po");
  m.Num_Pinned_Steps = m.Num_Fixed_Steps = 0;
  for (int h = 1; h <= 2; ++h) {
    m.b_PO_FirstHinge[h] = m.b_PO_SecondHinge[h] = false;
    m.PO_HingeZoneNode[h] = 0;
  }

  m.b_PO_PastBuckling.fill(false);
  const Trial_Settings settings = Kept_Load_Trial_Settings(11);

  for (int i = 1; i <= steps; ++i) {
    // The half is the position in the series, not the head condition: a run with a fixed head
    // alone uses half 1 throughout. It selects the hinge state cleared above, so the fixed steps
    // of a double run start without the hinges of the pinned ones.
    const int half = i <= N ? 1 : 2;
    m.PO_HingeLabel[i] = "       ";
    m.PO_HingeCode[i] = 0;
    m.PO_HingeDepth[i] = 0.0;
    Write_Message(m, "Computing pile response for pushover case " + Format_I0(i));
    const Trial_Result r =
        Solve_Trial_Pile(m, m.PO_LoadType[i], deflection[i], 0.0, m.Pushover_AxialThrust, settings);
    if (m.i_Error_Code > 0 || r.outcome != Trial_Outcome::Converged) Name_Points_Past_Buckling_Before(m, i);
    // An error raised inside the trial has set its own code, which is kept and not replaced by 228
    // or 248.
    if (m.i_Error_Code > 0) return;
    if (r.outcome == Trial_Outcome::Not_A_Number) {
      Report_Not_A_Number(m, i, r.iterations);
      m.i_Error_Code = 228;
      return;
    }
    if (r.outcome != Trial_Outcome::Converged) {
      // Both failures end with error 248, but only the iterations limit can be helped by allowing
      // more iterations, so each has its own text.
      if (r.outcome == Trial_Outcome::Failed_Deflection_Limit) Report_Beyond_Deflection_Limit(m, i, r);
      else Report_Iterations_Used_Up(m, r.iterations);
      m.i_Error_Code = 248;
      return;
    }
    // Judged on the system as solved, before anything else reads the nodes.
    m.b_PO_PastBuckling[i] = Critical_Loads_Passed(m) > 0;
    // Counted only after convergence, by the type actually solved; a step of another type adds to
    // neither count.
    if (m.PO_LoadType[i] == kPinnedHead) ++m.Num_Pinned_Steps;
    if (m.PO_LoadType[i] == kFixedHead) ++m.Num_Fixed_Steps;
    // Recording and plotting both use step i's solution, so they have to finish before the next
    // trial replaces it.
    Record_Pushover_Step_Maxima_And_Hinges(m, i, half);
    Write_Pushover_Nodal_Plot_Lines(m, i);
  }
  Print_Pushover_Results(m);
}

}  // namespace tarvo
