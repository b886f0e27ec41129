// The default subgrade modulus of sand: the published points of both curves,
// their joins, the SI factor, and generic units.
#include "08_soil/fn_k_api_sand_default.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tarvo {
namespace {

// Scaled by the expected k in the comparisons, since k runs from about 5 pci to over 100,000
// kN/m3.
constexpr double kRoundOff = 1e-9;  // relative
constexpr double kRadian = 3.141592653589793 / 180.0;

// The cases list the friction angle in degrees, while the function takes radians.
double K(Model& m, double phi_deg, double gamma, int units) {
  const double phi_r = phi_deg * kRadian;
  return fn_k_API_Sand_Default(m, phi_r, gamma, units);
}

TEST(KApiSandDefault, BothCurvesInUsCustomaryUnits) {
  auto mp = Make_Model();
  Model& m = *mp;
  struct Case {
    double phi, gamma, k;
    const char* why;
  };
  // The unit weight picks the curve and the angle the point on it. Below 27.6423 degrees k is
  // proportional to the angle, so half that angle gives half of 10.2068. From 45 degrees on k
  // stays constant: 50 degrees repeats the value at 45 within the tolerance. At the join the two
  // curves differ only in the fifth significant digit.
  const Case cases[] = {
      {30.0, 0.03, 34.54497, "submerged, 30 degrees"},
      {30.0, 0.045, 34.54497, "0.045 pci is still submerged"},
      {30.0, 0.06, 47.694, "above the water table, 30 degrees"},
      {36.0, 0.03, 96.57435, "submerged, 36 degrees"},
      {36.0, 0.06, 163.9944, "above the water table, 36 degrees"},
      {27.6423, 0.03, 10.206825192482938, "join of the submerged curve"},
      {27.6423, 0.06, 10.206780684071944, "join of the curve above the water table"},
      {13.82115, 0.03, 10.206825192482938 / 2, "proportional below the join"},
      {45.0, 0.03, 228.76572, "submerged at 45 degrees"},
      {50.0, 0.03, 228.76571999999987, "submerged beyond 45 degrees"},
      {45.0, 0.06, 394.713, "above the water table at 45 degrees"},
      {60.0, 0.06, 394.71299999999997, "above the water table beyond 45 degrees"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(K(m, c.phi, c.gamma, i_Units_USCS), c.k, kRoundOff * c.k) << c.why;
  }
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(KApiSandDefault, SiValuesAreTheUsValuesInKNPerCubicMeter) {
  auto mp = Make_Model();
  Model& m = *mp;
  // 228.76572 pci * 271.4471378 = 62097.8 kN/m3, the submerged value held beyond 45 degrees. The
  // next two calls place the change of curve between 12.225 and 12.3 kN/m3, since 12.3 already
  // gives 394.713 pci converted.
  EXPECT_NEAR(K(m, 50.0, 10.0, i_Units_SI), 62097.79992075618, kRoundOff * 62097.8);
  EXPECT_NEAR(K(m, 50.0, 12.3, i_Units_SI), 107143.7141024514, kRoundOff * 107143.7);
  EXPECT_NEAR(K(m, 30.0, 12.225, i_Units_SI), 34.54497 * 271.4471378, kRoundOff * 9377.0);
  EXPECT_NEAR(K(m, 36.0, 18.0, i_Units_SI), 163.9944 * 271.4471378, kRoundOff * 44515.0);
  // An unknown code returns zero silently, as the error check below confirms; only the generic
  // code 3 in the next test raises an error.
  EXPECT_EQ(K(m, 36.0, 18.0, 7), 0.0) << "an unknown units code";
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(KApiSandDefault, GenericUnitsAreRuntimeError13) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  // The angle and unit weight are valid and gave 163.9944 pci in US units, so the units code alone
  // causes the error.
  EXPECT_EQ(K(m, 36.0, 0.06, 3), 0.0);
  EXPECT_EQ(m.i_Error_Code, 213);
  const std::string block =
      "\n\n**** Runtime Error No. 13 ****\n\n"
      "Problem:  Generic units have been selected for use in computations in      \n"
      "combination with default values of k for a layer classified as API sand    \n"
      "criteria. This combination of data cannot be used because Tarvo cannot     \n"
      "compute default values of subgrade modulus in generic units.               \n\n"
      "Solution:  You must select either US customary for SI units for the        \n"
      "units of computation to use a default value for subgrade subgrade modulus  \n"
      "for the API sand criteria or enter an appropriate proper value by entering \n"
      "a non-zero for k.\n";
  // Comparing from the first character also proves that nothing is written before the block; the
  // report may continue after it.
  EXPECT_EQ(sinks.messages().substr(0, block.size()), block);
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
  EXPECT_TRUE(test::Contains(sinks.report(), "RUN00013"));
}

}  // namespace
}  // namespace tarvo
