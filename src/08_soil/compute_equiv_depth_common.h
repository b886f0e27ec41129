#pragma once
// What the equivalent-depth solvers of the layering correction share: the
// downward march that finds where a column of the layer's own soil, starting at
// the ground surface, has gathered the integral F0 of the layers above; the
// sand expressions of ultimate resistance; the friction-angle check of the
// sand-like solvers.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// The march gives up after this many steps (about 10 km of 1 cm steps): a
// resistance that never grows enough must not hold the run.
inline constexpr long kMaxEquivDepthSteps = 1000000;

// A layer number the solvers can index.
inline bool Equiv_Depth_Layer_Valid(int i) { return i >= 2 && i <= kMaxSoilLayers; }

// XEqTopBelowGround(i) := the physical depth of the layer's top below the
// ground surface, which is also returned.
double Begin_Equiv_Depth(Model& m, int i);

// The pile width at depth X below the pile head.
double Pile_Width_At(Model& m, double X);

// The march step: 1 cm in inches (US customary) or meters (SI).
double Equiv_Depth_Step(const Model& m);

// The line to the runtime message file when the march found no depth; the
// layer keeps its physical depth.
void Report_Equiv_Depth_Not_Found(Model& m, int i);

// The sand-like solvers' friction angle of layer i in degrees: the top value,
// or the bottom one when the top is zero. False (with input error n written
// with `problem`, and for cemented silt its extra solution line) when both are
// zero.
bool Equiv_Depth_Friction_Angle(Model& m, int i, int n, std::string_view problem, bool silt,
                                double& phi);

// Ultimate resistance of a clay column, min(c b (3 + g z / c + J z / b), cap c b),
// taken in its expanded form where c or b is zero so it stays finite.
double Clay_Column_Resistance(double c, double b, double g, double J, double z, double cap);

// The expressions of sand resistance for a friction angle phi in degrees.
struct Sand_Resistance_Terms {
  double tphi = 0.0, sbeta = 0.0, tbeta = 0.0, talpha = 0.0, calpha = 0.0, tbmp = 0.0;
  double K0 = 0.4, Ka = 0.0;
  double C1 = 0.0, C2 = 0.0, C3 = 0.0;

  // Wedge resistance ps and flow resistance pd of Reese sand at depth z.
  double ps(double g, double b, double z) const;
  double pd(double g, double b, double z) const;
  // min(C1 g z^2 + C2 g b z, C3 g b z_deep): shallow terms at z, deep at z_deep.
  double pu_API(double g, double b, double z, double z_deep) const;
};
Sand_Resistance_Terms Make_Sand_Resistance_Terms(double phi_deg);

// What the march of a layer starts from: the layer's physical depth, the unit
// weight above and the pile width at its top.
struct Equiv_Depth_Start {
  double z0 = 0.0, g = 0.0, b = 0.0;
};
// Begins layer i's equivalent depth (its physical depth meanwhile) and fills
// `s`. False when the layer keeps its physical depth (invalid layer number,
// negligible F0).
bool Begin_Clay_Equiv_Depth(Model& m, int i, Equiv_Depth_Start& s);
// The same for a layer with a friction angle, checked first by
// Equiv_Depth_Friction_Angle (n, problem, silt, phi): false also when that
// recorded an error.
bool Begin_Friction_Equiv_Depth(Model& m, int i, int n, std::string_view problem, bool silt,
                                double& phi, Equiv_Depth_Start& s);

// A sand layer (Reese or API) also takes the resistance terms of its angle.
struct Sand_Equiv_Depth_Start : Equiv_Depth_Start {
  Sand_Resistance_Terms t;
};
bool Begin_Sand_Equiv_Depth(Model& m, int i, int n, std::string_view problem,
                            Sand_Equiv_Depth_Start& s);

// The march. pu(z, z_deep) is the layer's ultimate resistance at depth z below
// the ground surface, with the deep terms taken at z_deep. Returns false when
// the integral does not reach F0 within kMaxEquivDepthSteps or becomes
// unusable (not a number); otherwise `depth` is the straight-line zero
// crossing of (integral - F0).
template <class Resistance>
bool March_Equivalent_Depth(double F0, double D, double z0, Resistance&& pu, double& depth) {
  double S_prev = -F0;
  double z_prev = 0.0;
  double S = -F0 + (pu(0.0, 0.0) + pu(D, D)) * D / 2.0;
  double z = D;
  long steps = 1;
  while (S < 0.0) {
    if (++steps > kMaxEquivDepthSteps) return false;
    // The deep terms move towards the layer's physical depth as the integral
    // approaches F0.
    const double r = F0 != 0.0 ? std::max(0.0, 1.0 - std::fabs(S / F0)) : 1.0;
    const double zn = z + D;
    const double S_new = S + (pu(z, std::max(z, r * z0)) + pu(zn, std::max(zn, r * z0))) * D / 2.0;
    S_prev = S;
    z_prev = z;
    S = S_new;
    z = zn;
  }
  if (!(S - S_prev > 0.0)) return false;
  depth = z_prev - (z - z_prev) * S_prev / (S - S_prev);
  return std::isfinite(depth);
}

// Runs the march for layer i (F0(i), the run's step, physical depth z0) and
// stores its depth, or reports that none was found (the physical depth stays).
template <class Resistance>
void Solve_Equivalent_Depth(Model& m, int i, double z0, Resistance&& pu) {
  double depth = 0.0;
  if (March_Equivalent_Depth(m.F0[i], Equiv_Depth_Step(m), z0, pu, depth)) {
    m.XEqTopBelowGround[i] = depth;
  } else {
    Report_Equiv_Depth_Not_Found(m, i);
  }
}

// |F0(i)| small enough that the layer keeps its physical depth.
inline bool Equiv_Depth_F0_Negligible(const Model& m, int i) { return std::fabs(m.F0[i]) <= 1e-14; }

}  // namespace tarvo
