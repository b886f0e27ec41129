#pragma once
// The one tolerance of the comparisons between depths and lengths of the input:
// layer boundaries, the ground surface, the pile tip (the summed section
// lengths), p-multiplier and output depths.
#include <cmath>

namespace tarvo {

// Two depths closer than this fraction of the pile length are one depth. It is
// a quarter of the finest pile increment (the pile cut into 500), below what the
// nodes resolve, and above what writing one depth twice leaves: 9.9999999 for
// 10.0, 6.095 m for 20 ft = 6.096 m (1.6e-4 of a 6.096 m pile, a third of the
// tolerance), or the sum 20.1 + 20.1 + 20.1 = 60.300000000000004 (1e-16 of it).
// Taken from the pile length, it is the same fraction in feet, inches and meters.
inline constexpr double kDepthToleranceFraction = 1.0 / 2000.0;

// The tolerance in the units of `pile_length`.
inline double Depth_Tolerance(double pile_length) {
  return kDepthToleranceFraction * std::fabs(pile_length);
}

}  // namespace tarvo
