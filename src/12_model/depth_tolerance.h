#pragma once
// The one tolerance of the comparisons between depths and lengths of the input:
// layer boundaries, the ground surface, the pile tip (the summed section
// lengths), p-multiplier and output depths.
#include <algorithm>
#include <cmath>

namespace tarvo {

// Two depths closer than the depth tolerance are one depth. It is the larger
// of a fraction of the pile length and a quarter of the run's pile increment
// (the pile length / NumberPileIncrements): below what the nodes resolve, and
// above what writing one depth twice leaves: 9.9999999 for 10.0, 6.095 m for
// 20 ft = 6.096 m, the sum 20.1 + 20.1 + 20.1 = 60.300000000000004, or a depth
// rounded to 1 mm (0.01 ft) on a pile of 1.5 m (5 ft) cut into 100 increments.
// Taken from the pile length, it is the same fraction in feet, inches and meters.
inline constexpr double kDepthToleranceFraction = 1.0 / 2000.0;
inline constexpr double kDepthToleranceIncrementFraction = 0.25;

// The tolerance in the units of `pile_length`; `increments` is the number of pile
// increments of the run (none when below 1, as in a run of bending properties only).
inline double Depth_Tolerance(double pile_length, int increments) {
  const double length = std::fabs(pile_length);
  const double of_length = kDepthToleranceFraction * length;
  if (increments < 1) return of_length;
  return std::max(of_length, kDepthToleranceIncrementFraction * length / increments);
}

}  // namespace tarvo
