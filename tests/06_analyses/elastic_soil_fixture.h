#pragma once
// An elastic pile in one elastic-subgrade layer (Es = k b constant with depth),
// ready for the trial solutions of the special analyses, with the closed-form
// head stiffnesses of a long beam on an elastic foundation.
#include <cmath>
#include <string>

#include "07_solver/elastic_pile_fixture.h"
#include "11_services/report_writers.h"
#include "12_model/model.h"

namespace tarvo::test {

inline void Fill_Soil_Type_Codes(Model& m) {
  const char* const codes[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",
                                 "Sand",     "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock",
                                 "Vuggy LS", "Piedmont", "MassRock", "KS Loess", "Cem Silt",
                                 "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  for (int i = 1; i <= 20; ++i) {
    std::string code = codes[i - 1];
    code.resize(10, ' ');
    m.Soil_Type_Code_Table[i] = code;
  }
}

// The pile of `p` (US customary, elastic EI) in an elastic subgrade of modulus
// p.k / diameter, so that every node's secant modulus is p.k; linear springs
// converge at the sixth solution.
inline void Set_Up_Elastic_Soil_Pile(Model& m, const Elastic_Pile& p) {
  Set_Up_Elastic_Pile(m, p);
  Fill_Soil_Type_Codes(m);
  Set_Unit_Labels(m, m.IUNITS);
  m.i_Analysis_Type = 0;
  m.i_SoilLayer_py_Type[1] = 16;
  m.XLayerPoint[1] = 0.0;
  m.XLayerPoint[2] = m.XLayerBottom[1];
  m.ElasticSubgradeK[1] = m.ElasticSubgradeK[2] = p.k / p.diameter;
  m.HeadAboveGround = 0.0;
  m.Max_Iterations = 100;
  m.Convergence_Tolerance = 1.0e-8;
  m.Max_Deflection_Limit = 100.0;
}

// Closed-form pile-head stiffnesses of a long pile (beta L large): fixed head
// V / y = 4 EI beta^3, M / y = 2 EI beta^2; zero head deflection V / rot =
// 2 EI beta^2, M / rot = 2 EI beta; free head V / y = 2 EI beta^3.
struct Long_Pile_Stiffness {
  double K22, K32, K23, K33, free_head;
};

inline Long_Pile_Stiffness Long_Pile_Head_Stiffness(const Elastic_Pile& p) {
  const double EI = p.EI(), b = p.Beta();
  return {4.0 * EI * b * b * b, 2.0 * EI * b * b, 2.0 * EI * b * b, 2.0 * EI * b, 2.0 * EI * b * b * b};
}

}  // namespace tarvo::test
