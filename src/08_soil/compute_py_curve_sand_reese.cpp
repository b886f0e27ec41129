/*
 * Builds the Reese sand curve from a straight line of slope kx, a parabola, a second straight line
 * and a constant limit, for level or sloping ground. Evaluate collects the soil properties,
 * rejects impossible angles, takes the smaller of the wedge and deep resistances and derives the
 * constants that join the segments. P then evaluates the curve from those fields, and the grid and
 * report methods describe the same state, so they depend on a preceding Evaluate. Properties are
 * kept per node, while the finished curve is reused only on level ground.
 */
#include "08_soil/compute_py_curve_sand_reese.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/fn_interp_table10.h"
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

double Degrees(double radians) { return radians * 180.0 / kPi; }

// Goes to the message channel only, whereas the slope error below is written to the report as
// well.
void Raise_Zero_Friction_Angle(Model& m) {
  Write_Records(m, kMessages,
                {Input_Error_Title(8), "", "An error was detected in the input data for friction angle.",
                 "Problem:  Zero was input for the friction angle for a sand when computing ",
                 "          a p-y curve using the Reese et al. criteria.", "",
                 "Solution: Check values of soil strength values and revise the input data.", ""});
  Set_Error_Code(m, "INP00008", 108);
}

void Raise_Unstable_Slope(Model& m, int layer, double phi) {
  const std::string layer_line = "Reese sand criteria for layer " + Format_I0(layer) + ".";
  for (unsigned channel : {kMessages, kReport}) {
    Write_Records(m, channel,
                  {Input_Error_Title(9), "",
                   "An error was found in the input data when computing a p-y curve using the ",
                   layer_line, "",
                   "Problem:  The angle of the ground slope can not be greater than the ",
                   "          friction angle of the sand because the slope would be unstable.", "",
                   "Solution: Set the value for slope angle to be less than the angle of friction.",
                   ""});
  }
  // The check that leads here uses the magnitude of m.EffectiveSlopeAngle, but the figures printed
  // are those of m.GroundSlopeAngle. The second block is therefore left out when the ground slope
  // alone does not exceed phi.
  const double slope = Degrees(m.GroundSlopeAngle);
  if (phi < slope) {
    // The numbers are formatted separately for each sink because each has its own decimal comma
    // setting.
    for (TextSink* sink : {&m.Report, &m.Messages}) {
      const unsigned channel = sink == &m.Report ? kReport : kMessages;
      Write_Records(m, channel,
                    {"In this case, the ground slope angle for layer " + Format_I0(layer) + " is " +
                         Format_F0(slope, 2, sink->comma) + " degrees ",
                     "and is greater than the sand's friction angle of " +
                         Format_F0(phi, 2, sink->comma) + " degrees. ",
                     "", "The friction angle of this sand must be higher than the ground slope angle."});
    }
  }
  Set_Error_Code(m, "INP00009", 109);
}

void Write_Friction_Angle_Warning(Model& m) {
  Write_Records(m, kMessages,
                {"", "**** Warning ****", "",
                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                 "The input data should be checked for correctness.", "",
                 "The input value for friction angle was used in computations.", ""});
  Add_Warning(m, -302);
}

// Two directions are needed because on sloping ground the wedge resistance depends on whether the
// deflection and the slope have the same sign. K0 stays at 0.4 throughout.
struct Reese_Sand_Criterion {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  // Per entry and direction.
  double gamma = 0.0, phi = 0.0, phi_r = 0.0, k = 0.0;
  bool default_k = false;
  double Ka = 0.0, Kp = 0.0, K0 = 0.4;
  double pst = 0.0, psd = 0.0, ps = 0.0, A = 0.0, B = 0.0;
  double yu = 0.0, pu = 0.0, ym_s = 0.0, pm_s = 0.0, slope_m = 0.0, n = 0.0, C = 0.0;
  double yk = 0.0, pk = 0.0, kx = 0.0;
  int type = 0;  // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of them

  // What is kept of a node for the passes after the first: the properties at its
  // depths, and on level ground (where the deflection's sign does not enter it)
  // the constants of its curve.
  enum Kept : int { kGamma, kPhi, kK, kDefaultK, kPm, kYm, kX, kHasCurve, kKx, kYk, kYmS, kN, kC,
                    kPmS, kSlopeM, kYu, kPu, kType };

  // The properties at the node's depths; false when an error was recorded.
  bool Properties(Model& m, PY_Entry& e, const PY_Node_Values* kept) {
    // Only phi in degrees is kept, so the radian value is formed again here.
    if (kept) {
      const PY_Node_Values& v = *kept;
      gamma = v[kGamma];
      phi = v[kPhi];
      phi_r = phi * kPi / 180.0;
      k = v[kK];
      default_k = v[kDefaultK] != 0.0;
      e.pm = v[kPm];
      e.ym = v[kYm];
      return true;
    }
    // The order matters: the default modulus needs both phi_r and gamma. The lookups report
    // failure through m.i_Error_Code, so it is tested before their results are used, and a code
    // already set on entry also ends the evaluation.
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    phi = fn_Phi_at_Depth_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    phi_r = phi * kPi / 180.0;
    if (!PY_Multipliers(m, e)) return false;
    k = Sand_Subgrade_K_At_Depth(m, e.layer, e.x_v, default_k);
    if (default_k) {
      k = fn_k_API_Sand_Default(m, phi_r, gamma, m.IUNITS);
      if (m.i_Error_Code != 0) return false;
    }
    return true;
  }

  void Keep(Model& m, const PY_Entry& e, bool level) const {
    PY_Node_Values v{};
    v[kGamma] = gamma;
    v[kPhi] = phi;
    v[kK] = k;
    v[kDefaultK] = default_k ? 1.0 : 0.0;
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kX] = e.x;
    v[kHasCurve] = level ? 1.0 : 0.0;
    v[kKx] = kx;
    v[kYk] = yk;
    v[kYmS] = ym_s;
    v[kN] = n;
    v[kC] = C;
    v[kPmS] = pm_s;
    v[kSlopeM] = slope_m;
    v[kYu] = yu;
    v[kPu] = pu;
    v[kType] = type;
    Keep_PY_Node_Values(m, e, v);
  }

  // The kept curve of a node; only the values the analysis reads.
  void Recall_Curve(PY_Entry& e, const PY_Node_Values& v) {
    e.x = v[kX];
    kx = v[kKx];
    yk = v[kYk];
    ym_s = v[kYmS];
    n = v[kN];
    C = v[kC];
    pm_s = v[kPmS];
    slope_m = v[kSlopeM];
    yu = v[kYu];
    pu = v[kPu];
    type = static_cast<int>(v[kType]);
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    if (!Properties(m, e, kept)) return false;

    // This test must precede the slope check: with phi = 0 on level ground D below is also 0, and
    // the input would be reported as an unstable slope instead.
    if (phi_r < 1e-10) {
      Raise_Zero_Friction_Angle(m);
      return false;
    }
    // Both range tests come before the kept curve is recalled, so they run on every evaluation of
    // the node. An angle of 45 degrees with a default k adds only -3020, while 50 degrees adds
    // both warnings.
    if (phi < 20.0 || phi > 48.0) Write_Friction_Angle_Warning(m);
    if ((phi < 29.0 || phi > 41.0) && default_k) Add_Warning(m, -3020);

    // Only the sloping-ground factor below reads the deflection's sign. A kept
    // curve passed the slope check when it was built, with the same angles.
    const bool level = !(std::fabs(m.EffectiveSlopeAngle) > 1e-15);
    if (kept && level && (*kept)[kHasCurve] != 0.0) {
      Recall_Curve(e, *kept);
      return true;
    }

    const double alpha = phi_r / 2.0;
    const double beta = kQuarterPi + alpha;
    Ka = std::pow(std::tan(kQuarterPi - alpha), 2);
    Kp = std::pow(std::tan(beta), 2);
    const double theta = m.EffectiveSlopeAngle;
    const double ts = std::fabs(theta);
    // D is positive only while the slope is flatter than the friction angle. For phi = 30 degrees,
    // a slope of 20 degrees gives 0.883 - 0.75 = 0.133, and a slope of 30 degrees gives 0 and is
    // rejected. Stopping here also keeps the square root below real.
    const double D = std::pow(std::cos(ts), 2) - std::pow(std::cos(phi_r), 2);
    if (D < 1e-10) {
      Raise_Unstable_Slope(m, e.layer, phi);
      return false;
    }
    // Rankine's active coefficient for a sloping surface. As the slope goes to zero it tends to (1
    // - sin phi) / (1 + sin phi), which equals Ka, so the two cases join without a jump.
    const double Ka_w =
        ts <= 1e-10 ? Ka
                    : std::cos(ts) * (std::cos(ts) - std::sqrt(D)) / (std::cos(ts) + std::sqrt(D));

    // Two depths are in use: x scales the initial slope kx and the deep resistance psd, while the
    // equivalent depth H scales the wedge resistance pst and the table lookups. H is also handed
    // back through e.x.
    const double x = e.x0;
    const double H = PY_Equivalent_Depth(m, e.layer, e.x_v, 1e-8);
    e.x = H;
    kx = k * x;

    const double b = e.b;
    const double tan_phi = std::tan(phi_r), tan_a = std::tan(alpha), tan_b = std::tan(beta);
    const double sin_b = std::sin(beta), cos_a = std::cos(alpha);
    const double tan_bp = std::tan(beta - phi_r);
    // Resistance of a wedge of sand pushed up towards level ground: side friction, the weight of
    // the wedge and its side parts, less the active pressure behind the pile. The sloping case
    // replaces this value below.
    pst = gamma * H *
          (K0 * H * tan_phi * sin_b / (tan_bp * cos_a) + tan_b / tan_bp * (b + H * tan_b * tan_a) +
           K0 * H * tan_b * (tan_phi * sin_b - tan_a) - Ka_w * b);

    double F = 1.0;
    if (ts > 1e-15) {
      const bool deflection_positive = e.Ys > 1e-14;
      const bool slope_positive = theta > 1e-14;
      const double t = std::tan(ts) * tan_b;
      // Equal signs of deflection and slope give F above 1 and a weaker wedge. For phi = 30 and a
      // slope of 10 degrees, t = 0.1763 * 1.732 = 0.305, so F = 1.305, G2 = 0.766 and G1 = -0.113.
      // Opposite signs give F = 0.695, with G2 = 1.88, and the wedge is stronger.
      F = deflection_positive == slope_positive ? 1.0 + t : 1.0 - t;
      if (F > 1e-20) {
        double G1 = 0.0, G2 = 0.0;
        if (F > 1.0) {
          G2 = 1.0 / F;
          G1 = (4.0 * t / F - 3.0) * std::pow(t / F, 2);
        } else {
          G2 = (1.0 + t) / F;
          G1 = 3.0 * t / (F * (1.0 + t));
        }
        pst = gamma * H *
              (tan_b / tan_bp * (b + H * tan_a * tan_b * G2) * G2 - Ka_w * b +
               (1.0 + G1) * K0 * H * tan_phi * sin_b / (cos_a * tan_bp) +
               (1.0 + G1) * K0 * H * tan_b * (tan_phi * sin_b - tan_a));
      }
    }

    // Resistance of sand flowing around the pile at depth. For phi = 30 degrees tan_b squared is 3
    // and Ka is 1/3, so the bracket is 0.4 * 0.577 * 9 + 80 / 3 = 28.7.
    psd = b * gamma * x * (K0 * tan_phi * std::pow(tan_b, 4) + Ka * (std::pow(tan_b, 8) - 1.0));
    // When t reaches 1, F is zero or negative and the sloping wedge formula has been skipped.
    // Setting pst to psd makes the deep resistance govern instead of the level-ground wedge.
    if (F <= 1e-10 && ts > 1e-10) pst = psd;
    ps = std::min(pst, psd);

    if (m.b_Cyclic) {
      A = fn_Interp_Table10(H, b, Reese_Sand_A_Cyclic, Reese_Sand_Z_Table);
      B = fn_Interp_Table10(H, b, Reese_Sand_B_Cyclic, Reese_Sand_Z_Table);
    } else {
      A = fn_Interp_Table10(H, b, Reese_Sand_A_Static, Reese_Sand_Z_Table);
      B = fn_Interp_Table10(H, b, Reese_Sand_B_Static, Reese_Sand_Z_Table);
    }

    yu = 3.0 * b / 80.0;
    pu = A * ps;
    ym_s = b / 60.0;
    pm_s = B * ps;
    // Slope of the straight segment between (ym_s, pm_s) and (yu, pu). For b = 24 in these
    // deflections are 0.4 and 0.9 in, so pm_s = 500 and pu = 800 lb/in give 300 / 0.5 = 600 lb/in
    // per in.
    slope_m = (pu - pm_s) / (yu - ym_s);
    // At zero depth kx is 0 and the division C / kx below would fail. The zeros also mark the
    // curve for Uncapped, which tests n before dividing by it.
    if (x == 0.0) {
      n = C = yk = pk = 0.0;
    } else {
      // n makes the parabola's slope at ym_s, pm_s / (n ym_s), equal slope_m, and C makes it pass
      // through (ym_s, pm_s), so there is no kink. With the numbers above n = 500 / 240 = 2.083.
      // yk is where C y^(1/n) crosses the line kx y.
      n = pm_s / (slope_m * ym_s);
      C = pm_s / std::pow(ym_s, 1.0 / n);
      yk = std::pow(C / kx, n / (n - 1.0));
      pk = C * std::pow(yk, 1.0 / n);
    }
    // Type 0 remains when yk equals a limit or is not a number. The type steers only the grid and
    // the report text; P works without it.
    type = 0;
    if (yk < ym_s) {
      type = 1;
    } else if (ym_s < yk && yk < yu) {
      type = 2;
    } else if (yk > yu) {
      type = 3;
    }
    if (!kept) Keep(m, e, level);
    return true;
  }

  // The curve before the cap of the initial straight line.
  double Uncapped(double u) const {
    if (u <= yk && u < ym_s) return kx * u;
    if (u <= ym_s) return n == 0.0 ? 0.0 : C * std::pow(u, 1.0 / n);
    if (u <= yu) return pm_s + slope_m * (u - ym_s);
    return pu;
  }

  double P(const Model&, const PY_Entry&, double u) const {
    const double p = Uncapped(u);
    // The smaller of the two keeps the curve from being stiffer than its initial line when yk lies
    // beyond ym_s. If p is not a number the comparison is false and p is returned as it is, so the
    // fault can still reach Check_Modulus.
    return kx * u < p ? kx * u : p;
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (!(e.y_r < 1e-14)) return false;
    es = kx;
    return true;
  }

  // Returns true for an ordinary modulus. Otherwise it writes the report and sets the error code,
  // where small selects number 32 and code 232 instead of 31 and 231.
  bool Check_Modulus(Model& m, const PY_Entry& e, double es, bool small) const {
    if (!std::isnan(es)) return true;
    const bool comma = m.Report.comma;
    const double slope = Degrees(m.GroundSlopeAngle);
    Write_Records(m, kReport,
                  {Runtime_Error_Title(small ? 32 : 31), "",
                   "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
                   "node number " + Format_I0(e.n) +
                       (small ? ". Nodal depth below pile head = "
                              : ". Depth of node below pile head = ") +
                       Format_F0(Report_Depth(m, e.x_v), 3, comma) + " " + m.UnitLabelDepth,
                   "",
                   "This problem is usually due to a required soil property being left equal to zero ",
                   "or the combined effect of pile batter and ground slope exceeding the friction ",
                   "angle of one of the sand layers.", ""});
    if (phi < slope) {
      Write_Records(m, kReport,
                    {"In this case, for layer " + Format_I0(e.layer) + " the ground slope angle is " +
                         Format_F0(slope, 2, comma) + " degrees ",
                     "and is greater than the friction angle of " + Format_F0(phi, 2, comma) +
                         " degrees. ",
                     "",
                     "The friction angle of this soil must be higher than the ground slope angle in "
                     "order to run."});
    }
    m.i_Error_Code = small ? 232 : 231;
    return false;
  }

  // ys: where the initial straight line reaches pu.
  double Ys_Line() const { return pu / kx; }

  void Fill_Grid(const Model&, const PY_Entry& e, PY_Grid& y) const {
    y[1] = 0.0;
    const double ys = Ys_Line();
    if (type == 3 && std::isfinite(ys)) {
      // A bi-linear curve needs even steps up to ys, where the line meets pu, and two points
      // beyond to show the plateau.
      for (int i = 2; i <= 14; ++i) y[i] = (i - 1) * ys / 14.0;
      y[15] = ys;
      y[16] = 1.2 * ys;
      y[17] = 1.4 * ys;
      return;
    }
    // m2 is the slope of the chord from (yk, pk) to (yu, pu), and yi is where that chord meets the
    // initial line. As pk equals kx yk, this is yk itself apart from rounding. If yk equals yu the
    // division fails, but the result is then not used.
    const double m2 = (pu - pk) / (yu - yk);
    const double yi = (pu - m2 * yu) / (kx - m2);
    if (type == 2 && std::isfinite(yi)) {
      for (int i = 2; i <= 14; ++i) y[i] = yi + (i - 2) * (yu - yi) / 13.0;
    } else {
      // The normal shape; also where no type applies (yk exactly on ym_s or yu).
      const double y0 = std::isfinite(yk) && yk < ym_s ? yk : 0.0;
      // Eleven steps run from yk to ym_s. At zero depth y0 is 0 and point 2 repeats point 1.
      for (int i = 2; i <= 13; ++i) y[i] = y0 + (i - 2) * (ym_s - y0) / 11.0;
      // Halfway between b / 60 and 3 b / 80, that is, between 8 b / 480 and 18 b / 480; 0.65 in
      // for b = 24 in.
      y[14] = 13.0 * e.b / 480.0;
    }
    y[15] = yu;
    y[16] = 1.2 * yu;
    y[17] = 1.4 * yu;
  }

  // The last two points show where the initial straight line reaches pu when
  // it caps them.
  void Print_Point(const Model& m, const PY_Entry& e, int i, double& y, double& p) const {
    p = P(m, e, y);
    if (i < 16 || !(kx * y < Uncapped(y))) return;
    const double ys = Ys_Line();
    if (!std::isfinite(ys)) return;
    y = i == 16 ? ys : 1.025 * yu + ys;
    p = pu;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool si = m.IUNITS == i_Units_SI;
    const std::string& force = m.UnitLabelForcePerLength;
    const std::string& length = m.UnitLabelLength;
    Write_PY_Sloping_Block_Head(
        m, e,
        m.b_Cyclic
            ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
            : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_Label_Value(m, "Pile Diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, "Angle of Friction", phi, 12, 3, "degrees");
    // Outside SI the weight is held per cubic inch; 12 cubed = 1728 converts it to cubic feet.
    Write_Label_Value(m, "Average Effective Unit Weight", si ? gamma : gamma * 1728.0, 12, 3,
                      m.UnitLabelUnitWeight);
    Write_Label_Value(m, "k_py", k, 12, 3, m.UnitLabelForcePerVolume);
    Write_Label_Value(m, "K active", Ka, 12, 3);
    Write_Label_Value(m, "K passive", Kp, 12, 3);
    Write_Label_Value(m, "K0", K0, 12, 3);
    Write_Label_Value(m, "Pst", pst, 12, 3, force);
    Write_Label_Value(m, "Psd", psd, 12, 3, force);
    // The test agrees with the minimum taken in Evaluate, and a tie is shown as deep, which
    // includes slopes where pst was set to psd.
    Write_Label_Value(m, psd <= pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)", ps,
                      12, 3, force);
    Write_Label_Value(m, m.b_Cyclic ? "A (cyclic)" : "A (static)", A, 12, 4);
    Write_Label_Value(m, m.b_Cyclic ? "B (cyclic)" : "B (static)", B, 12, 4);
    Write_Label_Value(m, "C = Pm/(Ym^(1/n))", C, 12, 4);
    Write_Label_Value(m, "n = Pm/(m Ym)", n, 12, 4);
    Write_Label_Value(m, "m = (Pu-Pm)/(Yu-Ym)", slope_m, 12, 4);
    Write_Label_Value(m, "Yk = [c/(kx)]^(n/(n-1))", yk, 12, 4, length);
    Write_Label_Value(m, "Pk", pk, 12, 3, force);
    Write_Label_Value(m, "Ym = b/60", ym_s, 12, 4, length);
    Write_Label_Value(m, "Pm = B ps", pm_s, 12, 3, force);
    Write_Label_Value(m, "Yu = 3b/80", yu, 12, 4, length);
    Write_Label_Value(m, "Pu = A Ps", pu, 12, 3, force);
    Write_Label_Value(m, "Maximum Es value", kx, 12, 3, si ? "kN/m/m" : "lb/in/in");
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_String(m, "");
    if (m.Num_Rock_Layers_Above > 0) {
      Write_String(m, "This layer is below one or more layers of rock. In this case, the layering ");
      Write_String(m, "correction is not used and the true depth below the ground surface is used ");
      Write_String(m, "when computing the p-y curve. ");
    } else {
      Write_String(m, "This p-y curve is computed using the equivalent depth.");
    }
    Write_String(m, "");
    if (type == 1) Write_String(m, "This curve has the normal shape where Yk < Ym < Yu.");
    if (type == 2) Write_String(m, "This curve has a tri-linear shape because Ym < Yk < Yu.");
    if (type == 3) Write_String(m, "This curve has a bi-linear shape because Ym < Yu < Yk.");
  }

  void Write_After_Table(Model& m, const PY_Entry&) const {
    if (default_k) {
      Write_String(m, "");
      Write_String(m, "The above p-y curve was computed using internal default values of k.");
    }
    Write_String(m, "");
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI ? "Reese sand p-y curve depth (m), no. p-y points on curve no. "
                                  : "Reese sand p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for sand" : "): y(in), p(lb/in), for sand";
  }
};

}  // namespace

void Compute_PY_Curve_Sand_Reese(Model& m, int layer) {
  Reese_Sand_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
