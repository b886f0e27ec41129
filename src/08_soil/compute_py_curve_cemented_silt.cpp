/*
 * Builds the p-y curve of a soil with both cohesion and friction from a straight start of slope
 * kx, a parabola in some cases, a line between two points m and u, and a level tail. Evaluate
 * combines a frictional and a cohesive resistance, places the points and picks one of three shapes
 * by where the start line meets the other pieces. P and Fill_Grid follow that shape, so they need
 * a successful Evaluate first. On level ground the finished curve is kept per node and recalled;
 * on a slope it is worked out afresh, since the deflection's sign enters it.
 */
#include "08_soil/compute_py_curve_cemented_silt.h"

#include <cmath>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/averages_above_depth.h"
#include "08_soil/fn_interp_table10.h"
#include "08_soil/fn_slope_between_points.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "08_soil/linear_in_depth.h"

namespace tarvo {

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

// The default subgrade modulus: a cohesive part from c and a frictional part
// from phi (degrees) and the average effective unit weight above the depth.
double Default_Subgrade_K(const Model& m, double c, double phi, double gamma) {
  const bool si = m.IUNITS == i_Units_SI;
  const bool cyclic = m.b_Cyclic;
  // A cohesion exactly on a limit falls in the higher class, a friction angle on a limit in the
  // lower band. In US units with static loading, c = 10, phi = 32 and gamma = 0.05 give 500 + 90 =
  // 590. Cyclic loading lowers only the cohesive part: 200 + 90 = 290.
  int cls = 3;
  if (si) {
    cls = c < 47.8803 ? 0 : c < 95.7606 ? 1 : c < 191.5212 ? 2 : 3;
  } else {
    cls = c < 6.944444444444445 ? 0 : c < 13.88888888888889 ? 1 : c < 27.77777777777778 ? 2 : 3;
  }
  static constexpr double kc_us[2][4] = {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}};
  static constexpr double kc_si[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4},
                                         {27144.71, 54289.4, 108578.9, 217157.7}};
  const double kc = (si ? kc_si : kc_us)[cyclic ? 1 : 0][cls];
  const int band = phi <= 30.0 ? 0 : phi <= 36.0 ? 1 : 2;
  const bool heavy = si ? gamma > 12.225 : gamma > 0.04507112268518519;
  static constexpr double kphi_us[2][3] = {{20.0, 60.0, 125.0}, {25.0, 90.0, 225.0}};
  static constexpr double kphi_si[2][3] = {{5428.94, 16286.83, 33930.9}, {6786.18, 24430.24, 61075.6}};
  const double kphi = (si ? kphi_si : kphi_us)[heavy ? 1 : 0][band];
  return kc + kphi;
}

void Raise_Zero_Cohesion(Model& m, int L, double x_v, double c) {
  Write_Records(m, kBoth,
                {Input_Error_Title(48), "",
                 "Problem:  A negative or zero value of cohesion was input for Layer " + Format_I0(L) + ",",
                 "          a soil defined as cemented silt.", "",
                 "          Layer = " + Format_I0(L) + ", Depth = " + Format_F0(x_v, 3, m.Report.comma) +
                     " " + m.UnitLabelLength + ", c = " + Format_F0(c, 4, m.Report.comma) + " " +
                     m.UnitLabelStress,
                 "", "Solution: Please revise and correct the input data. ",
                 "          Both cohesion and friction angle should be non-zero for cemented silt."});
  Set_Error_Code(m, "INP00048", 148);
}

void Raise_Zero_Friction(Model& m) {
  Write_Records(m, kBoth,
                {Input_Error_Title(10), "",
                 "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                 "Solution:  Please revise and correct the input data. ",
                 "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
  Set_Error_Code(m, "INP00010", 110);
}

void Raise_Slope_Above_Friction(Model& m, int L) {
  Write_Records(m, kBoth,
                {Runtime_Error_Title(23), "",
                 "A runtime error occurred due to the input ground slope angle being greater ",
                 "than the angle of friction for cemented silt for layer " + Format_I0(L) + ".", "",
                 "Problem:  The angle of the ground slope can not be greater than the angle of ",
                 "          friction for cemented silt.", "",
                 "Solution: Set the value for slope angle to be less than the angle of friction ",
                 "          or convert the layer into an equivalent strength clay layer.", ""});
  Set_Error_Code(m, "RUN00023", 223);
}

void Raise_Slope_Without_Cohesion(Model& m, int L) {
  Write_Records(m, kBoth,
                {Input_Error_Title(11), "",
                 "An error was detected in the input data when computing a p-y.",
                 "curve using the criteria for silt for layer " + Format_I0(L) + ".", "",
                 "Problem:  The angle of the ground slope can not be greater ",
                 "than the internal friction angle of cohesionless silt.", "",
                 "Solution:  Set the value for slope angle to be less than ", "the angle of friction.",
                 ""});
  Set_Error_Code(m, "INP00011", 111);
}

// The sign rule of the sloping-ground terms: +1 when the deflection and the
// slope lie on the same side of eps, -1 when on opposite sides, 0 when either
// equals eps exactly.
int Slope_Side(double Ys, double theta, double eps) {
  // A deflection of 0 lies below eps and so counts as negative: with a positive slope the result
  // is -1, with a negative slope +1.
  if ((Ys > eps && theta > eps) || (Ys < eps && theta < eps)) return 1;
  if ((Ys > eps && theta < eps) || (Ys < eps && theta > eps)) return -1;
  return 0;
}

// Evaluate fills the members for one node. Pm and ym_c are the coordinates of point m on the
// curve; the multipliers of the node are e.pm and e.ym, and the two pairs must not be mixed up.
struct Cemented_Silt_Criterion {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  double gamma = 0.0;
  double c = 0.0;
  double phi = 0.0;  // degrees
  double k = 0.0;
  double kx = 0.0;
  double A = 0.0;
  double B = 0.0;
  double H = 0.0;
  double ps = 0.0;
  double Puc = 0.0;
  double Pu = 0.0;
  double Pm = 0.0;
  double yu = 0.0;
  double ym_c = 0.0;
  double slope = 0.0;  // m, from point m to point u
  double q = 0.0;
  // n_exp and S describe the parabola p = S y^(1/n_exp), which passes through point m.
  double n_exp = 0.0;
  double S = 0.0;
  // The start line meets the parabola at yk, the line from m to u at ymu, and the level Pu at yur.
  double yk = 0.0;
  double ymu = 0.0;
  double Pmu = 0.0;
  double yur = 0.0;
  // 1 includes the parabola, 2 goes from the start line straight onto the line towards u, and 3
  // goes from the start line to the level Pu.
  int type = 0;

  // What is kept of a node for the passes after the first: on level ground
  // (where the deflection's sign does not enter it) its whole curve.
  enum Kept : int { kPm, kYm, kAtInterface, kX, kKx, kYk, kYmC, kS, kNExp, kSlope, kPmC, kYu, kPu,
                    kYmu, kPmu, kYur, kType };

  void Keep(Model& m, const PY_Entry& e, bool at_interface) const {
    PY_Node_Values v{};
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kAtInterface] = at_interface ? 1.0 : 0.0;
    v[kX] = e.x;
    v[kKx] = kx;
    v[kYk] = yk;
    v[kYmC] = ym_c;
    v[kS] = S;
    v[kNExp] = n_exp;
    v[kSlope] = slope;
    v[kPmC] = Pm;
    v[kYu] = yu;
    v[kPu] = Pu;
    v[kYmu] = ymu;
    v[kPmu] = Pmu;
    v[kYur] = yur;
    v[kType] = type;
    Keep_PY_Node_Values(m, e, v);
  }

  // The kept curve of a node; only the values the analysis reads.
  void Recall(Model& m, PY_Entry& e, const PY_Node_Values& v) {
    e.pm = v[kPm];
    e.ym = v[kYm];
    m.b_AtInterface = v[kAtInterface] != 0.0;
    e.x = v[kX];
    kx = v[kKx];
    yk = v[kYk];
    ym_c = v[kYmC];
    S = v[kS];
    n_exp = v[kNExp];
    slope = v[kSlope];
    Pm = v[kPmC];
    yu = v[kYu];
    Pu = v[kPu];
    ymu = v[kYmu];
    Pmu = v[kPmu];
    yur = v[kYur];
    type = static_cast<int>(v[kType]);
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    const int L = e.layer;
    const bool level = !(std::fabs(m.EffectiveSlopeAngle) > 1e-20);
    if (const PY_Node_Values* kept = Recall_PY_Node_Values(m, e); kept && level) {
      // The width is not among the kept values, so it is looked up again for a recalled node.
      if (!PY_Width(m, e)) return false;
      Recall(m, e, *kept);
      return true;
    }
    if (!PY_Width(m, e) || !PY_Multipliers(m, e)) return false;
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    c = fn_c(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // Taken right after fn_c and put back by Recall, so that a recalled node sets the same flag.
    const bool at_interface = m.b_AtInterface;
    // Zero cohesion is accepted at the very top of the layer and refused deeper down, which is why
    // the cohesive part further on has its own branch for c = 0.
    if (c < 1e-10 && e.x_v > m.XLayerTop[L]) {
      Raise_Zero_Cohesion(m, L, e.x_v, c);
      return false;
    }
    phi = fn_Phi_at_Depth_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    const double phr = phi * 3.141592653589793 / 180.0;
    if (phr < 1e-10) {
      Raise_Zero_Friction(m);
      return false;
    }
    if (m.SubgradeKTop[L] <= 0.0) {
      k = Default_Subgrade_K(m, c, phi, gamma);
    } else {
      // A zero bottom value is replaced in the model itself, so it stays equal to the top value
      // for later nodes: 500 at the top and 0 at the bottom means 500 throughout the layer.
      if (m.SubgradeKBottom[L] == 0.0) m.SubgradeKBottom[L] = m.SubgradeKTop[L];
      const double top = m.SubgradeKTop[L];
      const double bottom = m.SubgradeKBottom[L];
      const double span = m.XLayerBottom[L] - m.XLayerTop[L];
      k = top;
      if (top != bottom && span != 0.0) {
        k = Linear_In_Depth(e.x_v, m.XLayerTop[L], m.XLayerBottom[L], top, bottom);
      }
    }
    const double alpha = phr / 2.0;
    const double theta = m.EffectiveSlopeAngle;
    const double t = std::fabs(theta);
    const double K0 = 0.4;
    const double beta = alpha + kQuarterPi;
    // x keeps the depth from e.x0, while e.x is replaced by the equivalent depth H further down.
    // The table lookups and the flow resistance use x; the wedge uses both.
    const double x = e.x0;
    // A scales the residual resistance Pu, while B is only reported.
    if (m.b_Cyclic) {
      A = fn_Interp_Table10(x, e.b, Reese_Sand_A_Cyclic, Reese_Sand_Z_Table);
      B = fn_Interp_Table10(x, e.b, Reese_Sand_B_Cyclic, Reese_Sand_Z_Table);
    } else {
      A = fn_Interp_Table10(x, e.b, Reese_Sand_A_Static, Reese_Sand_Z_Table);
      B = fn_Interp_Table10(x, e.b, Reese_Sand_B_Static, Reese_Sand_Z_Table);
    }
    // Refusing a slope steeper than phi here keeps D from going negative, so that the square root
    // below is real.
    if (t > phr) {
      Raise_Slope_Above_Friction(m, L);
      return false;
    }
    const double D = std::cos(t) * std::cos(t) - std::cos(phr) * std::cos(phr);
    const double T = std::tan(beta) * std::tan(t);
    const double Ka0 = std::pow(std::tan(kQuarterPi - alpha), 2);
    // Ka0 stays the level-ground value for the flow resistance, and Ka takes the slope into
    // account for the wedge. With a 20 degree slope and phi = 30, Ka rises from 0.333 to 0.414.
    double Ka = Ka0;
    if (t > 1e-10) {
      const double root = std::sqrt(D);
      Ka = std::cos(t) * (std::cos(t) - root) / (std::cos(t) + root);
    }
    // Steeper slopes have already returned, so on a slope this catches an angle practically equal
    // to phi, which is refused only when there is no cohesion.
    if (D < 1e-10 && c <= 0.0) {
      Raise_Slope_Without_Cohesion(m, L);
      return false;
    }
    e.x = PY_Equivalent_Depth(m, L, e.x_v, 1e-8);
    H = e.x;
    kx = k * H;

    // Frictional part: the wedge and the flow around the pile.
    const double b = e.b;
    const double tb = std::tan(beta);
    const double ta = std::tan(alpha);
    const double tp = std::tan(phr);
    const double sb = std::sin(beta);
    const double tbp = std::tan(beta - phr);
    const double ca = std::cos(alpha);
    // Resistance to flow around the pile, proportional to x: with phi = 30 degrees the bracket is
    // 2.08 + 26.67, about 28.7.
    const double psd = x * gamma * b * (K0 * tp * std::pow(tb, 4) + Ka0 * (std::pow(tb, 8) - 1.0));
    double pst = 0.0;
    if (t <= 1e-20) {
      pst = x * gamma *
            (H * K0 * tp * sb / (ca * tbp) - Ka * b + (H * ta * tb + b) * tb / tbp +
             H * K0 * tb * (tp * sb - ta));
    } else {
      const int side = Slope_Side(e.Ys, theta, 1e-14);
      // With a 20 degree slope and phi = 30, T is 0.63, so E is 1.63 when deflection and slope lie
      // on the same side, which lowers the wedge resistance, and 0.37 on opposite sides, which
      // raises it.
      const double E = side > 0 ? 1.0 + T : side < 0 ? 1.0 - T : 1.0;
      if (E > 1e-20) {
        const double Tp = T / E;
        const double G = 1.0 / E;
        const double F4 = (4.0 * Tp * Tp * Tp - 3.0 * Tp * Tp + 1.0) * H * K0;
        pst = x * gamma *
              (tb / tbp * (H * G * ta * tb + b) * G - Ka * b + F4 * tp * sb / (ca * tbp) +
               F4 * tb * (tp * sb - ta));
      } else {
        // The wedge grows without bound as E falls to 0: the flow governs.
        pst = psd;
      }
    }
    ps = pst < psd ? pst : psd;

    // Cohesive part.
    double Fc = 1.0;
    if (t > 1e-20) {
      // A 20 degree slope gives Fc = 0.73 on the same side and 1.57 on opposite sides.
      const int side = Slope_Side(e.Ys, theta, 1e-20);
      if (side > 0) Fc = 1.0 / (1.0 + std::tan(t));
      if (side < 0) Fc = 0.7071067811865476 * std::cos(t) / std::cos(t + kQuarterPi);
    }
    // Without cohesion there is no cohesive part (gamma' x / c would be 0/0 or
    // infinite).
    const double clay =
        c == 0.0 ? 0.0 : c * b * (3.0 + gamma * x / c + m.DefaultJFactor * H / b) * Fc;
    Puc = clay < 9.0 * c * b ? clay : 9.0 * c * b;

    // A width of 24 puts yu at 0.9 and ym_c at 0.4. The examples below use these with Pm = 900 and
    // Pu = 600.
    yu = 3.0 * b / 80.0;
    ym_c = b / 60.0;
    // Cohesion counts only towards Pm; from the deflection yu onwards just the frictional
    // resistance scaled by A is left.
    Pu = A * ps;
    Pm = 1.5 * ps + Puc;
    if (x >= 0.0) {
      // The slope is negative when Pm exceeds Pu: (600 - 900) / (0.9 - 0.4) = -600. Extended back
      // to y = 0, the line cuts the p axis at q = 900 + 600 * 0.4 = 1140.
      slope = (Pu - Pm) / (yu - ym_c);
      q = Pm - slope * ym_c;
      if (Pm == 0.0 && slope == 0.0) {
        // No resistance at this point (no cohesion at the ground surface): the
        // parabola is p = 0 and the initial line meets it at once.
        n_exp = 0.0;
        S = 0.0;
        yk = 0.0;
      } else {
        // This exponent makes the parabola as steep at point m as the line after it, but with a
        // positive slope: 900 / (600 * 0.4) = 3.75.
        n_exp = Pm / (std::fabs(slope) * ym_c);
        const bool parabola = n_exp != 0.0 && std::isfinite(n_exp);
        // S makes the parabola pass through point m, about 1149 in the example. If Pm or the slope
        // is zero, the exponent is 0 or infinite and S stays 0.
        S = parabola ? Pm / std::pow(ym_c, 1.0 / n_exp) : 0.0;
        // Solves kx y = S y^(1/n_exp) for the crossing away from the origin: kx = 5000 gives yk =
        // 0.135.
        yk = kx == 0.0 ? 0.0 : std::pow(S / kx, n_exp / (n_exp - 1.0));
      }
    } else {
      n_exp = 0.0;
      slope = 0.0;
      q = Pm;
      // For a negative x, yk is put far beyond ym_c = b / 60, so that type 1 is not chosen.
      yk = 2.0 * b;
    }
    const double zero = 0.0;
    ymu = fn_Slope_Between_Points(kx, zero, slope, q);
    yur = fn_Slope_Between_Points(kx, zero, zero, Pu);
    // The order of the tests decides the shape. With kx = 5000, ymu is 0.204 and yur 0.12, so the
    // first two tests fail; yk = 0.135 is below ym_c, giving type 1. With kx = 2000, ymu is 0.438,
    // between ym_c and yu, and yur is 0.3: type 2. With kx = 500, yur is 1.2, beyond yu: type 3. A
    // yk that is not a number fails its test and ends in the error if no earlier case applied.
    if (ym_c <= ymu && ymu < yu) {
      Pmu = kx * ymu;
      type = yur >= yu ? 3 : 2;
    } else if (yur >= yu) {
      type = 3;
    } else if (0.0 <= yk && yk < ym_c) {
      type = 1;
    } else {
      Raise_Unknown_Shape(m, e);
      return false;
    }
    if (level) Keep(m, e, at_interface);
    return true;
  }

  double P(const Model&, const PY_Entry&, double y) const {
    switch (type) {
      case 1:
        if (y < yk) return kx * y;
        if (y <= ym_c) return S == 0.0 ? 0.0 : S * std::pow(y, 1.0 / n_exp);
        // In the type 1 example, y = 0.65 gives -600 * 0.25 + 900 = 750, halfway between Pm and
        // Pu.
        if (y <= yu) return slope * (y - ym_c) + Pm;
        return Pu;
      case 2:
        if (y < ymu) return kx * y;
        if (y >= yu) return Pu;
        return slope * (y - ymu) + Pmu;
      default:
        // Point m is left out of type 3, because the start line reaches Pu only at yu or later.
        return y < yur ? kx * y : Pu;
    }
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-14) return false;
    es = kx;
    return true;
  }

  bool Check_Modulus(Model& m, const PY_Entry&, double es, bool) const {
    // A negative modulus leaves a note but does not stop the work: the result is true either way.
    if (es < 0.0) Write_Message(m, "An error ocurred");
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    // The 17 deflections follow the shape. In type 1, points 2 to 15 divide the parabola into 13
    // equal steps; in type 2, 14 steps lead to ymu; in type 3, 15 steps lead to yur. The last
    // point lies 5 percent past the final bend, so the grid reaches the level tail.
    if (type == 1) {
      y[1] = 0.0;
      y[2] = yk;
      for (int i = 3; i <= 14; ++i) y[i] = yk + (i - 2) * (ym_c - yk) / 13.0;
      y[15] = ym_c;
      y[16] = yu;
      y[17] = 1.05 * yu;
    } else if (type == 2) {
      for (int i = 1; i <= 14; ++i) y[i] = (i - 1) * ymu / 14.0;
      y[15] = ymu;
      y[16] = yu;
      y[17] = 1.05 * yu;
    } else {
      for (int i = 1; i <= 16; ++i) y[i] = (i - 1) * yur / 15.0;
      y[17] = 1.05 * yur;
    }
  }

  // The values of the entry shared by the report block and the block of
  // runtime error 46.
  void Write_Depth_Lines(Model& m, const PY_Entry& e, bool equivalent_tops) const {
    const std::string& depth = m.UnitLabelDepth;
    const std::string L = Format_I0(e.layer);
    Write_Label_Int(m, "Soil Layer Number", e.layer, 12);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    if (equivalent_tops) {
      const double eq_top = m.XEqTopBelowGround[e.layer];
      Write_Label_Value(m, "Equiv. depth of top of Layer " + L + " below pile head",
                        Report_Depth(m, m.HeadAboveGround + eq_top), 12, 3, depth);
      Write_Label_Value(m, "Equiv. depth of top of Layer " + L + " below ground surface",
                        Report_Depth(m, eq_top), 12, 3, depth);
    }
    Write_Label_Value(m, "Equiv. depth of p-y curve below ground surface", Report_Depth(m, H), 12, 3,
                      depth);
  }

  void Write_Soil_Lines(Model& m, const PY_Entry& e) const {
    // US runs show unit weight and cohesion a second time in feet-based units: lb/in3 times 1728
    // is lb/ft3, and lb/in2 times 144 is lb/ft2.
    const bool us = m.IUNITS != i_Units_SI;
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, "Avg. eff. unit weight to depth", gamma, 12, 5, m.UnitLabelForcePerVolume);
    if (us) Write_Label_Value(m, "Average Effective Unit Weight", gamma * 1728.0, 12, 3,
                              m.UnitLabelUnitWeight);
    Write_Label_Value(m, "Undrained cohesion", c, 12, 3, m.UnitLabelStress);
    if (us) Write_Label_Value(m, "Undrained cohesion", c * 144.0, 12, 3, m.UnitLabelSoilStress);
    Write_Label_Value(m, "Angle of friction, phi", phi, 12, 3, "deg.");
    Write_Label_Value(m, "k (interp. from input)", k, 12, 3, m.UnitLabelForcePerVolume);
  }

  void Write_Resistance_Lines(Model& m, const PY_Entry& e) const {
    const std::string& force = m.UnitLabelForcePerLength;
    Write_Label_Value(m, "x/B ratio", H / e.b, 12, 3);
    Write_Label_Value(m, "A parameter = fn(x/B)", A, 12, 5);
    Write_Label_Value(m, "B parameter = fn(x/B)", B, 12, 5);
    Write_Label_Value(m, "ym = b/60", ym_c, 12, 5, m.UnitLabelLength);
    Write_Label_Value(m, "yu = 3b/80", yu, 12, 5, m.UnitLabelLength);
    Write_Label_Value(m, "Pu,phi", ps, 12, 3, force);
    Write_Label_Value(m, "Pu,c", Puc, 12, 3, force);
    Write_Label_Value(m, "Pm = 1.5 Pu,phi + 1.0 Pu,c", Pm, 12, 3, force);
    Write_Label_Value(m, "Pu = A Pu,phi", Pu, 12, 3, force);
  }

  void Raise_Unknown_Shape(Model& m, const PY_Entry& e) const {
    // Evaluate calls this only after H, k and the resistances are set, because the lines below
    // print those members. The report gets the full values, the message file just the title.
    const std::string title = Runtime_Error_Title(46);
    Write_Records(m, kReport,
                  {"", "", title, "",
                   "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                   "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    Write_Depth_Lines(m, e, false);
    Write_Soil_Lines(m, e);
    Write_Resistance_Lines(m, e);
    Write_Records(m, kMessages, {"", "", title});
    Set_Error_Code(m, "RUN00046", 246);
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const std::string& force = m.UnitLabelForcePerLength;
    const std::string& length = m.UnitLabelLength;
    Write_String(m, "");
    Write_String(m, "");
    Write_String(m, m.b_Cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                               : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Write_String(m, "");
    Write_Depth_Lines(m, e, true);
    Write_Soil_Lines(m, e);
    Write_PY_Slope_Angle_Lines(m);
    Write_PY_Direction_Line(m, e);
    Write_Resistance_Lines(m, e);
    // Pmu is set only when ymu lies between ym_c and yu, so it is printed for type 2 alone.
    if (type == 1) {
      Write_String(m, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Write_Label_Value(m, "Slope m from point m to point u", slope, 12, 5);
      Write_Label_Value(m, "Parabola exponent n", n_exp, 12, 5);
      Write_Label_Value(m, "S", S, 12, 5);
      Write_Label_Value(m, "yk", yk, 12, 5, length);
      Write_Label_Value(m, "Pk", kx * yk, 12, 3, force);
    } else if (type == 2) {
      Write_String(m, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_Label_Value(m, "Ymu", ymu, 12, 5, length);
      Write_Label_Value(m, "Pmu", Pmu, 12, 5, force);
    } else {
      Write_String(m, "This is a type 3 (bi-linear) curve with Yu < Yur.");
      Write_Label_Value(m, "Yur", yur, 12, 5, length);
      Write_Label_Value(m, "Pur", Pu, 12, 5, force);
    }
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Cemented silt p-y curve depth (m), no. p-y points on curve no. "
               : "Cemented silt p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for cemented c-phi"
                                  : "): y(in), p(lb/in), for cemented c-phi";
  }
};

}  // namespace

void Compute_PY_Curve_Cemented_Silt(Model& m, int layer) {
  // Each call starts with a new object, so no curve values carry over inside it from another call.
  Cemented_Silt_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
