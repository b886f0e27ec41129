/*
 * Computes the lateral resistance of liquefied sand as the lower of two curves: a power curve with
 * a cap, and a cube-root curve that levels off at a residual strength limit. Evaluate derives the
 * constants of both for one depth, or recalls them from an earlier pass; P then takes the smaller
 * value at a deflection. How the curves cross is classified as well, but that steers the printed
 * grid, the report and the closing note, not P. The curves work in meters and kN/m, with
 * conversion at the edges. Each call has its own object, so state lasts between entries but not
 * between calls.
 */
#include "08_soil/compute_py_curve_hybrid_liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/linear_in_depth.h"

namespace tarvo {

namespace {

constexpr double kMeterPerInch = 0.0254;
// Equals the next factor once rounded to 14 decimals. P and pu_res use this one, the report the
// other, so merging them could shift the last digits of results.
constexpr double kCurveLbPerInPerKNPerM = 5.710146660845636;
constexpr double kReportLbPerInPerKNPerM = 5.71014666084564;

struct Hybrid_Liquefied_Sand_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = true;

  // Kept from entry to entry within one call.
  bool from_blow_count = false;
  // Crossing kind of the latest entry that had one, for the note in End_Call; 0 until then.
  // Recalled entries leave it alone.
  int code = 0;
  PY_Grid G{};  // meters
  double y_2i = 0.0, p_2i = 0.0;

  // Per entry.
  bool si = false;
  bool e50_given = false;  // this entry's own e50 is positive
  int entry_code = 0;  // the code that applies to this entry's grid and lines
  double gamma_si = 0.0, bm = 0.0, Pd = 0.0, N = 0.0, Sr = 0.0, e50 = 0.0, z = 0.0;
  double A = 0.0, B = 0.0, C = 0.0, pu_res = 0.0, y50 = 0.0, yu_res = 0.0, pu_dil = 0.0,
         yu_dil = 0.0, y_1i = 0.0, p_1i = 0.0;

  static double Interpolated(const Model& m, int i, const Arr1<double, kMaxLayerPoints>& v,
                             double x_v) {
    const double top = v[2 * i - 1], bottom = v[2 * i];
    const double t = m.XLayerBottom[i] - m.XLayerTop[i];
    // A layer of zero thickness has no slope to follow: its top value.
    if (t == 0.0) return top;
    return Linear_In_Depth(x_v, m.XLayerTop[i], m.XLayerBottom[i], top, bottom);
  }

  // Residual strength from the corrected blow count, in the run's units.
  double Residual_Strength_From_Blow_Count() const {
    // The cap above 16 equals the cubic at 16 (about 742.5 psf, which is 35.55 kPa or 5.156 psi),
    // so the strength is continuous there. At 5 it steps from 0 to about 87.9 psf.
    if (N < 5.0) return 0.0;
    if (N > 16.0) return si ? 35.55038871304321 : 5.15614817361111;
    const double psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    return si ? psf / 20.8854351212083 : psf / 144.0;
  }

  // What is kept of a node for the passes after the first: the multipliers and
  // the constants of its two curves (none of them depends on the deflection).
  enum Kept : int { kPm, kYm, kPd, kA, kB, kC, kPuRes, kY50, kYuRes, kPuDil, kYuDil };

  // Refills what P reads, so that a later pass skips the strength and crossing work. False means
  // that nothing was kept and Evaluate has to go the long way. The grid, the crossing kind and the
  // values used just in the report are not restored.
  bool Recall(Model& m, PY_Entry& e) {
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    if (kept == nullptr) return false;
    const PY_Node_Values& v = *kept;
    e.pm = v[kPm];
    e.ym = v[kYm];
    si = m.IUNITS == i_Units_SI;
    Pd = v[kPd];
    A = v[kA];
    B = v[kB];
    C = v[kC];
    pu_res = v[kPuRes];
    y50 = v[kY50];
    yu_res = v[kYuRes];
    pu_dil = v[kPuDil];
    yu_dil = v[kYuDil];
    return true;
  }

  // Fills the slots that Recall reads. A new constant in either curve needs a slot in Kept and a
  // line in both methods, or later passes would use a value left from another entry.
  void Keep(Model& m, const PY_Entry& e) const {
    PY_Node_Values v{};
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kPd] = Pd;
    v[kA] = A;
    v[kB] = B;
    v[kC] = C;
    v[kPuRes] = pu_res;
    v[kY50] = y50;
    v[kYuRes] = yu_res;
    v[kPuDil] = pu_dil;
    v[kYuDil] = yu_dil;
    Keep_PY_Node_Values(m, e, v);
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    // The width is not among the kept values, so it is worked out on a recall too.
    if (Recall(m, e)) return PY_Width(m, e);
    if (!PY_Multipliers(m, e)) return false;
    if (!PY_Width(m, e)) return false;
    const double gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    e50 = fn_E50_at_Depth_X(m, e.x_v);
    const int i = e.layer;
    si = m.IUNITS == i_Units_SI;

    bm = si ? e.b : kMeterPerInch * e.b;
    // Diameter factor, with the size in meters. The straight line below 0.3 m meets the logarithm
    // at its end (3.81 ln 0.3 + 5.6 = 1.01286) and keeps the factor positive for thin piles, where
    // the logarithmic form would turn negative below about 0.23 m.
    Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : (bm / 0.3) * 1.0128636155181834;

    N = Interpolated(m, i, m.SPTBlowcount, e.x_v);
    // One positive end value is enough to count as an input strength: a layer given 0 and 4 yields
    // 2 at mid-depth, not the blow count formula.
    if (!(m.ResidualStrength[2 * i - 1] > 0.0 || m.ResidualStrength[2 * i] > 0.0)) {
      from_blow_count = true;
    }
    Sr = from_blow_count ? Residual_Strength_From_Blow_Count()
                         : Interpolated(m, i, m.ResidualStrength, e.x_v);

    // Each depth from its own e50, so that a curve does not depend on which
    // depths above it the same call handled.
    e50_given = e50 > 0.0;
    // The fallback shrinks as N grows: N = 10 gives about 0.0156, while N = 0 would give 0.1537
    // and is held at 0.05. The lower bound keeps y50, a divisor further down, above zero.
    if (!e50_given) e50 = std::min(std::max(0.1537 * std::exp(-0.229 * N), 0.0005), 0.05);

    pu_res = 0.0;
    // Without strength pu_res stays 0, which makes the whole hybrid curve 0; the test also
    // prevents a division by a zero Sr.
    if (Sr > 0.0) {
      double Np = 3.0 + gamma * e.x_v / Sr + 0.5 * e.x_v / e.b;
      // Caps the factor at 9. The negated test sends a NaN to 9 as well.
      if (!(Np < 9.0)) Np = 9.0;
      pu_res = Np * Sr * e.b;
      if (!si) pu_res /= kCurveLbPerInPerKNPerM;
    }

    const double x_m = si ? e.x0 : kMeterPerInch * e.x0;
    gamma_si = si ? gamma : 271.4471312 * gamma;

    y50 = 2.5 * bm * e50;
    // At 8 y50 the cube root is 2 and 0.5 pu_res * 2 = pu_res, so the rising part meets the limit
    // without a jump. With bm = 1 and e50 = 0.01, y50 is 0.025 m and yu_res 0.2 m.
    yu_res = 8.0 * y50;

    // The first layer uses the plain depth in meters. Deeper layers use the depth times the
    // average unit weight over 10 kN/m3, so 4 m at 20 kN/m3 gives z = 8.
    z = i == 1 ? x_m : x_m * gamma_si / 10.0;
    A = 3e-7 * std::pow(1.0 + z, 6.05);
    B = 2.8 * std::pow(1.0 + z, 0.11);
    C = 2.85 * std::pow(1.0 + z, -0.41);
    // The power curve takes millimeters: 150 is the deflection of 0.15 m at which it levels off if
    // it has not reached 15 before.
    const double p150 = A * std::pow(150.0 * B, C);
    pu_dil = Pd * std::min(p150, 15.0);
    // Where A (1000 B u)^C reaches 15 kN/m (the diameter factor cancels).
    yu_dil = p150 >= 15.0 ? std::exp(std::log(15.0 / A) / C - std::log(B)) / 1000.0 : 0.15;

    // Crossing of the two rising parts with both limits ignored: A Pd (1000 B y)^C = 0.5 pu_res (y
    // / y50)^(1/3), solved for y through logarithms. With pu_res = 0 the logarithm is minus
    // infinity and, as long as C exceeds 1/3, y_1i comes out as 0.
    y_1i = std::exp(std::log(pu_res * std::cbrt(1.0 / y50) /
                             (2.0 * A * Pd * std::pow(1000.0, C) * std::pow(B, C))) /
                    (C - 1.0 / 3.0));
    p_1i = A * Pd * std::pow(1000.0 * B * y_1i, C);

    // E: the dilative curve levels off at the smaller deflection. F: its limit is the higher one.
    // Gc: the rising parts would meet beyond yu_dil, where the dilative curve is already flat, so
    // y_1i is no real crossing.
    const bool E = yu_res > yu_dil, F = pu_dil > pu_res, Gc = y_1i > yu_dil;
    entry_code = 0;
    if (E && !F && Gc) {
      entry_code = 1;
    } else if (!E && !F && Gc) {
      entry_code = 5;
    } else if (E && F && !Gc) {
      entry_code = 2;
    } else if (!E && F && Gc) {
      entry_code = 3;
      // The power curve solved for the deflection at which it reaches the flat pu_res.
      y_2i = std::pow(pu_res / (Pd * A), 1.0 / C) / B / 1000.0;
      p_2i = pu_res;
    } else if (E && !F && !Gc) {
      entry_code = 4;
      // The cube-root curve solved for pu_dil: with pu_dil = 0.75 pu_res, y_2i = 1.5^3 y50 = 3.375
      // y50, short of the flat part that starts at 8 y50.
      y_2i = y50 * std::pow(2.0 * pu_dil / pu_res, 3);
      p_2i = pu_dil;
    }
    // Any other crossing leaves the call's code as it was.
    if (entry_code != 0) code = entry_code;
    // Has to follow the classification, since entry_code picks the spacing. Entries that are not
    // printed leave G as it was.
    if (e.print) Fill_Grid_Meters();
    Keep(m, e);
    return true;
  }

  double Residual(double u) const {
    if (u <= 0.0) return 0.0;
    if (u <= yu_res) return 0.5 * pu_res * std::cbrt(u / y50);
    return pu_res;
  }

  double Dilative(double u) const {
    // Needs u >= 0: pow of a negative base with a fractional C is NaN.
    if (u <= yu_dil) return Pd * A * std::pow(1000.0 * B * u, C);
    return pu_dil;
  }

  // The hybrid curve at u in the run's length unit, in the run's force per length.
  double P(const Model&, const PY_Entry&, double u) const {
    const double um = si ? u : kMeterPerInch * u;
    const double p = std::min(Dilative(um), Residual(um));
    return si ? p : p * kCurveLbPerInPerKNPerM;
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // es is set just when the result is true. Zero fits the origin, where the power curve starts
    // flat while C is above 1 (2.85 at z = 0).
    if (e.y_r != 0.0) return false;
    es = 0.0;
    return true;
  }

  void Equal_Steps_To(double last) {
    // Point 16 lands on last, and point 17 goes half as far again to show the level part: last =
    // 0.15 gives steps of 0.01 and an end at 0.225.
    for (int i = 1; i <= 16; ++i) G[i] = (i - 1) * last / 15.0;
    G[17] = 1.5 * last;
  }

  void Fill_Grid_Meters() {
    switch (entry_code) {
      case 1:
      case 5:
        Equal_Steps_To(yu_dil);
        break;
      case 3:
        Equal_Steps_To(y_2i);
        break;
      case 4:
        G[1] = 0.0;
        // Eight steps lead to the first crossing and seven more to the second. Points 9 and 16 are
        // assigned directly, so the table holds both crossings exactly.
        for (int i = 2; i <= 8; ++i) G[i] = (i - 1) * y_1i / 8.0;
        G[9] = y_1i;
        for (int i = 10; i <= 15; ++i) G[i] = y_1i + (i - 9) * (y_2i - y_1i) / 7.0;
        G[16] = y_2i;
        G[17] = 1.5 * y_2i;
        break;
      case 2: {
        // Points up to the crossing in proportion to its share of pu_res; at
        // least one, and no more than the grid holds.
        const double share = 17.0 * p_1i / pu_res;
        int Nd = 1;
        if (std::isfinite(share)) Nd = static_cast<int>(std::clamp(std::trunc(share) - 1.0, 1.0, 16.0));
        G[1] = 0.0;
        for (int k = 1; k <= Nd - 1; ++k) G[k + 1] = k * y_1i / (Nd - 1);
        for (int j = Nd + 1; j <= 16 && Nd < 15; ++j) {
          G[j] = y_1i + (j - Nd) * (yu_res - y_1i) / (16 - Nd);
        }
        G[16] = std::max(yu_dil, yu_res);
        G[17] = 1.5 * G[16];
        break;
      }
      default:
        // A crossing of no listed kind: even steps over both curves' rising parts.
        Equal_Steps_To(std::max(yu_dil, yu_res));
        break;
    }
  }

  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    for (int i = 1; i <= 17; ++i) y[i] = si ? G[i] : G[i] / kMeterPerInch;
  }

  double Report_Length(double meters) const { return si ? meters : meters / kMeterPerInch; }
  double Report_Force(double kn_per_m) const {
    return si ? kn_per_m : kn_per_m * kReportLbPerInPerKNPerM;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const std::string& length = m.UnitLabelLength;
    const std::string& force = m.UnitLabelForcePerLength;
    Write_String(m, "");
    Write_String(m, "");
    Write_String(m, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Write_String(m, std::string(60, '-'));
    Write_String(m, "");
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    if (e.layer > 1) {
      Write_Label_Value(m, "Normalized depth below ground surface in meters", z, 12, 3, "m");
    }
    Write_Label_Value(m, "Pile Diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, "Pile Diameter in meters", bm, 12, 3, "m");
    if (si) {
      Write_Label_Value(m, "Average Effective Unit Weight", gamma_si, 12, 5,
                        m.UnitLabelForcePerVolume);
    } else {
      // Back from kN/m3 to pcf; 1728 is the number of cubic inches in a cubic foot.
      const double pcf = 6.36588050287927 * gamma_si;
      Write_Label_Value(m, "Average Effective Unit Weight", pcf / 1728.0, 12, 5,
                        m.UnitLabelForcePerVolume);
      Write_Label_Value(m, "Average Effective Unit Weight", pcf, 12, 3, m.UnitLabelUnitWeight);
    }
    if (from_blow_count) {
      Write_Label_Value(m, "Input value for SPT blowcount (N1)60-cs", N, 12, 1,
                        si ? "bl/0.3 m" : "bl/ft");
      Write_Label_Value(m, "Computed value for residual shear strength", si ? Sr : Sr * 144.0, 12,
                        4, m.UnitLabelSoilStress);
    }
    Write_Label_Value(m,
                      e50_given ? "Input value for Epsilon_50"
                                : "Value of Epsilon_50 computed from STP blowcount",
                      e50, 12, 4);
    // Near the ground surface A is about 3e-7, which six fixed decimals would show as zero.
    if (A > 0.0001) {
      Write_Label_Value(m, "A Coefficient", A, 12, 6);
    } else {
      Write_Label_Value_ES(m, "A Coefficient", A, 12, 5);
    }
    Write_Label_Value(m, "B Coefficient", B, 12, 6);
    Write_Label_Value(m, "C Coefficient", C, 12, 6);
    Write_Label_Value(m, "Diameter Factor Pd", Pd, 12, 6);
    Write_Label_Value(m, "Y50 on Residual Curve", Report_Length(y50), 12, 5, length);
    Write_Label_Value(m, "Yu on Residual Curve", Report_Length(yu_res), 12, 5, length);
    Write_Label_Value(m, "Pu on Residual Curve", Report_Force(pu_res), 12, 3, force);
    Write_Label_Value(m, "Yu on Dilative Curve", Report_Length(yu_dil), 12, 5, length);
    Write_Label_Value(m, "Pu on Dilative Curve", Report_Force(pu_dil), 12, 3, force);
    const char* const count = "Number of intersection points between curves";
    switch (entry_code) {
      case 1:
      case 5:
        Write_Label_Text(m, count, "=            0");
        break;
      case 2:
      case 3:
        Write_Label_Text(m, count, "=            1");
        // Code 2 crosses on the rising parts, at y_1i; code 3 crosses on the flat residual limit,
        // at y_2i.
        Write_Label_Value(m, "Intersection point y_i", Report_Length(entry_code == 2 ? y_1i : y_2i),
                          12, 5, length);
        Write_Label_Value(m, "Intersection point p_i", Report_Force(entry_code == 2 ? p_1i : p_2i),
                          12, 3, force);
        break;
      case 4:
        Write_Label_Text(m, count, "=            2");
        Write_Label_Value(m, "First intersection point y_1i", Report_Length(y_1i), 12, 5, length);
        Write_Label_Value(m, "First intersection point p_1i", Report_Force(p_1i), 12, 3, force);
        Write_Label_Value(m, "Second intersection point y_2i", Report_Length(y_2i), 12, 5, length);
        Write_Label_Value(m, "Second intersection point p_2i", Report_Force(p_2i), 12, 3, force);
        break;
      default:
        break;
    }
    Write_Label_Value(m, "Upper limit for Pu", Report_Force(pu_dil), 12, 3, force);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_String(m, "");
    if (e.layer > 1) {
      Write_String(m, "The depth of the p-y curve was normalized to the initial vertical stress divided ");
      if (si) {
        Write_String(m, "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
      } else {
        Write_String(m, "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
        Write_String(m, "");
      }
    }
    // Covers the first layer too, where z is the plain depth.
    if (z > 6.0) {
      Write_String(m, "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
      if (si) {
        Write_String(m, "of 6.0 meters recommended by Rollins, et al. (2005)");
      } else {
        Write_String(m, "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
        Write_String(m, "");
      }
    }
  }

  void Write_After_Table(Model& m, const PY_Entry&) const { Write_String(m, ""); }

  void End_Call(Model& m) const {
    if (m.i_PrintPYCurves == 0) return;
    // One note for the whole call, taken from the latest classified entry, whether or not that
    // entry was printed. Code 5 has no text and ends silently, as 0 does.
    switch (code) {
      case 1:
        Write_String(m, "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
        Write_String(m, "because it underlies the residual stress curve.");
        break;
      case 2:
        Write_String(m, "NOTE: The lower section of the p-y curve is defined by dilative curve for ");
        Write_String(m, "liquefied sand and the upper section is defined by residual stress curve.");
        Write_String(m, "The intersection point of the two curves is detailed above.");
        break;
      case 3:
        Write_String(m, "NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
        Write_String(m, si ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                           : "curve at a pile displacement less than 5.906 inches (150 mm).");
        Write_String(m, "The intersection point of the two curves is detailed above.");
        break;
      case 4:
        Write_String(m, "NOTE: The dilative and residual stress curves used to compute this p-y curve ");
        Write_String(m, "cross twice and the hybrid p-y curve is defined by the lower portions of the ");
        Write_String(m, "two curves. The first section of the p-y curve is defined by the dilative ");
        Write_String(m, "curve for liquefied sand, the middle section of the p-y curve is defined by ");
        Write_String(m, "the parabolic section of the residual strength curve, and the upper section ");
        Write_String(m, "of the p-y curve is defined by the peak strength of the dilative curve for ");
        Write_String(m, "liquefied sand. The intersection points of the two curves are detailed above.");
        break;
      default:
        break;
    }
  }

  std::string_view Line7_Text(const Model&, bool) const {
    return "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m), p(kN/m), hybrid model for liquefied sand"
                                  : "): y(in), p(lb/in), hybrid model for liquefied sand";
  }
};

}  // namespace

void Compute_PY_Curve_Hybrid_Liquefied_Sand(Model& m, int layer) {
  Hybrid_Liquefied_Sand_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
