/*
 * Applies the shared layer-range search to output depths with its own error texts; without soil
 * layers, entry 1 still receives the depth count as its bottom index.
 */
#include "07_solver/assign_py_output_depths_to_layers.h"

#include "07_solver/assign_nodes_to_layers.h"

namespace tarvo {

void Assign_PY_Output_Depths_To_Layers(Model& m, int num_depths) {
  static constexpr Layer_Range_Error_Texts kTexts{
      "ERROR 3 in computing i_BottomNodeInLayer in subroutine Assign_PY_Output_Depths_To_Layers",
      "Num_Nodes_To_Assign = ", "ILAYER              = ", "KLAYER              = ",
      "Jlayer              = "};
  Assign_Layer_Ranges(m, num_depths, kTexts);
  if (m.i_Number_of_Layers < 1) m.i_BottomNodeInLayer[1] = num_depths;
}

}  // namespace tarvo
