/*
 * Reads a layer's soil-type code from the model's table and compares it, giving an empty code for
 * a layer or type out of range.
 */
#include "08_soil/soil_type_code.h"

namespace tarvo {

std::string_view Layer_Code8(const Model& m, int layer) {
  if (layer < 1 || layer > kMaxSoilLayers) return {};
  const int type = m.i_SoilLayer_py_Type[layer];
  if (type < 1 || type > 20) return {};
  std::string_view code = m.Soil_Type_Code_Table[type];
  // Cutting comes before trimming, so "Undefined " becomes "Undefine" and never matches the full
  // word in Layer_Has_Code.
  if (code.size() > 8) code = code.substr(0, 8);
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  return code;
}

std::string_view Layer_Code10(const Model& m, int layer) {
  if (layer < 1 || layer > kMaxSoilLayers) return {};
  const int type = m.i_SoilLayer_py_Type[layer];
  if (type < 1 || type > 20) return {};
  return m.Soil_Type_Code_Table[type];
}

bool Layer_Has_Code(const Model& m, int layer, std::string_view code) {
  return Layer_Code8(m, layer) == code;
}

}  // namespace tarvo
