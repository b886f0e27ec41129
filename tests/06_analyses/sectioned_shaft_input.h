#pragma once
// The input data file, in SI units, of a shaft of elastic round sections on an
// elastic subgrade from the ground surface down (Es = k b): a belled shaft, a
// shaft with a shoe, a shaft whose lower section a shortened pile ends in. The
// same pile's finite-difference system is test::Sectioned_Pile.
#include <string>
#include <vector>

#include "07_solver/fd_determinant.h"
#include "support/test_support.h"

namespace tarvo::test {

struct Sectioned_Shaft {
  std::vector<Round_Section> sections;
  double k = 100.0;  // kN/m3
  int increments = 100;
};

// One load case per thrust (kN), each of loading type `type` with head values
// `load1` and `load2`; with `series` the first case also computes the head
// deflection against pile length. `more_options` and `more_data` go into the
// options and before the end.
inline std::string Sectioned_Shaft_Input(const Sectioned_Shaft& shaft, const std::vector<double>& thrusts, int type,
                                         double load1, double load2, bool series, const std::string& more_options = "",
                                         const std::string& more_data = "") {
  double length = 0.0;
  for (const Round_Section& s : shaft.sections) length += s.length;
  std::string v = "TARVOP11\nTITLE\nShaft of elastic round sections\n\n\n\n\nOPTIONS\nUnits SI\n";
  v += "NumberPileIncrements\n" + std::to_string(shaft.increments) +
       "\nIterationsLimit\n100\nConvergenceTolerance\n1.0E-8\nMaxDeflectionLimit\n100.0\n" + more_options +
       "END OPTIONS\nSECTIONS\n" + std::to_string(shaft.sections.size()) + "\n";
  int number = 0;
  for (const Round_Section& s : shaft.sections) {
    const double d = 1000.0 * s.diameter;  // mm
    const double area = 3.141592653589793 * d * d / 4.0, inertia = area * d * d / 16.0;
    v += std::to_string(++number) + "\n11\n" + Number(s.length) + "\n2\n" + Number(s.modulus) + "\n" + Number(d) +
         "\n" + Number(d) + "\n" + Number(area) + "\n" + Number(area) + "\n" + Number(inertia) + "\n" +
         Number(inertia) + "\n";
  }
  v += "SOIL LAYERS\n1\n16 0.0 " + Number(length + 10.0) + "\n18.0 " + Number(shaft.k) + "\n18.0 " +
       Number(shaft.k) + "\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n" + std::to_string(thrusts.size()) + "\n";
  for (std::size_t c = 0; c < thrusts.size(); ++c)
    v += std::to_string(c + 1) + " " + std::to_string(type) + " " + Number(load1) + " " + Number(load2) + " " +
         Number(thrusts[c]) + (series && c == 0 ? " 0 1\n" : " 1 1\n");
  return v + more_data + "END\n";
}

// The system of the shaft cut at `length` (the whole shaft for 0) under the
// head condition of loading type `type`.
inline FD_Pile Sectioned_Shaft_System(const Sectioned_Shaft& shaft, int type, double length = 0.0) {
  return Sectioned_Pile(shaft.sections, shaft.k, shaft.increments, type, length);
}

}  // namespace tarvo::test
