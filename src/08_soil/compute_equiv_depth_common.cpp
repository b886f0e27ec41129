/*
 * Holds the steps that the layer solvers run before the shared march, and the resistance formulas
 * that march integrates. The Begin functions check the layer number, store the physical depth as a
 * fallback, test the friction angle where there is one, and then read unit weight and pile width
 * at the layer's top. A false return tells the solver to stop, with the fallback already in place
 * if the number was valid.
 */
#include "08_soil/compute_equiv_depth_common.h"

#include <numbers>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

double Begin_Equiv_Depth(Model& m, int i) {
  const double z0 = m.XLayerTop[i] - m.HeadAboveGround;
  // Stored before anything can fail, so an early return or a march without a result leaves a
  // usable depth.
  m.XEqTopBelowGround[i] = z0;
  return z0;
}

double Pile_Width_At(Model& m, double X) {
  // The result comes back through the model, so PileWidthAtX must be read before properties are
  // computed for another depth.
  Compute_Pile_Properties_at_Depth_X(m, X);
  return m.PileWidthAtX;
}

double Equiv_Depth_Step(const Model& m) {
  return m.IUNITS == i_Units_SI ? 0.01 : 0.39370078740157477;
}

void Report_Equiv_Depth_Not_Found(Model& m, int i) {
  Write_Message(m, "No equivalent top depth was found for layer " + Format_I0(i) +
                       "; the layer keeps its physical depth.");
}

bool Equiv_Depth_Friction_Angle(Model& m, int i, int n, std::string_view problem, bool silt,
                                double& phi) {
  phi = m.FrictionAngle[2 * i - 1];
  // Negative angles count as missing too: a top of 0 with a bottom of 35 gives 35.
  if (phi < 1e-10) phi = m.FrictionAngle[2 * i];
  if (phi >= 1e-10) return true;
  const std::string layer = "          Layer = " + Format_I(i, 10);
  if (silt) {
    Raise_Input_Error(m, n,
                      {problem, layer, "", "Solution:  Please revise and correct the input data. ",
                       "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
  } else {
    Raise_Input_Error(m, n,
                      {problem, layer, "", "Solution:  Please revise and correct the input data. "});
  }
  return false;
}

double Clay_Column_Resistance(double c, double b, double g, double J, double z, double cap) {
  // With c = 10, b = 20, g = 0.05, J = 0.5, z = 40 and cap = 9 the bracket is 3 + 0.2 + 1 = 4.2,
  // giving 840, under the cap of 1800.
  if (c > 0.0 && b > 0.0) return std::min(c * b * (3.0 + g * z / c + J * z / b), cap * c * b);
  return std::min(3.0 * c * b + g * z * b + J * z * c, cap * c * b);
}

Sand_Resistance_Terms Make_Sand_Resistance_Terms(double phi_deg) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  const double phi = phi_deg * kDegree;
  const double alpha = phi_deg / 2.0 * kDegree;
  // For 30 degrees alpha is 15 and beta 60, so tb2 = 3, Ka = 1/3, C2 is about 2.67 and C3 about
  // 28.7.
  const double beta = (45.0 + phi_deg / 2.0) * kDegree;
  Sand_Resistance_Terms t;
  t.tphi = std::tan(phi);
  t.sbeta = std::sin(beta);
  t.tbeta = std::tan(beta);
  t.talpha = std::tan(alpha);
  t.calpha = std::cos(alpha);
  t.tbmp = std::tan(beta - phi);
  const double ta = std::tan((45.0 - phi_deg / 2.0) * kDegree);
  t.Ka = ta * ta;
  const double tb2 = t.tbeta * t.tbeta;
  const double tb4 = tb2 * tb2;
  // K0 is not set in this function; it keeps the struct's default of 0.4, which C1 and C3 depend
  // on.
  t.C1 = t.tbeta * (tb2 * t.talpha +
                    t.K0 * (t.tphi * t.sbeta * (1.0 / t.calpha + 1.0) - t.talpha));
  t.C2 = tb2 - t.Ka;
  t.C3 = tb4 * (t.K0 * t.tphi + tb2) - t.Ka;
  return t;
}

double Sand_Resistance_Terms::ps(double g, double b, double z) const {
  return g * z *
         (K0 * z * tphi * sbeta / (tbmp * calpha) + tbeta / tbmp * (b + z * tbeta * talpha) +
          K0 * z * tbeta * (tphi * sbeta - talpha) - Ka * b);
}

double Sand_Resistance_Terms::pd(double g, double b, double z) const {
  const double tb2 = tbeta * tbeta;
  const double tb4 = tb2 * tb2;
  // tb4 * tb4 is the eighth power of tan(beta), so this term reacts strongly to the friction
  // angle.
  return Ka * b * g * z * (tb4 * tb4 - 1.0) + K0 * b * g * z * tphi * tb4;
}

double Sand_Resistance_Terms::pu_API(double g, double b, double z, double z_deep) const {
  // The march passes z_deep >= z, which raises only the deep limit; with z = 2 and z_deep = 9 the
  // C3 term is 4.5 times its value at z.
  return std::min(C1 * g * z * z + C2 * g * b * z, C3 * g * b * z_deep);
}

namespace {

// The values at the layer's top; false when F0 is negligible.
bool Equiv_Depth_Top_Values(Model& m, int i, Equiv_Depth_Start& s) {
  const double top = m.XLayerTop[i];
  // Taken before the F0 test, so a layer top below the unit-weight table can record its error even
  // when F0 is negligible.
  s.g = fn_Avg_Effective_Unit_Weight_Above_X(m, top);
  s.b = Pile_Width_At(m, top);
  return !Equiv_Depth_F0_Negligible(m, i);
}

}  // namespace

bool Begin_Clay_Equiv_Depth(Model& m, int i, Equiv_Depth_Start& s) {
  // Comes first because the number indexes the model's layer arrays.
  if (!Equiv_Depth_Layer_Valid(i)) return false;
  s.z0 = Begin_Equiv_Depth(m, i);
  return Equiv_Depth_Top_Values(m, i, s);
}

bool Begin_Friction_Equiv_Depth(Model& m, int i, int n, std::string_view problem, bool silt,
                                double& phi, Equiv_Depth_Start& s) {
  if (!Equiv_Depth_Layer_Valid(i)) return false;
  s.z0 = Begin_Equiv_Depth(m, i);
  // Tested ahead of the top values, so a rejected angle leaves g and b at zero.
  if (!Equiv_Depth_Friction_Angle(m, i, n, problem, silt, phi)) return false;
  return Equiv_Depth_Top_Values(m, i, s);
}

bool Begin_Sand_Equiv_Depth(Model& m, int i, int n, std::string_view problem,
                            Sand_Equiv_Depth_Start& s) {
  double phi = 0.0;
  if (!Begin_Friction_Equiv_Depth(m, i, n, problem, false, phi, s)) return false;
  s.t = Make_Sand_Resistance_Terms(phi);
  return true;
}

}  // namespace tarvo
