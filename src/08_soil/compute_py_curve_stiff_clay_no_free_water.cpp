/*
 * Computes p-y curves for stiff clay without free water, with the stiffness of a node at rest
 * taken from the curve itself. The inherited entry does the soil lookups and builds the curve k.
 * Evaluate adds the secant modulus K0 at a very small deflection and keeps it with the node's
 * other values for later passes. P, the grid and the report then read these results, so Evaluate
 * comes first for each entry.
 */
#include "08_soil/compute_py_curve_stiff_clay_no_free_water.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/stiff_clay_no_free_water_curve.h"
#include "08_soil/strength_at_depth.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Handed to the shared evaluation as a callback, so each criterion of this family supplies its own
// text.
void Raise_Zero_Cohesion(Model& m) {
  for (unsigned channel : {kReport, kMessages}) {
    Write_Records(m, channel,
                  {Input_Error_Title(13), "", "An error was detected in the input data.",
                   "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                   "Solution: Please check the values of soil shear strength and revise the input "
                   "data.",
                   ""});
  }
  Set_Error_Code(m, "INP00013", 113);
}

// Adds to the inherited strength, unit weight, strain and curve the two values that give the
// modulus near zero deflection.
struct Stiff_Clay_No_Free_Water_Criterion : Stiff_Clay_No_Free_Water_Entry {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  double y_s = 0.0;  // below this deflection the node takes K0
  double K0 = 0.0;
  // The slot among the kept values that is used for a criterion's own number. Evaluate must write
  // and read K0 through this same index.
  static constexpr int kKeptK0 = kStiff_Clay_No_Free_Water_Own_Value;

  // Writes to the model, so the raised count stays in force after the call. With 1.0 as the first
  // argument, std::max also returns 1.0 for a count that is not a number.
  bool Begin_Call(Model& m) {
    m.NumCycles = std::max(1.0, m.NumCycles);
    return true;
  }

  // Passes the base number for the warnings and the zero-strength callback to the shared
  // evaluation. A false result means that neither the curve nor K0 may be used.
  bool Evaluate(Model& m, PY_Entry& e) {
    if (!Evaluate_Stiff_Clay_No_Free_Water(m, e, -3060, Raise_Zero_Cohesion, *this)) return false;
    // The static curve's secant at y_s, multiplied curve included.
    y_s = 2e-5 * e.b;
    // The curve is the same as at the earlier pass, so its K0 still holds. y_s has been set
    // already, as it is not kept.
    if (curve_kept) {
      K0 = (*kept)[kKeptK0];
      return true;
    }
    // The static curve is p = 0.5 pu (y / y50)^0.25, so p / y at y_s is 0.5 pu / y50 times (y50 /
    // y_s)^0.75. With b = 20, y50 = 0.25, pu = 2000 and both multipliers 1, y_s is 0.0004, the
    // ratio is 625, its power is 125, and K0 is 4000 * 125 = 500,000. No width or no y50 gives 0.
    K0 = k.y50 > 0.0 && y_s > 0.0
             ? (e.pm / e.ym) * (0.5 * k.pu / k.y50) * std::pow(k.y50 / y_s, 0.75)
             : 0.0;
    // Stores on the first pass only. If the node was kept but its curve was not, K0 has just been
    // worked out again and the stored values stay as they are.
    if (!kept) {
      PY_Node_Values own{};
      own[kKeptK0] = K0;
      Keep_Stiff_Clay_No_Free_Water(m, e, *this, own);
    }
    return true;
  }

  double P(const Model&, const PY_Entry&, double u) const { return k.P(u); }

  // A fourth-root curve is infinitely steep at zero, so its secant grows without limit as y
  // shrinks. Below y_s the modulus is therefore held at K0.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // A node at rest on a pile of no width would otherwise divide 0 by 0.
    if (!(e.y_r < y_s || e.y_r == 0.0)) return false;
    es = K0;
    return true;
  }

  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    Fill_Stiff_Clay_No_Free_Water_Grid(k.y50, m.NumCycles, y);
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    const bool cyclic = m.b_Cyclic;
    const std::string& depth = m.UnitLabelDepth;
    const std::string& force_per_length = m.UnitLabelForcePerLength;
    Write_PY_Block_Start(
        m,
        cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
               : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
        e.layer, 12);
    Write_Label_Value(m, "Depth of p-y curve below pile head", Report_Depth(m, e.x_v), 12, 3, depth);
    Write_Label_Value(m, "Depth of p-y curve below ground surface", Report_Depth(m, e.x0), 12, 3,
                      depth);
    Write_Label_Value(m, "Depth of top of layer " + Format_I0(e.layer) + " below pile head",
                      Report_Depth(m, m.XLayerTop[e.layer]), 12, 3, depth);
    // Where the flow-around resistance governs, the depth printed is the physical one.
    const double x_printed = k.pu == k.p_cd ? e.x0 : e.x;
    // The test above is for exact equality, so it needs pu to be the very value of p_cd; any
    // factor applied to one of them would switch the printed depth.
    Write_Label_Value(m, "Equiv. depth of p-y curve below ground surface",
                      Report_Depth(m, x_printed), 12, 3, depth);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_PY_Slope_Angle_Lines(m);
    Write_PY_Direction_Line(m, e);
    Write_Label_Value(m, "Undrained cohesion", c, 12, 3, m.UnitLabelStress);
    // US reports show the cohesion twice, in psi and in psf; the unit weight below is treated in
    // the same way with 12 cubed = 1728.
    if (us) Write_Label_Value(m, "Undrained cohesion", c * 144.0, 12, 3, m.UnitLabelSoilStress);
    Write_Label_Value(m, "Average effective unit weight", gamma, 12, 5, m.UnitLabelForcePerVolume);
    if (us) Write_Label_Value(m, "Average effective unit weight", gamma * 1728.0, 12, 3,
                              m.UnitLabelUnitWeight);
    Write_Label_Value(m, "Epsilon-50", e50, 12, 5);
    Write_Label_Value(m, "Pct", k.p_ct, 12, 3, force_per_length);
    Write_Label_Value(m, "Pcd", k.p_cd, 12, 3, force_per_length);
    Write_Label_Value(m, "Pu", k.pu, 12, 3, force_per_length);
    Write_Label_Value(m, "y50", k.y50, 12, 5, m.UnitLabelLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_Label_Value(m, "Sloping Ground Factor", f.F, 12, 3);
    if (cyclic) Write_Label_Value(m, "Number of cycles of loading", m.NumCycles, 12, 0, "cycles");
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "
               : "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for stiff clay w/o water"
                                  : "): y(in), p(lb/in), for stiff clay w/o water";
  }
};

}  // namespace

void Compute_PY_Curve_Stiff_Clay_No_Free_Water(Model& m, int layer) {
  // Lives for one layer call; what has to last longer is kept through the model.
  Stiff_Clay_No_Free_Water_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
