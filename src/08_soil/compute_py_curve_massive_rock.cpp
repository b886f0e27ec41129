/*
 * Computes hyperbolic p-y curves for massive rock from the Hoek-Brown strength of the rock mass
 * and the bending stiffness of the pile. Run_PY_Criterion drives one criterion object: Evaluate
 * gathers and checks the layer properties, derives the ultimate resistance pu as the lower of a
 * wedge and a flow mechanism, and then the initial slope Ki. P, Small_Deflection_Modulus and
 * Fill_Grid need only these results, while the report block also reads the intermediate fields.
 * Analysis passes restore a node's kept values through Recall; print entries go through the full
 * computation.
 */
#include "08_soil/compute_py_curve_massive_rock.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "11_services/errors.h"
#include "09_pile/fn_ei_at_node_from_mphi.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/averages_above_depth.h"
#include "08_soil/fn_massrock_prop_at_depth_x.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "08_soil/linear_in_depth.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kQuarterPi = kPi / 4.0;

// The equivalent Mohr-Coulomb values of the Hoek-Brown envelope at one
// confining stress.
struct Hoek_Brown_Point {
  double sigma1 = 0.0;
  double sigma_n = 0.0;
  double tau = 0.0;
  double phi = 0.0;  // radians
  double c = 0.0;
};

// Takes sigma1 from the envelope, then the normal and shear stress on the failure plane from the
// envelope's slope, and last c as the intercept of the line through (sigma_n, tau) at angle phi.
// qu must be above 0: it is a divisor, and it keeps d, which also divides, from being 0. For
// example, with sigma3 = 0 and s = 1 sigma1 equals qu.
Hoek_Brown_Point Hoek_Brown_At(double sigma3, double qu, double mb, double s, double a) {
  Hoek_Brown_Point h;
  h.sigma1 = sigma3 + qu * std::pow(mb * sigma3 / qu + s, a);
  const double d = h.sigma1 - sigma3;
  h.sigma_n = sigma3 + d * d / (0.5 * qu * mb + 2.0 * d);
  h.tau = (h.sigma_n - sigma3) * std::sqrt(qu * mb / (2.0 * d) + 1.0);
  h.phi = kPi / 2.0 - std::atan(2.0 * h.tau / d);
  h.c = h.tau - h.sigma_n * std::tan(h.phi);
  return h;
}

// Cuts off negative stresses and forces. A NaN also comes back as 0, since its comparison is
// false.
double Positive_Part(double v) { return v > 0.0 ? v : 0.0; }

// Input errors 82 to 89 go to the report and the message file and are recorded
// without a message code.
void Raise_Massive_Rock_Error(Model& m, int n, std::initializer_list<std::string_view> report,
                              std::initializer_list<std::string_view> messages) {
  Write_Records(m, kReport, report);
  Write_Records(m, kMessages, messages);
  m.i_Error_Code = 100 + n;
}

// The report and the message file differ by one comma in the problem line, hence the two lists.
void Raise_Both_Moduli_Zero(Model& m) {
  const char* tail = "          for massive rock properties are both equal to zero.";
  const char* solution1 = "Solution: Correct the input data so that the input data for either Option ";
  const char* solution2 = "          1 or 2 input is valid.";
  Raise_Massive_Rock_Error(
      m, 82,
      {"**** Input Data Error No. 82 ****", "",
       "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ", tail, "",
       solution1, solution2},
      {"**** Input Data Error No. 82 ****", "",
       "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ", tail, "",
       solution1, solution2});
}

std::string Depth_Line(const Model& m, std::string_view label, double x) {
  return std::string(label) + Format_F0(x, 3, m.Report.comma) + " " + m.UnitLabelLength;
}

// 83/87: the node lies outside the layer's points; 84/88: the points do not
// span a depth.
void Raise_Depth_Error(Model& m, int n, std::string_view what, int layer, double t, double u,
                       double x_v) {
  // The texts are held in named strings because the block below stores only views of them; a
  // temporary would be gone before the records are written.
  const std::string title = "***** Input Error No. " + Format_I0(n) + " *****";
  const std::string top = Depth_Line(m, "Top depth of layer         = ,", t);
  const std::string bottom = Depth_Line(m, "Bottom depth of layer      = ,", u);
  if (n == 83 || n == 87) {
    const std::string text = "The nodal point depth is out-of-range for " + std::string(what) +
                             " for layer " + Format_I0(layer) + ".";
    const std::string node = Depth_Line(m, "Nodal point depth of layer = ,", x_v);
    const std::initializer_list<std::string_view> block = {
        "", "", title, "", text, "", top, bottom, node, "Please revise the input data for this layer.",
        ""};
    Raise_Massive_Rock_Error(m, n, block, block);
  } else {
    const std::string text = "The depth range for " + std::string(what) +
                             " is less than or equal to zero for layer " + Format_I0(layer) + ".";
    const std::initializer_list<std::string_view> block = {
        "", "", title, "", text, "", top, bottom, "", "Please revise the input data for this layer.",
        ""};
    Raise_Massive_Rock_Error(m, n, block, block);
  }
}

// 85, 86 and 89: an interpolated value outside its range.
void Raise_Value_Error(Model& m, int n, std::string_view text, int layer, std::string_view value_label,
                       double value) {
  const std::string title = "***** Input Error No. " + Format_I0(n) + " *****";
  const std::string line = std::string(text) + Format_I0(layer) + ".";
  const std::string shown = std::string(value_label) + Format_ES(value, 10, 3, m.Report.comma);
  const std::initializer_list<std::string_view> block = {
      "", "", title, "", line, "", shown, "Please revise the input data for this layer.", ""};
  Raise_Massive_Rock_Error(m, n, block, block);
}

// The fields describe the entry evaluated last. After Recall only the multipliers, the width, EI,
// qu, the moduli, nu, pu and Ki belong to the current node; the stresses, angles and wedge terms
// may still be those of another entry, so the report block must follow a full Evaluate.
struct Massive_Rock_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = false;

  double EI = 0.0;
  double qu = 0.0;
  double gamma = 0.0;
  double nu = 0.0;
  double mi = 0.0;
  double GSI = 0.0;
  double Ei = 0.0;
  double Em_in = 0.0;
  double Em = 0.0;
  double mb = 0.0;
  double s = 0.0;
  double a = 0.0;
  double H = 0.0;
  double sigma_t = 0.0;
  double sigma_3s = 0.0;
  double sigma_X = 0.0;
  Hoek_Brown_Point hs;  // for the wedge (p_us)
  Hoek_Brown_Point hd;  // for the flow around the pile (p_ud)
  double theta = 0.0;
  double beta = 0.0;
  double Ka_s = 0.0;
  double Ko = 0.0;
  double Zo = 0.0;
  // Indexed from 1 to match the printed names C1 to C5; C[0] is unused.
  double C[6] = {};
  double Ka_d = 0.0;
  double Pa = 0.0;
  double tau_max = 0.0;
  double p_us = 0.0;
  double p_ud = 0.0;
  double pu = 0.0;
  double Ki = 0.0;

  // Print mode: the initial EI of the first node of the section that holds the
  // depth, else the first EI of that section's moment-curvature curve. Before
  // the first load case the nodes may not be mapped to the sections yet; the
  // pile's own EI at the depth then stands in.
  void Print_Mode_EI(Model& m, const PY_Entry& e) {
    // Falls back to the last section when the depth lies below every section end. With no sections
    // s_at is 0, node becomes 0 and the pile's own EI is used.
    const int sections = std::min(m.Num_Pile_Sections, kMaxPileSections);
    int s_at = sections;
    for (int k = 1; k <= sections; ++k) {
      if (m.XSectionPoint[2 * k] >= e.x_v) {
        s_at = k;
        break;
      }
    }
    EI = 0.0;
    const int node = s_at >= 1 ? m.i_FirstNodeInSection[s_at] : 0;
    if (node >= 1 && node <= kMaxNodeArray) {
      EI = m.EIInitialNode[node];
      // Written as "not greater than 0" so that a NaN takes the fallback as well as a zero does.
      if (!(EI > 0.0)) EI = fn_EI_at_Node_from_MPhi(m, node, s_at, 1);
    }
    if (!(EI > 0.0)) EI = m.PileEIAtX;
  }

  // Without the node's initial EI there is no initial slope Ki.
  void Raise_EI_Not_A_Number(Model& m, const PY_Entry& e) const {
    Raise_Runtime_Error(
        m, 51,
        {"Problem:  The initial bending stiffness of the pile at node " + Format_I0(e.n) +
             " in massive rock layer " + Format_I0(e.layer) + " is not a number,",
         std::string("          so the initial slope of its p-y curve cannot be computed."), "",
         std::string("Solution: Check the section properties of the pile at this node."), ""});
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    const int L = e.layer;
    // EI has to be set before Recall, which compares it with the EI the kept slope was computed
    // from.
    if (!e.print) {
      if (std::isnan(m.EIInitialNode[e.n])) {
        Raise_EI_Not_A_Number(m, e);
        return false;
      }
      EI = m.EIInitialNode[e.n];
    }
    // Print entries skip the kept values because the report needs the intermediate results, which
    // are not kept.
    if (!e.print && Recall(m, e)) return true;
    if (!PY_Multipliers(m, e) || !PY_Width(m, e)) return false;
    if (e.print) Print_Mode_EI(m, e);
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    qu = fn_HB_qu_at_Depth_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // The flag is copied here, after the strength lookup, so that the later property lookups
    // cannot change what Keep stores for this node.
    const bool at_interface = m.b_AtInterface;

    // Each layer owns two consecutive points, top and bottom: layer 3 uses 5 and 6. mi and GSI are
    // read at the top point alone and so are constant through the layer, while Poisson's ratio and
    // the rock mass modulus are interpolated between the two.
    const int top = 2 * L - 1;
    const int bottom = 2 * L;
    mi = m.HB_mi[top];
    GSI = m.GSI[top];
    const double t = m.XLayerPoint[top];
    const double u = m.XLayerPoint[bottom];
    if (!Check_Depth(m, 83, "Poisson's ratio", L, t, u, e.x_v)) return false;
    nu = Linear_In_Depth(e.x_v, t, u, m.PoissonRatio[top], m.PoissonRatio[bottom]);
    // Both ends of the range 0 to 0.5 are excluded, so a layer whose ratio was left at 0 stops
    // here.
    if (nu <= 0.0) {
      Raise_Value_Error(m, 85,
                        "The interpolated value for Poisson's ratio is less than or equal to zero for layer ",
                        L, "Interpolated value of Poisson's ratio = ", nu);
      return false;
    }
    if (nu >= 0.5) {
      Raise_Value_Error(
          m, 86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
          L, "Interpolated value of Poisson's ratio = ", nu);
      return false;
    }
    Ei = fn_MassRock_Prop_at_Depth_X(m, L, e.x_v);
    if (m.i_Error_Code != 0) return false;
    if (!Check_Depth(m, 87, "rock mass modulus", L, t, u, e.x_v)) return false;
    // A value of 0 is allowed and means that no rock mass modulus was entered; Em is then
    // estimated from Ei and GSI further down. Only a negative value is an error.
    Em_in = Linear_In_Depth(e.x_v, t, u, m.RockMassModulus[top], m.RockMassModulus[bottom]);
    if (Em_in < 0.0) {
      Raise_Value_Error(m, 89, "The interpolated value for rock mass modulus is less than zero for layer ",
                        L, "Interpolated value of rock mass modulus = ", Em_in);
      return false;
    }
    if (!Check_Moduli(m)) return false;

    // GSI reduces the intact values: at GSI = 100 mb equals mi and s is 1, and at GSI = 72 mb has
    // dropped to mi/e.
    mb = mi * std::exp((GSI - 100.0) / 28.0);
    s = std::exp((GSI - 100.0) / 9.0);
    // The exponent is 0.5 from GSI = 30 upward and grows for poorer rock, for example 0.55 at GSI
    // = 20.
    a = std::max(0.5, 0.65 - GSI / 200.0);

    // Confining stresses: a third down the socket, at the rock surface, at the depth.
    const double rock_top = m.XLayerTop[L];
    // H is the depth below the top of this layer. With the rock top at 120 in and the node at 300
    // in, H is 180 in and the wedge's confining stress is taken at 180 in.
    H = e.x_p - rock_top;
    const double X3 = rock_top + H / 3.0;
    const double gamma3 = fn_Avg_Effective_Unit_Weight_Above_X(m, X3);
    if (m.i_Error_Code != 0) return false;
    // The part of the pile above ground carries no soil weight, so it is subtracted from the
    // depth; a point above ground would give a negative stress and is set to 0.
    sigma_3s = Positive_Part((X3 - m.HeadAboveGround) * gamma3);
    const double gamma_t = fn_Avg_Effective_Unit_Weight_Above_X(m, rock_top);
    if (m.i_Error_Code != 0) return false;
    sigma_t = Positive_Part((rock_top - m.HeadAboveGround) * gamma_t);
    sigma_X = Positive_Part(e.x0 * gamma);

    Wedge_Resistance(e.b);
    Flow_Resistance(m, e.b);
    // On a tie the deep value is chosen. The label of p_u in the report repeats this comparison,
    // so the two have to change together.
    pu = p_ud <= p_us ? p_ud : p_us;

    // At GSI = 50 the estimate is about 0.10 Ei and at GSI = 100 about Ei. Em must be final before
    // Initial_Slope, which uses it twice.
    Em = Em_in > 0.0 ? Em_in : Ei / 100.0 * std::exp(GSI / 21.7);
    Initial_Slope(m, e.b);
    if (!e.print) Keep(m, e, at_interface);
    return true;
  }

  // The moduli against the strength: warnings -330 and -331, and the error of
  // two moduli of 0. False after an error.
  bool Check_Moduli(Model& m) const {
    // The modulus in use decides which ratio is tested. With no rock mass modulus, Ei = 5000 and
    // qu = 50 give 100 and no warning, while qu = 100 gives 50 and warning -331. An Ei of 0 adds
    // that warning first and then raises the error.
    if (Em_in > 0.0) {
      const double ratio = Em_in / qu;
      if (ratio < 10.0 || ratio > 350.0) Add_Warning(m, -330);
    } else {
      const double ratio = Ei / qu;
      if (ratio < 75.0 || ratio > 350.0) Add_Warning(m, -331);
      if (Ei <= 0.0) {
        Raise_Both_Moduli_Zero(m);
        return false;
      }
    }
    return true;
  }

  void Initial_Slope(const Model& m, double b) {
    // The reference width is one foot in either unit system. The other factors are dimensionless,
    // so Ki has the unit of Em. For b = 36 in, nu = 0.25 and EI equal to Em b^4, Ki is 3 x 0.607 x
    // 1 = 1.82 Em.
    const double Dref = m.IUNITS == i_Units_SI ? 0.3048 : 12.0;
    Ki = (b / Dref) * Em * std::exp(-2.0 * nu) * std::pow(EI / (Em * std::pow(b, 4)), 0.284);
  }

  // What is kept of a node for the passes after the first: the multipliers, the
  // values its warnings test, the moduli and pu. Ki follows the node's EI, which
  // the moment-curvature update may change: it is kept with the EI it came from.
  enum Kept : int { kPm, kYm, kAtInterface, kQu, kEmIn, kEi, kEm, kNu, kPu, kEI, kKi };

  // Returns false when nothing is kept or the width fails; Evaluate then goes on with the full
  // computation.
  bool Recall(Model& m, PY_Entry& e) {
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    if (kept == nullptr) return false;
    const PY_Node_Values& v = *kept;
    if (!PY_Width(m, e)) return false;
    e.pm = v[kPm];
    e.ym = v[kYm];
    m.b_AtInterface = v[kAtInterface] != 0.0;
    qu = v[kQu];
    Em_in = v[kEmIn];
    Ei = v[kEi];
    Em = v[kEm];
    nu = v[kNu];
    pu = v[kPu];
    // Called for its warnings, so that a recalled node reports them as a computed one does. The
    // result can be ignored: a node is kept only after its moduli have passed this check.
    Check_Moduli(m);
    // An exact comparison is enough, since an unchanged EI is the same stored number. After a
    // change only the slope is recomputed, as pu does not depend on EI, and the kept pair stays as
    // it was.
    if (EI == v[kEI]) {
      Ki = v[kKi];
    } else {
      Initial_Slope(m, e.b);
    }
    return true;
  }

  void Keep(Model& m, const PY_Entry& e, bool at_interface) const {
    PY_Node_Values v{};
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kAtInterface] = at_interface ? 1.0 : 0.0;
    v[kQu] = qu;
    v[kEmIn] = Em_in;
    v[kEi] = Ei;
    v[kEm] = Em;
    v[kNu] = nu;
    v[kPu] = pu;
    v[kEI] = EI;
    v[kKi] = Ki;
    Keep_PY_Node_Values(m, e, v);
  }

  // Input errors 83 and 84 (87 and 88 for the rock mass modulus).
  static bool Check_Depth(Model& m, int n, std::string_view what, int L, double t, double u,
                          double x_v) {
    // A layer with its bottom above its top fails here for any depth, because no x_v can satisfy
    // both bounds.
    if (x_v < t || x_v > u) {
      Raise_Depth_Error(m, n, what, L, t, u, x_v);
      return false;
    }
    // Reached with equal top and bottom only when x_v is that same depth. It keeps a zero span
    // away from the interpolation.
    if (u - t <= 0.0) {
      Raise_Depth_Error(m, n + 1, what, L, t, u, x_v);
      return false;
    }
    return true;
  }

  // Resistance of the shallow wedge. The strength is taken at a third of the socket depth, and its
  // friction angle fixes the wedge shape: phi = 30 degrees gives theta = 15 and beta = 60 degrees,
  // Ka_s = 1/3 and Ko = 0.5. All angles are in radians.
  void Wedge_Resistance(double b) {
    hs = Hoek_Brown_At(sigma_3s, qu, mb, s, a);
    const double phi = hs.phi;
    const double cs = hs.c;
    theta = phi / 2.0;
    beta = kQuarterPi + phi / 2.0;
    Ka_s = std::pow(std::tan(kQuarterPi - phi / 2.0), 2);
    Ko = 1.0 - std::sin(phi);
    const double tb = std::tan(beta);
    const double tt = std::tan(theta);
    const double tp = std::tan(phi);
    // Mean vertical stress over the socket depth: the stress at the rock top plus half the weight
    // of the rock down to the node.
    const double sigma_av = sigma_t + 0.5 * H * gamma;
    C[1] = (H * tb / std::cos(theta)) * (sigma_av * Ko * tp + cs);
    // The divisor equals sin(beta - phi) / cos(phi), which stays positive for friction angles
    // below 90 degrees; at 30 degrees it is 0.577. C[1] has to be computed before this line, and
    // C[2] before C[3].
    C[2] = (((sigma_t + gamma * H) * b + (2.0 * sigma_t + gamma * H) * H * tb * tt) * tb +
            2.0 * C[1] * std::cos(theta) * std::cos(beta) + (2.0 * H * tb * tt + b) * cs) /
           (std::sin(beta) - tp * std::cos(beta));
    C[3] = (2.0 * H * tb * tt + b) * cs / std::cos(beta) + C[2] * tp;
    C[4] = H * tb * Ko * sigma_av / std::cos(theta);
    // Depth below the rock top down to which cohesion cancels the active pressure; stress from the
    // overburden makes it smaller.
    Zo = 2.0 * cs / (gamma * std::sqrt(Ka_s)) - sigma_t / gamma;
    // Counts only the socket below Zo. As long as H is less than Zo the term is 0 and does not add
    // to the resistance.
    C[5] = Positive_Part((H - Zo) * Ko * b * gamma);
    // The side and base terms act for the resistance; the side normal force C[4] and the active
    // force C[5] are taken off.
    p_us = (2.0 * C[1] * std::cos(theta) + C[3]) * std::sin(beta) + C[2] * std::cos(beta) -
           2.0 * C[4] * std::sin(theta) - C[5];
  }

  void Flow_Resistance(const Model& m, double b) {
    hd = Hoek_Brown_At(sigma_X, qu, mb, s, a);
    Ka_d = std::pow(std::tan(kQuarterPi - hd.phi / 2.0), 2);
    // Cohesion can exceed the active pressure, and the result is then held at 0 so that no tension
    // behind the pile raises p_ud.
    Pa = Positive_Part(sigma_X * Ka_d - 2.0 * hd.c * std::sqrt(Ka_d));
    // The square root of a stress depends on its unit, so each system needs its own factor. They
    // agree: qu = 1000 psi gives about 171 psi, and the same strength in kPa gives about 1182 kPa,
    // which is again 171 psi.
    tau_max = (m.IUNITS == i_Units_SI ? 14.23025 : 5.4194) * std::sqrt(qu);
    p_ud = (kQuarterPi * hd.sigma1 - Pa + 2.0 * tau_max / 3.0) * b;
  }

  double P(const Model&, const PY_Entry&, double y) const {
    // Also catches a NaN. For positive y the curve starts with slope Ki, passes half of pu at y =
    // pu/Ki and approaches pu without reaching it.
    if (!(y > 0.0)) return 0.0;
    return y / (y / pu + 1.0 / Ki);
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // Below this limit a secant p/y would divide by almost nothing, so the initial slope is used.
    // Otherwise es is left unset.
    if (e.y_r >= 1e-14) return false;
    es = Ki / e.ym;
    return true;
  }

  // The deflections at which the hyperbola reaches 10, 20, ... 96 percent of pu.
  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    // A fraction f of pu is reached at r f / (1 - f), so each divisor is (1 - f) / f: f = 0.1
    // gives r/9 and f = 0.96 gives 24 r. The last point, at 28.8 r, lies near 96.6 percent.
    const double r = pu / Ki;
    y[1] = 0.0;
    y[2] = r / 9.0;
    y[3] = 0.25 * r;
    y[4] = r / 2.3333333333333335;
    y[5] = r / 1.5;
    y[6] = r;
    y[7] = r / 0.6666666666666667;
    y[8] = r / 0.4285714285714286;
    y[9] = 4.0 * r;
    y[10] = r / 0.17647058823529416;
    y[11] = r / 0.11111111111111116;
    y[12] = r / 0.09289617486338786;
    y[13] = r / 0.07526881720430101;
    y[14] = r / 0.06382978723404253;
    y[15] = r / 0.05263157894736836;
    y[16] = r / 0.04166666666666674;
    y[17] = 1.2 * r / 0.04166666666666674;
  }

  // label, "= ", x by Write_Real_In_Width in 12 columns, then the unit after one blank.
  static void Write_Label_W12(Model& m, std::string_view label, double x, std::string_view unit = {}) {
    std::string text = "= ";
    Append_Real_In_Width(text, x, 12, m.Report.comma);
    if (!unit.empty()) {
      text += ' ';
      text.append(unit);
    }
    Write_Label_Text(m, label, text);
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    const std::string& stress = m.UnitLabelStress;
    const std::string& force = m.UnitLabelForcePerLength;
    // The same test as in Evaluate, so the labels name the source Em really came from.
    const bool option2 = Em_in > 0.0;
    Write_PY_Block_Start(
        m, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", e.layer,
        10);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_W12(m, "Bending Stiffness of pile (Initial)", EI, us ? "lb-in^2" : "kN-m^2");
    Write_Label_Value(m, "Uniaxial compressive strength", qu, 12, 3, stress);
    Write_Label_Value(m, "Average Effective Unit Weight", us ? gamma * 1728.0 : gamma, 12, 3,
                      m.UnitLabelUnitWeight);
    Write_Label_Value(m, "Poisson's Ratio", nu, 12, 4);
    // Only the printed index is cut to a whole number; an mi of 12.7 prints as 12 but enters mb in
    // full.
    Write_Label_Int(m, "Hoek-Brown Material Index, mi", static_cast<int>(std::trunc(mi)), 10);
    Write_Label_Value(m, "Geological Strength Index, GSI", GSI, 12, 3);
    Write_Label_W12(m, "Intact Rock Modulus", Ei, stress);
    // A fixed 0, not an input: the divisors 28 and 9 in mb and s are the Hoek-Brown values for an
    // undisturbed rock mass.
    Write_Label_Value(m, "Blast damage factor", 0.0, 12, 3);
    Write_Label_Value(m, "m_b", mb, 12, 3);
    Write_Label_W12(m, "a", a);
    Write_Label_W12(m, "s", s);
    Write_Label_W12(m, option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ",
                    Em, stress);
    Write_Label_Value(m, "H_socket", H, 12, 3, m.UnitLabelLength);
    Write_Label_Value(m, "Effective overburden stress at rock surface ", sigma_t, 12, 3, stress);
    Write_Label_Value(m, "Sigma at H_socket/3 for p_us", sigma_3s, 12, 3, stress);
    Write_Label_Value(m, "Sigma_1 for p_us", hs.sigma1, 12, 3, stress);
    Write_Label_Value(m, "Sigma_n for p_us", hs.sigma_n, 12, 3, stress);
    Write_Label_Value(m, "Tau for p_us", hs.tau, 12, 3, stress);
    Write_Label_Value(m, "Effective friction in radians for p_us ", hs.phi, 12, 3, "rad");
    Write_Label_Value(m, "Effective friction in degrees for p_us ", hs.phi * 180.0 / kPi, 12, 3, "deg");
    Write_Label_Value(m, "Effective cohesion for p_us", hs.c, 12, 3, stress);
    Write_Label_Value(m, "Theta in radians for p_us", theta, 12, 3, "rad");
    Write_Label_Value(m, "Beta in radians for p_us", beta, 12, 3, "rad");
    Write_Label_Value(m, "Ka for p_us", Ka_s, 12, 3);
    Write_Label_Value(m, "Ko for p_us", Ko, 12, 3);
    Write_Label_Value(m, "Zo for p_us", Zo, 12, 3);
    for (int k = 1; k <= 5; ++k) Write_Label_W12(m, "C" + Format_I0(k), C[k], force);
    Write_Label_Value(m, "Sigma_3 used for p_ud", sigma_X, 12, 3, stress);
    Write_Label_Value(m, "Sigma_1 for p_ud", hd.sigma1, 12, 3, stress);
    Write_Label_Value(m, "Effective friction angle in radians for p_ud", hd.phi, 12, 3, "rad");
    Write_Label_Value(m, "Effective friction angle in degrees for p_ud", hd.phi * 180.0 / kPi, 12, 3,
                      "deg");
    Write_Label_Value(m, "Effective cohesion for p_ud", hd.c, 12, 3, stress);
    Write_Label_Value(m, "Ka for p_ud", Ka_d, 12, 3);
    Write_Label_Value(m, "P_active", Pa, 12, 3, stress);
    Write_Label_Value(m, "Maximum interface shear stress, Tau_max", tau_max, 12, 3, stress);
    Write_Label_Value(m, "p_us", p_us, 12, 3, force);
    Write_Label_Value(m, "p_ud", p_ud, 12, 3, force);
    Write_Label_Value(m, p_ud <= p_us ? "p_u (deep conditions control)   "
                                      : "p_u (shallow conditions control)",
                      pu, 12, 3, force);
    Write_Label_Value(m, "K_i", Ki, 12, 3, stress);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_String(m, "");
    Write_String(m, option2
                        ? "Computation Option 2: Input value for rock mass modulus used in computations."
                        : "Computation Option 1: Rock mass modulus value computed internally.");
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Massive rock p-y curve depth (m), no. p-y points on curve no. "
               : "Massive rock p-y curve depth (in) , no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y (m),  p (kN/m),  for Massive Rock"
                                  : "): y (in), p (lb/in), for Massive Rock";
  }
};

}  // namespace

// The object lives for one call, so whatever must outlast it is stored in the model by Keep.
void Compute_PY_Curve_Massive_Rock(Model& m, int layer) {
  Massive_Rock_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
