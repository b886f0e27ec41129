#pragma once
// Strength of the ground at one depth from the layer-point tables, with the rule
// for a depth on the boundary between two layers.
#include "12_model/model.h"

namespace tarvo {

// Class of a layer at a boundary, as the boundary rules and their error block name it.
enum Soil_Class : int {
  kClassNone = 0,
  kClassCohesive = 1,
  kClassCohesionless = 2,
  kClassRock = 3,
  kClassUserPY = 4,
  kClassElasticSubgrade = 5,
};

// The class of `layer` at the boundary point `point` (cemented silt is cohesive
// when its cohesion there is positive, cohesionless otherwise).
int Soil_Class_At_Point(const Model& m, int layer, int point);

// Undrained shear strength (uniaxial strength for weak rock and vuggy limestone)
// at depth X below the pile head, psi or kPa. Sets b_AtInterface. Records input
// error 5 (below the soil data) or 60 (zero-thickness span), runtime error 30
// (a pair of layer classes without a rule) or 999 (no pair of layers meets at
// an interior point); returns 0 after an error.
double fn_c(Model& m, double X);

// Uniaxial compressive strength of massive rock at depth X (RockQu column), with
// the same rules and errors as fn_c.
double fn_HB_qu_at_Depth_X(Model& m, double X);

}  // namespace tarvo
