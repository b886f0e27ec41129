#include "08_soil/compute_f1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "08_soil/averages_above_depth.h"
#include "08_soil/compute_equiv_depth_common.h"
#include "08_soil/compute_reese_sand_a_b.h"
#include "08_soil/fn_ac_stiff_clay_free_water.h"
#include "08_soil/fn_as_stiff_clay_free_water.h"
#include "08_soil/fn_interp_table10.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/soil_type_code.h"
#include "08_soil/strength_at_depth.h"
#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

constexpr int kPanels = 100;

// One integration point of the layer.
struct F1_Point {
  int k = 0;
  double x_bph = 0.0;   // physical depth below the pile head
  double x = 0.0;       // physical depth below the ground surface
  double z = 0.0;       // equivalent depth below the ground surface
  double z_bph = 0.0;   // equivalent depth below the pile head
  double b = 0.0;       // pile width
  double g = 0.0;       // average effective unit weight above the point
};

double Soft_Clay_pu(Model& m, std::string_view code, const F1_Point& p) {
  const double cu = fn_c(m, p.x_bph);
  if (m.i_Error_Code != 0) {
    Write_Message(m, "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
  }
  const double J = code == "SoftClay" ? 0.5 : fn_J_at_Depth_X(m, p.x_bph);
  const double pu = Clay_Column_Resistance(cu, p.b, p.g, J, p.z, 9.0);
  if (!m.b_Cyclic) return pu;
  const double xr_num = 6.0 * cu * p.b;
  const double xr = xr_num == 0.0 ? 0.0 : xr_num / (p.b * p.g + cu * J);
  if (xr == 0.0) return pu;
  if (xr <= p.z_bph) return 0.7211247851537042 * pu;
  return 0.7211247851537042 * pu * p.z / xr;
}

double Stiff_Clay_Water_pu(Model& m, const F1_Point& p) {
  const double cu = fn_c(m, p.x_bph);
  const double b = p.b;
  const double pc = std::min(2.0 * cu * b + p.g * b * p.z + 2.83 * cu * p.z, 11.0 * cu * b);
  const double zb = p.z / b;
  const double As = fn_As_Stiff_Clay_Free_Water(zb);
  if (!m.b_Cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
  const double Ac = fn_Ac_Stiff_Clay_Free_Water(zb);
  return pc * (0.936 * Ac - 0.102 * 4.1 * As);
}

// The liquefied sand resistance in the run's units (lb/in or kN/m).
double Liquefied_Sand_pL(const Model& m, int i, const F1_Point& p) {
  const bool us = m.IUNITS != i_Units_SI;
  const double bm = us ? p.b * 0.0254 : p.b;
  double zz = us ? p.x * 0.0254 : p.x;
  if (i > 1) zz = zz * (us ? p.g * 271.4471312 : p.g) / 10.0;
  const double Pd = bm < 0.3 ? (bm / 0.3) * 1.0128636155181834 : 3.81 * std::log(bm) + 5.6;
  const double z1 = zz + 1.0;
  const double pL =
      Pd * std::min(15.0, 3e-07 * std::pow(z1, 6.05) *
                              std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41)));
  return us ? pL * 5.710146660845636 : pL;
}

// Residual strength of a hybrid liquefied sand layer at the point, in the run's
// stress unit: the input values when there are any, else from the blow count.
double Residual_Strength(const Model& m, int i, const F1_Point& p) {
  const int top = 2 * i - 1;
  const int bottom = 2 * i;
  const double t = m.XLayerBottom[i] - m.XLayerTop[i];
  const double ratio = t != 0.0 ? (p.x_bph - m.XLayerTop[i]) / t : 0.0;
  if (m.ResidualStrength[top] > 0.0 || m.ResidualStrength[bottom] > 0.0) {
    return m.ResidualStrength[top] + ratio * (m.ResidualStrength[bottom] - m.ResidualStrength[top]);
  }
  const bool si = m.IUNITS == i_Units_SI;
  const double N = m.SPTBlowcount[top] + ratio * (m.SPTBlowcount[bottom] - m.SPTBlowcount[top]);
  if (N > 16.0) return si ? 35.55038871304321 : 5.15614817361111;
  const double psf = N < 5.0 ? (N / 5.0) * 87.928907
                             : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  return si ? psf / 20.8854351212083 : psf / 144.0;
}

// The last resistance of user curve q (0 for a curve without points).
double User_Curve_Last_p(const Model& m, int q) {
  const int n = std::clamp(m.Num_UserPY_Points[q], 0, kMaxUserPYPoints);
  return n >= 1 ? m.UserPY_p[q][n] : 0.0;
}

double User_PY_pu(const Model& m, int i, const F1_Point& p) {
  const int q1 = 2 * i - 1;
  const int q2 = 2 * i;
  const double p1 = User_Curve_Last_p(m, q1);
  const double p2 = User_Curve_Last_p(m, q2);
  const double d = m.UserPYDepth[q2] - m.UserPYDepth[q1];
  if (d == 0.0) return p1;
  return p1 + (p2 - p1) * (p.x_bph - m.UserPYDepth[q1]) / d;
}

double Loess_pu(const Model& m, int i, const F1_Point& p) {
  double qc = fn_qc_at_Depth_X(m, i, m.IUNITS, p.x_bph);
  if (p.x_bph < 2.0 * p.b) qc = qc * (p.x_bph / (2.0 * p.b) + 0.5);
  double N = std::fabs(m.NumCycles);
  if (N == 0.0) N = 1.0;
  return 0.409 * qc * p.b / (1.0 + 0.24 * std::log(N));
}

// The ultimate resistance at one point; false when the integral must not be
// written (an error recorded by the time a residual strength is known).
bool Point_pu(Model& m, int i, std::string_view code, const F1_Point& p, double& pu) {
  pu = 0.0;
  if (code == "User p-y") {
    pu = User_PY_pu(m, i, p);
    return true;
  }
  if (code == "Sand" && p.x_bph > m.PileLength) {
    Write_Message(m, "Xpnt falls below the pile tip for point " + Format_I0(p.k) + " at " +
                         Format_F0(p.x_bph, 4, m.Messages.comma) + m.UnitLabelLength);
  }
  // Every other expression divides by the width: without one there is no resistance.
  if (!(p.b > 0.0)) return true;
  if (code == "SoftClay" || code == "SoftClyJ") {
    pu = Soft_Clay_pu(m, code, p);
  } else if (code == "StfClyBW") {
    pu = Stiff_Clay_Water_pu(m, p);
  } else if (code == "StfClyAW" || code == "StfClyAK") {
    pu = Clay_Column_Resistance(fn_c(m, p.x_bph), p.b, p.g, 0.5, p.z, 9.0);
  } else if (code == "Sand") {
    const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(fn_Phi_at_Depth_X(m, p.x_bph));
    double A = 0.0, B = 0.0;
    Compute_Reese_Sand_A_B(p.z, p.b, m.b_Cyclic, A, B);
    pu = A * std::min(t.ps(p.g, p.b, p.z), t.pd(p.g, p.b, p.x));
  } else if (code == "API Sand") {
    const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(fn_Phi_at_Depth_X(m, p.x_bph));
    const double A = m.b_Cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * p.x / p.b);
    pu = A * t.pu_API(p.g, p.b, p.z, p.x);
  } else if (code == "Liq Sand") {
    pu = Liquefied_Sand_pL(m, i, p);
  } else if (code == "HyLiqSnd") {
    const double Sr = Residual_Strength(m, i, p);
    if (m.i_Error_Code != 0) return false;
    const double pc = Clay_Column_Resistance(Sr, p.b, p.g, 0.5, p.x, 9.0);
    pu = std::min(pc, Liquefied_Sand_pL(m, i, p));
  } else if (code == "Cem Silt") {
    const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(fn_Phi_at_Depth_X(m, p.x_bph));
    const Table10& A_table = m.b_Cyclic ? Reese_Sand_A_Cyclic : Reese_Sand_A_Static;
    pu = fn_Interp_Table10(p.z, p.b, A_table, Reese_Sand_Z_Table) * t.pu_API(p.g, p.b, p.z, p.x);
  } else if (code == "KS Loess") {
    pu = Loess_pu(m, i, p);
  }
  return true;
}

}  // namespace

void Compute_F1(Model& m, int& i) {
  if (i < 1 || i > kMaxSoilLayers) return;
  const double top = m.XLayerTop[i];
  const double DeltaX = (std::min(m.XLayerBottom[i], m.PileLength) - top) / kPanels;
  if (m.HeadAboveGround < 0.0 && DeltaX < 0.0) {
    Write_Message(m, "An error has occurred in the computation of F1 DeltaX in the layering computations");
  }
  // A layer with nothing of it above the tip gathers no resistance (a negative
  // step would integrate upwards and give a negative integral).
  if (!(DeltaX > 0.0)) {
    m.F1[i] = 0.0;
    return;
  }
  const double eq_top = i == 1 ? 0.0 : m.XEqTopBelowGround[i];
  const std::string_view code = Layer_Code8(m, i);
  std::array<double, kPanels + 1> pu{};
  for (int k = 0; k <= kPanels; ++k) {
    F1_Point p;
    p.k = k;
    p.x_bph = top + k * DeltaX;
    p.x = top - m.HeadAboveGround + k * DeltaX;
    p.z = eq_top + k * DeltaX;
    p.z_bph = m.HeadAboveGround + p.z;
    Compute_Pile_Properties_at_Depth_X(m, std::max(p.x_bph, 0.0));
    p.b = m.PileWidthAtX;
    p.g = fn_Avg_Effective_Unit_Weight_Above_X(m, p.x_bph);
    if (!Point_pu(m, i, code, p, pu[k])) return;
  }
  double odd = 0.0;
  double even = 0.0;
  for (int k = 1; k < kPanels; k += 2) odd += pu[k];
  for (int k = 2; k < kPanels; k += 2) even += pu[k];
  m.F1[i] = DeltaX / 3.0 * (pu[0] + pu[kPanels] + 4.0 * odd + 2.0 * even);
}

}  // namespace tarvo
