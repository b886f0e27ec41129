#pragma once
// The per-section blocks of the pile properties echo.
#include <string>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// Unit texts of the section lines, each with its leading blank.
struct Section_Units {
  std::string depth, length, force, stress, moment, area, inertia, stiffness, force_per_area;
};
Section_Units Make_Section_Units(const Model& m);

// The lines of pile section s after "Pile Section No. s:" by its input type
// (nothing for a type outside 0..18).
void Print_Input_Section_Lines(Model& m, int s, const Section_Units& u);

// The "AISC Section Type" and "AISC Section Name" lines of a section, each
// label after `prefix`.
void Print_Input_AISC_Names(Model& m, const Section_Record& r, std::string_view prefix);

// The shape lines of an elastic (type 11) or elastic-plastic (type 12) section.
void Print_Input_Elastic_Shape(Model& m, const Section_Record& r, const Section_Units& u);

// The block of a section with input moment-curvature curves (type 13): echoes
// the curves and completes each point's missing curvature or EI; sets
// b_ElasticPlasticCurves when every curve is a three-point elastic-perfectly-
// plastic moment-curvature curve.
void Print_Input_MPhi_Curves(Model& m, int s, const Section_Units& u);

}  // namespace tarvo
