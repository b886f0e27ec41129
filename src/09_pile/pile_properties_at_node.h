#pragma once
// Pile properties at a node's depth, as Compute_Pile_Properties_at_Depth_X gives
// them, from the values the node build kept for the node.
#include "12_model/model.h"

namespace tarvo {

// Sets Pile_Props_At_Depth for XNode(n) by the search of the section table.
void Search_Pile_Properties_At_Node(Model& m, int n);

// Sets Pile_Props_At_Depth for XNode(n): from the node's kept values when they are
// those of its current depth, else by the search of the section table. Asked for
// at every node of every pass: the kept values are read inline.
inline void Pile_Properties_At_Node(Model& m, int n) {
  if (n < 1 || n > kMaxNodeArray) return;
  const auto& kept = m.Node_Props[n];
  if (kept.stamp != m.Node_Props_Stamp || m.Node_Props_Stamp == 0 || kept.x != m.XNode[n]) {
    Search_Pile_Properties_At_Node(m, n);
    return;
  }
  m.PileWidthAtX = kept.width;
  m.PileInertiaAtX = kept.inertia;
  m.PileAreaAtX = kept.area;
  m.PileEIAtX = kept.ei;
  m.PoleDiameterAtX = kept.pole_diameter;
}

// Keeps the current Pile_Props_At_Depth as node n's values at depth XNode(n).
void Keep_Pile_Properties_At_Node(Model& m, int n);

// Forgets every node's kept values (the nodes or the sections are about to change).
void Forget_Pile_Properties_At_Nodes(Model& m);

}  // namespace tarvo
