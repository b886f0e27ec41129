#pragma once
// The warning that ends a series of trials (deflection against pile length,
// pile buckling) at a trial that was not solved, instead of leaving its table
// short without a word.
#include <span>
#include <string>
#include <vector>

#include "06_analyses/solve_trial_pile.h"
#include "06_analyses/warning_lines.h"
#include "11_services/errors.h"
#include "12_model/model.h"

namespace tarvo {

// Why a trial just solved stands outside its series' results.
struct Unsolved_Trial {
  // Failed_Iterations: not converged within the iterations limit;
  // Failed_Deflection_Limit: beyond the maximum deflection limit, converged or
  // not; Converged: the trial stands.
  Trial_Outcome cause = Trial_Outcome::Converged;
  int iterations_limit = 0;
  double deflection = 0.0;  // the deflection held against the limit, sign kept
  double depth = 0.0;       // of its node below the pile head (0: the head)
  bool at_head = true;
  double limit = 0.0;
  // Converged past a critical load of the pile's own system: a solution of the
  // equations, but no state the pile can stand in. Outweighs the limit.
  bool past_buckling = false;
};

// Whether the trial stands outside its series' results.
inline bool Left_Out(const Unsolved_Trial& u) { return u.past_buckling || u.cause != Trial_Outcome::Converged; }

// The cause for trial result `r`, read from the solved pile in the node arrays:
// a converged trial whose head deflection is beyond the limit passed it too, and
// one past a critical load of the pile is past buckling, within the limit or not.
Unsolved_Trial Unsolved_Trial_Of(const Model& m, const Trial_Result& r);

// One trial named by such a warning: `subject` (e.g. "Load case 2"), `where`
// (e.g. "the trial pile length of 16.500 ft") and the cause.
struct Named_Trial {
  std::string subject, where;
  Unsolved_Trial unsolved;
};

// "`subject` is past a buckling load of the pile at `where`: ..." for a solved
// pile whose axial thrust passed a critical load of its system; `plural` where
// the subject names several solutions.
std::string Past_Buckling_Sentence(const std::string& subject, const std::string& where, bool results,
                                   bool plural = false);

// "an axial thrust of " `thrust` and the force unit, for such a sentence.
std::string Axial_Thrust_Words(const Model& m, double thrust, bool comma);

// "3", "3 and 4", "3 to 6" or "1, 3 and 5": the numbers, in the order given.
std::string Numbers_Text(std::span<const int> numbers);

// The paragraph of warning -417 on `channel` for the solutions `rows` of an
// analysis (named as the channel knows them: `noun`, its plural with an "s",
// the numbers, then `of_table`) that were solved past a buckling load of the
// pile under the axial thrust `thrust`; `after` closes it. Writes nothing for
// no rows; the caller counts the warning.
void Write_Past_Buckling_Rows_Warning(Model& m, Channel channel, const std::string& noun,
                                      const std::string& of_table, std::span<const int> rows, double thrust,
                                      const std::string& after);

// "WARNING:  " and the cause of the first trial, then the cause of each further
// trial as a paragraph of its own, then `ending`; lines of at most 80 columns,
// continued from column 11. A value and its unit joined by kWarningJoin stay
// on one line.
std::vector<std::string> Unsolved_Trial_Lines(const Model& m, bool comma, std::span<const Named_Trial> trials,
                                              const std::string& ending);

}  // namespace tarvo
