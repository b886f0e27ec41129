/*
 * Writes the buckling control block of the report from the model's input values, without changing
 * them. The head-condition code decides which second head value accompanies the shear force, and
 * the loads and their range are common to the three conditions.
 */
#include "03_echo/print_input_buckling_control.h"

#include "03_echo/echo_lines.h"
#include "11_services/report_writers.h"

namespace tarvo {

void Print_Input_Buckling_Control(Model& m) {
  Print_Centered_Heading(m, "Control Data for Pile Buckling Analysis");
  const int condition = m.i_Buckling_HeadCondition;
  // The range test relies on the three condition codes being consecutive, with shear and moment
  // lowest and rotational stiffness highest. It also lets the last branch of the text choice below
  // stand for rotational stiffness without a test of its own.
  if (condition >= i_Buckling_Shear_Moment && condition <= i_Buckling_Shear_Rot_Stiffness) {
    const std::string force = Unit(m.UnitLabelForce);
    const std::string moment = Unit(m.UnitLabelMoment);
    constexpr std::string_view kFixity = "Pile-head fixity condition for pile buckling analysis  ";
    Write_String(m, std::string(kFixity) + (condition == i_Buckling_Shear_Moment ? "= shear and moment"
                                            : condition == i_Buckling_Shear_Slope
                                                ? "= shear and slope"
                                                : "= shear and rotational stiffness"));
    Write_Count_Line(m, "Number of axial loads for buckling analysis", m.Num_Buckling_Loads);
    Write_Value_Line(m, "Pile-head shear force for buckling analysis", m.Buckling_VHead, force);
    if (condition == i_Buckling_Shear_Moment)
      Write_Value_Line(m, "Pile-head moment for buckling analysis", m.Buckling_MHead, moment);
    if (condition == i_Buckling_Shear_Slope)
      Write_Value_Line(m, "Pile-head slope for buckling analysis", m.Buckling_SHead, " radians");
    // Rotational stiffness is moment per radian, so its unit is the moment unit with "/radian"
    // added.
    if (condition == i_Buckling_Shear_Rot_Stiffness)
      Write_Value_Line(m, "Pile-head rotational stiffness for buckling analysis", m.Buckling_RHead,
                       moment + "/radian");
    Write_Value_Line(m, "Minimum compression load for buckling analysis", m.Buckling_QMin, force);
    Write_Value_Line(m, "Maximum compression load for buckling analysis", m.Buckling_QMax, force);
  }
  // Stands outside the range test so that the spacing to the next block is the same when only the
  // heading was printed.
  Write_Empty_Lines(m, 3);
}

}  // namespace tarvo
