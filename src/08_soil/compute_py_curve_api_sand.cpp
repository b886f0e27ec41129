/*
 * Builds the p-y curve of a sand layer as p = A pu tanh(kx y / (A pu)), which starts with slope kx
 * and levels off at A pu. One criterion object is handed to Run_PY_Criterion; Evaluate works out
 * the constants of a node, and P, Small_Deflection_Modulus, Fill_Grid and the report methods read
 * them from the object, so they need a successful Evaluate of that node first. The ultimate
 * resistance pu is the smaller of a shallow and a deep value. Soil properties, and on level ground
 * the curve constants too, are kept per node so that later passes can skip the work.
 */
#include "08_soil/compute_py_curve_api_sand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/fn_k_api_sand_default.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/sand_subgrade_k_at_depth.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kQuarterPi = 0.7853981633974483;

void Raise_Zero_Friction_Angle(Model& m, int layer) {
  const std::string layer_line = "curve using the API sand criteria for layer " + Format_I0(layer) + ".";
  for (unsigned channel : {kMessages, kReport}) {
    Write_Records(m, channel,
                  {Input_Error_Title(1), "",
                   "An error was detected in the input data when computing a p-y.", layer_line, "",
                   "Problem:  A zero was input for the friction angle for sand.", "",
                   "Solution:  Check the friction angle values and revise the ",
                   "data to correct this problem.", ""});
  }
  Set_Error_Code(m, "INP00001", 101);
}

void Raise_Unstable_Slope(Model& m, int layer, double phi) {
  const std::string layer_line = "API criteria for sand for layer " + Format_I0(layer) + ".";
  for (unsigned channel : {kMessages, kReport}) {
    Write_Records(m, channel,
                  {Input_Error_Title(2), "",
                   "An error was detected in the input data when computing a p-y curve using the ",
                   layer_line, "",
                   "Problem:  The combined angles of pile batter and ground slope can not be ",
                   "          greater than the internal friction angle of the sand.", "",
                   "Solution: Set the combined values for pile batter and ground slope angle to ",
                   "          be less than the angle of friction.", ""});
  }
  const double slope = m.GroundSlopeAngle * 180.0 / kPi;
  if (slope > phi) {
    for (unsigned channel : {kReport, kMessages}) {
      const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
      Write_Records(m, channel,
                    {"In this case, for layer " + Format_I0(layer) + " the ground slope angle is " +
                         Format_F0(slope, 2, comma) + " degrees ",
                     "and is greater than the friction angle of " + Format_F0(phi, 2, comma) +
                         " degrees. ",
                     "",
                     "The friction angle of this soil must be higher than the ground slope angle in "
                     "order to run."});
    }
  }
  Set_Error_Code(m, "INP00002", 102);
}

// Evaluate fills the members for one node at a time. C1, C2, C3, pus and pud serve only the report
// once pu and A are known, so they are not among the kept values.
struct API_Sand_Criterion {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  double gamma = 0.0, phi = 0.0, phi_r = 0.0, k = 0.0, kx = 0.0;
  bool default_k = false;
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, pus = 0.0, pud = 0.0, pu = 0.0, A = 0.0;

  // k := the default where no modulus is given; false when that failed.
  bool Default_K_Where_Zero(Model& m, double x) {
    if (k != 0.0) return true;
    k = fn_k_API_Sand_Default(m, phi_r, gamma, m.IUNITS);
    // kx was formed from the zero k, so it has to be formed again with the default.
    kx = k * x;
    return m.i_Error_Code == 0;
  }

  // What is kept of a node for the passes after the first: the properties at its
  // depths, and on level ground (where the deflection's sign does not enter it)
  // the constants of its curve.
  enum Kept : int { kGamma, kPhi, kK, kDefaultK, kPm, kYm, kHasCurve, kX, kKx, kA, kPu };

  // The k stored here already has any default filled in, so a recalled node does not ask for the
  // default again; default_k still records where k came from.
  void Keep(Model& m, const PY_Entry& e, bool level) const {
    PY_Node_Values v{};
    v[kGamma] = gamma;
    v[kPhi] = phi;
    v[kK] = k;
    v[kDefaultK] = default_k ? 1.0 : 0.0;
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kHasCurve] = level ? 1.0 : 0.0;
    v[kX] = e.x;
    v[kKx] = kx;
    v[kA] = A;
    v[kPu] = pu;
    Keep_PY_Node_Values(m, e, v);
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    if (kept) {
      const PY_Node_Values& v = *kept;
      gamma = v[kGamma];
      phi = v[kPhi];
      phi_r = phi * kPi / 180.0;
      e.pm = v[kPm];
      e.ym = v[kYm];
      // The warnings are raised again for a recalled node, as they are in a full evaluation.
      if (phi < 20.0 || phi > 48.0) Add_Warning(m, -303);
      k = v[kK];
      default_k = v[kDefaultK] != 0.0;
      if ((phi < 29.0 || phi > 41.0) && default_k) Add_Warning(m, -3030);
    } else {
      gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      phi = fn_Phi_at_Depth_X(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      phi_r = phi * kPi / 180.0;
      if (!PY_Multipliers(m, e)) return false;

      if (phi < 20.0 || phi > 48.0) Add_Warning(m, -303);
      k = Sand_Subgrade_K_At_Depth(m, e.layer, e.x_v, default_k);
      if ((phi < 29.0 || phi > 41.0) && default_k) Add_Warning(m, -3030);
    }
    // A zero friction angle is let through at CurFirstNode and refused at the nodes after it.
    if (e.n > m.CurFirstNode && phi_r < 1e-10) {
      Raise_Zero_Friction_Angle(m, e.layer);
      return false;
    }
    // Only the sloping-ground branch below reads the deflection's sign.
    const bool level = std::fabs(m.EffectiveSlopeAngle) <= 1e-10;
    // On sloping ground kHasCurve is 0: the soil properties are reused but the rest is worked out
    // again, because the deflection can change sign between passes.
    if (kept && level && (*kept)[kHasCurve] != 0.0) {
      e.x = (*kept)[kX];
      kx = (*kept)[kKx];
      A = (*kept)[kA];
      pu = (*kept)[kPu];
      return true;
    }

    // With phi = 30 degrees, alpha is 15 degrees, beta 60 degrees, Ka 1/3 and Kp 3.
    const double alpha = phi_r / 2.0;
    const double beta = kQuarterPi + alpha;
    const double K0 = 0.4;
    const double Ka = std::pow(std::tan(kQuarterPi - alpha), 2);
    const double Kp = std::pow(std::tan(beta), 2);
    const double x = e.x0;
    // The shallow resistance uses the equivalent depth H, while the deep resistance and kx use x.
    // Swapping the two would change both the limit and the stiffness of the curve in a corrected
    // layer.
    const double H = PY_Equivalent_Depth(m, e.layer, e.x_v, 1e-8);
    e.x = H;
    kx = k * x;
    const double b = e.b;
    const double tan_phi = std::tan(phi_r), tan_a = std::tan(alpha), tan_b = std::tan(beta);
    const double sin_b = std::sin(beta), cos_a = std::cos(alpha);
    const double tan_bp = std::tan(beta - phi_r);
    C1 = tan_b * (Kp * tan_a + K0 * (tan_phi * sin_b * (1.0 + 1.0 / cos_a) - tan_a));

    const double theta = m.EffectiveSlopeAngle;
    const double ts = std::fabs(theta);
    if (ts <= 1e-10) {
      // For phi = 30 degrees, C1 is about 1.91, C2 2.67 and C3 28.7. When H equals x, pus is the
      // smaller value down to about 13.6 pile widths, and pud below that.
      C2 = Kp - Ka;
      C3 = Kp * Kp * (Kp + K0 * tan_phi) - Ka;
      pus = (C1 * H + C2 * b) * gamma * H;
      pud = C3 * b * gamma * x;
      if (!Default_K_Where_Zero(m, x)) return false;
    } else {
      // D is positive only while the slope is flatter than phi. Ka_s needs its square root, so
      // this check has to come first. A 20 degree slope with phi = 30 gives D = 0.133 and Ka_s =
      // 0.414.
      const double D = std::pow(std::cos(ts), 2) - std::pow(std::cos(phi_r), 2);
      if (D < 1e-10) {
        Raise_Unstable_Slope(m, e.layer, phi);
        return false;
      }
      const double Ka_s =
          std::cos(ts) * (std::cos(ts) - std::sqrt(D)) / (std::cos(ts) + std::sqrt(D));
      if (!Default_K_Where_Zero(m, x)) return false;
      double pst = gamma * H *
                   (K0 * H * tan_phi * sin_b / (cos_a * tan_bp) +
                    (b + H * tan_a * tan_b) * tan_b / tan_bp +
                    K0 * H * tan_b * (sin_b * tan_phi - tan_a) - Ka_s * b);
      const bool deflection_positive = e.Ys >= -1e-14;
      const bool slope_positive = theta > 1e-14;
      const double t = std::tan(ts) * tan_b;
      // With a 20 degree slope and phi = 30, t is 0.63. F is then 1.63 when deflection and slope
      // have the same sign, which lowers the wedge resistance, and 0.37 when they differ, which
      // raises it. A deflection of zero counts as positive.
      const double F = deflection_positive == slope_positive ? 1.0 + t : 1.0 - t;
      if (F > 1e-20) {
        double G2 = 1.0, G4 = 1.0, G = 1.0;
        if (F > 1.0) {
          G2 = 1.0 / F;
          G4 = 1.0 / F;
          G = 1.0 + (4.0 * t / F - 3.0) * std::pow(t / F, 2);
        } else {
          G2 = (1.0 + t) / F;
          G4 = 1.0;
          G = 1.0 + 3.0 * t / ((1.0 + t) * F);
        }
        pst = gamma * H *
              (G * K0 * H * tan_phi * sin_b / (cos_a * tan_bp) - Ka_s * b +
               G * K0 * H * tan_b * (tan_phi * sin_b - tan_a) +
               tan_b / tan_bp * (G2 * b + H * tan_a * tan_b * G4 * G4));
      }
      // On sloping ground C1, C2 and C3 go only to the report; pus and pud come from the longer
      // expressions.
      C2 = Kp - Ka_s;
      C3 = Kp * Kp * (Kp + K0 * tan_phi) - Ka_s;
      pus = pst;
      pud = b * gamma * x * (K0 * tan_phi * std::pow(tan_b, 4) + Ka * (std::pow(tan_b, 8) - 1.0));
      // As F falls to 0 the wedge has no limit of its own, so the deep value is used. The two are
      // then equal, which leaves deep false, and a static A is taken at H.
      if (F <= 1e-10) pus = pud;
    }
    pu = std::min(pus, pud);
    const bool deep = pud < pus;
    // Static A falls from 3 at zero depth to 0.9 at 2.625 pile widths and stays there; at one
    // width it is 2.2.
    if (m.b_Cyclic) {
      A = 0.9;
    } else {
      // A zero width leaves A at its floor instead of dividing by zero.
      A = b != 0.0 ? std::max(0.9, 3.0 - 0.8 * (deep ? x : H) / b) : 0.9;
    }
    if (!kept) Keep(m, e, level);
    return true;
  }

  double P(const Model&, const PY_Entry& e, double u) const {
    const double Apu = A * pu;
    // Without resistance (no unit weight) the curve is flat at zero.
    if (e.x0 < 1e-10 || Apu == 0.0) return 0.0;
    return Apu * std::tanh(kx * u / Apu);
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // The ratio p/y cannot be formed at zero deflection, so the starting slope kx stands in for
    // it.
    if (!(e.y_r < 1e-14)) return false;
    es = kx;
    return true;
  }

  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    // The 17 evenly spaced points end 16 steps out, at 6.28 times A pu / kx, where tanh is 0.99999
    // and the curve is practically flat. A zero kx gives no usable step, so a fixed one replaces
    // it, 0.05 in or the same length in metres.
    double dy = 0.39269908169872414 * A * pu / kx;
    if (kx == 0.0) dy = m.IUNITS == i_Units_SI ? 0.00127 : 0.05;
    for (int i = 1; i <= 17; ++i) y[i] = (i - 1) * dy;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool si = m.IUNITS == i_Units_SI;
    const std::string& depth = m.UnitLabelDepth;
    const std::string& force = m.UnitLabelForcePerLength;
    Write_PY_Block_Start(m,
                         m.b_Cyclic
                             ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                             : "p-y Curve Computed Using API Sand Criteria for Static Loading",
                         e.layer, 12);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m,
                      si ? "Equivalent depth of p-y curve below ground surface"
                         : "Equiv. depth of p-y curve below ground surface",
                      Report_Depth(m, e.x), 12, 3, depth);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    if (si) {
      Write_Label_Value(m, "Average effective unit weight", gamma, 12, 5, m.UnitLabelForcePerVolume);
    } else {
      Write_Label_Value(m, "Average effective unit weight", gamma * 1728.0, 12, 3,
                        m.UnitLabelUnitWeight);
    }
    Write_PY_Slope_Angle_Lines(m);
    Write_PY_Direction_Line(m, e);
    Write_Label_Value(m, "Angle of friction", phi, 12, 3, "degrees");
    Write_Label_Value(m, "A", A, 12, 5);
    Write_Label_Value(m, "k_py", k, 12, 3, m.UnitLabelForcePerVolume);
    Write_Label_Value(m, "C1", C1, 12, 5);
    Write_Label_Value(m, "C2", C2, 12, 5);
    Write_Label_Value(m, "C3", C3, 12, 5);
    Write_Label_Value(m, "Pus", pus, 12, 3, force);
    Write_Label_Value(m, "Pud", pud, 12, 3, force);
    Write_Label_Value(m, "Pu", pu, 12, 3, force);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_String(m, "");
    if (m.Num_Rock_Layers_Above == 0) {
      Write_String(m, "This p-y curve is computed using the equivalent depth.");
    } else {
      Write_String(m, "This layer is below one or more layers of rock. In this case, the ");
      Write_String(m, "layering correction is not used and the true depth below the ground ");
      Write_String(m, "surface is used when computing the p-y curve. ");
    }
  }

  void Write_After_Table(Model& m, const PY_Entry&) const {
    // default_k is restored with a recalled node, so this note does not depend on a full
    // evaluation.
    if (!default_k) return;
    Write_String(m, "");
    Write_String(m, "The above p-y curve was computed using the internal default value of k.");
    Write_String(m, "");
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI ? "API sand p-y curve depth (m), no. p-y points on curve no. "
                                  : "API sand p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for API sand"
                                  : "): y(in), p(lb/in), for API sand";
  }
};

}  // namespace

void Compute_PY_Curve_API_Sand(Model& m, int layer) {
  // Each call starts with a new object; what later passes reuse comes from the values kept per
  // node.
  API_Sand_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
