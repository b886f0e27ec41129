/*
 * Turns a rock-type code into its mi value or into the report's text for it. A lookup table serves
 * the named codes and plain subtraction serves the user-defined ones, so the second group needs no
 * stored rows. The two public lookups by code test the same ranges in the same order and must be
 * changed together, or the printed constant would differ from the returned one.
 */
#include "03_echo/hoek_brown_rock_types.h"

#include <algorithm>

#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// A row's position is its code: row 1 is anhydrite, row 16 amphibolites, row 35 granite. Inserting
// or sorting rows would therefore change the meaning of codes in existing input.
constexpr Hoek_Brown_Rock_Type kRockTypes[kNumNamedRockTypes] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

// The offset between a user-defined code and its constant (code 43 is mi = 4).
constexpr int kUserCodeOffset = 39;

}  // namespace

// Clamps instead of failing, so code 0 gives anhydrite and code 50 gives tuff; callers that must
// reject a code test the range first.
const Hoek_Brown_Rock_Type& Named_Rock_Type(int t) {
  return kRockTypes[std::clamp(t, 1, kNumNamedRockTypes) - 1];
}

// Code 42 takes 13 from the table, while code 43 is computed as 43 - 39 = 4 and code 71 as 32.
bool fn_HB_mi_of_Rock_Type(int t, double& mi) {
  if (t >= 1 && t <= kNumNamedRockTypes) {
    mi = Named_Rock_Type(t).mi;
    return true;
  }
  if (t > kNumNamedRockTypes && t <= kMaxRockTypeCode) {
    mi = t - kUserCodeOffset;
    return true;
  }
  return false;
}

// The empty result is the only sign of an unknown code, so a caller has to test for it before
// printing.
std::string Rock_Type_Line(int t) {
  if (t >= 1 && t <= kNumNamedRockTypes) {
    const Hoek_Brown_Rock_Type& r = Named_Rock_Type(t);
    return std::string("   The rock type is (") + r.group + ") " + r.name +
           ", Hoek-Brown Material Constant mi = " + Format_I0(r.mi);
  }
  if (t > kNumNamedRockTypes && t <= kMaxRockTypeCode) {
    return "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
           Format_I0(t - kUserCodeOffset);
  }
  return {};
}

}  // namespace tarvo
