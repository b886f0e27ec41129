/*
 * Derives a default subgrade modulus for sand from its friction angle, using one curve for
 * submerged sand and another for sand above the water table, chosen by unit weight. Both curves
 * work in degrees and pci, so the angle is converted first and an SI result is scaled last.
 */
#include "08_soil/fn_k_api_sand_default.h"

#include "11_services/errors.h"

namespace tarvo {

namespace {

constexpr int kGenericUnits = 3;
constexpr double kPciToKNPerM3 = 271.4471378;

void Raise_Generic_Units(Model& m) {
  for (unsigned channel : {kReport, kMessages}) {
    Write_Records(m, channel,
                  {"", "", Runtime_Error_Title(13), "",
                   "Problem:  Generic units have been selected for use in computations in      ",
                   "combination with default values of k for a layer classified as API sand    ",
                   "criteria. This combination of data cannot be used because Tarvo cannot     ",
                   "compute default values of subgrade modulus in generic units.               ",
                   "",
                   "Solution:  You must select either US customary for SI units for the        ",
                   "units of computation to use a default value for subgrade subgrade modulus  ",
                   "for the API sand criteria or enter an appropriate proper value by entering ",
                   "a non-zero for k."});
  }
  Set_Error_Code(m, "RUN00013", 213);
}

// The two curves in pci.
double Submerged_K(double phi) {
  // Below 27.6423 degrees a line through the origin replaces the cubic, which would turn negative
  // at small angles. The pieces join at about 10.2 there and at about 228.77 at 45 degrees. An
  // angle of 30 degrees gives about 34.5.
  if (phi < 27.6423) return 10.206825192482938 * phi / 27.6423;
  if (phi <= 45.0) return ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
  return 228.76571999999987;
}

double Above_Water_K(double phi) {
  if (phi < 27.6423) return 10.206780684071944 * phi / 27.6423;
  // At 30 degrees this gives 47.694, and at 45 degrees it reaches the constant below.
  if (phi <= 45.0) return (0.4168 * phi - 8.1254) * phi - 83.664;
  return 394.71299999999997;
}

}  // namespace

double fn_k_API_Sand_Default(Model& m, const double& phi_r, const double& gamma, const int& units) {
  const double phi = phi_r * 180.0 / 3.141592653589793;
  if (units == kGenericUnits) {
    Raise_Generic_Units(m);
    return 0.0;
  }
  if (units == i_Units_USCS) return gamma <= 0.045 ? Submerged_K(phi) : Above_Water_K(phi);
  if (units == i_Units_SI) {
    // The limit itself counts as submerged. At 30 degrees and 10 kN/m3 the result is about 9377
    // kN/m3.
    return kPciToKNPerM3 * (gamma <= 12.225 ? Submerged_K(phi) : Above_Water_K(phi));
  }
  return 0.0;
}

}  // namespace tarvo
