#include "06_analyses/print_lrfd_results_by_load_combination.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "06_analyses/unsolved_trial_warning.h"
#include "06_analyses/warning_lines.h"
#include "06_analyses/write_column_line.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kFailureWarning = -400;

struct Column_Text {
  int width;
  std::string_view row[4];
  std::string_view units_us, units_si;
};

// LRFD_Table_Column_Codes 1..15; an empty text is a blank cell of the column's width.
const Column_Text kColumns[16] = {
    {0, {"", "", "", ""}, "", ""},
    {4, {"", "Load", "Case", " No."}, "", ""},
    {7, {"", "", "Section", "  No.  "}, "", ""},
    {12, {"", "Resistance", "  Factor  ", "for Moment"}, "", ""},
    {12, {" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {12, {"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {12, {"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "", ""},
    {12, {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "", ""},
    {12, {"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {12, {"", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {12, {"", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {45, {"", "", "", "        Name of Load Case Combination        "}, "", ""},
    {12, {"", "Resistance", "  Factor  ", " for Shear"}, "", ""},
    {12, {" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {12, {"Fac. Shear", " Fraction ", " Developed", "in Section"}, "", ""},
    {12, {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "", ""},
};

bool Printed_Column(int code) { return code >= 1 && code <= 15; }

bool Elastic(const Model& m, int s) { return m.Pile_Sections[s].Section_Type_Code == kSectionElastic; }
bool Elastic_Plastic(const Model& m, int s) {
  return m.Pile_Sections[s].Section_Type_Code == kSectionElasticPlastic;
}

// A section whose shear capacity was not given has no shear check: its shear
// cells read "N/A" as an elastic section's do, rather than failing against 0.
bool Shear_Checked(const Model& m, int s) {
  return !Elastic(m, s) && m.Pile_Sections[s].b_ShearCapacityGiven;
}

int Section_Count(const Model& m) { return std::clamp(m.Num_Pile_Sections, 0, kMaxResultSections); }
int Case_Count(const Model& m) { return std::clamp(m.NumLoadCases, 0, kMaxResultCases); }

// A combination whose load case found no solution (runtime error 9, 10 or 28)
// has no developed actions: whatever its result cells hold is not from it.
bool Solved(const Model& m, int j) { return m.b_CaseConverged[j]; }

// A combination solved past a buckling load of the pile (warning -417): its
// moments and shears solve the equations, but the pile cannot stand in that
// state, and at its buckling load no moment capacity bounds the moment. It
// passes no check, and its ratios never govern.
bool Past_Buckling(const Model& m, int j) { return Solved(m, j) && m.b_CasePastBuckling[j]; }

// The combinations whose checks are judged on their ratios.
bool Below_Buckling(const Model& m, int j) { return Solved(m, j) && !m.b_CasePastBuckling[j]; }

void Clear_Checks(Model& m, int j, int s) {
  m.DevelopedMoment[j][s] = m.FactoredMomentCapacity[j][s] = m.MomentFraction[j][s] = 0.0;
  m.DevelopedShear[j][s] = m.FactoredShearCapacity[j][s] = m.ShearFraction[j][s] = 0.0;
  m.i_MomentCheckNode[j][s] = m.i_ShearCheckNode[j][s] = 0;
}

// Nominal moment at the axial load P / phi, interpolated in the thrust list of
// the section's curves: its own where it has one (an input M-EI section keeps
// its input thrusts), else the LRFD thrust list.
double Interpolated_Capacity(const Model& m, int j, int s) {
  const bool own_list = s <= kStoreSections && m.StoreThrustList[s].Num >= 1;
  const int n = std::min(own_list ? m.StoreThrustList[s].Num : m.NumLRFDThrusts, kStoreThrusts);
  if (n < 1) return 0.0;
  const double P = m.FactoredAxial[j];
  const double phi = m.LRFD_MomentResistanceFactor[j];
  const double scale = m.IUNITS == i_Units_USCS ? 1000.0 : 1.0;
  auto T = [&](int k) { return (own_list ? m.StoreThrustList[s].Thrust[k] : m.LRFDThrust[k]) * scale; };
  auto Mn = [&](int k) { return m.StoreNominalMoment[s][k]; };
  if (phi * T(1) >= P) return phi * Mn(1);
  if (P >= phi * T(n)) return phi * Mn(n);
  int k = 1;
  while (k < n - 1 && !(phi * T(k + 1) >= P)) ++k;
  return phi * Mn(k) + (P - phi * T(k)) * (Mn(k + 1) - Mn(k)) / (T(k + 1) - T(k));
}

// The node of a tapered section with the greatest |action / (phi cap)|; the first on a tie.
int Governing_Node(const Model& m, int j, int s, bool moment, double phi) {
  const int first = m.i_FirstNodeInSection[s], last = m.i_LastNodeInSection[s];
  int best = first;
  double best_ratio = -1.0;
  for (int n = first; n <= last && n >= 1 && n <= kMaxResultNodes; ++n) {
    const double action = moment ? m.MByCase[j][n] : m.VByCase[j][n];
    const double cap = moment ? m.McapNode[n] : m.VcapNode[n];
    const double ratio = std::fabs(action / (phi * cap));
    if (ratio > best_ratio) {
      best_ratio = ratio;
      best = n;
    }
  }
  return best;
}

void Compute_Moment_Check(Model& m, int j, int s) {
  const double phi = m.LRFD_MomentResistanceFactor[j];
  const Section_Record& r = m.Pile_Sections[s];
  m.DevelopedMoment[j][s] = m.MaxMomentBySection[j][s];
  m.i_MomentCheckNode[j][s] = 0;
  m.FactoredMomentCapacity[j][s] = 0.0;
  m.MomentFraction[j][s] = 0.0;
  if (Elastic(m, s)) return;
  if (Elastic_Plastic(m, s) && r.b_Tapered) {
    const int n = Governing_Node(m, j, s, true, phi);
    m.FactoredMomentCapacity[j][s] = phi * m.McapNode[n];
    m.DevelopedMoment[j][s] = m.MByCase[j][n];
    m.i_MomentCheckNode[j][s] = n;
  } else if (Elastic_Plastic(m, s)) {
    const int shape = r.Elastic_Shape_Code;
    if (shape == 4 || shape == 5) {
      const int k = std::clamp(m.i_CombinationThrust[j], 1, kStoreThrusts);
      m.FactoredMomentCapacity[j][s] = phi * m.StoreNominalMoment[s][k];
    } else {
      // Every other shape takes the capacity of the node of the largest moment.
      const int n = std::clamp(m.NodeOfMaxMomentBySection[j][s], 1, kMaxNodeArray);
      m.FactoredMomentCapacity[j][s] = phi * m.McapNode[n];
    }
  } else {
    m.FactoredMomentCapacity[j][s] = Interpolated_Capacity(m, j, s);
  }
  m.MomentFraction[j][s] = std::fabs(m.DevelopedMoment[j][s] / m.FactoredMomentCapacity[j][s]);
}

void Compute_Shear_Check(Model& m, int j, int s) {
  const double phi = m.LRFD_ShearResistanceFactor[j];
  const Section_Record& r = m.Pile_Sections[s];
  m.DevelopedShear[j][s] = m.MaxShearBySection[j][s];
  // The section's own node of largest shear (its first node when no shear was found).
  int node = m.NodeOfMaxShearBySection[j][s];
  if (node < 1) node = std::max(m.i_FirstNodeInSection[s], 1);
  m.i_ShearCheckNode[j][s] = node;
  m.FactoredShearCapacity[j][s] = 0.0;
  m.ShearFraction[j][s] = 0.0;
  if (!Shear_Checked(m, s)) return;
  if (Elastic_Plastic(m, s) && r.b_Tapered) {
    const int n = Governing_Node(m, j, s, false, phi);
    m.FactoredShearCapacity[j][s] = phi * m.VcapNode[n];
    m.DevelopedShear[j][s] = m.VByCase[j][n];
    m.i_ShearCheckNode[j][s] = n;
  } else {
    m.FactoredShearCapacity[j][s] = phi * r.ShearCapacity;
  }
  m.ShearFraction[j][s] = std::fabs(m.DevelopedShear[j][s] / m.FactoredShearCapacity[j][s]);
}

// The greatest ratios are sought over the combinations solved below every
// buckling load only, from the first of them; with none such the worst
// combinations are 0.
void Compute_Checks(Model& m) {
  const int cases = Case_Count(m), sections = Section_Count(m);
  double worst_moment = -1.0, worst_shear = -1.0;
  int first_solved = 1;
  while (first_solved <= cases && !Below_Buckling(m, first_solved)) ++first_solved;
  if (first_solved > cases) first_solved = 0;
  m.i_WorstMomentCombination = m.i_WorstShearCombination = first_solved;
  m.i_WorstMomentSection = m.i_WorstShearSection = 1;
  for (int j = 1; j <= cases; ++j) {
    for (int s = 1; s <= sections; ++s) {
      if (!Solved(m, j)) {
        Clear_Checks(m, j, s);
        continue;
      }
      Compute_Moment_Check(m, j, s);
      Compute_Shear_Check(m, j, s);
      if (Past_Buckling(m, j)) continue;
      // Strictly greater: the first cell of a tie governs (the first solved
      // combination's section 1 when all are 0).
      if (std::fabs(m.MomentFraction[j][s]) > worst_moment) {
        worst_moment = std::fabs(m.MomentFraction[j][s]);
        m.i_WorstMomentCombination = j;
        m.i_WorstMomentSection = s;
      }
      if (std::fabs(m.ShearFraction[j][s]) > worst_shear) {
        worst_shear = std::fabs(m.ShearFraction[j][s]);
        m.i_WorstShearCombination = j;
        m.i_WorstShearSection = s;
      }
    }
  }
}

void Centered(Model& m, std::string_view text) { Write_Centered_Cell10(m, text, 12); }

template <class Cell>
void Table_Row(Model& m, Cell&& cell) {
  const auto entries = std::span<const int>(m.LRFD_Column_List).subspan(1, kNumLRFDColumns);
  Write_Column_Line(m, entries, m.LRFDColumnGap, Printed_Column, cell);
}

void Write_Text_Cell(Model& m, int code, std::string_view text) {
  const int width = kColumns[code].width;
  if (text.empty()) {
    Write_Blanks(m, width);
  } else if (width == 12) {
    Centered(m, text);
  } else {
    std::string cell(text);
    cell.resize(static_cast<std::size_t>(width), ' ');
    Sink_Put(m.Report, cell);
  }
}

void Write_Header(Model& m) {
  for (int r = 0; r < 4; ++r) Table_Row(m, [&](int code) { Write_Text_Cell(m, code, kColumns[code].row[r]); });
  const bool us = m.IUNITS == i_Units_USCS;
  Table_Row(m, [&](int code) {
    Write_Text_Cell(m, code, us ? kColumns[code].units_us : kColumns[code].units_si);
  });
  Table_Row(m, [&](int code) {
    Sink_Put(m.Report, std::string(static_cast<std::size_t>(kColumns[code].width), '-'));
  });
}

std::string Factor_Text(double phi, bool comma) {
  std::string text = Format_F(phi, 7, 2, comma);
  text += "   ";
  return text;
}

// The cells of a row that hold the combination's own data, solved or not: its
// number (on the first section's row only), the section number, the resistance
// factors and the name. False for every other column.
bool Write_Combination_Cell(Model& m, int code, int j, int s) {
  const bool comma = m.Report.comma;
  switch (code) {
    case 1: Sink_Put(m.Report, s == 1 ? Format_I(j, 3) + " " : std::string(4, ' ')); return true;
    case 2: Sink_Put(m.Report, Format_I(s, 4) + "   "); return true;
    case 3: Centered(m, Factor_Text(m.LRFD_MomentResistanceFactor[j], comma)); return true;
    case 11: {
      std::string name = m.LRFD_CombinationName[j].substr(0, 45);
      name.resize(45, ' ');
      Sink_Put(m.Report, name);
      return true;
    }
    case 12: Centered(m, Factor_Text(m.LRFD_ShearResistanceFactor[j], comma)); return true;
    default: return false;
  }
}

// The pass/fail cell of a combination without a solution, centred in its 12
// columns as the 10-character cells are (the odd blank goes first).
constexpr std::string_view kNoSolutionCell = " No solution";

// The pass/fail cell of a combination past a buckling load, in capitals as a
// failure is (the odd blank goes first).
constexpr std::string_view kBuckledCell = "  BUCKLED ";

// The row of section s in combination j without a solution: the combination's
// own data (numbers, factors, name) as in a solved row, "No solution" in the
// pass/fail cells and nothing in the cells of developed or computed values.
void Unsolved_Row(Model& m, int j, int s) {
  Table_Row(m, [&](int code) {
    if (Write_Combination_Cell(m, code, j, s)) return;
    if (code == 7 || code == 15) Sink_Put(m.Report, kNoSolutionCell);
    else Write_Blanks(m, kColumns[code].width);
  });
}

bool Moment_Checked(const Model& m, int s) { return !Elastic(m, s); }

// The failures of one check (moment or shear) in the printed table, and which
// sections it checks at all.
struct Check_Outcome {
  std::string_view name;
  bool printed = false;
  bool (*checked)(const Model&, int) = nullptr;
  int failed_combinations = 0;  // those past a buckling load included
  int buckled_combinations = 0;
};

// "1", "1 and 3", "1, 3 and 4".
std::string Number_List(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += Format_I0(numbers[i]);
  }
  return text;
}

bool Column_Printed(const Model& m, int code) {
  const auto entries = std::span<const int>(m.LRFD_Column_List).subspan(1, kNumLRFDColumns);
  return std::find(entries.begin(), entries.end(), code) != entries.end();
}

// "an axial thrust of 4.0000E+04 lbs" on one line of the report.
std::string Thrust_Words(const Model& m, double thrust) {
  std::string words = Axial_Thrust_Words(m, thrust, m.Report.comma);
  std::replace(words.begin(), words.end(), kWarningJoin, ' ');
  return words;
}

// The closing lines of the table: one per combination without a solution or
// past a buckling load (in their order), then one per check the table prints,
// naming it, so that no line calls a check passed that failed in another. A
// combination past a buckling load counts among the failures of every check,
// and the count says how many of them are such. "All ... have passed" is kept
// for a table in which every combination was solved and passed that check. A check passes only
// the sections it checked: where some section has no capacity for it (an
// elastic section, or one without a shear capacity), the line names the
// sections checked and the next line those not checked; where no section has
// one, the line says the check was not made.
void Closing_Lines(Model& m, std::span<const Check_Outcome> checks, int checked_combinations) {
  const int cases = Case_Count(m);
  Write_String(m, "");
  for (int j = 1; j <= cases; ++j) {
    if (Past_Buckling(m, j))
      Write_String(m, "LRFD Load Case No. " + Format_I0(j) + " is past a buckling load of the pile at " +
                          Thrust_Words(m, m.FactoredAxial[j]) + ": it fails every check.");
    if (Solved(m, j)) continue;
    const int runtime_error = m.i_CaseRuntimeError[j];
    Write_String(m, "LRFD Load Case No. " + Format_I0(j) + " has no solution" +
                        (runtime_error > 0 ? " due to runtime error No. " + Format_I0(runtime_error) : std::string()) +
                        " and was not checked.");
  }
  for (const Check_Outcome& check : checks) {
    if (!check.printed) continue;
    const std::string name(check.name);
    std::vector<int> checked, unchecked;
    for (int s = 1; s <= Section_Count(m); ++s) (check.checked(m, s) ? checked : unchecked).push_back(s);
    if (checked_combinations > 0 && checked.empty() && !unchecked.empty()) {
      Write_String(m, "No pile section was checked for " + name + " capacity: no section has a " + name +
                          " capacity to check.");
      continue;
    }
    const std::string sections = unchecked.empty() ? "all pile sections"
                                 : checked.size() == 1 ? "pile section " + Number_List(checked)
                                                       : "pile sections " + Number_List(checked);
    if (check.failed_combinations > 0)
      Write_String(m, Format_I0(check.failed_combinations) + " LRFD load combinations have failed the " + name +
                          " capacity check" +
                          (check.buckled_combinations > 0
                               ? ", " + Format_I0(check.buckled_combinations) +
                                     " of them past a buckling load of the pile."
                               : std::string(".")));
    else if (checked_combinations == cases)
      Write_String(m, "All LRFD load combinations have passed the " + name + " capacity check for " + sections +
                          ".");
    else if (checked_combinations > 0)
      Write_String(m, "The other LRFD load combinations have passed the " + name + " capacity check for " +
                          sections + ".");
    if (checked_combinations > 0 && !unchecked.empty())
      Write_String(m, (unchecked.size() == 1 ? "Pile section " + Number_List(unchecked) + " has no "
                                              : "Pile sections " + Number_List(unchecked) + " have no ") +
                          name + " capacity to check and " + (unchecked.size() == 1 ? "was" : "were") +
                          " not checked.");
  }
}

}  // namespace

void Print_LRFD_Results_By_Load_Combination(Model& m) {
  Compute_Checks(m);
  Write_Header(m);
  const int cases = Case_Count(m), sections = Section_Count(m);
  Check_Outcome checks[2] = {{"moment", Column_Printed(m, 7), Moment_Checked},
                             {"shear", Column_Printed(m, 15), Shear_Checked}};
  Check_Outcome& moment_check = checks[0];
  Check_Outcome& shear_check = checks[1];
  int checked_combinations = 0;
  for (int j = 1; j <= cases; ++j) {
    if (!Solved(m, j)) {
      for (int s = 1; s <= sections; ++s) Unsolved_Row(m, j, s);
      continue;
    }
    ++checked_combinations;
    const bool buckled = Past_Buckling(m, j);
    bool moment_failed = false, shear_failed = false;
    for (int s = 1; s <= sections; ++s) {
      const bool elastic = Elastic(m, s);
      const bool shear_checked = Shear_Checked(m, s);
      // Past a buckling load no section passes, also one without a capacity;
      // no capacity is overloaded either (no -400).
      auto pass_fail = [&](double fraction, bool checked, bool& failed) {
        if (buckled) {
          Centered(m, kBuckledCell);
          failed = true;
        } else if (!checked) {
          Centered(m, "    N/A   ");
        } else if (1.0 > std::fabs(fraction)) {
          Centered(m, "   Pass   ");
        } else {
          Centered(m, "   FAIL   ");
          Add_Warning(m, kFailureWarning);
          failed = true;
        }
      };
      Table_Row(m, [&](int code) {
        if (Write_Combination_Cell(m, code, j, s)) return;
        switch (code) {
          case 4:
            if (elastic) Centered(m, " Infinite ");
            else Write_Real_In_Width(m, m.FactoredMomentCapacity[j][s], 12);
            break;
          case 5: Write_Real_In_Width(m, m.DevelopedMoment[j][s], 12); break;
          case 6:
            if (elastic) Centered(m, "    N/A   ");
            else Write_Real_In_Width(m, m.MomentFraction[j][s], 12);
            break;
          case 7: pass_fail(m.MomentFraction[j][s], !elastic, moment_failed); break;
          case 8: Write_Real_In_Width(m, m.DevelopedShear[j][s], 12); break;
          case 9: Write_Real_In_Width(m, m.HeadDefl[j], 12); break;
          case 10: Write_Real_In_Width(m, m.HeadRotation[j], 12); break;
          case 13:
            if (elastic) Centered(m, " Infinite ");
            else if (!shear_checked) Centered(m, "    N/A   ");
            else Write_Real_In_Width(m, m.FactoredShearCapacity[j][s], 12);
            break;
          case 14:
            if (!shear_checked) Centered(m, "    N/A   ");
            else Write_Real_In_Width(m, m.ShearFraction[j][s], 12);
            break;
          case 15: pass_fail(m.ShearFraction[j][s], shear_checked, shear_failed); break;
          default: break;
        }
      });
    }
    if (moment_failed) ++moment_check.failed_combinations;
    if (shear_failed) ++shear_check.failed_combinations;
    if (buckled && moment_failed) ++moment_check.buckled_combinations;
    if (buckled && shear_failed) ++shear_check.buckled_combinations;
  }
  // The failure warning names the capacities overloaded anywhere in the run.
  if (moment_check.failed_combinations > moment_check.buckled_combinations) m.b_LRFD_Moment_Overloaded = true;
  if (shear_check.failed_combinations > shear_check.buckled_combinations) m.b_LRFD_Shear_Overloaded = true;
  Closing_Lines(m, checks, checked_combinations);
}

}  // namespace tarvo
