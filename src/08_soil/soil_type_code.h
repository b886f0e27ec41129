#pragma once
// The soil-type code of a layer as its criterion is chosen: the first eight
// characters of its entry in Soil_Type_Code_Table, trailing blanks removed.
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// "SoftClay", "API Sand", "Sand", ...; empty for a type index outside 1..20.
std::string_view Layer_Code8(const Model& m, int layer);

// The layer's whole ten-character code as the table holds it ("SoftClay  ",
// "Undefined "); empty for a type index outside 1..20.
std::string_view Layer_Code10(const Model& m, int layer);

// True when the layer's code is `code` (given without trailing blanks).
bool Layer_Has_Code(const Model& m, int layer, std::string_view code);

}  // namespace tarvo
