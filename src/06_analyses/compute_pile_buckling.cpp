#include "06_analyses/compute_pile_buckling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "06_analyses/largest_moment_and_shear.h"
#include "06_analyses/solve_trial_pile.h"
#include "06_analyses/unsolved_trial_warning.h"
#include "06_analyses/write_head_condition_lines.h"
#include "06_analyses/write_real_unit_line.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kCapacityWarning = -356;
constexpr int kNoCapacityWarning = -411;
constexpr int kTrialUnsolvedWarning = -416;
constexpr int kPastBucklingWarning = -417;

// A trial left out of the results: converged beyond the deflection limit or past
// a buckling load of the pile, or the one that ended the thrusts (not converged,
// or past the limit while iterating).
struct Left_Out_Trial {
  int trial = 0;
  double thrust = 0.0;
  Unsolved_Trial unsolved;
  bool ended = false;  // no trial followed it
};

// The trials left out, in order, and the steps recorded before the first of
// them: a pile that passed the limit at a thrust is not on its stable branch
// at the next ones, so only those steps are stable.
struct Left_Out_Trials {
  std::array<Left_Out_Trial, kMaxAnalysisPoints> trials{};
  int count = 0;
  int rows_before_first = 0;
  bool Any(bool past_buckling) const {
    for (int i = 0; i < count; ++i)
      if (trials[i].unsolved.past_buckling == past_buckling) return true;
    return false;
  }
};

// The number of the trial of each row of the table: trials are numbered in the
// order of thrust, and the rows keep the numbers of the trials they show.
using Row_Trials = std::array<int, kMaxBucklingRows + 1>;

void Left_Out_Warning(Model& m, Channel channel, const Left_Out_Trials& left) {
  const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
  std::vector<Named_Trial> named;
  for (int i = 0; i < left.count; ++i) {
    const Left_Out_Trial& t = left.trials[i];
    named.push_back({"Pile buckling trial " + Format_I0(t.trial),
                     "an axial thrust of " + Unpadded(Format_ES(t.thrust, 12, 4, comma)) + kWarningJoin +
                         Trimmed_Text(m.UnitLabelForce),
                     t.unsolved});
  }
  const bool one = left.count == 1;
  std::string ending;
  if (m.Num_Buckling_Points == 0) {
    ending = one ? "No axial thrust was solved before it." : "No axial thrust was solved before the first of them.";
  } else if (m.Num_Buckling_Points == left.rows_before_first) {
    ending = one ? "The results end with the axial thrust solved before it."
                 : "The results end with the axial thrust solved before the first of them.";
  } else {
    // Steps recorded after one are shown, but taken for no capacity.
    ending = one ? "It is left out of the results, and no trial after it is taken as stable."
                 : "They are left out of the results, and no trial after the first of them is taken as stable.";
    if (left.trials[left.count - 1].ended) ending += " The trials end with the last of them.";
  }
  Write_Records(m, channel, {""});
  for (const std::string& line : Unsolved_Trial_Lines(m, comma, named, ending)) Write_Records(m, channel, {line});
  Write_Records(m, channel, {""});
}

bool Section_Has_Capacities(const Model& m) {
  return m.Num_Pile_Sections >= 1 && m.Pile_Sections[1].Section_Type_Code < kSectionElastic;
}

// The capacities are computed only where the run analysed its sections; a pile of
// given (elastic) bending stiffness has none, and a capacity of 0 would cut every thrust.
bool Structural_Limit_Applies(const Model& m) {
  return m.i_Analysis_Type >= i_Analysis_With_EI && Section_Has_Capacities(m);
}

void Capacity_Warning(Model& m, std::string_view which) {
  Write_Records(m, kReport,
                {"", "", "",
                 "WARNING:  The " + std::string(which) + " compression loading specified for the pile buckling ",
                 "          analysis exceeds the structural capacity of the pile. The " + std::string(which) + " ",
                 "          compression loading has been reduced to the axial compression ",
                 "          capacity of the pile.",
                 ""});
  Add_Warning(m, kCapacityWarning);
}

// True where the thrust range was cut to the structural capacity.
bool Limit_Thrusts_To_Capacity(Model& m) {
  if (!Structural_Limit_Applies(m)) return false;
  const double cap = m.Pile_Sections[1].AxialCapacityCompression;
  bool cut = false;
  if (cap < m.Buckling_QMin) {
    Capacity_Warning(m, "minimum");
    m.Buckling_QMin = cap;
    m.Buckling_QMax = cap;
    cut = true;
  }
  if (cap < m.Buckling_QMax) {
    Capacity_Warning(m, "maximum");
    m.Buckling_QMax = cap;
    cut = true;
  }
  return cut;
}

double Second_Head_Value(const Model& m) {
  switch (m.i_Buckling_HeadCondition) {
    case i_Buckling_Shear_Moment: return m.Buckling_MHead;
    case i_Buckling_Shear_Slope: return m.Buckling_SHead;
    case i_Buckling_Shear_Rot_Stiffness: return m.Buckling_RHead;
    default: return 0.0;
  }
}

void Record_Step(Model& m, double thrust) {
  const int n = ++m.Num_Buckling_Points;
  const Largest_Actions largest = Largest_Moment_And_Shear(m);
  m.BK_Thrust[n] = thrust;
  m.BK_HeadDefl[n] = m.YNode[1];
  m.BK_MaxMoment[n] = largest.moment;
  m.BK_MaxShear[n] = largest.shear;
}

void Condition_Block(Model& m) {
  const bool comma = m.Report.comma;
  const std::string force = Trimmed_Text(m.UnitLabelForce);
  const std::string moment = Trimmed_Text(m.UnitLabelLength) + "-" + force;
  const Head_Value shear = {"Shear      = ", Format_F_Or_Real_In_Width(m.Buckling_VHead, 15, 0, comma), force};
  switch (m.i_Buckling_HeadCondition) {
    case i_Buckling_Shear_Moment:
      Write_Head_Condition_Lines(m, "Pile-head Condition 0, Shear Force and Moment", shear,
                                 {"Moment     = ", Format_F_Or_Real_In_Width(m.Buckling_MHead, 15, 0, comma), moment});
      break;
    case i_Buckling_Shear_Slope:
      Write_Head_Condition_Lines(m, "Pile-head Condition 1, Shear Force and Pile-head Slope", shear,
                                 {"Slope      = ", Format_F_Or_Real_In_Width(m.Buckling_SHead, 15, 5, comma), ""});
      break;
    case i_Buckling_Shear_Rot_Stiffness:
      Write_Head_Condition_Lines(m, "Pile-head Condition 2, Shear Force and Rotational Restraint", shear,
                                 {"Rot. Rest. = ", Format_ES(m.Buckling_RHead, 15, 7, comma), moment + "/Radian"});
      break;
    default: break;
  }
}

void Write_Line18(Model& m, int j) {
  std::string values;
  Append_Plot_ES(values, m.BK_Thrust[j]);
  Append_Plot_ES(values, m.BK_HeadDefl[j]);
  Append_Plot_ES(values, m.BK_MaxMoment[j]);
  Append_Plot_ES(values, m.BK_MaxShear[j]);
  Write_Plot_Record(m, values,
                    m.IUNITS == i_Units_USCS
                        ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                        : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
}

void Results_Table(Model& m, int n, const Row_Trials& trial) {
  const bool us = m.IUNITS == i_Units_USCS;
  Write_Records(m, kReport,
                {"", "", "   Trial          Axial        Pile Head        Maximum        Maximum  ",
                 "   Thrust         Thrust       Deflection       Moment          Shear   ",
                 us ? "   Number           lbs          inches         in-lbs           lbs    "
                    : "   Number           kN           meters          kN-m            kN     ",
                 "------------   ------------   ------------   ------------   ------------"});
  for (int j = 1; j <= n; ++j) {
    int width = 8;
    Write_Integer_In_Width(m, trial[j], width);
    Write_Blanks(m, 7);
    Write_Real_In_Width(m, m.BK_Thrust[j], 12);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.BK_HeadDefl[j], 12);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.BK_MaxMoment[j], 12);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.BK_MaxShear[j], 12);
    Write_Line_End(m);
  }
}

void Moment_Capacity_Line(Model& m, int n) {
  if (!Section_Has_Capacities(m)) return;
  double largest = 0.0;
  for (int j = 1; j <= n; ++j)
    if (std::fabs(m.BK_MaxMoment[j]) > std::fabs(largest)) largest = m.BK_MaxMoment[j];
  const double Mn = m.StoreNominalMoment[1][1];
  // Only a moment-curvature analysis gives the section a plastic moment; with
  // elastic bending stiffness there is none to compare with, nor with a
  // capacity so small beside the moment that the ratio does not fit its field.
  const double ratio = std::fabs(100.0 * largest / Mn);
  const std::string percent = Format_F(ratio, 6, 2, m.Report.comma);
  const bool none =
      m.i_Analysis_Type < i_Analysis_With_EI || !std::isfinite(Mn) || !(std::fabs(Mn) > 0.0);
  if (none || !std::isfinite(ratio) || percent.find('*') != std::string::npos) {
    // The second line says which: a section with a capacity, however small,
    // is not said to have none.
    Write_Records(m, kReport,
                  {"", "Maximum moment is not compared with a plastic moment capacity: pile section 1",
                   none ? "has no plastic moment capacity in this analysis."
                        : "has a plastic moment capacity too small beside it to give a ratio.",
                   ""});
    return;
  }
  Write_Records(m, kReport,
                {"", "Maximum moment is " + percent +
                         "% of the plastic moment capacity of pile section 1",
                 ""});
}

// The hyperbola Q - Q(1) = (y - y(1)) / (b + a (y - y(1))) fitted to the recorded
// steps 1..n by least squares of (y - y(1)) / (Q - Q(1)) on y - y(1).
void Fit_Hyperbola(Model& m, int n) {
  const int count = n - 1;
  double sx = 0.0, sy = 0.0;
  Arr1<double, kMaxBucklingRows> X{}, Y{};
  for (int j = 1; j <= count; ++j) {
    X[j] = m.BK_HeadDefl[j + 1] - m.BK_HeadDefl[1];
    Y[j] = X[j] / (m.BK_Thrust[j + 1] - m.BK_Thrust[1]);
    sx += X[j];
    sy += Y[j];
  }
  const double xm = sx / count, ym = sy / count;
  double sxy = 0.0, sxx = 0.0, syy = 0.0;
  for (int j = 1; j <= count; ++j) {
    sxy += (Y[j] - ym) * (X[j] - xm);
    sxx += (X[j] - xm) * (X[j] - xm);
    syy += (Y[j] - ym) * (Y[j] - ym);
  }
  double a = sxy / sxx;
  double b = ym - xm * a;
  const double r = sxy / (count * std::sqrt(sxx / count) * std::sqrt(syy / count));
  double r2 = r * r;
  m.BK_Capacity = 0.0;
  if (!std::isnan(a)) m.BK_Capacity = 1.0 / a + m.BK_Thrust[1];
  else a = 0.0;
  if (std::isnan(b)) b = 1.0;
  if (std::isnan(r2)) r2 = 0.0;
  m.BK_FitA = a;
  m.BK_FitB = b;
  m.BK_RSquared = r2;
}

void Note_And_Plot_Records(Model& m, int n) {
  Write_Records(m, kReport,
                {"", "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                 "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                 "conditions. It is recommended that all analyses of pile buckling be performed ",
                 "using the maximum pile-head loads expected for the structure in order to compute",
                 "the most conservative estimate of pile buckling capacity.", "",
                 "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                 "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                 "buckling capacity may be controlled by the development of a plastic hinge in ",
                 "the pile. Please check the magnitude of maximum moment developed in the pile ",
                 "and compare the value to the plastic moment capacity for the pile. If the ",
                 "values are close, report the buckling capacity as the last computed value of ",
                 "axial thrust for which a solution was reported. ",
                 ""});

  std::string values;
  Append_Plot_I5(values, n);
  Append_Plot_ES(values, m.BK_Capacity);
  Append_Plot_ES(values, m.BK_FitA);
  Append_Plot_ES(values, m.BK_FitB);
  Write_Plot_Record(m, values,
                    m.IUNITS == i_Units_USCS
                        ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                        : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
  for (int j = 1; j <= n; ++j) Write_Line18(m, j);
}

// Why the steps give no capacity.
enum class No_Asymptote {
  Too_Few_Of_One_Sign,
  Too_Few_Before_Left_Out,
  Too_Few_Before_Buckling,
  Slope_Not_Positive,
  None_Stable,
  None_Below_Buckling
};

// Too few stable steps, or a fit without a positive slope: there is no
// asymptote, so no capacity is reported, only the largest thrust at which the
// pile stood, if any. The capacity and the fit go to the plot as not-a-number.
void No_Asymptote_Block(Model& m, int n, No_Asymptote why) {
  switch (why) {
    case No_Asymptote::Too_Few_Of_One_Sign:
      Write_Records(m, kReport,
                    {"No asymptote was found: fewer than three analysed thrusts give head deflections",
                     "of one sign, too few for the hyperbolic fit."});
      break;
    case No_Asymptote::Too_Few_Before_Left_Out:
      Write_Records(m, kReport,
                    {"No asymptote was found: fewer than three analysed thrusts come before the first",
                     "one that passed the maximum deflection limit, too few for the hyperbolic fit."});
      break;
    case No_Asymptote::Too_Few_Before_Buckling:
      Write_Records(m, kReport,
                    {"No asymptote was found: fewer than three analysed thrusts come before the first",
                     "one past a buckling load of the pile, too few for the hyperbolic fit."});
      break;
    case No_Asymptote::Slope_Not_Positive:
      Write_Records(m, kReport, {"No asymptote was found: the fitted slope a is not a positive number."});
      break;
    case No_Asymptote::None_Stable:
      Write_Records(m, kReport,
                    {"No axial thrust was found at which the pile was stable within the maximum",
                     "deflection limit: the pile passed it at the minimum axial thrust."});
      break;
    case No_Asymptote::None_Below_Buckling:
      Write_Records(m, kReport,
                    {"No axial thrust was found at which the pile was stable: the minimum axial",
                     "thrust is past a buckling load of the pile."});
      break;
  }
  Write_Records(m, kReport, {"No pile buckling capacity is reported.", ""});
  if (n > 0) {
    Write_Label_Real_Unit_Line(m, "Largest axial thrust at which the pile was stable", m.BK_Thrust[n],
                               m.UnitLabelForce);
    Write_Label_Real_Unit_Line(m, "Lateral pile deflection at minimum axial thrust, y(1)", m.BK_HeadDefl[1],
                               m.UnitLabelLength);
  }
  const double none = std::numeric_limits<double>::quiet_NaN();
  m.BK_Capacity = m.BK_FitA = m.BK_FitB = m.BK_RSquared = none;
  Add_Warning(m, kNoCapacityWarning);
  Note_And_Plot_Records(m, n);
}

}  // namespace

void Compute_Pile_Buckling(Model& m) {
  if (!m.b_ComputePileBuckling || m.i_Error_Code > 0) return;
  const bool cut_to_capacity = Limit_Thrusts_To_Capacity(m);
  // 101 steps is what the result rows hold.
  const int N = std::clamp(m.Num_Buckling_Loads, 0, kMaxAnalysisPoints);
  const int type = m.i_Buckling_HeadCondition + 1;
  const double value2 = Second_Head_Value(m);
  for (int i = 1; i <= std::min(N, kMaxLoadCases); ++i) {
    m.Load1[i] = m.Buckling_VHead;
    m.Load2[i] = value2;
  }
  m.Num_Buckling_Points = 0;
  // The trials run from the lower thrust up, whichever of the two was given as
  // the minimum: stability is judged in the order of thrust.
  const double lowest = std::min(m.Buckling_QMin, m.Buckling_QMax);
  const double highest = std::max(m.Buckling_QMin, m.Buckling_QMax);

  const Trial_Settings settings = Profile_Load_Trial_Settings(m.i_DistLoadProfile, 0);
  Left_Out_Trials left;
  Row_Trials row_trial{};

  for (int i = 1; i <= N; ++i) {
    m.HInc = m.Num_Pile_Increments > 0 ? m.PileLength / m.Num_Pile_Increments : 0.0;
    Write_Message(m, "Computing lateral response of pile buckling trial " + Format_I0(i));
    // A single step takes the minimum thrust.
    const double thrust = N > 1 ? lowest + (highest - lowest) * (i - 1) / (N - 1) : m.Buckling_QMin;
    const Trial_Result r = Solve_Trial_Pile(m, type, m.Buckling_VHead, value2, thrust, settings);
    if (m.i_Error_Code > 0) return;
    const Unsolved_Trial unsolved = Unsolved_Trial_Of(m, r);
    if (r.outcome == Trial_Outcome::Converged && std::fabs(m.YNode[1]) <= m.Max_Deflection_Limit &&
        std::fabs(m.DYMax) < m.Convergence_Tolerance && !unsolved.past_buckling) {
      Record_Step(m, thrust);
      row_trial[m.Num_Buckling_Points] = i;
      continue;
    }
    // A trial that converged beyond the deflection limit or past a buckling
    // load is left out and larger thrusts are still tried; one that did not
    // converge or passed the limit while iterating ends the trials. Each is named.
    const bool ended = r.outcome != Trial_Outcome::Converged;
    if (Left_Out(unsolved)) {
      if (left.count == 0) left.rows_before_first = m.Num_Buckling_Points;
      left.trials[left.count++] = {i, thrust, unsolved, ended};
    }
    if (ended) break;
  }
  // Without a step recorded, runtime error 47 says why; trials past a buckling
  // load are named before it, since no other report would tell of them.
  const bool named = left.count > 0 && (m.Num_Buckling_Points > 0 || left.Any(true));
  if (named) {
    Left_Out_Warning(m, kMessages, left);
    if (left.Any(false)) Add_Warning(m, kTrialUnsolvedWarning);
    if (left.Any(true)) Add_Warning(m, kPastBucklingWarning);
  }

  Print_Centered_Heading(m, "Results of Pile Buckling Analysis");
  Write_Real_Unit_Line(m, "Minimum Compression Loading for Pile Buckling Analysis = ", m.Buckling_QMin, m.UnitLabelForce);
  Write_String(m, "");
  Write_Real_Unit_Line(m, "Maximum Compression Loading for Pile Buckling Analysis = ", m.Buckling_QMax, m.UnitLabelForce);
  Write_String(m, "");
  Condition_Block(m);

  int n = m.Num_Buckling_Points;
  if (n == 0) {
    if (named) Left_Out_Warning(m, kReport, left);
    Write_Records(m, kReport,
                  {"", "", "**** Runtime Error No. 47 ****", "",
                   "Problem: No computations for pile buckling were successful.",
                   "         This may be due to either no pile-head loading being specified or ",
                   "         by specification of pile-head loading that is too high to obtain ",
                   "         a solution.",
                   "Solution: Please revise the input data for control of pile buckling analyses.", ""});
    m.i_Error_Code = 247;
    std::string values;
    Append_Plot_I5(values, 0);
    Append_Plot_ES(values, 0.0);
    Append_Plot_ES(values, 0.0);
    Write_Plot_Record(m, values, "Line 18: Number of buckling points computed, Vtop, Mtop");
    return;
  }
  Results_Table(m, n, row_trial);
  ++m.Num_Special_Analyses_Reported;
  if (named) Left_Out_Warning(m, kReport, left);
  Moment_Capacity_Line(m, n);

  // A head deflection that turns sign is a step beyond buckling: it and the
  // steps after it are off the curve being fitted, however few steps there are.
  No_Asymptote why = No_Asymptote::Too_Few_Of_One_Sign;
  for (int j = 2; j <= n; ++j) {
    if (m.BK_HeadDefl[j] * m.BK_HeadDefl[1] <= 0.0) {
      n = j - 1;
      break;
    }
  }
  // So are the steps after a trial left out: only those before it lie on the
  // pile's stable branch, and none where the minimum thrust itself passed the limit.
  const bool buckled = left.count > 0 && left.trials[0].unsolved.past_buckling;
  if (left.count > 0 && (left.rows_before_first < n || (buckled && left.rows_before_first == n))) {
    n = left.rows_before_first;
    if (n == 0) why = buckled ? No_Asymptote::None_Below_Buckling : No_Asymptote::None_Stable;
    else why = buckled ? No_Asymptote::Too_Few_Before_Buckling : No_Asymptote::Too_Few_Before_Left_Out;
  }
  m.BK_FitA = m.BK_FitB = m.BK_RSquared = 0.0;
  if (n >= 3) Fit_Hyperbola(m, n);
  // A slope of zero or less (or none) has no asymptote to report as a capacity.
  const bool fitted = n >= 3 && m.BK_FitA > 0.0 && std::isfinite(m.BK_Capacity);

  Write_Records(m, kReport,
                {"", "", "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))",
                 ""});
  if (!fitted) {
    No_Asymptote_Block(m, n, n >= 3 ? No_Asymptote::Slope_Not_Positive : why);
    return;
  }
  Write_Real_Unit_Line(m, "Pile buckling capacity estimated from hyperbolic curve = ", m.BK_Capacity, m.UnitLabelForce);
  Write_Label_Real_Unit_Line(m, "Maximum axial thrust from analysis", m.BK_Thrust[n], m.UnitLabelForce);

  if (m.BK_Thrust[n] < highest) m.BK_Capacity = m.BK_Thrust[n];
  else m.BK_Capacity = std::min(highest, m.BK_Capacity);
  // The largest thrust stands for the structural capacity only where it was
  // cut to it; a thrust the user gave limits nothing of the pile's own.
  if (cut_to_capacity && m.BK_Capacity == highest)
    Write_Records(m, kReport,
                  {"", "Axial Buckling capacity is limited by the axial structural capacity of the ", "pile.", ""});
  if (m.BK_Capacity == m.BK_Thrust[n])
    Write_Records(m, kReport,
                  {"", "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                   "buckling analysis.", ""});

  // Thrust = x / (b + a x) with x a deflection: a is per force, b length per force.
  const std::string force = Trimmed_Text(m.UnitLabelForce);
  Write_Label_Real_Unit_Line(m, "Fitting parameter a (slope)", m.BK_FitA, "1/" + force);
  Write_Label_Real_Unit_Line(m, "Fitting parameter b (intercept)", m.BK_FitB,
                             Trimmed_Text(m.UnitLabelLength) + "/" + force);
  Write_Label_Real_Unit_Line(m, "Lateral pile deflection at minimum axial thrust, y(1)", m.BK_HeadDefl[1], m.UnitLabelLength);
  {
    Sink_Put(m.Report, Label_Equals("R-squared for fitted curve"));
    Write_Real_In_Width(m, m.BK_RSquared, 12);
    Write_Line_End(m);
  }
  Note_And_Plot_Records(m, n);
}

}  // namespace tarvo
