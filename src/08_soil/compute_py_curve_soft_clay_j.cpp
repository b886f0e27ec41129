/*
 * Gives the shared soft clay criterion what is particular to layers whose factor J comes from the
 * input: error numbers and texts, the lookup of J, the cyclic print grid and the report block. The
 * entry point makes a Soft_Clay_Criterion with Input_J as its parameter and hands it to
 * Run_PY_Criterion, which drives the work for the layer. Input_J has static members alone, so the
 * values of the current entry live in the criterion object, and the report block reads them from
 * there once they have been evaluated.
 */
#include "08_soil/compute_py_curve_soft_clay_j.h"

#include <cmath>
#include <string>

#include "08_soil/py_criterion_frame.h"
#include "08_soil/soft_clay_criterion.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// The cyclic curve is printed at these multiples of y50.
constexpr double kCyclicGrid[18] = {0.0, 0.0,  0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6,
                                    0.8, 1.0,  1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

// Passed to Soft_Clay_Criterion as a template parameter and not as an object, so a renamed member
// or changed signature shows up as a compile error in that template.
struct Input_J {
  static constexpr bool kInputJ = true;
  static constexpr int kE50Error = 38;
  static constexpr const char* kE50Label = "soft clay with J";

  // The text goes to both outputs before the code is set. The code is the printed error number
  // plus 100, here 71 and 171.
  static void Raise_Zero_Cohesion(Model& m) {
    Write_Records(
        m, kBoth,
        {Input_Error_Title(71), "",
         "An error was detected that is related to an incompatibility between the input ",
         "data defining soil layering and soil shear strength values when computing a ",
         "p-y curve using the API soft clay criteria.",
         "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
         "Solution: Please compare the depth values for soil layering and soil shear ",
         "          strength values and revise the input data.", ""});
    Set_Error_Code(m, "INP00071", 171);
  }

  static double J_At(Model& m, double x_v) { return fn_J_at_Depth_X(m, x_v); }

  // The flag small tells which modulus failed: the default one, reported as error 35, or the one
  // computed from the curve, reported as error 36.
  static void Raise_Modulus_Not_A_Number(Model& m, int node, bool small) {
    if (small) {
      Raise_PY_Modulus_Not_A_Number(m, "**** Runtime Error No. 35 ****",
                                    "The default value of soil modulus computed in API soft clay "
                                    "is not-a-number for node number ",
                                    node, 35);
    } else {
      Raise_PY_Modulus_Not_A_Number(m, "**** Runtime Error No 36. ****",
                                    "The computed value of soil modulus computed in API soft clay "
                                    "is not-a-number for node number ",
                                    node, 36);
    }
  }

  // Subscripts start at 1 as in the rest of the grid code, so the first two table cells are
  // fillers and y[1] is left untouched here. With y50 = 0.5, y[2] becomes 0.025 and y[17] becomes
  // 8.0.
  static void Fill_Cyclic_Grid(double y50, PY_Grid& y) {
    for (int i = 2; i <= 17; ++i) y[i] = kCyclicGrid[i] * y50;
  }

  // Reads s without changing it, so s must hold the results for the same entry e.
  static void Write_Report_Block(Model& m, const PY_Entry& e,
                                 const Soft_Clay_Criterion<Input_J>& s) {
    const bool us = m.IUNITS != i_Units_SI;
    // A count below 2 is reported as static loading, and the cycle count and pu_cyclic lines are
    // then left out.
    const bool cycles = m.NumCycles >= 2.0;
    const std::string& force_per_length = m.UnitLabelForcePerLength;
    Write_PY_Sloping_Block_Head(
        m, e,
        cycles ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
               : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3,
                      m.UnitLabelSmallLength);
    // US values are held per inch and printed per foot: 1728 is 12 cubed for the unit weight and
    // 144 is 12 squared for the cohesion. SI values are printed as they are held.
    if (us) {
      Write_Label_Value(m, "Average effective unit weight", s.gamma * 1728.0, 12, 5,
                        m.UnitLabelUnitWeight);
      Write_Label_Value(m, "Undrained cohesion", s.c * 144.0, 12, 3, m.UnitLabelSoilStress);
    } else {
      Write_Label_Value(m, "Average effective unit weight", s.gamma, 12, 5,
                        m.UnitLabelForcePerVolume);
      Write_Label_Value(m, "Undrained cohesion", s.c, 12, 3, m.UnitLabelSoilStress);
    }
    Write_Label_Value(m, "Epsilon_50", s.e50, 12, 3);
    Write_Label_Value(m, "J parameter", s.J, 12, 3);
    // These two resistances are worked out here from strength and width, before any slope factor.
    // With c = 5 and b = 20, pu_d is 9 * 5 * 20 = 900.
    Write_Label_Value(m, "pu_s", s.c * e.b * s.Np_flat, 12, 3, force_per_length);
    Write_Label_Value(m, "pu_d", 9.0 * s.c * e.b, 12, 3, force_per_length);
    Write_Label_Value(m, "y_50", s.k.y50, 12, 5, m.UnitLabelLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 3);
    if (cycles) {
      // An absurd count still prints as an integer field (asterisks when too wide).
      const double n = std::fmin(std::trunc(m.NumCycles), 2.0e9);
      // The cap of 2.0e9 lies below 2,147,483,647, the largest 32-bit int, so the cast is defined
      // for a huge count too.
      Write_Label_Int(m, "Number of cycles of loading", static_cast<int>(n), 12);
    }
    Write_Label_Value(m, "Positive-y Sloping Ground Factor", s.f.P, 12, 3);
    Write_Label_Value(m, "Negative-y Sloping Ground Factor", s.f.N, 12, 3);
    Write_Label_Value(m, "Sloping Ground Factor", s.f.F, 12, 3);
    Write_Label_Value(m, "pu_static", s.k.pu, 12, 3, force_per_length);
    if (cycles) Write_Label_Value(m, "pu_cyclic", s.k.p_cyc, 12, 3, force_per_length);
  }

  // The views returned here and by Line8_Tail point at string literals, which last for the whole
  // run, so the caller may hold on to them.
  static std::string_view Line7_Text(const Model& m, bool two_curves) {
    if (m.IUNITS == i_Units_SI) {
      return two_curves ? "API soft clay p-y curve depth (m), no. p-y points on curve no. "
                        : "API soft clay p-y curve depth (m), no. points on p-y curve no. ";
    }
    return two_curves ? "API soft clay p-y curve depth (in), no. p-y points on curve no. "
                      : "API soft clay p-y curve depth (in), no. points on p-y curve no. ";
  }

  static std::string_view Line8_Tail(const Model& m) {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for API soft clay"
                                  : "): y(in), p(lb/in), for API soft clay";
  }
};

}  // namespace

void Compute_PY_Curve_Soft_Clay_J(Model& m, int layer) {
  // A new criterion for each call, so nothing held in the object passes from one layer to the
  // next.
  Soft_Clay_Criterion<Input_J> criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
