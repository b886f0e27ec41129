/*
 * Computes p-y curves for stiff clay without free water that start along a straight line of slope
 * k times depth. The inherited entry does the soil lookups and builds the curve k. Evaluate then
 * finds the subgrade modulus k_py, or recalls it from an earlier pass, and switches on the initial
 * line. P, the grid, the modulus near zero deflection and the report all read the state that
 * Evaluate leaves.
 */
#include "08_soil/compute_py_curve_stiff_clay_no_free_water_k.h"

#include <cmath>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/stiff_clay_subgrade_k.h"
#include "08_soil/stiff_clay_no_free_water_curve.h"
#include "08_soil/strength_at_depth.h"

namespace tarvo {

namespace {

// One call writes the text to both outputs, and the code set afterwards is the printed error
// number plus 100.
void Raise_Zero_Cohesion(Model& m) {
  Write_Records(m, kBoth,
                {Input_Error_Title(13), "", "An error was detected in the input data.",
                 "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                 "Solution:  Please check the values of soil shear strength and revise ",
                 "the input data.", ""});
  Set_Error_Code(m, "INP00013", 113);
}

// Strength classes below 1,000, 2,000 and 4,000 psf, and from 4,000 psf on.
constexpr Stiff_Clay_Default_K kDefaultK = {
    {{6.944444444444445, 13.88888888888889, 27.77777777777778},
     {47.88025694, 95.76051388, 191.5210278}},
    {// US customary, pci: static, cyclic.
     {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}},
     // SI, kN/m3: static, cyclic.
     {{67861.8, 135723.6, 271447.2, 542894.4}, {27144.71, 54289.4, 108578.9, 217157.7}}},
};

// Adds the modulus k_py to the inherited values. Its line has the slope k.E0, which is held in the
// curve object so that P and the small-deflection modulus share one number.
struct Stiff_Clay_No_Free_Water_K_Criterion : Stiff_Clay_No_Free_Water_Entry {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  double k_py = 0.0;
  // The slot for k_py among the kept values; the store and the recall in Evaluate must use the
  // same one.
  static constexpr int kKeptK = kStiff_Clay_No_Free_Water_Own_Value;

  // Replaces a count of exactly 0 in the model itself, where it stays after the call. Other counts
  // pass unchanged, 0.5 for example.
  bool Begin_Call(Model& m) {
    if (m.NumCycles == 0.0) m.NumCycles = 1.0;
    return true;
  }

  // The shared evaluation comes first because it sets c, on which a default k_py depends, and the
  // curve k, to which the initial line is added.
  bool Evaluate(Model& m, PY_Entry& e) {
    if (!Evaluate_Stiff_Clay_No_Free_Water(m, e, -3260, Raise_Zero_Cohesion, *this)) return false;
    // The layer's modulus does not enter the curve: taken once the curve is built.
    if (kept) {
      // k_py does not depend on the deflection, so a kept value serves every later pass without
      // another lookup.
      k_py = (*kept)[kKeptK];
    } else {
      // Needs the cohesion when the layer gives no modulus of its own: 10 psi falls in the second
      // class, which gives 500 pci for static and 200 pci for cyclic loading.
      k_py = Stiff_Clay_Subgrade_K(m, e.layer, e.x_v, c, kDefaultK);
      PY_Node_Values own{};
      own[kKeptK] = k_py;
      Keep_Stiff_Clay_No_Free_Water(m, e, *this, own);
    }
    // Set on both paths, after the shared evaluation has filled k, so a recalled curve gets its
    // line as well.
    k.initial_line = true;
    // With k_py = 500 and x0 = 60 the slope is 30,000. At the ground surface it is 0.
    k.E0 = k_py * e.x0;  // the physical depth, not the equivalent one
    return true;
  }

  double P(const Model&, const PY_Entry&, double u) const { return k.P(u); }

  // A secant taken at almost zero deflection would be close to 0 / 0. The initial line has a
  // finite slope there, so E0 is used directly.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-14) return false;
    es = k.E0;
    return true;
  }

  // Takes the same grid as the curve without an initial line, spaced by y50 and the cycle count
  // and not by where the line meets the curve.
  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    Fill_Stiff_Clay_No_Free_Water_Grid(k.y50, m.NumCycles, y);
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    const bool cyclic = m.b_Cyclic;
    const std::string& depth = m.UnitLabelDepth;
    const std::string& force_per_length = m.UnitLabelForcePerLength;
    // The heading is written line by line because a second title line has to stand between the
    // first one and the layer number.
    Write_String(m, "");
    Write_String(m, "");
    Write_String(m, cyclic
                        ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                        : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Write_String(m, "with Option of Defining Initial k");
    Write_String(m, "");
    Write_Label_Int(m, "Soil Layer Number", e.layer, 12);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      Report_Depth(m, e.x), 12, 3, depth);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    // Printed once, in psf for US units: the factor 144 is the number of square inches in a square
    // foot.
    Write_Label_Value(m, "Undrained cohesion", us ? c * 144.0 : c, 12, 3, m.UnitLabelSoilStress);
    const char* gamma_label = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
    // Here 1728 turns a weight per cubic inch into one per cubic foot. The SI value is printed
    // with more decimals instead.
    if (us) {
      Write_Label_Value(m, gamma_label, gamma * 1728.0, 12, 3, m.UnitLabelUnitWeight);
    } else {
      Write_Label_Value(m, gamma_label, gamma, 12, 5, m.UnitLabelUnitWeight);
    }
    Write_PY_Slope_Angle_Lines(m);
    Write_PY_Direction_Line(m, e);
    Write_Label_Value(m, cyclic ? "kpy" : "k_py", k_py, 12, 0, m.UnitLabelForcePerVolume);
    Write_Label_Value(m, cyclic ? "Epsilon-50" : "Epsilon_50", e50, 12, 5);
    Write_Label_Value(m, "Pct", k.p_ct, 12, 3, force_per_length);
    Write_Label_Value(m, "Pcd", k.p_cd, 12, 3, force_per_length);
    Write_Label_Value(m, "Pu", k.pu, 12, 3, force_per_length);
    Write_Label_Value(m, "y50", k.y50, 12, 3, m.UnitLabelLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_Label_Value(m, "Sloping Ground Factor", f.F, 12, 3);
    // The fraction is cut off for printing only; the curve and the grid work with the full count.
    if (cyclic) Write_Label_Value(m, "Number of Cycles of Loading", std::trunc(m.NumCycles), 12, 0,
                                  "cycles");
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "
               : "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for stiff clay w/o water with k"
                                  : "): y(in), p(lb/in), for stiff clay w/o water with k";
  }
};

}  // namespace

void Compute_PY_Curve_Stiff_Clay_No_Free_Water_k(Model& m, int layer) {
  // No value in the object outlasts the call, so k_py cannot carry over from another layer.
  Stiff_Clay_No_Free_Water_K_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
