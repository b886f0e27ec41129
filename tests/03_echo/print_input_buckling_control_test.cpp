/*
 * Checks the report block for pile buckling control data under different pile-head conditions.
 * Each test goes through one helper, which fills a fresh model, lets the echo print it into
 * captured sinks and returns the report text. The data stay the same, so differences in the text
 * come from the condition and the units.
 */
#include "03_echo/print_input_buckling_control.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Buckling(int units, int condition) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, units);
  m.i_Buckling_HeadCondition = condition;
  m.Num_Buckling_Loads = 5;
  m.Buckling_VHead = 10.0;
  m.Buckling_RHead = 4000.0;
  m.Buckling_QMin = 900.0;
  // The maximum is below the minimum, and the echo still prints both as given, neither swapped nor
  // refused.
  m.Buckling_QMax = 100.0;
  test::CapturedSinks sinks(m);
  Print_Input_Buckling_Control(m);
  return sinks.report();
}

const std::string kHeading = test::Heading_Block(21, "Control Data for Pile Buckling Analysis");

TEST(PrintInputBucklingControl, RotationalStiffnessInSiUnits) {
  EXPECT_EQ(Buckling(i_Units_SI, 2),
            kHeading +
                "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness\n"
                "Number of axial loads for buckling analysis            =            5\n"
                "Pile-head shear force for buckling analysis            =    10.000000 kN\n"
                "Pile-head rotational stiffness for buckling analysis   =        4000. kN-m/radian\n"
                "Minimum compression load for buckling analysis         =   900.000000 kN\n"
                "Maximum compression load for buckling analysis         =   100.000000 kN\n\n\n\n");
}

// Without a known condition even the count of axial loads is left out; the closing empty lines
// remain.
TEST(PrintInputBucklingControl, UnknownConditionPrintsOnlyTheHeading) {
  EXPECT_EQ(Buckling(i_Units_USCS, 3), kHeading + "\n\n\n");
}

// The slope prints as 0.0000 although the helper sets a stiffness of 4000, so condition 1 does not
// take its value from Buckling_RHead.
TEST(PrintInputBucklingControl, SlopeInRadians) {
  const std::string report = Buckling(i_Units_USCS, 1);
  EXPECT_TRUE(test::Contains(report,
                             "= shear and slope\n"
                             "Number of axial loads for buckling analysis            =            5\n"
                             "Pile-head shear force for buckling analysis            =    10.000000 lbs\n"
                             "Pile-head slope for buckling analysis                  =       0.0000 radians\n"));
}

}  // namespace
}  // namespace tarvo
