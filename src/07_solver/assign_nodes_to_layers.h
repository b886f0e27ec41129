#pragma once
#include "12_model/model.h"

namespace tarvo {

// Fills Layer_Node_Map: i_TopNodeInLayer and i_BottomNodeInLayer from the vertical
// depths of nodes 1..num_nodes (0 = the layer holds no node), then i_LayerOfNode for
// nodes 1..NumNodes. A node at a layer boundary belongs to the lower layer; the
// deepest nodes belong to the last layer reached. Records no error.
void Assign_Nodes_To_Layers(Model& m, int num_nodes);

// Shared by the node map and the output-depth map: the layer ranges of the first
// `count` entries of XVertical (steps common to both). `error_lines` are the
// report's texts should a bottom index come out as -1.
struct Layer_Range_Error_Texts {
  const char* title;
  const char* count_label;
  const char* layer_label;
  const char* next_label;
  const char* last_label;
};
void Assign_Layer_Ranges(Model& m, int count, const Layer_Range_Error_Texts& texts);

}  // namespace tarvo
