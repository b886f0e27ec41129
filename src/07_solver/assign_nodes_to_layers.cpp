/*
 * Turns layer depths into index ranges over XVertical, then into a layer number per node. The
 * shared range routine clears old ranges, finds each layer's top index and derives its bottom
 * index from the next layer that has one; the node map is filled from those ranges. XVertical must
 * already hold its depths in ascending order from index 1.
 */
#include "07_solver/assign_nodes_to_layers.h"

#include <algorithm>
#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

void Assign_Layer_Ranges(Model& m, int count, const Layer_Range_Error_Texts& texts) {
  const int n = std::clamp(count, 0, kMaxNodeArray);
  const int L = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  for (int i = 1; i <= kMaxSoilLayers; ++i) {
    m.i_TopNodeInLayer[i] = 0;
    m.i_BottomNodeInLayer[i] = 0;
  }
  if (n < 1) return;

  int last_reached = 0;
  for (int i = 1; i <= L; ++i) {
    // When no depth reaches the layer's top, the deepest point stands in for it.
    int j = n;
    for (int c = 1; c <= n; ++c) {
      if (m.XLayerTop[i] <= m.XVertical[c]) {
        j = c;
        break;
      }
    }
    if (m.XLayerBottom[i] < m.XVertical[j]) continue;  // the layer lies between two nodes
    m.i_TopNodeInLayer[i] = j;
    last_reached = i;
    if (m.XLayerBottom[i] >= m.XVertical[n]) break;  // the layer reaches the deepest point
  }
  if (last_reached == 0) return;

  m.i_BottomNodeInLayer[last_reached] = n;
  for (int i = 1; i < last_reached; ++i) {
    if (m.i_TopNodeInLayer[i] == 0) continue;
    // Layers without a node are passed over. With depths 0, 1, 2, 3 and layers 0-1.2, 1.2-1.8 and
    // 1.8-5, layer 2 stays at 0, layer 3 starts at index 3 and layer 1 therefore ends at index 2.
    int k = i + 1;
    while (k < last_reached && m.i_TopNodeInLayer[k] == 0) ++k;
    m.i_BottomNodeInLayer[i] = m.i_TopNodeInLayer[k] - 1;
    if (m.i_BottomNodeInLayer[i] == -1) {
      Write_String(m, texts.title);
      Write_String(m, texts.count_label + Format_I0(n));
      Write_String(m, texts.layer_label + Format_I0(i));
      Write_String(m, texts.next_label + Format_I0(k));
      Write_String(m, texts.last_label + Format_I0(last_reached));
      Write_String(m, "i_Number_of_Layers  = " + Format_I0(L));
    }
  }
}

void Assign_Nodes_To_Layers(Model& m, int num_nodes) {
  static constexpr Layer_Range_Error_Texts kTexts{
      "ERROR 2 in computing i_BottomNodeInLayer in subroutine Assign_Nodes_To_Layers",
      "Num_Nodes_To_Assign = ", "i_layer             = ", "k_layer             = ",
      "JLastLayer          = "};
  Assign_Layer_Ranges(m, num_nodes, kTexts);
  const int L = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  const int N = std::clamp(m.NumNodes, 0, kMaxNodeArray);
  for (int i = 1; i <= L; ++i) {
    if (m.i_TopNodeInLayer[i] < 1) continue;
    // Nodes above the first layer's top lie in no range and keep their earlier entry.
    for (int j = m.i_TopNodeInLayer[i]; j <= std::min(m.i_BottomNodeInLayer[i], N); ++j)
      m.i_LayerOfNode[j] = i;
  }
}

}  // namespace tarvo
