/*
 * Supplies the soft clay variant whose J factor comes from the model's default. The curve itself
 * is computed by the Soft_Clay_Criterion template; Default_J gives it constants, error messages,
 * the cyclic grid and report texts as static members and holds no state. The entry point creates a
 * criterion, sets its J and only then hands it to Run_PY_Criterion.
 */
#include "08_soil/compute_py_curve_soft_clay.h"

#include <cmath>
#include <string>

#include "08_soil/py_criterion_frame.h"
#include "08_soil/soft_clay_criterion.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Write_Report_Block takes the template instantiated with this same struct. That works because
// member function bodies are compiled once the struct is complete; a data member of that type here
// would not.
struct Default_J {
  static constexpr bool kInputJ = false;
  static constexpr int kE50Error = 37;
  static constexpr const char* kE50Label = "soft clay";

  // Both channels receive the same text except for one line, where the message channel also names
  // the Matlock criteria. The title carries number 12 and the recorded code is 112.
  static void Raise_Zero_Cohesion(Model& m) {
    const std::string title = Input_Error_Title(12);
    for (unsigned channel : {kMessages, kReport}) {
      Write_Records(
          m, channel,
          {title, "",
           "An error was detected that is related to an incompatibility between the input ",
           "data defining soil layering and soil shear strength values when computing a ",
           channel == kMessages ? "p-y curve using the Matlock soft clay criteria."
                                : "p-y curve using the soft clay criteria.",
           "", "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
           "Solution:  Please check the depth values for soil layering and soil shear ",
           "strength values and revise the input data.", ""});
    }
    Set_Error_Code(m, "INP00012", 112);
  }

  // small tells the two origins apart: number 33 is for the default modulus and 34 for the one
  // computed from the curve.
  static void Raise_Modulus_Not_A_Number(Model& m, int node, bool small) {
    if (small) {
      Raise_PY_Modulus_Not_A_Number(m, "**** Runtime Error No. 33 ****",
                                    "The default value of soil modulus computed in soft clay is "
                                    "not-a-number for node number ",
                                    node, 33);
    } else {
      Raise_PY_Modulus_Not_A_Number(m, "**** Runtime Error No. 34 ****",
                                    "The computed value of soil modulus computed in soft clay is "
                                    "not-a-number for node number ",
                                    node, 34);
    }
  }

  // The factor 1.44225 is the cube root of 3, so point 15 would give 3 y50 and the explicit value
  // continues the series. Cubing even steps spaces the points evenly in p for a cube-root curve
  // and crowds them near zero, where it is steepest. For y50 = 0.5, point 8 is 0.5 * (0.5 *
  // 1.44225)^3 = 0.1875 and points 15 to 17 are 1.5, 7.5 and 8. Point 1 is not set here.
  static void Fill_Cyclic_Grid(double y50, PY_Grid& y) {
    for (int i = 2; i <= 14; ++i) y[i] = y50 * std::pow((i - 1) * 1.4422495703074083 / 14.0, 3);
    y[15] = 3.0 * y50;
    y[16] = 15.0 * y50;
    y[17] = 16.0 * y50;
  }

  // Prints the state that the criterion s holds for the entry and computes only unit conversions
  // and the two flat-ground resistances.
  static void Write_Report_Block(Model& m, const PY_Entry& e,
                                 const Soft_Clay_Criterion<Default_J>& s) {
    // True for every unit system other than SI. The extra lines then repeat the weight per cubic
    // foot (times 1728) and the cohesion per square foot (times 144); a cohesion of 5 psi is also
    // shown as 720.
    const bool us = m.IUNITS != i_Units_SI;
    // Loading is reported as cyclic from two cycles upward, so a count of 1.9 still gets the
    // static heading and no cyclic lines.
    const bool cycles = m.NumCycles >= 2.0;
    const std::string& depth = m.UnitLabelDepth;
    Write_PY_Sloping_Block_Head(
        m, e,
        cycles ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
               : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3,
                      m.UnitLabelSmallLength);
    Write_Label_Value(m, "Average effective unit weight", s.gamma, 12, 5,
                      m.UnitLabelForcePerVolume);
    if (us) Write_Label_Value(m, "Average effective unit weight", s.gamma * 1728.0, 12, 3,
                              m.UnitLabelUnitWeight);
    Write_Label_Value(m, "Undrained cohesion", s.c, 12, 3, m.UnitLabelStress);
    if (us) Write_Label_Value(m, "Undrained cohesion", s.c * 144.0, 12, 3, m.UnitLabelSoilStress);
    Write_Label_Value(m, "Epsilon_50", s.e50, 12, 4);
    Write_Label_Value(m, "J (default value)", s.J, 12, 4);
    Write_Label_Value(m, "Transition depth Xr", Report_Depth(m, s.k.xr), 12, 3, depth);
    // These two values leave out the sloping-ground factors, which follow further down. The deep
    // one uses the fixed bearing factor 9, so c = 5 psi and b = 12 in give 540 lb/in.
    Write_Label_Value(m, "Static pu_s for flat ground", s.c * e.b * s.Np_flat, 12, 3,
                      m.UnitLabelForcePerLength);
    Write_Label_Value(m, "Static pu_d for flat ground", 9.0 * s.c * e.b, 12, 3,
                      m.UnitLabelForcePerLength);
    Write_Label_Value(m, "y_50", s.k.y50, 12, 5, m.UnitLabelLength);
    Write_Label_Value(m, "p-multiplier", e.pm, 12, 3);
    Write_Label_Value(m, "y-multiplier", e.ym, 12, 3);
    // The count is stored as a real number, and the fraction is cut off rather than rounded, so
    // 2.9 is printed as 2.
    if (cycles) Write_Label_Value(m, "Number of cycles of loading", std::trunc(m.NumCycles), 12, 0,
                                  "cycles");
    Write_Label_Value(m, "Positive-y Sloping Ground Factor", s.f.P, 12, 3);
    Write_Label_Value(m, "Negative-y Sloping Ground Factor", s.f.N, 12, 3);
    Write_Label_Value(m, "Sloping Ground Factor", s.f.F, 12, 3);
    Write_Label_Value(m, "Positive-y, static pu", s.k.pu, 12, 3, m.UnitLabelForcePerLength);
    if (cycles) Write_Label_Value(m, "Positive-y, cyclic pu", s.k.p_cyc, 12, 3,
                                  m.UnitLabelForcePerLength);
  }

  static std::string_view Line7_Text(const Model& m, bool) {
    return m.IUNITS == i_Units_SI ? "Soft clay p-y curve depth (m), no. p-y points on curve no. "
                                  : "Soft clay p-y curve depth (in), no. p-y points on curve no. ";
  }

  static std::string_view Line8_Tail(const Model& m) {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for soft clay"
                                  : "): y(in), p(lb/in), for soft clay";
  }
};

}  // namespace

void Compute_PY_Curve_Soft_Clay(Model& m, int layer) {
  Soft_Clay_Criterion<Default_J> criterion;
  // J has to be set before the run, because Run_PY_Criterion evaluates the curve with whatever the
  // criterion holds.
  criterion.J = m.DefaultJFactor;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
