#pragma once
// The fourth-power p-y curve of stiff clay above the water table, static or
// cyclic, shared by the stiff clay criteria without free water (with the
// default small-deflection modulus and with an input initial modulus k).
#include "08_soil/py_criterion_frame.h"
#include "12_model/model.h"

namespace tarvo {

struct Stiff_Clay_No_Free_Water_Curve {
  double p_ct = 0.0;     // wedge resistance, after the sloping-ground factor
  double p_cd = 0.0;     // flow-around resistance 9 c b
  double pu = 0.0;       // the smaller of the two
  double y50 = 0.0;
  double stretch = 1.0;  // 1 + 0.6 log10 N: the cyclic curve's deflection scale
  double E0 = 0.0;       // slope of the initial straight line that cuts the curve off
  bool initial_line = false;
  bool cyclic = false;

  // Resistance at a scaled deflection u >= 0.
  double P(double u) const;
};

// Builds the curve from the width b, strength c, average effective unit weight
// gamma, e50, the depth x, the slope factor F (applied when |theta| > 1e-20) and
// the number of cycles N (used by the cyclic curve).
Stiff_Clay_No_Free_Water_Curve Build_Stiff_Clay_No_Free_Water_Curve(double b, double c,
                                                                    double gamma, double e50,
                                                                    double x, double theta,
                                                                    double F, bool cyclic,
                                                                    double N);

// The default e50 from the strength class of c (psi or kPa by the units code);
// e50 itself when c is not a number.
double Stiff_Clay_No_Free_Water_Default_E50(int units, double c, double e50);

// The printed grid: y50 t^4 M for t = (i - 1) / 15 up to i = 16 and 1.25 M y50,
// with M = 16 + 9.6 log10 N.
void Fill_Stiff_Clay_No_Free_Water_Grid(double y50, double N, PY_Grid& y);

// What both criteria without free water know of an entry once it is evaluated.
struct Stiff_Clay_No_Free_Water_Entry {
  double c = 0.0;
  double gamma = 0.0;
  double e50 = 0.0;
  Clay_Slope_Factors f;
  Stiff_Clay_No_Free_Water_Curve k;
  bool at_interface = false;
  // The node's values kept at an earlier pass (nullptr at its first pass), and
  // whether the curve k is the kept one.
  const PY_Node_Values* kept = nullptr;
  bool curve_kept = false;
};

// The first of the node values a criterion without free water may keep for
// itself, after those of the shared evaluation.
inline constexpr int kStiff_Clay_No_Free_Water_Own_Value = 16;

// Evaluates entry e alike for both criteria: multipliers, width, c, the average
// effective unit weight, e50 (its default when not positive), the equivalent
// depth e.x, the slope factors and the curve. A zero cohesion below the call's
// first entry is reported by raise_zero_cohesion; away from a layer interface
// a c outside the usual range adds warning warning_base - 1 (US customary, too
// low), - 2 (too high), - 3 (SI, too low) or - 4 (too high). False when an
// error was recorded.
// At the later passes of a load case the properties, and on level ground (where
// the deflection's sign does not enter it) the curve, are the node's kept ones,
// with the same checks and warnings.
bool Evaluate_Stiff_Clay_No_Free_Water(Model& m, PY_Entry& e, int warning_base,
                                       void (*raise_zero_cohesion)(Model&),
                                       Stiff_Clay_No_Free_Water_Entry& v);

// Keeps what the evaluation of a node's first pass found, with the criterion's
// own values from kStiff_Clay_No_Free_Water_Own_Value on in `own`.
void Keep_Stiff_Clay_No_Free_Water(Model& m, const PY_Entry& e,
                                   const Stiff_Clay_No_Free_Water_Entry& v, PY_Node_Values own);

}  // namespace tarvo
