#include "06_analyses/print_pile_head_stiffness_matrix.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "06_analyses/compute_pile_head_stiffness_matrix.h"
#include "06_analyses/unsolved_trial_warning.h"
#include "06_analyses/write_real_unit_line.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Whether a row's two stiffnesses can be formed: a head deflection or rotation
// of 0, or one that is not finite, gives a quotient that is no number.
bool Stiffness_Formed(double divisor, double shear, double moment) {
  return std::isfinite(divisor) && divisor != 0.0 && std::isfinite(shear / divisor) &&
         std::isfinite(moment / divisor);
}

// The row of case c: its head values, then its two stiffnesses, which divide by
// the head deflection (K22, K32) or, in the rotation table, the head rotation
// (K23, K33); where they cannot be formed, why, in their columns.
void Row(Model& m, int c, bool by_rotation) {
  const double y = m.HeadY_ByCase[c], rotation = m.HeadSlope_ByCase[c];
  const double shear = m.HeadShear_ByCase[c], moment = m.HeadMoment_ByCase[c];
  Write_Real_In_Width(m, y, 13);
  Write_Real_In_Width(m, std::fabs(rotation), 13);
  Write_Real_In_Width(m, std::fabs(shear), 13);
  Write_Real_In_Width(m, std::fabs(moment), 13);
  const double divisor = by_rotation ? rotation : y;
  if (Stiffness_Formed(divisor, shear, moment)) {
    Write_Real_In_Width(m, std::fabs(by_rotation ? m.K23[c] : m.K22[c]), 13);
    Write_Real_In_Width(m, std::fabs(by_rotation ? m.K33[c] : m.K32[c]), 13);
  } else if (divisor == 0.0) {
    Sink_Put(m.Report, by_rotation ? "  cannot be formed: rot. = 0" : "  cannot be formed: y = 0");
  } else {
    Sink_Put(m.Report, "  cannot be formed");
  }
  Write_Line_End(m);
}

// Method 0: the load that load case 1 does not give, what it gives instead and
// the stand-in used for it.
void Not_Given_Load_Lines(Model& m) {
  const Kmatrix_Method0_Loads loads = Method0_Loads(m);
  // An LRFD run has named that load case just above.
  const std::string type = (m.b_UseLRFD ? "That load case" : "Load Case 1") + std::string(" (Loading Type ") +
                           Format_I0(m.Kmatrix_LoadType1) + ") gives ";
  if (!loads.shear_given) {
    Write_String(m, type + "a pile-head displacement, not a shear force.");
    Write_Label_Real_Unit_Line(m, "Shear force used for K[2,2] and K[3,2]", loads.shear, m.UnitLabelForce);
  }
  if (!loads.moment_given) {
    Write_String(m, type + (m.Kmatrix_LoadType1 == 3 ? "a rotational stiffness" : "a pile-head rotation") +
                        ", not a moment.");
    Write_Label_Real_Unit_Line(m, "Moment used for K[2,3] and K[3,3]", loads.moment, m.UnitLabelMoment);
  }
}

// Method 0 in an LRFD run: its load case 1 is the first load combination, which
// the loads stepped are not; they are those of the loading data, unfactored.
void LRFD_Load_Lines(Model& m) {
  const Kmatrix_Method0_Loads loads = Method0_Loads(m);
  Write_String(m, "Computations are based on the unfactored pile-head loads of the first load");
  Write_String(m, "case of the loading data. This LRFD run does not analyze that load case: its");
  Write_String(m, "Load Case 1 is LRFD load combination 1.");
  if (loads.shear_given)
    Write_Label_Real_Unit_Line(m, "Shear force of the first load case", m.Kmatrix_Load1, m.UnitLabelForce);
  if (loads.moment_given)
    Write_Label_Real_Unit_Line(m, "Moment of the first load case", m.Kmatrix_Load2, m.UnitLabelMoment);
}

void Method_Lines(Model& m) {
  switch (m.i_Kmatrix_Method) {
    case 0:
      if (m.b_UseLRFD)
        LRFD_Load_Lines(m);
      else
        Write_String(m, "Computations are based on the pile-head loads defined in Load Case 1");
      Not_Given_Load_Lines(m);
      Write_String(m, "");
      Write_String(m, "");
      Write_String(m, "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
      Write_String(m, "shear force and rotation (Type 2) pile-head condition. ");
      break;
    case 1:
    case 2:
      Write_String(m, m.i_Kmatrix_Method == 1
                          ? "Computations are based on the maximum displacements computed in Load Case 1"
                          : "Computations are based on input pile-head deflection and rotation values.");
      Write_String(m, "");
      Write_String(m, "");
      Write_String(m, "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
      Write_String(m, "and rotation (Type 5) pile-head condition. ");
      break;
    default: break;
  }
}

// "Line 15" pairs deflection case j with rotation case N + j: only the pairs
// whose two cases were solved are written, and "Line 14" counts them.
void Plot_Records(Model& m, int N, int pairs) {
  std::string count;
  Append_Plot_I5(count, pairs);
  Write_Plot_Record(m, count, "Line 14: Number of stiffness matrix K-values computed");
  for (int j = 1; j <= pairs; ++j) {
    std::string values;
    Append_Plot_ES(values, std::fabs(m.HeadShear_ByCase[j]));
    Append_Plot_ES(values, std::fabs(m.HeadMoment_ByCase[N + j]));
    Append_Plot_ES(values, m.K22[j]);
    Append_Plot_ES(values, m.K23[N + j]);
    Append_Plot_ES(values, m.K32[j]);
    Append_Plot_ES(values, m.K33[N + j]);
    Append_Plot_ES(values, std::fabs(m.HeadY_ByCase[j]));
    Append_Plot_ES(values, std::fabs(m.HeadSlope_ByCase[N + j]));
    Write_Plot_Record_Inline(m, values, "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  }
}

// In place of the rows of a half that method 1 did not step: why, and what to do.
void Unstepped_Lines(Model& m, int half) {
  Write_String(m, Kmatrix_Unstepped_Cause(m, half));
  Write_String(m, half == 1 ? "No pile-head deflection is stepped from it, so this table has no rows."
                            : "No pile-head rotation is stepped from it, so this table has no rows.");
  Write_String(m, "Use Computation Method 2 with a maximum pile-head deflection and rotation.");
}

// Warning -413 below the heading of a half with rows stepped from a stand-in
// that other loads outweigh.
void Stand_In_Warning(Model& m, int half, int rows) {
  if (rows > 0 && Kmatrix_Stand_In_Outweighed(m, half) != 0) Write_Kmatrix_Stand_In_Warning(m, kReport, half);
}

// One line after a table that the stop left short.
void Stop_Line(Model& m) {
  const std::string at = "Loading step " + Format_I0(m.Num_Kmatrix_Cases_Solved + 1);
  switch (m.i_Kmatrix_Stop_Reason) {
    case i_Kmatrix_Stop_Deflection_Limit:
      Write_String(m, at + " reached the maximum allowable deflection; no later step was solved.");
      break;
    case i_Kmatrix_Stop_Iterations_Limit:
      Write_String(m, at + " reached the iterations limit; no later step was solved.");
      break;
    case i_Kmatrix_Stop_Not_A_Number:
      Write_String(m, at + " gave a deflection that is not a number; no later step was solved.");
      break;
    default:
      Write_String(m, at + " ended with an error; no later step was solved.");
      break;
  }
}

// Warning -417 after the rows first .. last of a table that were solved past a
// buckling load of the pile: in the report by their rows, in the message file by
// their cases.
void Past_Buckling_Rows(Model& m, int first, int last) {
  std::vector<int> rows, cases;
  for (int c = first; c <= last; ++c) {
    if (!m.b_KM_PastBuckling[c]) continue;
    rows.push_back(c - first + 1);
    cases.push_back(c);
  }
  if (rows.empty()) return;
  const std::string after = rows.size() > 1 ? " Nor are the stiffnesses from them stiffnesses of the pile."
                                            : " Nor are the stiffnesses from it stiffnesses of the pile.";
  Write_Past_Buckling_Rows_Warning(m, kReport, "Row", " of the table above", rows, m.Kmatrix_AxialThrust, after);
  Write_Past_Buckling_Rows_Warning(m, kMessages, "Pile-head stiffness matrix case", "", cases, m.Kmatrix_AxialThrust,
                                   after);
  Add_Warning(m, -417);
}

}  // namespace

void Print_Pile_Head_Stiffness_Matrix(Model& m) {
  const int N = std::clamp(m.Num_Kmatrix_Points, 0, kMaxAnalysisPoints);
  const bool us = m.IUNITS == i_Units_USCS;
  // Rows of cases that were not solved would show another case's results.
  const int solved = std::clamp(m.Num_Kmatrix_Cases_Solved, 0, 2 * N);
  const bool unstepped1 = Kmatrix_Half_Status(m, 1) != Kmatrix_Half_Source::Stepped;
  const bool unstepped2 = Kmatrix_Half_Status(m, 2) != Kmatrix_Half_Source::Stepped;
  const int first_rows = unstepped1 ? 0 : std::min(solved, N);
  const int second_rows = unstepped2 ? 0 : std::max(solved - N, 0);
  if (first_rows + second_rows > 0) ++m.Num_Special_Analyses_Reported;
  // A stiffness that cannot be formed is kept as 0: "Line 15" stays all numbers.
  for (int j = 1; j <= N; ++j) {
    const double y = m.HeadY_ByCase[j], shear = m.HeadShear_ByCase[j], moment = m.HeadMoment_ByCase[j];
    const bool have = j <= first_rows && Stiffness_Formed(y, shear, moment);
    m.K22[j] = have ? std::fabs(shear / y) : 0.0;
    m.K32[j] = have ? std::fabs(moment / y) : 0.0;
  }
  for (int j = N + 1; j <= 2 * N; ++j) {
    const double rot = m.HeadSlope_ByCase[j], shear = m.HeadShear_ByCase[j], moment = m.HeadMoment_ByCase[j];
    const bool have = j - N <= second_rows && Stiffness_Formed(rot, shear, moment);
    m.K23[j] = have ? std::fabs(shear / rot) : 0.0;
    m.K33[j] = have ? std::fabs(moment / rot) : 0.0;
  }

  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, std::string(80, '-'));
  Write_String(m, std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values");
  Write_String(m, std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  Write_String(m, std::string(80, '-'));
  Write_String(m, "");
  Method_Lines(m);
  Stand_In_Warning(m, 1, first_rows);
  // A pair needs both of its cases.
  Plot_Records(m, N, std::min(first_rows, second_rows));

  const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
  Write_String(m, "");
  Write_String(m, "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  Write_String(m, "");
  Write_String(m, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
  Write_String(m, "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
  Write_String(m, us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                     : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
  Write_String(m, dashes);
  for (int j = 1; j <= first_rows; ++j)
    Row(m, j, false);
  Past_Buckling_Rows(m, 1, first_rows);
  if (unstepped1)
    Unstepped_Lines(m, 1);
  else if (first_rows < N)
    Stop_Line(m);

  switch (m.i_Kmatrix_Method) {
    case 0:
      Write_String(m, "");
      Write_String(m, "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
      Write_String(m, "and moment (Type 4) pile-head condition. ");
      Stand_In_Warning(m, 2, second_rows);
      break;
    case 1:
    case 2:
      Write_String(m, "");
      Write_String(m, "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
      Write_String(m, "and rotation (Type 5) pile-head condition. ");
      break;
    default: break;
  }
  Write_String(m, "");
  Write_String(m, "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  Write_String(m, "");
  Write_String(m, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
  if (us) {
    Write_String(m, "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
    Write_String(m, "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
  } else {
    Write_String(m, "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    Write_String(m, "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
  }
  Write_String(m, dashes);
  for (int j = N + 1; j <= N + second_rows; ++j)
    Row(m, j, true);
  Past_Buckling_Rows(m, N + 1, N + second_rows);
  if (unstepped2)
    Unstepped_Lines(m, 2);
  else if (second_rows < N)
    Stop_Line(m);
  Write_String(m, "");
}

}  // namespace tarvo
