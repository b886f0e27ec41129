#pragma once
// The input data file of a whole run whose pile passes through a thin soil layer,
// for the runs in which the nodes of some pile length miss that layer.
#include <sstream>
#include <string>

namespace tarvo::test {

inline constexpr double kMetersPerInch = 0.0254;

// A free-head elastic pile (600 mm across, E = 30 GPa, `pile_m` long, 100
// increments) under a head shear of 100 kN, asking for the head deflection against
// pile length, in an elastic subgrade of 20000 kN/m3 with a soft clay seam from
// `seam_top_m` to `seam_bottom_m`: in SI units, or the same pile in US customary units.
inline std::string Seam_Pile_Input(bool us, double pile_m, double seam_top_m, double seam_bottom_m) {
  constexpr double kFt = 0.3048, kPsi = 6.894757293168, kLb = 0.0044482216152605;
  constexpr double kPcf = 0.15708746, kPci = 271.4471, kPsf = 0.04788025898;
  std::ostringstream v;
  v.precision(15);
  const auto length = [&](double x_m) -> std::ostringstream& {
    v << (us ? x_m / kFt : x_m);
    return v;
  };
  const auto deflection = [&](double x_m) -> std::ostringstream& {
    v << (us ? x_m / kMetersPerInch : x_m);
    return v;
  };
  const auto line = [&](double x, double si_per_us) { v << (us ? x / si_per_us : x); };
  const double mm = us ? 1.0 / 25.4 : 1.0;
  v << "TARVOP11\nTITLE\nElastic pile through a thin soft clay seam\n\n\n\n\nOPTIONS\n"
    << (us ? "Units USCS\n" : "Units SI\n")
    << "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
       "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
       "MaxDeflectionLimit\n";
  deflection(2.54) << "\nConvergenceTolerance\n";
  deflection(2.54e-7) << "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
                     "SECTIONS\n1\n1\n11\n";
  length(pile_m) << "\n2\n";
  line(30000000.0, kPsi);
  v << "\n" << 600.0 * mm << "\n" << 600.0 * mm << "\n";
  for (int i = 0; i < 2; ++i) v << 282743.3388 * mm * mm << "\n";
  for (int i = 0; i < 2; ++i) v << 6361725123.5 * mm * mm * mm * mm << "\n";
  const auto subgrade = [&] {
    for (int i = 0; i < 2; ++i) {
      line(18.0, kPcf);
      v << " ";
      line(20000.0, kPci);
      v << "\n";
    }
  };
  v << "SOIL LAYERS\n3\n16 0.0 ";
  length(seam_top_m) << "\n";
  subgrade();
  v << "1 ";
  length(seam_top_m) << " ";
  length(seam_bottom_m) << "\n";
  for (int i = 0; i < 2; ++i) {
    line(8.0, kPcf);
    v << " ";
    line(20.0, kPsf);
    v << " 0.02\n";
  }
  v << "16 ";
  length(seam_bottom_m) << " ";
  length(30.0) << "\n";
  subgrade();
  // The sixth value 0 asks for the head deflection against pile length.
  v << "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 ";
  line(100.0, kLb);
  v << " 0.0 0.0 0 1\nEND\n";
  return v.str();
}

}  // namespace tarvo::test
