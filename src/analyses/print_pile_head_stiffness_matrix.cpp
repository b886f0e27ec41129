/*
 * Derives four pile-head stiffness terms from stored head responses and writes them as two report
 * tables and a set of plot records. The response arrays are 1-based and hold two runs of N points:
 * entries 1 to N are divided by deflection, entries N+1 to 2N by rotation. The quotients go back
 * into the model first, because the plot records and both tables read them from there. The method
 * code selects only the explanatory sentences, not the arithmetic.
 */
#include "analyses/print_pile_head_stiffness_matrix.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/plot_records.h"
#include "engine/report_writers.h"

namespace tarvo {

namespace {

// Six fields of 13 characters line up with the dashed rule, whose columns are two blanks and
// eleven dashes. Only the deflection keeps its sign; the others print as magnitudes.
void Row(Model& m, double y, double rotation, double shear, double moment, double k1, double k2) {
  Write_Real_In_Width(m, y, 13);
  Write_Real_In_Width(m, std::fabs(rotation), 13);
  Write_Real_In_Width(m, std::fabs(shear), 13);
  Write_Real_In_Width(m, std::fabs(moment), 13);
  Write_Real_In_Width(m, std::fabs(k1), 13);
  Write_Real_In_Width(m, std::fabs(k2), 13);
  Write_Line_End(m);
}

// Introduces the first table. Methods 1 and 2 differ only in their opening sentence, and any other
// code above or below 0 to 2 prints nothing.
void Method_Lines(Model& m) {
  switch (m.i_Kmatrix_Method) {
    case 0:
      Write_String(m, "Computations are based on the pile-head loads defined in Load Case 1");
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

// Joins the two runs into one record per point: with N = 3, record 2 takes K22 and K32 from entry
// 2 but K23 and K33 from entry 5. Shear and deflection come from the first run, moment and slope
// from the second.
void Plot_Records(Model& m, int N) {
  std::string count;
  Append_Plot_I5(count, N);
  Write_Plot_Record(m, count, "Line 14: Number of stiffness matrix K-values computed");
  for (int j = 1; j <= N; ++j) {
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

}  // namespace

void Print_Pile_Head_Stiffness_Matrix(Model& m) {
  // The clamp bounds the loops, whose highest index is 2N. A count of zero or less gives no rows
  // and a plot count of 0, while the headings still print.
  const int N = std::clamp(m.Num_Kmatrix_Points, 0, kMaxAnalysisPoints);
  const bool us = m.IUNITS == i_Units_USCS;
  for (int j = 1; j <= N; ++j) {
    // A shear of -5000 at a deflection of 0.25 gives 20000; the sign is dropped.
    m.K22[j] = std::fabs(m.HeadShear_ByCase[j] / m.HeadY_ByCase[j]);
    m.K32[j] = std::fabs(m.HeadMoment_ByCase[j] / m.HeadY_ByCase[j]);
  }
  for (int j = N + 1; j <= 2 * N; ++j) {
    m.K23[j] = std::fabs(m.HeadShear_ByCase[j] / m.HeadSlope_ByCase[j]);
    m.K33[j] = std::fabs(m.HeadMoment_ByCase[j] / m.HeadSlope_ByCase[j]);
  }

  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, std::string(80, '-'));
  // The indent centres the 42-character title between the 80-dash rules: (80 - 42) / 2 = 19.
  Write_String(m, std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values");
  Write_String(m, std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  Write_String(m, std::string(80, '-'));
  Write_String(m, "");
  Method_Lines(m);
  Plot_Records(m, N);

  const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------";
  Write_String(m, "");
  Write_String(m, "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  Write_String(m, "");
  Write_String(m, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
  Write_String(m, "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
  Write_String(m, us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                     : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
  Write_String(m, dashes);
  for (int j = 1; j <= N; ++j)
    Row(m, m.HeadY_ByCase[j], m.HeadSlope_ByCase[j], m.HeadShear_ByCase[j], m.HeadMoment_ByCase[j], m.K22[j], m.K32[j]);

  // Method 0 names a different head condition here than above the first table; methods 1 and 2
  // repeat theirs.
  switch (m.i_Kmatrix_Method) {
    case 0:
      Write_String(m, "");
      Write_String(m, "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
      Write_String(m, "and moment (Type 4) pile-head condition. ");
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
  // Starts at N+1 because the rotation-based terms were stored at the same indices as their
  // responses.
  for (int j = N + 1; j <= 2 * N; ++j)
    Row(m, m.HeadY_ByCase[j], m.HeadSlope_ByCase[j], m.HeadShear_ByCase[j], m.HeadMoment_ByCase[j], m.K23[j], m.K33[j]);
  Write_String(m, "");
}

}  // namespace tarvo
