#include "02_input/refuse_meaningless_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/close_rounded_depths.h"
#include "02_input/input_value_units.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "12_model/depth_tolerance.h"

namespace tarvo {

namespace {

void Refuse(Model& m, const std::string& problem, const std::string& solution) {
  Raise_Input_Error(m, 92, {"Problem:  " + problem, "Solution: " + solution});
}

bool Sections_Have_Length(Model& m) {
  const int n = std::min(m.Num_Pile_Sections, kMaxPileSections);
  for (int s = 1; s <= n; ++s) {
    const double length = m.Pile_Sections[s].LengthOfSection;
    if (length > 0.0) continue;
    Refuse(m,
           "The length of pile section " + Format_I0(s) + " = " +
               Value_With_Unit(m, Value_Id::kSectionLength, length) + " is not greater than zero.",
           "Give every pile section a length greater than zero.");
    return false;
  }
  return true;
}

// A lateral run that computes the bending stiffness bends an elastic-plastic
// section elastically up to its plastic moment capacity: one of 0 or less
// leaves it no stiffness, and the solution no number.
bool Plastic_Moments_Given(Model& m) {
  if (m.i_Analysis_Type != i_Analysis_With_EI) return true;
  const int n = std::min(m.Num_Pile_Sections, kMaxPileSections);
  for (int s = 1; s <= n; ++s) {
    const Section_Record& r = m.Pile_Sections[s];
    if (r.Section_Type_Code != kSectionElasticPlastic) continue;
    const std::string section = "pile section " + Format_I0(s);
    const int shape = r.Elastic_Shape_Code;
    const bool one_line = shape == 4 || shape == 5 || shape == 7 || shape == 8;
    const Value_Id id = Value_Id::kPlasticMoment;
    const bool given = one_line ? Accept_Input_Value(m, id, r.MpTop, "of " + section)
                                : Accept_Input_Value(m, id, r.MpTop, "at the top of " + section) &&
                                      Accept_Input_Value(m, id, r.MpBottom, "at the bottom of " + section);
    if (!given) return false;
  }
  return true;
}

// Depths compared against the depth tolerance, printed with enough digits to
// show a difference beyond it, in the feet or meters of the input.
std::string Depth(const Model& m, double x) {
  return With_Unit(Unpadded(Format_ES(x, 15, 7, m.Report.comma)), Unit_Of(m, Value_Id::kLayerDepth));
}

// A refusal of two depths: `what` states them, `beyond` how they differ by more
// than the depth tolerance, `then` what follows from it.
void Refuse_Depths(Model& m, const std::string& what, const std::string& beyond, double tolerance,
                   const std::string& then, const std::string& solution) {
  std::string rule = "the pile length / " + Format_I0(std::lround(1.0 / kDepthToleranceFraction));
  if (m.Num_Pile_Increments >= 1)
    rule = "the larger of " + rule + " and a quarter of the pile increment, the pile length / " +
           Format_I0(m.Num_Pile_Increments);
  Raise_Input_Error(m, 92,
                    {"Problem:  " + what,
                     "          " + beyond + " more than the depth tolerance of " +
                         Depth(m, tolerance) + " (" + rule + ")" + then,
                     "Solution: " + solution});
}

// Layer i's top against the bottom of the layer above: within the depth
// tolerance the top is set to that bottom, beyond it the layers overlap or
// leave a gap.
bool Joins_Layer_Above(Model& m, int i, double tolerance) {
  const double top = m.XLayerTop[i], above = m.XLayerBottom[i - 1];
  const double step = top - above;
  if (std::fabs(step) <= tolerance) {
    Move_Soil_Layer_Top(m, i, above);
    return true;
  }
  const bool overlap = step < 0.0;
  Refuse_Depths(m,
                "The top of soil layer " + Format_I0(i) + " at " + Depth(m, top) + " is " +
                    (overlap ? "above" : "below") + " the bottom of soil layer " +
                    Format_I0(i - 1) + " at " + Depth(m, above) + ":",
                overlap ? "the layers overlap by " + Depth(m, -step) + ","
                        : "the layers leave a gap of " + Depth(m, step) + ",",
                tolerance, ".", "Start every soil layer at the bottom of the layer above it.");
  return false;
}

bool Layers_Are_Ordered(Model& m) {
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  const double tolerance = Depth_Tolerance(m.PileLength, m.Num_Pile_Increments);
  for (int i = 1; i <= n; ++i) {
    if (i >= 2 && !Joins_Layer_Above(m, i, tolerance)) return false;
    const double top = m.XLayerTop[i], bottom = m.XLayerBottom[i];
    if (bottom < top - tolerance) {
      Refuse_Depths(m,
                    "The bottom of soil layer " + Format_I0(i) + " at " + Depth(m, bottom) +
                        " is above its top at " + Depth(m, top),
                    "by " + Depth(m, top - bottom) + ",", tolerance, ".",
                    "Give every soil layer a bottom depth below its top depth.");
      return false;
    }
    // Within the tolerance the layer has no thickness.
    if (bottom < top) Move_Soil_Layer_Bottom(m, i, top);
  }
  // A pile without soil layers was refused before, as input missing its soil.
  if (n >= 1 && !(m.XLayerTop[1] < m.PileLength - tolerance)) {
    Refuse_Depths(m,
                  "The ground surface (top of soil layer 1) at " + Depth(m, m.XLayerTop[1]) +
                      " is not above the pile tip at " + Depth(m, m.PileLength),
                  "by", tolerance, ": no soil layer reaches the pile.",
                  "Correct the depths of the soil layers or the lengths of the pile sections.");
    return false;
  }
  return true;
}

// A layer of no thickness (after the layers are joined) that the pile reaches
// into is no soil at all: no node lies in it, and its properties cannot be
// interpolated over its depth.
bool Layers_Have_Thickness(Model& m) {
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  const double tip = m.PileLength * std::cos(m.BatterAngle);
  for (int i = 1; i <= n; ++i) {
    const double top = m.XLayerTop[i];
    if (m.XLayerBottom[i] > top || !(top < tip)) continue;
    Refuse(m,
           "Soil layer " + Format_I0(i) + " has no thickness: its top and its bottom lie at " +
               Depth(m, top) + " below the pile head, above the pile tip at " +
               Depth(m, tip) + ".",
           "Give soil layer " + Format_I0(i) +
               " a bottom depth below its top depth, or leave the layer out.");
    return false;
  }
  return true;
}

// Whether some combination gives a load factor other than zero to the type of a
// load that is not zero: otherwise every factored load is zero.
bool Some_Combination_Factors_A_Load(const Model& m) {
  const int loads = std::min(m.Num_LRFD_Loads, kMaxLRFDLoads);
  const int combinations = std::min(m.Num_LRFD_Combinations, kMaxLRFDCombinations);
  for (int j = 1; j <= loads; ++j) {
    const int type = m.i_LRFD_LoadType[j];
    if (type < 1 || type > kNumLRFDLoadTypes) continue;
    bool load = m.LRFD_HForce[j] != 0.0 || m.LRFD_Moment[j] != 0.0 || m.LRFD_VForce[j] != 0.0;
    const int points = std::clamp(m.Num_LRFD_DistPoints[j], 0, kMaxLRFDDistPoints);
    for (int k = 1; k <= points && !load; ++k) load = m.LRFDDistLoad[j][k] != 0.0;
    if (!load) continue;
    for (int c = 1; c <= combinations; ++c) {
      if (m.LRFD_LoadFactor[c][type] != 0.0) return true;
    }
  }
  return false;
}

// An LRFD run analyses its load combinations and nothing else: without one that
// factors a load its checks would pass on an unloaded pile.
bool Has_LRFD_Combination_To_Check(Model& m) {
  const bool loads = m.Num_LRFD_Loads >= 1;
  const bool combinations = m.Num_LRFD_Combinations >= 1;
  if (!loads || !combinations) {
    const std::string missing =
        !loads && !combinations
            ? "neither LRFD loads (section LRFD LOADS) nor LRFD load combinations (section LRFD "
              "FACTORS AND CASES): there is nothing to check."
        : !loads ? "no LRFD loads (section LRFD LOADS): its load combinations factor no load."
                 : "no LRFD load combinations (section LRFD FACTORS AND CASES): there is no load "
                   "combination to check.";
    Refuse(m, "The analysis uses LRFD (UseLRFD YES), but the input has " + missing,
           "Give the LRFD loads and the load combinations that factor them, or use UseLRFD NO.");
    return false;
  }
  if (Some_Combination_Factors_A_Load(m)) return true;
  Refuse(m,
         "No LRFD load combination gives a load factor other than zero to the type of an LRFD load "
         "that is not zero: every factored load is zero.",
         "Give the load types of the LRFD loads their load factors in the section LRFD FACTORS AND "
         "CASES.");
  return false;
}

// The stiffness matrix, pushover and buckling solve trials of their own, and the
// p-y curves at output depths need no load case: a run of only those is a study.
bool Has_Something_To_Analyse(Model& m) {
  if (m.b_UseLRFD) return Has_LRFD_Combination_To_Check(m);
  if (m.NumLoadCases >= 1) return true;
  if (m.ib_ComputeKmatrix_1T0F != 0 || m.b_ComputePushover || m.b_ComputePileBuckling ||
      m.Num_PY_Output_Depths >= 1) {
    return true;
  }
  Refuse(m,
         "The number of pile-head load cases = " + Format_I0(m.NumLoadCases) +
             ": there is no load case to analyse.",
         "Give at least one load case in the section LOADING.");
  return false;
}

bool Stiffness_Matrix_Controls_In_Range(Model& m) {
  if (m.ib_ComputeKmatrix_1T0F == 0) return true;
  const std::string where = " of the pile-head stiffness matrix";
  if (m.i_Kmatrix_Method < 0 || m.i_Kmatrix_Method > 2) {
    Refuse(m,
           "The method" + where + " = " + Format_I0(m.i_Kmatrix_Method) +
               " is outside the valid range of 0 to 2.",
           "Use method 0, 1 or 2 in the section FOUNDATION STIFFNESS.");
    return false;
  }
  // Method 1 steps up to the head deflection and rotation computed for load case
  // 1 (in an LRFD run, combination 1, which is always analysed).
  if (m.i_Kmatrix_Method == 1 && !m.b_UseLRFD && (m.NumLoadCases < 1 || !m.b_RunAnalysis[1])) {
    const std::string why = m.NumLoadCases < 1
                                ? "there is no load case."
                                : "load case 1 is not analyzed (its run code is not 1).";
    Refuse(m,
           "Method 1" + where +
               " uses the pile-head deflection and rotation computed for load case 1, but " + why,
           "Give load case 1, to be analyzed, in the section LOADING, or use method 0 or 2 in the "
           "section FOUNDATION STIFFNESS.");
    return false;
  }
  if (m.Num_Kmatrix_Points <= 0) {
    Refuse(m,
           "The number of points" + where + " = " + Format_I0(m.Num_Kmatrix_Points) +
               " is not greater than zero.",
           "Give 1 to 101 points in the section FOUNDATION STIFFNESS.");
    return false;
  }
  if (m.i_Kmatrix_Spacing < 0 || m.i_Kmatrix_Spacing > 1) {
    Refuse(m,
           "The point spacing" + where + " = " + Format_I0(m.i_Kmatrix_Spacing) +
               " is outside the valid range of 0 to 1.",
           "Use spacing 0 (logarithmic) or 1 (arithmetic) in the section FOUNDATION STIFFNESS.");
    return false;
  }
  if (m.i_Kmatrix_Method == 2 && (m.Kmatrix_YMax == 0.0 || m.Kmatrix_RotationMax == 0.0)) {
    Refuse(m,
           "The maximum pile-head displacement = " +
               With_Unit(Value_Text(m, m.Kmatrix_YMax), Unit_Text(m, input_units::kLength)) +
               " and rotation = " +
               With_Unit(Value_Text(m, m.Kmatrix_RotationMax), Unit_Text(m, input_units::kRotation)) + where +
               " (method 2): neither may be zero.",
           "Give a maximum displacement and a maximum rotation other than zero.");
    return false;
  }
  return true;
}

}  // namespace

void Refuse_Meaningless_Input(Model& m) {
  if (m.i_Error_Code != 0 || m.i_Analysis_Type == i_Analysis_EI_Only) return;
  // Without 2 to 40 points of pile properties there is no pile to hold the soil
  // against: the echo refuses the count by its own error first.
  if (m.Num_Section_Points < 2 || m.Num_Section_Points > kMaxSectionPoints) return;
  if (!Sections_Have_Length(m) || !Plastic_Moments_Given(m) || !Layers_Are_Ordered(m) ||
      !Layers_Have_Thickness(m) || !Has_Something_To_Analyse(m))
    return;
  Stiffness_Matrix_Controls_In_Range(m);
}

}  // namespace tarvo
