/*
 * Computes the p-y curve of weak rock from strength, RQD, modulus and strain factor at the depth
 * of a node. On the first pass Evaluate looks up and checks these inputs, derives the breakpoints
 * and keeps the finished curve; later passes go through Recall, which reloads it and repeats the
 * strength checks, warnings and message. The Raise functions write an error's text and set its
 * code, and the evaluation then returns false. Begin_Call has to run before P, which may write
 * through the model pointer set there.
 */
#include "08_soil/compute_py_curve_weak_rock.h"

#include <cmath>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/fn_eir_at_depth_x.h"
#include "08_soil/fn_k_rm_at_depth_x.h"
#include "08_soil/fn_rqd_at_depth_x.h"
#include "08_soil/layer_point_count.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Soil-type indices of the rock layers whose thickness counts into the depth
// below the rock surface.
constexpr int kTypeWeakRock = 10;
constexpr int kTypeVuggyLimestone = 11;
constexpr int kTypeMassiveRock = 13;

void Raise_Strength_Not_Positive(Model& m, int layer) {
  Write_Records(m, kBoth,
                {Input_Error_Title(62), "",
                 "Problem:   The input value for compressive strength is less than or equal to zero.",
                 "", "Solution:  Check the input values for layer " + Format_I0(layer)});
  Set_Error_Code(m, "INP00062", 162);
}

void Raise_Zero_Strength_Below_Top(Model& m) {
  Write_Records(m, kBoth,
                {Input_Error_Title(16), "",
                 "An error was detected when computing the p-y curve for weak rock.",
                 "Problem:   The input value for the compressive strength of a weak rock was ",
                 "           input as negative or zero (0).", "",
                 "Solution:  Check the depth values for soil layering and soil shear strength ",
                 "           values and correct the input data.", ""});
  Set_Error_Code(m, "INP00016", 116);
}

void Raise_K_rm_Out_Of_Range(Model& m, int layer, double x_v) {
  const std::string title = Input_Error_Title(63);
  const std::string depth = "          or greater than 0.01 at depth = " +
                            Format_F0(x_v, 3, m.Report.comma) + " " + m.UnitLabelLength;
  const char* problem = "Problem:  The input value for k_rm for weak rock is less than or equal to zero ";
  // The message channel gets the problem alone, while the report also gets a table of depth and
  // k_rm for the points of all layers, not just the failing one, so that the wrong entry can be
  // found.
  Write_Records(m, kMessages, {title, "", problem, depth});
  Write_Records(m, kReport,
                {title, "", problem, depth, "Solution: Check the input values for layer " + Format_I0(layer),
                 "", "The input data are:", "", "   Depth        k_rm   ",
                 "   " + m.UnitLabelLength, "----------   ----------"});
  const int np = Layer_Point_Count(m);
  for (int k = 1; k <= np; ++k) {
    Write_Real_In_Width(m, m.XLayerPoint[k], 10);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.k_rm[k], 10);
    Write_Line_End(m);
  }
  Write_Line_End(m);
  Set_Error_Code(m, "INP00063", 163);
}

void Raise_Zero_Yrm(Model& m, int layer) {
  for (unsigned channel : {kReport, kMessages}) {
    Write_Records(m, channel,
                  {Runtime_Error_Title(22), "",
                   "An error was detected when computing the p-y curve for weak rock. ",
                   "Problem:  The input value for k_rm is less than or equal to zero. ",
                   "Solution: Check the input values for weak rock properties in soil layer " +
                       Format_I0(layer),
                   ""});
  }
  Set_Error_Code(m, "RUN00022", 222);
}

struct Weak_Rock_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = true;

  Model* model = nullptr;  // for the message lines the curve writes
  double qu = 0.0;
  double rqd = 0.0;
  double Eir = 0.0;
  double alpha_r = 0.0;
  double gamma = 0.0;
  double k_rm = 0.0;
  double xr = 0.0;
  double kir = 0.0;
  double Mir = 0.0;
  double pur = 0.0;
  double yrm = 0.0;
  double yA = 0.0;

  bool Begin_Call(Model& m) {
    model = &m;
    // The raised count is written to the model itself, so it outlasts this call.
    if (m.NumCycles <= 0.0) m.NumCycles = 1.0;
    return true;
  }

  // What is kept of a node for the passes after the first: its whole curve (no
  // value of it depends on the deflection), and the outcome of the checks.
  enum Kept : int { kQu, kAtInterface, kRqd, kEir, kAlphaR, kGamma, kKrm, kXr, kKir, kMir, kPur,
                    kYrm, kYA, kPm, kYm, kRNotPositive };

  // The warnings of the strength; false when it is not positive.
  bool Check_Strength(Model& m, int L, bool at_interface) const {
    // At a layer boundary the strength is accepted as it stands, with no warning or error. A zero
    // value can therefore pass here and is left to the later test for nodes below the first.
    if (at_interface) return true;
    const bool us = m.IUNITS != i_Units_SI;
    if (us && qu < 100.0) Add_Warning(m, -3071);
    if (us && qu > 500.0) Add_Warning(m, -3072);
    // The order matters for what gets counted: in US units a strength of -5 has already added
    // warning -3071 when the error is raised, while in SI units the error comes before the
    // low-strength warning.
    if (qu <= 0.0) {
      Raise_Strength_Not_Positive(m, L);
      return false;
    }
    if (!us && qu < 689.5) Add_Warning(m, -3073);
    if (!us && qu > 3447.5) Add_Warning(m, -3074);
    return true;
  }

  // The kept curve of a node, with the checks, warnings and message it raised.
  bool Recall(Model& m, PY_Entry& e, const PY_Node_Values& v) {
    // The multipliers come from the kept values, but the width is worked out anew, since it is not
    // kept.
    e.pm = v[kPm];
    e.ym = v[kYm];
    if (!PY_Width(m, e)) return false;
    qu = v[kQu];
    const bool at_interface = v[kAtInterface] != 0.0;
    m.b_AtInterface = at_interface;
    if (!Check_Strength(m, e.layer, at_interface)) return false;
    if (e.n > m.CurFirstNode && qu < 1e-10) {
      Raise_Zero_Strength_Below_Top(m);
      return false;
    }
    rqd = v[kRqd];
    Eir = v[kEir];
    alpha_r = v[kAlphaR];
    gamma = v[kGamma];
    k_rm = v[kKrm];
    // Only the warnings on k_rm are repeated. Its range check is not needed here, because Evaluate
    // keeps a node only after k_rm and yrm have passed.
    if (k_rm < 5e-5) Add_Warning(m, -316);
    if (k_rm > 5e-4) Add_Warning(m, -317);
    xr = v[kXr];
    kir = v[kKir];
    Mir = v[kMir];
    pur = v[kPur];
    yrm = v[kYrm];
    yA = v[kYA];
    // The ratio behind this message is not kept, only the fact that it was not positive, which is
    // enough to write the message again on each recalled pass.
    if (v[kRNotPositive] != 0.0) Write_Message(m, "ERROR 2 BEFORE EQN 11");
    return true;
  }

  void Keep(Model& m, const PY_Entry& e, bool at_interface, bool r_not_positive) const {
    PY_Node_Values v{};
    v[kQu] = qu;
    v[kAtInterface] = at_interface ? 1.0 : 0.0;
    v[kRqd] = rqd;
    v[kEir] = Eir;
    v[kAlphaR] = alpha_r;
    v[kGamma] = gamma;
    v[kKrm] = k_rm;
    v[kXr] = xr;
    v[kKir] = kir;
    v[kMir] = Mir;
    v[kPur] = pur;
    v[kYrm] = yrm;
    v[kYA] = yA;
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kRNotPositive] = r_not_positive ? 1.0 : 0.0;
    Keep_PY_Node_Values(m, e, v);
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    if (const PY_Node_Values* kept = Recall_PY_Node_Values(m, e)) return Recall(m, e, *kept);
    if (!PY_Multipliers(m, e) || !PY_Width(m, e)) return false;
    const int L = e.layer;
    qu = fn_c(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // Copied before the other lookups run, so that the strength check and the kept values use the
    // flag that belongs to this strength.
    const bool at_interface = m.b_AtInterface;
    if (!Check_Strength(m, L, at_interface)) return false;
    rqd = fn_RQD_at_Depth_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    Eir = fn_Eir_at_Depth_X(m, L, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // The factor falls linearly with RQD: 1 at 0 percent, 0.6 at 60 percent and about 0.333 at 100
    // percent.
    alpha_r = 1.0 - 0.006666666667 * rqd;
    // A strength of zero gets this far only at a boundary, where Check_Strength lets it through.
    // The first node may keep it, and its curve then has no resistance; for the nodes below it is
    // an error.
    if (e.n > m.CurFirstNode && qu < 1e-10) {
      Raise_Zero_Strength_Below_Top(m);
      return false;
    }
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    k_rm = fn_k_rm_at_Depth_X(m, e.x_v, L);
    // The lookup of k_rm records no error, so its result is tested directly. The range is written
    // as a negated condition so that a NaN is rejected too.
    if (!(k_rm > 0.0 && k_rm <= 0.01)) {
      Raise_K_rm_Out_Of_Range(m, L, e.x_v);
      return false;
    }
    if (k_rm < 5e-5) Add_Warning(m, -316);
    if (k_rm > 5e-4) Add_Warning(m, -317);

    // Depth below the rock surface: rock layers directly above add their thickness.
    xr = e.x_v + 1e-8 - m.XLayerTop[L];
    // The walk goes upward and ends at the first layer of another type, so rock above such a layer
    // does not count. For a node 2 below the top of layer 4, with rock 5 thick in layer 3 and
    // another type in layer 2, xr is about 7. The 1e-8 added above keeps xr positive at the
    // layer's top.
    for (int i = L - 1; i >= 1; --i) {
      const int type = m.i_SoilLayer_py_Type[i];
      if (type != kTypeWeakRock && type != kTypeVuggyLimestone && type != kTypeMassiveRock) break;
      xr += m.XLayerBottom[i] - m.XLayerTop[i];
    }
    const double b = e.b;
    // The two branches meet at xr = 3 b, where 1 + 1.4 * 3 is 5.2 and 100 + 400 is 500. At xr =
    // 1.5 b the factor on alpha_r qu b is 3.1 and kir is 300.
    if (xr <= 3.0 * b) {
      pur = alpha_r * qu * b * (1.0 + 1.4 * xr / b);
      kir = 100.0 + 400.0 * xr / (3.0 * b);
    } else {
      pur = 5.2 * alpha_r * qu * b;
      kir = 500.0;
    }
    Mir = kir * Eir;
    yrm = k_rm * b;
    if (yrm <= 0.0) {
      Raise_Zero_Yrm(m, L);
      return false;
    }
    const double r = pur / (2.0 * std::pow(yrm, 0.25)) / Mir;
    if (r <= 0.0) Write_Message(m, "ERROR 2 BEFORE EQN 11");
    // yA is where the line Mir y meets the curve 0.5 pur (y / yrm)^0.25. Setting them equal gives
    // y^0.75 = pur / (2 yrm^0.25 Mir), hence the power 1.333, a rounded 4/3. With pur = 320, yrm =
    // 0.0001 and Mir = 1600000 the quotient is 0.001 and yA is about 0.0001, where both branches
    // give about 160.
    yA = std::pow(pur / (2.0 * std::pow(yrm, 0.25) * Mir), 1.333);
    // Keeping comes last, so a kept node is one whose checks have all passed, and Recall relies on
    // that.
    Keep(m, e, at_interface, r <= 0.0);
    return true;
  }

  double P(const Model&, const PY_Entry&, double y) const {
    if (y < yA) return Mir * y;
    const double ratio = y / yrm;
    if (ratio <= 0.0) {
      // P receives a const model, so the message has to go through the stored pointer. A zero
      // deflection gets here when yA is not positive, as with a zero strength.
      Write_Message(*model, "ERROR 3");
      return 0.0;
    }
    // The cap is reached at y = 16 yrm, because 16^0.25 is 2 and half of that is 1.
    const double p = 0.5 * pur * std::pow(ratio, 0.25);
    return p < pur ? p : pur;
  }

  // The initial slope, with neither multiplier.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // The limit is yA rather than a tiny deflection, since the secant slope is Mir along the whole
    // first line.
    if (!(e.y_r < yA)) return false;
    es = Mir;
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    static constexpr double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                              0.4,  0.5,  0.6,  0.7,  0.8, 0.9};
    y[1] = 0.0;
    y[2] = yA;
    // These points divide the quarter-power part between yA and 16 yrm, from 2 percent of the way
    // at i = 3 to 90 percent at i = 15. The last two grid points mark the start of the flat part
    // and a place on it.
    for (int i = 3; i <= 15; ++i) y[i] = yA + kFractions[i - 3] * (16.0 * yrm - yA);
    y[16] = 16.0 * yrm;
    y[17] = 20.0 * yrm;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    Write_PY_Block_Start(m, "p-y Curve Computed Using Weak Rock Criteria", e.layer, 12);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    if (us) {
      // The unit weight is held per cubic inch in US units and printed per cubic foot, and 12^3 is
      // 1728: 0.07 prints as 120.96.
      Write_Label_Value(m, "Average effective unit weight", gamma * 1728.0, 12, 3,
                        m.UnitLabelUnitWeight);
    } else {
      Write_Label_Value(m, "Average effective unit weight", gamma, 12, 5, m.UnitLabelUnitWeight);
    }
    Write_Label_Value(m, "Unconfined compressive strength", qu, 12, 3, m.UnitLabelStress);
    Write_Label_Value(m, "Eir", Eir, 12, 0, m.UnitLabelStress);
    Write_Label_Value(m, "RQD", rqd, 12, 3, "%");
    Write_Label_Value(m, "k_rm", k_rm, 12, 5);
    Write_Label_Value(m, "Alpha_r", alpha_r, 12, 3);
    Write_Label_Value(m, "Xr", xr, 12, 3, m.UnitLabelLength);
    Write_Label_Value(m, "kir", kir, 12, 0);
    Write_Label_Value_ES(m, "Mir", Mir, 12, 5, m.UnitLabelStress);
    // Yu is worked out for the report alone and takes no part in the curve.
    Write_Label_Value(m, "Yu", 3.0 * e.b / 80.0, 12, 5, m.UnitLabelLength);
    Write_Label_Value(m, "Yrm", yrm, 12, 5, m.UnitLabelLength);
    Write_Label_Value_ES(m, "Y_A", yA, 12, 5, m.UnitLabelLength);
    Write_Label_Value(m, "Pu", pur, 12, 3, m.UnitLabelForcePerLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
  }

  void Write_After_Table(Model& m, const PY_Entry&) const { Write_String(m, ""); }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI ? "Weak rock p-y curve depth (m), no. p-y points on curve no. "
                                  : "Weak rock p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for weak rock"
                                  : "): y(in), p(lb/in), for weak rock";
  }
};

}  // namespace

void Compute_PY_Curve_Weak_Rock(Model& m, int layer) {
  Weak_Rock_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
