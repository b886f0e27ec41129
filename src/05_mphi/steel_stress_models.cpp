/*
 * Turns strip strains into steel stresses, for bars, strands, casing, core and H-pile. The public
 * Compute functions read StrainState.Strain, which must be set first, clear their own stress array
 * and fill strips 1..n, so strips without that steel stay at zero. The stress laws themselves
 * depend on their arguments alone. b_Yielded is only ever set here, so a caller that wants it for
 * one state has to clear it beforehand.
 */
#include "05_mphi/steel_stress_models.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr double kKsiInKPa = 6894.757291;

struct Cable {
  double e_us, fpu_us, e_si, fpu_si;
};
// Carbon fibre composite cables by size index 0..10.
constexpr Cable kCables[11] = {
    {24221.42, 362.596, 1.67e8, 2500000}, {22480.96, 354.435, 1.55e8, 2443730},
    {22480.96, 354.435, 1.55e8, 2439446}, {22480.96, 351.146, 1.55e8, 2421053},
    {22480.96, 338.758, 1.55e8, 2335640}, {22480.96, 335.959, 1.55e8, 2316347},
    {19870.26, 222.27, 1.37e8, 1532493},  {19870.26, 222.294, 1.37e8, 1532655},
    {19870.26, 214.845, 1.37e8, 1481297}, {18419.88, 206.322, 1.27e8, 1422530},
    {21030.57, 217.912, 1.45e8, 1502441}};

// The strains at which the PCI strands' straight branch meets the curved one.
constexpr double kPci250Step = 0.0076, kPci270Step = 0.0086, kPci300Step = 0.0088846;

// A fibre cable carries nothing past fpu / E.
double Cable_Break_Strain(const Cable& c, int units) {
  // Strength and modulus must come from the same unit system. Size 0 gives 362.596 / 24221.42 =
  // 0.01497, and the SI pair gives the same strain.
  return units == 2 ? c.fpu_si / c.e_si : c.fpu_us / c.e_us;
}

// Elastic-plastic: E times the strain, clipped to +-fy; reports the clip.
double Elastic_Plastic(double strain, double e, double fy, bool& clipped) {
  // With e = 29000 and fy = 60, a strain of 0.001 gives 29, and -0.003 gives -87, clipped to -60.
  // A stress exactly at fy is not reported as clipped.
  const double s = e * strain;
  clipped = false;
  if (s > fy) {
    clipped = true;
    return fy;
  }
  if (s < -fy) {
    clipped = true;
    return -fy;
  }
  return s;
}

// Keeps strip loops within the arrays; a negative count becomes 0 and the loops do nothing.
int Strip_Limit(const Model& m) { return std::clamp(m.NumSlices, 0, kMaxStrips); }

}  // namespace

// The strain is the total one, prestress included. Laws are written in ksi and scaled by
// to_section, except the cables, which have their own SI values.
double fn_Strand_Stress(int code, double e, int size, int units) {
  const double to_section = units == 2 ? kKsiInKPa : 1.0;
  switch (code) {
    case 4: {  // PCI 250: the tension limit is open, the compression limit closed
      double f;
      // The branches do not quite meet: at 0.0076 the line gives 216.6 and the curve 216.67, hence
      // the step that fn_Strand_Step_Strain returns.
      if (e > kPci250Step) f = std::min(250.0, 250.0 - 0.04 / (e - 0.0064));
      else if (e > -kPci250Step) f = 28500.0 * e;
      else f = -(250.0 - 0.04 / (std::fabs(e) - 0.0064));
      return f * to_section;
    }
    case 5: {  // PCI 270
      double f;
      // Here both ends belong to the straight branch, while codes 4 and 6 give the negative end to
      // the curve.
      if (e > kPci270Step) f = std::min(270.0, 270.0 - 0.04 / (e - 0.007));
      else if (e >= -kPci270Step) f = 28500.0 * e;
      else f = -(270.0 - 0.04 / (std::fabs(e) - 0.007));
      return f * to_section;
    }
    case 6: {  // PCI 300
      double f;
      if (e > kPci300Step) f = std::min(300.0, 300.0 - 0.0835 / (e - 0.0071));
      else if (e > -kPci300Step) f = 28500.0 * e;
      else f = -(300.0 - 0.0835 / (std::fabs(e) - 0.0071));
      return f * to_section;
    }
    case 7: {  // smooth 145 ksi bars
      const double f = std::fabs(e) <= 0.005 ? 29000.0 * e : (e > 0.0 ? 145.0 : -145.0);
      return f * to_section;
    }
    case 8: {  // smooth 160 ksi bars
      const double f = std::fabs(e) <= 160.0 / 29000.0 ? 29000.0 * e : (e > 0.0 ? 160.0 : -160.0);
      return f * to_section;
    }
    case 9: {  // deformed bars, yield by size
      const double fy = size == 1 ? 157.0 : (size == 3 || size == 5) ? 160.0 : 150.0;
      const double f = std::fabs(e) <= fy / 29000.0 ? 29000.0 * e : (e > 0.0 ? fy : -fy);
      return f * to_section;
    }
    case 10: {  // fibre cable: brittle, nothing beyond its strength
      if (size < 0 || size > 10) return 0.0;
      const Cable& c = kCables[size];
      const double modulus = units == 2 ? c.e_si : c.e_us;
      return std::fabs(e) <= Cable_Break_Strain(c, units) ? modulus * e : 0.0;
    }
    default:
      return 0.0;
  }
}

// Must use the same limits as fn_Strand_Stress. Codes 7 to 9 return 0 because their stress reaches
// yield without a jump.
double fn_Strand_Step_Strain(int code, int size, int units) {
  switch (code) {
    case 4: return kPci250Step;
    case 5: return kPci270Step;
    case 6: return kPci300Step;
    case 10: return size < 0 || size > 10 ? 0.0 : Cable_Break_Strain(kCables[size], units);
    default: return 0.0;
  }
}

double fn_Hardening_Bar_Stress(double strain, double es, double fy, double eps_sh, double eps_su,
                               double ratio) {
  const double t = std::fabs(strain);
  const double s = strain < 0.0 ? -1.0 : 1.0;
  const double eps_y = es != 0.0 ? fy / es : 0.0;
  if (t <= eps_y) return es * strain;
  if (t <= eps_sh) return s * fy;
  if (t <= eps_su) {
    const double r = eps_su - eps_sh;
    const double q = 30.0 * r + 1.0;
    // Chosen so that the curve starts at fy and ends at ratio x fy. With r = 0.1 and ratio 1.5, q
    // is 4 and mm is 113.33; at d = r the sum is 1.6667 - 0.1667 = 1.5.
    const double mm = r != 0.0 ? (ratio * q * q - 60.0 * r - 1.0) / (15.0 * r * r) : 0.0;
    const double d = t - eps_sh;
    return s * fy * ((mm * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - mm) / (2.0 * q * q));
  }
  // Past eps_su the stress is held at its ultimate value rather than dropped to zero.
  return s * fy * ratio;
}

void Compute_Strand_Stresses(Model& m) {
  auto& st = m.StrainState;
  st.RebarStress.fill(0.0);
  const int code = m.Material_Model_Code;
  const int n = Strip_Limit(m);
  if (code == 2) {
    for (int i = 1; i <= n; ++i) {
      if (!(m.RebarSliceArea[i] > 0.0)) continue;
      bool clipped;
      st.RebarStress[i] = Elastic_Plastic(st.Strain[i], m.RebarModulus, m.RebarYieldStress, clipped);
      if (clipped && m.NumBars >= 1) m.b_Yielded = true;
    }
    return;
  }
  if (code < 4 || code > 10) return;
  // A section cracked through by axial tension starts from that tension instead of the prestress.
  const double initial =
      m.b_CrackedByAxialTension ? m.AxialTensionSteelStrain : m.PrestressingStrainInSteel;
  // One size, the section's first entry, serves the strands of all strips.
  const int size = m.Pile_Sections[m.i_CurrentSection].i_StrandSizeOf[1];
  for (int i = 1; i <= n; ++i) {
    if (!(m.RebarSliceArea[i] > 0.0)) continue;
    // The initial strain is added before the law is applied: -0.001 with 0.006 initial is looked
    // up at 0.005.
    st.RebarStress[i] = fn_Strand_Stress(code, st.Strain[i] + initial, size, m.SectionUnitsCode);
  }
}

// Fills the same RebarStress array as Compute_Strand_Stresses, so whichever runs last determines
// its contents.
void Compute_Rebar_Stresses(Model& m) {
  auto& st = m.StrainState;
  st.RebarStress.fill(0.0);
  const int n = Strip_Limit(m);
  const double es = m.RebarModulus;
  const double fy = m.RebarYieldStress;
  const double eps_y = es != 0.0 ? fy / es : 0.0;
  for (int i = 1; i <= n; ++i) {
    if (!(m.RebarSliceArea[i] > 0.0)) continue;
    const double e = st.Strain[i];
    if (!m.b_BarStrainHardening) {
      bool clipped;
      st.RebarStress[i] = Elastic_Plastic(e, es, fy, clipped);
      if (clipped && m.NumBars >= 1) m.b_Yielded = true;
    } else {
      st.RebarStress[i] = fn_Hardening_Bar_Stress(e, es, fy, m.BarHardeningStrain,
                                                  m.BarUltimateStrain, m.BarUltimateStressRatio);
      // Reaching the yield strain is enough here, while the elastic-plastic branch needs the
      // stress to pass fy.
      if (std::fabs(e) >= eps_y) m.b_Yielded = true;
    }
  }
}

void Compute_Casing_Steel_Stresses(Model& m) {
  auto& st = m.StrainState;
  st.CasingStress.fill(0.0);
  if (!(m.CasingWallThickness > 0.0)) return;
  const int n = Strip_Limit(m);
  for (int i = 1; i <= n; ++i) {
    bool clipped;
    st.CasingStress[i] = Elastic_Plastic(st.Strain[i], m.CasingModulus, m.CasingYieldStress, clipped);
    if (clipped) m.b_Yielded = true;
  }
}

namespace {
// Both slice bounds are inclusive and are cut to 1..n; a top below the bottom limit leaves nothing
// to do. Clearing the array is left to the callers.
void Insert_Stresses(Model& m, int top, int bottom) {
  auto& st = m.StrainState;
  const int n = Strip_Limit(m);
  for (int i = std::max(1, top); i <= std::min(n, bottom); ++i) {
    bool clipped;
    st.InsertSteelStress[i] = Elastic_Plastic(st.Strain[i], m.CoreModulus, m.CoreYieldStress, clipped);
    if (clipped) m.b_Yielded = true;
  }
}
}  // namespace

void Compute_Core_Steel_Stresses(Model& m) {
  m.StrainState.InsertSteelStress.fill(0.0);
  if (!(m.CoreWallThickness > 0.0)) return;
  Insert_Stresses(m, m.ICoreTopSlice, m.ICoreBotSlice);
}

// Shares the stress array, modulus and yield stress with the core steel, but has no wall thickness
// to test, so the slice range alone decides.
void Compute_HPile_Steel_Stresses(Model& m) {
  m.StrainState.InsertSteelStress.fill(0.0);
  Insert_Stresses(m, m.IHPTopSlice, m.IHPBotSlice);
}

}  // namespace tarvo
