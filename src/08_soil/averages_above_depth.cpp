/*
 * Averages a depth profile of cohesion or unit weight from the ground surface to X by summing
 * trapezoids that are already divided by the embedded length D. Both public functions return early
 * above and at the surface, then share Profile_Average for the sum and Beyond_Profile to judge
 * whether a depth past the table is an error. Each has its own writer for that error. The sum is
 * returned even after an error is recorded, so callers have to look at the model's error state and
 * not at the value.
 */
#include "08_soil/averages_above_depth.h"

#include <algorithm>
#include <string>

#include "08_soil/layer_point_count.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

using PointColumn = Arr1<double, kMaxLayerPoints>;

// The trapezoid sum from the ground surface to X over N points; `below` is set
// when X passed every point.
double Profile_Average(const PointColumn& P, const PointColumn& V, int N, double X, double D,
                       bool& below) {
  double S = 0.0;
  below = false;
  // With points at 0 and 10, values 2 and 4, and X = D = 5, the first pass is already partial: (4
  // + 0.2 * 5) * 0.5 * 5 / 5 = 2.5, the mean of 2 and 3.
  for (int k = 2; k <= N; ++k) {
    // Two points at the same depth, a jump in the value, add a zero-width trapezoid and so leave
    // the sum unchanged.
    if (X >= P[k]) {
      S += (V[k] + V[k - 1]) * 0.5 * (P[k] - P[k - 1]) / D;
      continue;
    }
    const double t = P[k] - P[k - 1];
    // The slope divides by t, so an interval thinner than this adds nothing.
    if (t >= 1e-6) {
      const double s = X - P[k - 1];
      S += (2.0 * V[k - 1] + (V[k] - V[k - 1]) / t * s) * 0.5 * s / D;
    }
    return S;
  }
  // Also reached when X equals the last point or when N is below 2, so `below` alone is no proof
  // of an error; callers combine it with Beyond_Profile.
  below = true;
  return S;
}

// X below the last point by the node tolerance or more (measured to the layer table).
bool Beyond_Profile(const Model& m, const PointColumn& P, int N, double X) {
  const int n = N < 0 ? 0 : N;
  // Both tests have to hold. The unit weights have a table of their own, so a depth past that
  // table but still within the layer points records nothing.
  return X > P[n] && X - m.XLayerPoint[Layer_Point_Count(m)] >= m.HInc * 1e-6;
}

void Raise_Cu_Below_Profile(Model& m, double X) {
  const double beyond = X - m.XLayerPoint[Layer_Point_Count(m)];
  const bool comma = m.Report.comma;
  Raise_Input_Error(m, 3,
                    {"An error was detected that is related to an incompatibility",
                     "between the input data defining the embedment of the pile and",
                     "the maximum depth of the soil shear strength data.", "",
                     "Problem:  The value for a pile station depth is " + Format_ES(X, 12, 4, comma),
                     "          This depth is " + Format_ES(beyond, 12, 4, comma) +
                         " below the deepest extent of the ",
                     "          input data for soil shear strength versus depth.", "",
                     "Solution: Please revise the input data by either extending the maximum",
                     "          depth for soil shear strength or shorten the pile to correct",
                     "          this problem.", ""});
}

void Raise_Unit_Weight_Below_Profile(Model& m, double X) {
  const bool si = m.IUNITS == i_Units_SI;
  // Lengths are inches in US customary runs, so 120 is shown as 10 feet; SI depths are already
  // meters.
  const std::string depth = Format_F0(si ? X : X / 12.0, 4, m.Report.comma);
  const std::string title = Input_Error_Title(15);
  Write_Records(m, kMessages,
                {"", title, "", "An error was encountered due to an incompatibility between the data ",
                 "defining pile penetration depth and effective unit weights versus depth. ", "",
                 "Problem:  The value for a pile nodal depth is " + depth +
                     (si ? " meters. " : " feet."),
                 "          This depth is below the deepest extent of the input data for",
                 "          effective unit weight versus depth.", "",
                 "Solution: Please revise the input data by either extending the maximum",
                 "          depth for effective unit weight or shorten the length of pile",
                 "          to be within the range of defined soil layers.", ""});
  Write_Records(m, kReport,
                {"", title, "", "An error was encountered due to an incompatibility between the data ",
                 "defining pile penetration depth and effective unit weights versus depth. ", "",
                 "Problem:  The value for a pile nodal depth is " + depth + (si ? " m " : " ft"),
                 "          The pile penetration depth is below the deepest extent of the input ",
                 "          data for effective unit weight versus depth.", "",
                 "Solution: Please revise the input data by either extending the maximum",
                 "          depth for effective unit weight or shorten the length of pile",
                 "          to be within the range of defined soil layers.", ""});
  // The text above is written directly and not through Raise_Input_Error, so the error code has to
  // be set here as well.
  Set_Error_Code(m, "INP00015", 115);
}

}  // namespace

double fn_Avg_Cu_Above_X(Model& m, double X) {
  if (X < m.HeadAboveGround) return 0.0;
  const double D = X - m.HeadAboveGround;
  const int N = Layer_Point_Count(m);
  // D divides every trapezoid, so a depth this close to the surface takes the point value instead.
  // With fewer than two points the loop never runs and the sum stays 0.
  if (N >= 2 && D < 1e-6) return fn_c(m, X);
  bool below = false;
  const double S = Profile_Average(m.XLayerPoint, m.UndrainedCohesion, N, X, D, below);
  if (below && Beyond_Profile(m, m.XLayerPoint, N, X)) Raise_Cu_Below_Profile(m, X);
  return S;
}

double fn_Avg_Effective_Unit_Weight_Above_X(Model& m, double X) {
  if (X < m.HeadAboveGround) return 0.0;
  const double D = X - m.HeadAboveGround;
  // The count is capped at the column size because it indexes both unit-weight columns.
  const int N = std::min(m.Num_Unit_Weight_Points, kMaxLayerPoints);
  if (N >= 2 && D < 1e-6) {
    // Zero entries are skipped: weights 0, 0, 0.03 give 0.03. If none is positive, the last entry
    // is returned.
    for (int k = 1; k <= N; ++k) {
      if (m.EffUnitWeight[k] > 0.0) return m.EffUnitWeight[k];
    }
    return m.EffUnitWeight[N];
  }
  bool below = false;
  const double S = Profile_Average(m.XUnitWeight, m.EffUnitWeight, N, X, D, below);
  if (below && Beyond_Profile(m, m.XUnitWeight, N, X)) Raise_Unit_Weight_Below_Profile(m, X);
  return S;
}

}  // namespace tarvo
