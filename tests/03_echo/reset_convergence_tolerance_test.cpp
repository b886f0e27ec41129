/*
 * Checks that a convergence tolerance at or below zero is replaced by a default in the model's
 * length unit and noted in the report, while a positive one is kept without a note. The reset is
 * no error: the message file stays empty and the error code stays 0.
 */
#include "03_echo/reset_convergence_tolerance.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr double kMetersPerInch = 0.0254;
constexpr double kInchReset = 1.0e-6;
// The note speaks of a tolerance of 0 even when the input was negative.
const std::string kInchNote =
    "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n";
const std::string kMeterNote =
    "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)\n\n";

TEST(ResetConvergenceTolerance, ToleranceOfZeroOrBelowGetsTheDefaultOfItsUnits) {
  struct Case {
    int units;
    double input, expected;
    std::string note;
  };
  // Positive values have no lower limit: 1.0e-300 is kept. The SI default is 1.0e-6 * 0.0254 =
  // 2.54e-8 m.
  const Case cases[] = {
      {i_Units_USCS, -1.0, kInchReset, kInchNote},
      {i_Units_USCS, 0.0, kInchReset, kInchNote},
      {i_Units_USCS, -0.0, kInchReset, kInchNote},
      // The SI default is the same length as the US customary one.
      {i_Units_SI, -0.5, kInchReset * kMetersPerInch, kMeterNote},
      {i_Units_SI, 0.0, kInchReset * kMetersPerInch, kMeterNote},
      // Without a units line the SI branch is taken.
      {0, -1.0, kInchReset * kMetersPerInch, kMeterNote},
      {i_Units_USCS, 1.0e-5, 1.0e-5, ""},
      {i_Units_SI, 2.54e-7, 2.54e-7, ""},
      {i_Units_USCS, 1.0e-300, 1.0e-300, ""},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    m.IUNITS = c.units;
    m.Convergence_Tolerance = c.input;
    test::CapturedSinks sinks(m);
    Reset_Convergence_Tolerance(m);
    EXPECT_DOUBLE_EQ(m.Convergence_Tolerance, c.expected) << c.units << " " << c.input;
    EXPECT_EQ(sinks.report(), c.note) << c.units << " " << c.input;
    EXPECT_EQ(sinks.messages(), "");
    EXPECT_EQ(m.i_Error_Code, 0);
  }
}

}  // namespace
}  // namespace tarvo
