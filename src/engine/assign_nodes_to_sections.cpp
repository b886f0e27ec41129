/*
 * Takes the model and a node count and changes neither.
 */
#include "engine/assign_nodes_to_sections.h"

namespace tarvo {

void Assign_Nodes_To_Sections(Model& m, int num_nodes) {
  (void)m;
  (void)num_nodes;
}

}  // namespace tarvo
