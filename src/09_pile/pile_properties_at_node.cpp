/*
 * Manages per-node copies of the pile properties at each node's depth. A copy counts only while
 * its stamp equals the model's, so raising that one counter drops them all without touching the
 * array.
 */
#include "09_pile/pile_properties_at_node.h"

#include "09_pile/compute_pile_properties_at_depth_x.h"

namespace tarvo {

void Search_Pile_Properties_At_Node(Model& m, int n) {
  if (n < 1 || n > kMaxNodeArray) return;
  Compute_Pile_Properties_at_Depth_X(m, m.XNode[n]);
}

void Keep_Pile_Properties_At_Node(Model& m, int n) {
  if (n < 1 || n > kMaxNodeArray || m.Node_Props_Stamp == 0) return;
  auto& kept = m.Node_Props[n];
  kept.x = m.XNode[n];
  kept.width = m.PileWidthAtX;
  kept.inertia = m.PileInertiaAtX;
  kept.area = m.PileAreaAtX;
  kept.ei = m.PileEIAtX;
  kept.pole_diameter = m.PoleDiameterAtX;
  kept.stamp = m.Node_Props_Stamp;
}

void Forget_Pile_Properties_At_Nodes(Model& m) { ++m.Node_Props_Stamp; }

}  // namespace tarvo
