/*
 * Turns the pile left by a trial into a cause, and causes into warning text. Unsolved_Trial_Of
 * reads the node arrays, so it has to run before another trial overwrites them; the sentences are
 * later built from the values it saved. Text is composed with kWarningJoin between value and unit,
 * which the line breaker turns into a blank.
 */
#include "06_analyses/unsolved_trial_warning.h"

#include <cmath>

#include "06_analyses/warning_lines.h"
#include "07_solver/count_critical_loads_passed.h"
#include "07_solver/deflection_against_limit.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

Unsolved_Trial Unsolved_Trial_Of(const Model& m, const Trial_Result& r) {
  Unsolved_Trial u;
  u.iterations_limit = m.Max_Iterations;
  u.limit = m.Max_Deflection_Limit;
  const int n = Node_Against_Limit(m);
  u.deflection = Deflection_Against_Limit(m);
  u.at_head = n == 1;
  // The index check keeps XNode from being read outside its nodes; the depth is then 0.
  u.depth = n >= 1 && n <= kMaxNodeArray ? m.XNode[n] : 0.0;
  // Solve_Trial_Pile applies the limit to a converged solution only where the head deflection is
  // given, so a converged trial of another loading type can still exceed it and is caught here. A
  // Not_A_Number outcome falls to the last branch and is reported as not converged.
  if (r.outcome == Trial_Outcome::Converged)
    u.cause = std::fabs(m.YNode[1]) > m.Max_Deflection_Limit ? Trial_Outcome::Failed_Deflection_Limit
                                                              : Trial_Outcome::Converged;
  else if (r.outcome == Trial_Outcome::Failed_Deflection_Limit)
    u.cause = Trial_Outcome::Failed_Deflection_Limit;
  else
    u.cause = Trial_Outcome::Failed_Iterations;
  // Runs last so that it replaces a limit failure. It asks for r.converged, not the outcome,
  // because a trial that failed the limit may have converged. The cause goes back to Converged,
  // which is why Left_Out tests past_buckling as well.
  if (r.converged && Critical_Loads_Passed(m) > 0) {
    u.past_buckling = true;
    u.cause = Trial_Outcome::Converged;
  }
  return u;
}

namespace {

// Expects a trial for which Left_Out holds: past_buckling must be tested first, since its cause
// reads Converged and would otherwise end in the sentence about iterations.
std::string Cause(const Model& m, bool comma, const Named_Trial& t) {
  const Unsolved_Trial& u = t.unsolved;
  if (u.past_buckling) return Past_Buckling_Sentence(t.subject, t.where, false);
  const bool us = m.IUNITS == i_Units_USCS;
  const std::string unit = std::string(1, kWarningJoin) + Trimmed_Text(m.UnitLabelLength);
  const auto value = [&](double x) { return Unpadded(Format_ES(x, 12, 4, comma)) + unit; };
  if (u.cause == Trial_Outcome::Failed_Deflection_Limit) {
    // In US units the node depth is divided by 12 to give feet, so 198 is written as 16.5 ft; in
    // SI it is written unchanged in metres.
    const std::string at = u.at_head ? "the pile-head deflection"
                                     : "the deflection at a depth of " +
                                           Format_F0(us ? u.depth / 12.0 : u.depth, 3, comma) + kWarningJoin +
                                           (us ? "ft" : "m");
    return t.subject + " passed the maximum deflection limit of " + value(u.limit) + " at " + t.where + ": " +
           at + " reached " + value(u.deflection) + ".";
  }
  return t.subject + " did not converge at " + t.where + " within the limit of " + Format_I0(u.iterations_limit) +
         " iterations.";
}

}  // namespace

// `results` picks the wording for solutions whose results are shown in a table; Cause passes false
// for a trial that is left out.
std::string Past_Buckling_Sentence(const std::string& subject, const std::string& where, bool results,
                                   bool plural) {
  const std::string verb = plural ? " are" : " is";
  const std::string solved = plural ? (results ? "their results solve the equations of the pile but are"
                                               : "their solutions are")
                                    : (results ? "its results solve the equations of the pile but are"
                                               : "its solution is");
  return subject + verb + " past a buckling load of the pile at " + where + ": " + solved +
         " no state the pile can stand in.";
}

std::string Axial_Thrust_Words(const Model& m, double thrust, bool comma) {
  return "an axial thrust of " + Unpadded(Format_ES(thrust, 12, 4, comma)) + kWarningJoin +
         Trimmed_Text(m.UnitLabelForce);
}

// A range needs at least three numbers, each one above the last: 5, 4, 3 gives "5, 4 and 3", not a
// range.
std::string Numbers_Text(std::span<const int> numbers) {
  const std::size_t n = numbers.size();
  if (n == 0) return "";
  bool run = n >= 3;
  for (std::size_t i = 1; i < n && run; ++i) run = numbers[i] == numbers[i - 1] + 1;
  if (run) return Format_I0(numbers.front()) + " to " + Format_I0(numbers.back());
  std::string text = Format_I0(numbers[0]);
  for (std::size_t i = 1; i < n; ++i) text += (i + 1 == n ? " and " : ", ") + Format_I0(numbers[i]);
  return text;
}

// Numbers follow the decimal setting of the channel written to, the report's or the messages', so
// a warning sent to both needs one call for each.
void Write_Past_Buckling_Rows_Warning(Model& m, Channel channel, const std::string& noun,
                                      const std::string& of_table, std::span<const int> rows, double thrust,
                                      const std::string& after) {
  if (rows.empty()) return;
  const bool plural = rows.size() > 1;
  const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
  const std::string subject = noun + (plural ? "s " : " ") + Numbers_Text(rows) + of_table;
  const std::string text = Past_Buckling_Sentence(subject, Axial_Thrust_Words(m, thrust, comma), true, plural) + after;
  Write_Records(m, channel, {""});
  for (const std::string& line : Warning_Lines(text)) Write_Records(m, channel, {line});
  Write_Records(m, channel, {""});
}

// `ending` is added even when there are no trials, and then no line carries the "WARNING:  " lead.
std::vector<std::string> Unsolved_Trial_Lines(const Model& m, bool comma, std::span<const Named_Trial> trials,
                                              const std::string& ending) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < trials.size(); ++i)
    Append_Warning_Paragraph(lines, i == 0 ? "WARNING:  " : std::string(10, ' '), Cause(m, comma, trials[i]));
  Append_Warning_Paragraph(lines, std::string(10, ' '), ending);
  return lines;
}

}  // namespace tarvo
