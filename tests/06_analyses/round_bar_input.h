#pragma once
// The input data file of a slender pile that buckles under a thrust of about
// 50 kips: an elastic steel bar 6 in across and 40 ft long, free head, standing
// 20 ft above the ground surface over an elastic subgrade of 100 pci, in US
// customary units with 100 pile increments; or the same bar of another length
// over another subgrade.
#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

namespace tarvo::test {

inline constexpr double kRoundBarModulus = 29.0e6;     // psi
inline constexpr double kRoundBarInertia = 63.617251;  // in^4, pi 6^4 / 64
inline constexpr double kRoundBarFreeLength = 240.0;   // in, above the ground surface
inline constexpr double kRoundBarSubgradeK = 100.0;    // pci; Es = k b = 600 psi
inline constexpr double kRoundBarDiameter = 6.0;       // in
inline constexpr int kRoundBarIncrements = 100;

// The lines of the thrust study: head shear 100 lbs and no moment, `steps`
// thrusts from `qmin` to `qmax`.
inline std::string Round_Bar_Buckling(int steps, double qmin, double qmax) {
  std::ostringstream v;
  v.precision(15);
  v << "DATA PILE BUCKLING ANALYSIS\n0\n" << steps << "\n100.0\n0.0\n0.0\n0.0\n" << qmin << "\n" << qmax << "\n";
  return v.str();
}

// The bar's length and its soil: an elastic subgrade of `k` pci from `soil_top`
// ft below the head down past the tip (to 60 ft at least).
struct Round_Bar {
  double length = 40.0;    // ft
  double soil_top = 20.0;  // ft
  double k = kRoundBarSubgradeK;
};

// The run of bar `bar` with deflection limit `limit` (in). Its one load case, a
// head shear of 100 lbs under axial thrust `thrust`, is analysed and asks for
// the head deflection against pile length where `series` is set, and is
// switched off otherwise, unless `analysed` is set; `extra` (such as
// Round_Bar_Buckling) goes before the closing END and asks for the buckling
// analysis where it is not empty.
inline std::string Round_Bar_Input(const Round_Bar& bar, double limit, bool series, double thrust,
                                   const std::string& extra, bool analysed = false) {
  std::ostringstream v;
  v.precision(15);
  v << "TARVOP11\nTITLE\nElastic round bar 6 in across, 20 ft above the ground\n\n\n\n\nOPTIONS\nUnits USCS\n"
       "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
       "ComputePushover NO\nComputePileBuckling "
    << (extra.empty() ? "NO" : "YES") << "\nNumberPileIncrements\n"
    << kRoundBarIncrements << "\nIterationsLimit\n100\nMaxDeflectionLimit\n"
    << limit
    << "\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
       "END OPTIONS\nSECTIONS\n1\n1\n11\n"
    << std::fixed << std::setprecision(1) << bar.length << "\n2\n" << std::defaultfloat << std::setprecision(15)
    << kRoundBarModulus << "\n6.0\n6.0\n28.274334\n28.274334\n" << kRoundBarInertia << "\n" << kRoundBarInertia
    << "\nSOIL LAYERS\n1\n16 " << std::fixed << std::setprecision(1) << bar.soil_top << std::defaultfloat
    << " " << std::fixed << std::setprecision(1) << std::max(60.0, bar.length + 20.0) << std::defaultfloat
    << std::setprecision(15) << "\n110.0 " << bar.k << "\n110.0 " << bar.k
    << "\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 100.0 0.0 " << thrust << " " << (series ? 0 : 1)
    << " " << (series || analysed ? 1 : 0) << "\n"
    << extra << "END\n";
  return v.str();
}

inline std::string Round_Bar_Input(double limit, bool series, double thrust, const std::string& extra) {
  return Round_Bar_Input(Round_Bar{}, limit, series, thrust, extra);
}

}  // namespace tarvo::test
