/*
 * Reduces the pile-head loads to one shear, moment and axial force per load combination, reporting
 * each stage. Loads are summed by type, the sums are weighted by each combination's factors, and
 * the resulting forces are turned into the pile's axes if it is battered. The axial forces then
 * give a sorted list of distinct thrusts, to which each combination is linked by index. The stages
 * hand their results on through the model and overwrite some of them in place, so their order
 * matters and none may be repeated alone.
 */
#include "06_analyses/compute_lrfd_factored_loads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// These labels are one column narrower than the totals labels: the group table puts eight columns
// before them where its rule has seven, so 8 + 16 ends at the same column as 7 + 17.
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kGroupLabel = {
    "",
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)",
    "Wind Load    (W)", "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)",
    "Live Roof   (Lr)", "Rain Load   (Rn)", "Snow Load   (Sn)", "Temperature (Tm)",
    "Special     (Sp)"};
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kTotalsLabel = {
    "",
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)",
    "Wind Loads    (W)", "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)",
    "Live Roof    (Lr)", "Rain Loads   (Rn)", "Snow Loads   (Sn)", "Temperature  (Tm)",
    "Special      (Sp)"};
constexpr std::array<std::string_view, kNumLRFDLoadTypes + 1> kTerm = {
    "", "DL", "LL", "EQ", "IM", "W ", "HW", "Ice", "Hs", "Lr", "Rn", "Sn", "Tm", "Sp"};

// In radians. A smaller batter would shift less than about a millionth of one force into the
// other, so the rotation and its table are left out.
constexpr double kBatterTaken = 1.0e-6;
// An absolute difference, in the input's force unit. Doubles near 1000 are already about 1e-13
// apart, so for thrusts of ordinary size this amounts to exact equality.
constexpr double kSameThrust = 1.0e-15;
constexpr double kPI = 3.141592653589793;
constexpr double kDefaultResistanceFactor = 0.75;

void Line(Model& m, std::string_view text) { Write_String(m, text); }

void Empty(Model& m, int n = 1) {
  for (int i = 0; i < n; ++i) Write_String(m, "");
}

// Keeps loops inside the 1-based combination arrays. The report's count line prints the number as
// entered, which may be larger.
int Combination_Count(const Model& m) { return std::clamp(m.Num_LRFD_Combinations, 0, kMaxLRFDCombinations); }

void Loading_Groups_Table(Model& m, int loads) {
  const bool comma = m.Report.comma;
  Print_Centered_Heading(m, "Loading Groups for LRFD Analysis");
  Line(m, "Number of Loading Groups = " + Format_I0(m.Num_LRFD_Loads));
  Empty(m);
  Line(m, "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  Line(m, m.IUNITS == i_Units_USCS
              ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
              : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
  Line(m, "-----  -----------------  ------------  ------------  ------------  ------------");
  for (int j = 1; j <= loads; ++j) {
    std::string row;
    Append_I(row, j, 4);
    Append_X(row, 4);
    row += LRFD_Load_Group_Label(m.i_LRFD_LoadType[j]);
    row += Format_F_Or_Real_In_Width(m.LRFD_HForce[j], 14, 2, comma);
    row += Format_F_Or_Real_In_Width(m.LRFD_Moment[j], 14, 2, comma);
    row += Format_F_Or_Real_In_Width(m.LRFD_VForce[j], 14, 2, comma);
    Append_I(row, m.Num_LRFD_DistPoints[j], 9);
    Line(m, row);
  }
  for (int j = 1; j <= loads; ++j) {
    // Limits the rows to what the arrays hold, while the heading below gives the number as
    // entered.
    const int points = std::min(m.Num_LRFD_DistPoints[j], kMaxLRFDDistPoints);
    if (m.Num_LRFD_DistPoints[j] <= 0) continue;
    Empty(m, 2);
    Line(m, "Number of Distributed Loading Points Input for Load Group " + Format_I0(j) + " = " +
                Format_I0(m.Num_LRFD_DistPoints[j]));
    Empty(m);
    Line(m, "Point           Depth          Distributed Load");
    Line(m, m.IUNITS == i_Units_USCS ? "                  in               lb/inch   "
                                     : "                  m                kN/m      ");
    Line(m, "-----     ----------------     ----------------");
    for (int p = 1; p <= points; ++p) {
      std::string row;
      Append_I(row, p, 4);
      row += Format_F_Or_Real_In_Width(m.XLRFDDistLoad[j][p], 21, 2, comma);
      row += Format_F_Or_Real_In_Width(m.LRFDDistLoad[j][p], 21, 2, comma);
      Line(m, row);
    }
  }
}

// Adds to the type totals without clearing them, so the caller must have zeroed them; a second
// call would double every sum. Two dead loads of 10 and 15 give a total of 25 and a count of 2.
void Totals_By_Type(Model& m, int loads) {
  const bool comma = m.Report.comma;
  for (int j = 1; j <= loads; ++j) {
    const int t = m.i_LRFD_LoadType[j];
    if (t < 1 || t > kNumLRFDLoadTypes) continue;  // a type without a total
    m.TypeTotalHorizontal[t] += m.LRFD_HForce[j];
    m.TypeTotalMoment[t] += m.LRFD_Moment[j];
    m.TypeTotalAxial[t] += m.LRFD_VForce[j];
    ++m.i_TypeLoadCount[t];
  }
  Empty(m, 2);
  Line(m, "Totals of Loads by Load Type for LRFD Analyses:");
  Line(m, std::string(58, '-'));
  Empty(m);
  Line(m, "Number of Defined Load Cases = " + Format_I0(m.Num_LRFD_Loads));
  Empty(m);
  Line(m, "This table presents the sum of pile-head loads for each load type.");
  Empty(m);
  Line(m, "      Load         Horiz. Force     Moment      Axial Force    Number of ");
  Line(m, m.IUNITS == i_Units_USCS
              ? "      Type              lbs         in-lbs         lbs           Loads   "
              : "      Type              kN           kN-M           kN           Loads   ");
  Line(m, "-----------------  ------------  ------------  ------------  ------------");
  // Every type gets a row, also one without loads, which shows zeros.
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    std::string row(kTotalsLabel[t]);
    row += Format_F_Or_Real_In_Width(m.TypeTotalHorizontal[t], 14, 2, comma);
    row += Format_F_Or_Real_In_Width(m.TypeTotalMoment[t], 14, 2, comma);
    row += Format_F_Or_Real_In_Width(m.TypeTotalAxial[t], 14, 2, comma);
    Append_I(row, m.i_TypeLoadCount[t], 10);
    Line(m, row);
  }
  Empty(m, 3);
}

void Factors_Table(Model& m, int count) {
  const bool comma = m.Report.comma;
  Line(m, std::string(77, '-'));
  Line(m, "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  Line(m, std::string(77, '-'));
  Empty(m);
  Line(m, "Number of Factored Load Combinations = " + Format_I0(m.Num_LRFD_Combinations));
  Empty(m);
  // The rows below take 112 columns before the name even starts, so a narrow report stops after
  // the count.
  if (m.b_PrintNarrowReport) return;
  Line(m, "Summary of Load and Resistance Factors:");
  Line(m, std::string(39, '-'));
  Empty(m);
  Line(m, " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name");
  Line(m, "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---------------------");
  for (int i = 1; i <= count; ++i) {
    std::string row;
    Append_I(row, i, 3);
    row += ' ';
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      // A negative factor reverses its load type: it is shown, as it is applied.
      const double f = m.LRFD_LoadFactor[i][t];
      if (f != 0.0)
        row += Format_F_Or_Real_In_Width(f, 7, 2, comma);
      else
        row += "    -- ";
    }
    // The blank mark and the factors are both seven columns wide, which keeps these two resistance
    // factors under their headings.
    Append_F(row, m.LRFD_MomentResistanceFactor[i], 7, 2, comma);
    Append_F(row, m.LRFD_ShearResistanceFactor[i], 7, 2, comma);
    Append_X(row, 3);
    row += Name_Field_256(m.LRFD_CombinationName[i]);
    Line(m, row);
  }
}

// Fills FactoredShear, FactoredMoment and FactoredAxial, which the later tables and the thrust
// list read. It needs the totals of Totals_By_Type.
void Factored_Loads(Model& m, int count) {
  const bool comma = m.Report.comma;
  const bool us = m.IUNITS == i_Units_USCS;
  Empty(m, 3);
  Line(m, std::string(78, '-'));
  Line(m, std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses");
  Line(m, std::string(78, '-'));
  Empty(m);
  for (int i = 1; i <= count; ++i) {
    double phi_m = m.LRFD_MomentResistanceFactor[i], phi_v = m.LRFD_ShearResistanceFactor[i];
    if (phi_m <= 0.0) phi_m = kDefaultResistanceFactor;
    if (phi_v <= 0.0) phi_v = kDefaultResistanceFactor;
    Line(m, "Factored Load Combination No. " + Format_I0(i));
    Line(m, std::string(33, '-'));
    Empty(m);
    Line(m, "Load Combination Name = " + Name_Field_256(m.LRFD_CombinationName[i]));
    Empty(m);
    Line(m, "Structural Resistance Factor for Flexure = " + Format_F(phi_m, 5, 3, comma));
    Line(m, "Structural Resistance Factor for Shear   = " + Format_F(phi_v, 5, 3, comma));
    Empty(m);
    std::string terms = "Factored Load = ";
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      const double f = m.LRFD_LoadFactor[i][t];
      if (f == 0.0) continue;
      // From the second type on the sign is written here and the factor follows as an absolute
      // value; the first type carries its own sign. Factors 1.25 and -1.75 on the first two types
      // read "1.25*DL - 1.75*LL".
      if (t > 1) terms += f < 0.0 ? " -" : " +";
      // A factor too large for five columns comes in twelve; one blank before
      // it keeps the sentence's spacing.
      const std::string factor = Format_F_Or_Real_In_Width(t > 1 ? std::fabs(f) : f, 5, 2, comma);
      terms += factor.size() > 5 ? " " + Unpadded(factor) : factor;
      terms += '*';
      terms += kTerm[t];
    }
    terms += ' ';
    Line(m, terms);
    Empty(m);
    double V = 0.0, M = 0.0, P = 0.0;
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
      const double f = m.LRFD_LoadFactor[i][t];
      // Signed factors are applied as they stand. Horizontal totals of 100 dead and 40 live with
      // factors 1.25 and 1.75 give 125 + 70 = 195.
      V += f * m.TypeTotalHorizontal[t];
      M += f * m.TypeTotalMoment[t];
      P += f * m.TypeTotalAxial[t];
    }
    m.FactoredShear[i] = V;
    m.FactoredMoment[i] = M;
    m.FactoredAxial[i] = P;
    Line(m, "Factored Horizontal Force = " + Format_F_Or_Real_In_Width(V, 24, 2, comma) + (us ? " lbs" : " kN"));
    Line(m, "Factored Vertical Force   = " + Format_F_Or_Real_In_Width(P, 24, 2, comma) + (us ? " lbs" : " kN"));
    Line(m, "Factored Moment           = " + Format_F_Or_Real_In_Width(M, 24, 2, comma) + (us ? " in-lbs" : " kN-m"));
    Empty(m);
  }
}

// Four columns of 16 with three blanks between them, then the name. Factored_Loads_Row fits this:
// 9 + 7 columns for the number, then 19 for each force, its three leading blanks included.
constexpr std::string_view kCombinationRuleWide =
    "----------------   ----------------   ----------------   ----------------   "
    "--------------------------------------------------------------";

// A combination's number and its factored shear, moment and axial force.
std::string Factored_Loads_Row(const Model& m, int i) {
  const bool comma = m.Report.comma;
  std::string row;
  Append_I(row, i, 9);
  Append_X(row, 7);
  row += Format_F_Or_Real_In_Width(m.FactoredShear[i], 19, 2, comma);
  row += Format_F_Or_Real_In_Width(m.FactoredMoment[i], 19, 2, comma);
  row += Format_F_Or_Real_In_Width(m.FactoredAxial[i], 19, 2, comma);
  return row;
}

void Factored_Totals_Table(Model& m, int count) {
  const bool us = m.IUNITS == i_Units_USCS;
  const bool wide = !m.b_PrintNarrowReport;
  Empty(m);
  Line(m, "Totals of Factored Loads by Load Combination:");
  Line(m, std::string(45, '-'));
  Empty(m, 2);
  if (wide) {
    Line(m, "      Load             Factored           Factored           Factored      ");
    Line(m, "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
    Line(m, us ? "     Number               lbs              in-lbs               lbs        "
               : "     Number               kN                kN-m                kN         ");
    Line(m, kCombinationRuleWide);
  } else {
    Line(m, "      Load             Factored           Factored           Factored    ");
    Line(m, "   Combination       Horiz. Force          Moment           Vert. Force  ");
    Line(m, us ? "     Number               lbs              in-lbs               lbs      "
               : "     Number               kN                kN-m                kN       ");
    Line(m, "----------------   ----------------   ----------------   ----------------");
  }
  for (int i = 1; i <= count; ++i) {
    std::string row = Factored_Loads_Row(m, i);
    if (wide) {
      Append_X(row, 3);
      row += Name_Field_256(m.LRFD_CombinationName[i]);
    }
    Line(m, row);
  }
}

// Rotates shear and axial force in place, so it may run only once after Factored_Loads, and before
// Thrust_List, which needs the force along the pile. The moment is not changed by the rotation.
void Batter_Transformation(Model& m, int count) {
  const bool comma = m.Report.comma;
  // In radians, as the cosine and sine need it; only the printed angle is converted to degrees.
  const double b = m.BatterAngle;
  const double c = std::cos(b), s = std::sin(b);
  Empty(m, 2);
  Line(m, "Factored Loads Transformed for Pile Batter by Load Combination:");
  Line(m, std::string(63, '-'));
  Empty(m);
  Line(m, "Horizontal and vertical loads are transformed into transverse shear and axial loads");
  Line(m, "using the following:");
  Empty(m);
  Line(m, "Pile PileBatter = " + Format_F(b * 180.0 / kPI, 7, 3, comma) + " degrees");
  Empty(m);
  Line(m, "Transformation Matrix and Equations:");
  Empty(m);
  Line(m, "   T(1,1) =  Cos(PileBatter) = " + Format_F(c, 8, 4, comma) +
              "   T(1,2) = Sin(PileBatter) = " + Format_F(s, 8, 4, comma));
  Empty(m);
  Line(m, "   T(2,1) = -Sin(PileBatter) = " + Format_F(-s, 8, 4, comma) +
              "   T(2,2) = Cos(PileBatter) = " + Format_F(c, 8, 4, comma));
  Empty(m, 2);
  Line(m, "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  Line(m, "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  Empty(m, 2);
  Line(m, "      Load             Factored           Factored          Factored");
  Line(m, "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
  Line(m, kCombinationRuleWide);
  for (int i = 1; i <= count; ++i) {
    // Both forces are copied first, because the second formula still needs the horizontal force
    // that the first one overwrites. With c = 0.8 and s = 0.6, H = 100 and V = 200 become a shear
    // of 80 + 120 = 200 and an axial force of -60 + 160 = 100.
    const double H = m.FactoredShear[i], V = m.FactoredAxial[i];
    m.FactoredShear[i] = c * H + s * V;
    m.FactoredAxial[i] = -s * H + c * V;
    std::string row = Factored_Loads_Row(m, i);
    row += Name_Field_256(m.LRFD_CombinationName[i]);
    Line(m, row);
  }
}

// The thrust a combination's section curves are computed for: P / phi_M.
double Combination_Thrust(const Model& m, int i) {
  return m.FactoredAxial[i] / m.LRFD_MomentResistanceFactor[i];
}

// Builds the list in four steps: one thrust per combination, ascending sort, removal of repeats,
// then the link from each combination to its entry. An axial force of 90000 with a moment factor
// of 0.75 gives a thrust of 120000.
void Thrust_List(Model& m, int count) {
  const bool comma = m.Report.comma;
  auto& T = m.LRFDThrust;
  int n = count;
  for (int i = 1; i <= n; ++i) T[i] = Combination_Thrust(m, i);
  for (int p = 1; p < n; ++p)
    for (int q = p + 1; q <= n; ++q)
      if (T[q] < T[p]) std::swap(T[p], T[q]);
  for (int p = 1; p <= n; ++p) {
    int q = p + 1;
    while (q <= n) {
      if (std::fabs(T[p] - T[q]) < kSameThrust) {
        // Closes the gap and leaves q where it is, because the value that moved into slot q has
        // not been compared yet. The list 50, 50, 50, 80 shrinks to 50, 50, 80 and then to 50, 80.
        // Advancing q here would let a third equal value through.
        for (int r = q; r < n; ++r) T[r] = T[r + 1];
        --n;
      } else {
        ++q;
      }
    }
  }
  // Slots above this count may still hold values left by the shifting, so the list is valid only
  // up to here.
  m.NumLRFDThrusts = n;
  Empty(m, 2);
  Line(m, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  Line(m, std::string(66, '-'));
  Empty(m);
  Line(m, "Number of Unique Axial Thrust Values = " + Format_I0(n));
  Empty(m);
  Line(m, "Number   Factored Axial Thrust");
  Line(m, "------   ---------------------");
  for (int k = 1; k <= n; ++k) {
    std::string row;
    Append_I(row, k, 4);
    row += Format_F_Or_Real_In_Width(T[k], 16, 3, comma);
    Line(m, row);
  }
  // Has to come before the change of units below: Combination_Thrust returns the force in the
  // input's unit and would no longer match. The repeated calculation gives the same value as
  // above, so the very tight tolerance is enough. An index of 0 means no entry matched.
  for (int i = 1; i <= count; ++i) {
    m.i_CombinationThrust[i] = 0;
    const double thrust = Combination_Thrust(m, i);
    for (int k = 1; k <= n; ++k)
      if (std::fabs(T[k] - thrust) < kSameThrust) m.i_CombinationThrust[i] = k;
  }
  // From lbs to kips, after the table has been printed in lbs: 120000 becomes 120. SI thrusts stay
  // in kN.
  if (m.IUNITS == i_Units_USCS)
    for (int k = 1; k <= n; ++k) T[k] /= 1000.0;
  // The copy keeps the order of the list, so a combination's index points to the same thrust in
  // both, as far as this list reaches.
  m.EI_Thrust_List.Num = std::min(n, kMaxThrusts);
  for (int k = 1; k <= m.EI_Thrust_List.Num; ++k) m.EI_Thrust_List.Thrust[k] = T[k];
}

}  // namespace

// A type outside the table gives an empty text, not a read past its end. The view points at
// constant text and stays valid for the whole run.
std::string_view LRFD_Load_Group_Label(int t) {
  return t >= 1 && t <= kNumLRFDLoadTypes ? kGroupLabel[t] : std::string_view();
}

void Compute_LRFD_Factored_Loads(Model& m) {
  // Needed before the totals are summed, since they are built by adding to what is there.
  for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
    m.TypeTotalHorizontal[t] = m.TypeTotalMoment[t] = m.TypeTotalAxial[t] = 0.0;
    m.i_TypeLoadCount[t] = 0;
  }
  // Clears the whole arrays, so combinations beyond the current count keep nothing from an earlier
  // run.
  m.FactoredShear.fill(0.0);
  m.FactoredMoment.fill(0.0);
  m.FactoredAxial.fill(0.0);
  const int loads = std::clamp(m.Num_LRFD_Loads, 0, kMaxLRFDLoads);
  const int count = Combination_Count(m);

  Loading_Groups_Table(m, loads);
  Totals_By_Type(m, loads);
  Factors_Table(m, count);
  Factored_Loads(m, count);
  Factored_Totals_Table(m, count);
  if (std::fabs(m.BatterAngle) > kBatterTaken) Batter_Transformation(m, count);
  Thrust_List(m, count);
  // Set last, once the forces, the thrust list and the links between them are all in place.
  m.b_LRFD_Loads_Ready = true;
}

}  // namespace tarvo
