#pragma once
// Steel stress-strain models of the strain state: bars or prestressing strands,
// bars of the confined kinds (optionally strain hardening), the casing or pipe
// wall, the steel core and the H section. Stresses in ksi (US customary) or kPa
// (SI), positive in compression; a strip's bars sit at its mid-height strain.
// Each routine first clears its stress array; none records an error. Clipping
// at yield sets b_Yielded where the bar models say so.
#include "12_model/model.h"

namespace tarvo {

// RebarStress by Material_Model_Code: 2 elastic-plastic bars, 4..10 strands.
void Compute_Strand_Stresses(Model& m);
// RebarStress of kinds 12 and 13.
void Compute_Rebar_Stresses(Model& m);
void Compute_Casing_Steel_Stresses(Model& m);
void Compute_Core_Steel_Stresses(Model& m);
void Compute_HPile_Steel_Stresses(Model& m);

// Stress of the strand model `code` (4..10) at total strain e (compression
// positive), for strand size index `size` in a section of units 1 or 2.
double fn_Strand_Stress(int code, double e, int size, int units);
// The total strain (compression positive) at + and - which the stress of
// strand model `code` steps: the PCI strands' change of branch, the fibre
// cable's break. 0 for a model whose stress has no step.
double fn_Strand_Step_Strain(int code, int size, int units);
// Bar stress with Park and Paulay strain hardening (strain compression positive).
double fn_Hardening_Bar_Stress(double strain, double es, double fy, double eps_sh, double eps_su,
                               double fsu_over_fy);

}  // namespace tarvo
