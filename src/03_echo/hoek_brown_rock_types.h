#pragma once
// Hoek_Brown_Rock_Types: the Hoek-Brown material constant mi of the rock types
// of a "MassRock" layer. Codes 1 to 42 name a rock; codes 43 to 71 are
// user-defined constants mi = code - 39 (4 to 32).
#include <string>

#include "12_model/model.h"

namespace tarvo {

inline constexpr int kNumNamedRockTypes = 42;  // codes above it, to kMaxRockTypeCode, are user-defined

struct Hoek_Brown_Rock_Type {
  const char* group;  // "sedimentary", "metamorphic", "igneous"
  const char* name;
  int mi;
};

// Entry t of the named rock types, t = 1..42.
const Hoek_Brown_Rock_Type& Named_Rock_Type(int t);

// mi of rock-type code t; false (mi untouched) for a code outside 1..71.
bool fn_HB_mi_of_Rock_Type(int t, double& mi);

// The report's rock-type line of code t ("   The rock type is (igneous) granite,
// Hoek-Brown Material Constant mi = 32"); empty for a code outside 1..71.
std::string Rock_Type_Line(int t);

}  // namespace tarvo
