#include "06_analyses/compute_deflection_vs_length.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "06_analyses/largest_moment_and_shear.h"
#include "06_analyses/solve_trial_pile.h"
#include "06_analyses/unsolved_trial_warning.h"
#include "06_analyses/write_head_condition_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kMaxTrials = 20;
constexpr int kSeriesCutWarning = -412;
constexpr int kTrialFailedWarning = -414;
constexpr int kTrialUnsolvedWarning = -415;
constexpr int kPastBucklingWarning = -417;
// The lines of a failed trial's error that its warning repeats, at most.
constexpr std::size_t kMaxProblemLines = 6;

// A shorter pile whose trial converged beyond the deflection limit (left out),
// or did not converge or passed the limit while iterating (the series ended).
struct Unsolved_Length {
  double length = 0.0;  // in inches or meters
  Unsolved_Trial unsolved;
  bool ended = false;
};

// Where the series is short of lengths: shorter piles whose trials were not
// solved, and then or instead one whose nodes miss a soil layer or whose trial
// fails with an error (none of them: the series was not cut short).
struct Series_Cut {
  std::array<Unsolved_Length, kMaxTrials> unsolved{};
  int unsolved_count = 0;
  int rows_before_first = 0;  // rows kept before the first unsolved length
  int rows = 0;               // rows kept in all
  int layer = 0;
  int error = 0;           // the failed trial's error number (100 + n input, 200 + n runtime)
  int load_case = 0;
  double length = 0.0;     // the trial length of the layer or error, in inches or meters
  double increment = 0.0;  // its increment length
  int increments = 0;
  // The error's Problem lines as the report and the message file had them.
  std::vector<std::string> report_problem, message_problem;
};

// The Problem paragraph of an error block, each line indented to column 11:
// from the "Problem:" line to an empty line or the Solution; a block without
// one gives its first paragraph after the title.
std::vector<std::string> Problem_Lines(const std::string& block) {
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; (end = block.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(block.substr(from, end - from));
  const auto blank = [](const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; };
  auto first = std::find_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Problem:"); });
  if (first == lines.end()) {
    first = std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("Error No.") != std::string::npos; });
    if (first != lines.end()) first = std::find_if_not(first + 1, lines.end(), blank);
  }
  std::vector<std::string> problem;
  for (auto it = first; it != lines.end() && problem.size() < kMaxProblemLines; ++it) {
    std::string_view text = *it;
    if (it == first && text.starts_with("Problem:")) text.remove_prefix(8);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos || (it != first && text.starts_with("Solution"))) break;
    problem.push_back(std::string(10, ' ') + std::string(text.substr(start)));
  }
  return problem;
}

void Series_Cut_Warning(Model& m, Channel channel, const Series_Cut& cut) {
  const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
  const bool us = m.IUNITS == i_Units_USCS;
  if (cut.unsolved_count > 0) {
    std::vector<Named_Trial> named;
    for (int i = 0; i < cut.unsolved_count; ++i) {
      const Unsolved_Length& u = cut.unsolved[i];
      named.push_back({"Load case " + Format_I0(cut.load_case),
                       "the trial pile length of " + Format_F0(us ? u.length / 12.0 : u.length, 3, comma) +
                           kWarningJoin + (us ? "ft" : "m"),
                       u.unsolved});
    }
    const bool one = cut.unsolved_count == 1;
    std::string ending;
    if (cut.rows == 0 && cut.unsolved[0].unsolved.past_buckling) {
      // The pile's own length is past buckling too.
      ending = one ? "No pile length was solved before it." : "No pile length was solved before the first of them.";
    } else if (cut.rows == cut.rows_before_first) {
      ending = one ? "The results end with the pile length solved before it."
                   : "The results end with the pile length solved before the first of them.";
    } else {
      ending = one ? "It is left out of the results; shorter pile lengths were still analysed."
                   : "They are left out of the results; shorter pile lengths were still analysed.";
      if (cut.unsolved[cut.unsolved_count - 1].ended) ending += " The series ends with the last of them.";
    }
    Write_Records(m, channel, {""});
    for (const std::string& line : Unsolved_Trial_Lines(m, comma, named, ending)) Write_Records(m, channel, {line});
    Write_Records(m, channel, {""});
  }
  const std::string length = Format_F0(us ? cut.length / 12.0 : cut.length, 3, comma) + (us ? " ft" : " m");
  if (cut.error > 0) {
    const bool input = cut.error < 200;
    Write_Records(m, channel,
                  {"", "WARNING:  Load case " + Format_I0(cut.load_case) +
                           " failed at the trial pile length of " + length,
                   "          with " + std::string(input ? "input error " : "runtime error ") +
                       Format_I0(input ? cut.error - 100 : cut.error - 200) + ":"});
    for (const std::string& line : channel == kReport ? cut.report_problem : cut.message_problem)
      Write_Records(m, channel, {line});
    Write_Records(m, channel,
                  {"          No shorter pile length was analysed: the results list the lengths",
                   "          analysed before it.",
                   ""});
    return;
  }
  if (cut.layer == 0) return;
  const std::string increment =
      Format_F0(cut.increment, 3, comma) + " " + Trimmed_Text(m.UnitLabelLength);
  Write_Records(m, channel,
                {"", "WARNING:  Soil layer " + Format_I0(cut.layer) +
                         " holds no nodal point at the trial pile length of " + length + ",",
                 "          where the pile increment length is " + increment + " with " +
                     Format_I0(cut.increments) + " pile increments.",
                 "          No shorter pile length was analysed. Increase the number of pile "
                 "increments",
                 "          to extend the pile-head deflection vs. pile length results.",
                 ""});
}

bool Series_Cut_Short(const Series_Cut& cut) {
  return cut.layer > 0 || cut.error > 0 || cut.unsolved_count > 0;
}

// Solves trial t of the series. A shorter pile that fails is a finding of the
// series, not the end of the run: its lines are held back and dropped with the
// warnings it counted, and the error is kept in `cut` (with the error number
// cleared) for the series' warning.
Trial_Result Solve_Series_Trial(Model& m, int k, int t, const Trial_Settings& settings,
                                std::span<const PY_Criterion_Entry> criteria, Series_Cut& cut) {
  if (t == 1)
    return Solve_Trial_Pile(m, m.i_LoadType[k], m.Load1[k], m.Load2[k], m.AxialThrust[k], settings, criteria);
  // A failed trial's lines are dropped, and so are the warnings they told.
  const auto warning_count = m.Warning_Count;
  const int warning_total = m.Warning_Total;
  std::string report, messages;
  m.Report.held = &report;
  m.Messages.held = &messages;
  const Trial_Result r =
      Solve_Trial_Pile(m, m.i_LoadType[k], m.Load1[k], m.Load2[k], m.AxialThrust[k], settings, criteria);
  m.Report.held = nullptr;
  m.Messages.held = nullptr;
  if (m.i_Error_Code > 0) {
    cut.error = m.i_Error_Code;
    cut.report_problem = Problem_Lines(report);
    cut.message_problem = Problem_Lines(messages);
    m.i_Error_Code = 0;
    m.Warning_Count = warning_count;
    m.Warning_Total = warning_total;
    return r;
  }
  // What a trial that stands writes belongs where it would have gone.
  for (auto [sink, text] : {std::pair{&m.Report, &report}, std::pair{&m.Messages, &messages}}) {
    std::size_t from = 0;
    for (std::size_t end; (end = text->find('\n', from)) != std::string::npos; from = end + 1)
      Sink_Write_Line(*sink, std::string_view(*text).substr(from, end - from));
  }
  return r;
}

// The width of a row's length in the table.
constexpr int kLengthWidth = 11;

// The largest relative difference between the product fraction x L0 and the
// length its row prints that is only the product's rounding (a few units in
// the last place of a double).
constexpr double kProductRoundOff = 1e-12;

// The pile of trial fraction `fraction` of the length L0 (inches or meters).
// Where the product differs from the length its row prints only by its
// rounding (0.4 x 240 in is 95.99999999999997 in, printed 8.00000 ft), the
// trial is the printed length read back as the input reads a length (feet to
// inches by 12): otherwise a node meant for a layer top lands a hair above it,
// without soil. A length whose decimals run past the print (30 % of 20 m in
// feet, 19.685039... ft, a layer boundary) stays the product.
double Trial_Length(const Model& m, double L0, double fraction) {
  const bool us = m.IUNITS == i_Units_USCS;
  const double length = fraction * L0;
  std::string text;
  Append_Real_In_Width(text, us ? length / 12.0 : length, kLengthWidth, false);
  text = Unpadded(text);
  double printed = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), printed);
  if (error != std::errc() || !(printed > 0.0)) return length;
  if (us) printed *= 12.0;
  return std::fabs(printed - length) <= kProductRoundOff * length ? printed : length;
}

// Records trial j's largest moment and shear (sign kept) over the nodes.
void Record_Trial(Model& m, int j) {
  const Largest_Actions largest = Largest_Moment_And_Shear(m);
  m.DL_MaxMoment[j] = largest.moment;
  m.DL_MaxShear[j] = largest.shear;
  m.DL_Length[j] = m.XNode[m.NumNodes];
  m.DL_HeadDefl[j] = m.YNode[1];
}

void Loading_Block(Model& m, int k) {
  Head_Condition condition;
  if (!Head_Condition_Of_Type(m, m.i_LoadType[k], m.Load1[k], m.Load2[k], condition)) return;
  Write_Head_Condition_Lines(m, condition.title, condition.first, condition.second);
  Write_String(m, Head_Value_Line({"Axial Load = ", Format_F_Or_Real_In_Width(m.AxialThrust[k], 15, 0, m.Report.comma),
                                   Trimmed_Text(m.UnitLabelForce)}));
}

void Report(Model& m, int k, int points, const Series_Cut& cut) {
  const bool us = m.IUNITS == i_Units_USCS;
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, std::string(80, '-'));
  Write_String(m, std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + Format_I0(k));
  Write_String(m, std::string(80, '-'));
  Write_String(m, "");
  Loading_Block(m, k);
  if (points == 0) {
    Write_Records(m, kReport,
                  {"", "", "No computations for top deflection vs. pile length were successful for this load case.",
                   "", "Results of last two iterations:", ""});
    if (Series_Cut_Short(cut)) Series_Cut_Warning(m, kReport, cut);
    Write_Plot_Record(m, "    0",
                      "Line 11b: Num. points on Ytop vs. pile length curve for load case " + Format_I0(k));
    return;
  }
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, "    Pile       Pile Head       Maximum       Maximum");
  Write_String(m, "   Length      Deflection      Moment         Shear ");
  Write_String(m, us ? "    feet         inches        in-lbs          lbs "
                     : "   meters        meters         kN-m           kN  ");
  Write_String(m, "------------  ------------  ------------  ------------");
  for (int j = 1; j <= points; ++j) {
    Write_Real_In_Width(m, us ? m.DL_Length[j] / 12.0 : m.DL_Length[j], kLengthWidth);
    Write_Real_In_Width(m, m.DL_HeadDefl[j], 14);
    Write_Real_In_Width(m, m.DL_MaxMoment[j], 14);
    Write_Real_In_Width(m, m.DL_MaxShear[j], 14);
    Write_Line_End(m);
  }
  if (Series_Cut_Short(cut)) Series_Cut_Warning(m, kReport, cut);
  std::string count;
  Append_Plot_I5(count, points);
  Write_Plot_Record(m, count, "Line 11a: Num. points on Ytop vs. pile length curve for load case " + Format_I0(k));
  const std::string_view label = us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                    : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)";
  for (int j = 1; j <= points; ++j) {
    std::string values;
    Append_Plot_ES(values, m.DL_Length[j]);
    Append_Plot_ES(values, m.DL_HeadDefl[j]);
    Append_Plot_ES(values, m.DL_MaxMoment[j]);
    Append_Plot_ES(values, m.DL_MaxShear[j]);
    Write_Plot_Record(m, values, label);
  }
}

}  // namespace

void Compute_Deflection_vs_Length(Model& m, int k) {
  Compute_Deflection_vs_Length(m, k, PY_Criterion_Table());
}

void Compute_Deflection_vs_Length(Model& m, int k, std::span<const PY_Criterion_Entry> criteria) {
  if (m.i_Error_Code > 0 || k < 1 || k > kMaxLoadCases) return;
  const double L0 = m.PileLength;
  const double input_length = m.PileLengthInput;
  m.Num_DL_Points[k] = 0;

  Trial_Settings settings = Profile_Load_Trial_Settings(k, k);
  Series_Cut cut;
  cut.load_case = k;

  for (int t = 1; t <= kMaxTrials; ++t) {
    const double fraction = 1.0 - (t - 1) * 0.05;
    if (m.HeadAboveGround + 0.05 * L0 > fraction * L0) break;
    const double length = t == 1 ? L0 : Trial_Length(m, L0, fraction);
    // The node build takes the pile length from the input's; the trial's stands in for it.
    m.PileLengthInput = length;
    m.PileLength = length;
    m.HInc = length / m.Num_Pile_Increments;
    Write_Message(m, "Computing lateral response of pile for load case number " + Format_I0(k) +
                         ", trial length " + Format_I0(t));
    // A layer missed at the pile's own length is the load case's runtime error
    // 29, and an error there is the load case's too; at a shorter length either
    // would stop the whole run for a pile that was never asked for, so it ends
    // the series instead.
    settings.missed_layer_ends_trial = t > 1;
    const Trial_Result r = Solve_Series_Trial(m, k, t, settings, criteria, cut);
    if (m.i_Error_Code > 0) {
      m.PileLengthInput = input_length;
      return;
    }
    if (cut.error > 0) {
      cut.length = length;
      break;
    }
    if (r.layer_without_node > 0) {
      cut.layer = r.layer_without_node;
      cut.length = length;
      cut.increment = m.HInc;
      cut.increments = m.Num_Pile_Increments;
      break;
    }
    const Unsolved_Trial unsolved = Unsolved_Trial_Of(m, r);
    if (r.outcome == Trial_Outcome::Converged && std::fabs(m.YNode[1]) <= m.Max_Deflection_Limit &&
        std::fabs(m.DYMax) < m.Convergence_Tolerance && !unsolved.past_buckling) {
      const int j = ++m.Num_DL_Points[k];
      Record_Trial(m, j);
      cut.rows = j;
      continue;
    }
    // Every shorter pile not solved is named, also where rows follow it. One
    // that converged beyond the deflection limit is left out and shorter ones
    // are still tried; one that did not converge or passed the limit while
    // iterating ends the series. The pile's own length is the load case's,
    // which has told its own outcome; a length past a buckling load of the
    // pile is named and left out wherever it falls, the pile's own included.
    const bool ended = r.outcome != Trial_Outcome::Converged;
    if ((t > 1 && Left_Out(unsolved)) || unsolved.past_buckling) {
      if (cut.unsolved_count == 0) cut.rows_before_first = m.Num_DL_Points[k];
      cut.unsolved[cut.unsolved_count++] = {length, unsolved, ended};
    }
    if (ended) break;
  }
  // The warnings that end the series where it did, also where every length was
  // tried and the last ones converged beyond the limit.
  if (Series_Cut_Short(cut)) {
    Series_Cut_Warning(m, kMessages, cut);
    // The lengths named are counted by what kept them out.
    bool unsolved = false, past_buckling = false;
    for (int i = 0; i < cut.unsolved_count; ++i) (cut.unsolved[i].unsolved.past_buckling ? past_buckling : unsolved) = true;
    if (unsolved) Add_Warning(m, kTrialUnsolvedWarning);
    if (past_buckling) Add_Warning(m, kPastBucklingWarning);
    if (cut.error > 0) Add_Warning(m, kTrialFailedWarning);
    if (cut.layer > 0) Add_Warning(m, kSeriesCutWarning);
  }
  m.PileLengthInput = input_length;
  Report(m, k, m.Num_DL_Points[k], cut);
  m.PileLength = L0;
  m.HInc = m.Num_Pile_Increments > 0 ? L0 / m.Num_Pile_Increments : 0.0;
}

}  // namespace tarvo
