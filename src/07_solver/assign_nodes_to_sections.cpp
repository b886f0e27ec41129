/*
 * Maps nodes to pile sections by depth, then scans that map for the first and last node of each
 * section. The ranges are reset before the early return, so a zero count leaves them all empty.
 */
#include "07_solver/assign_nodes_to_sections.h"

#include <algorithm>

namespace tarvo {

void Assign_Nodes_To_Sections(Model& m, int num_nodes) {
  const int n = std::clamp(num_nodes, 0, kMaxNodeArray);
  const int S = std::min(m.Num_Pile_Sections, kMaxPileSections);
  for (int s = 1; s <= kMaxPileSections; ++s) {
    m.i_FirstNodeInSection[s] = 0;
    m.i_LastNodeInSection[s] = -1;
  }
  if (S < 1 || n < 1) return;

  if (S == 1) {
    std::fill(m.i_SectionOfNode.begin() + 1, m.i_SectionOfNode.end(), 1);
    m.i_FirstNodeInSection[1] = 1;
    m.i_LastNodeInSection[1] = n;
    return;
  }

  m.i_SectionOfNode[1] = 1;
  for (int j = 2; j <= n; ++j) {
    for (int s = 1; s <= S; ++s) {
      // The lower bound is exclusive and the upper inclusive: with sections 0-10 and 10-20, a node
      // at 10 goes to section 1 and one at 10.5 to section 2.
      if (m.XSectionPoint[2 * s - 1] < m.XNode[j] && m.XNode[j] <= m.XSectionPoint[2 * s]) {
        m.i_SectionOfNode[j] = s;
        break;
      }
    }
  }

  m.i_FirstNodeInSection[1] = 1;
  for (int s = 2; s <= S; ++s) {
    for (int j = 2; j <= n; ++j) {
      if (m.i_SectionOfNode[j] == s) {
        m.i_FirstNodeInSection[s] = j;
        break;
      }
    }
  }
  m.i_LastNodeInSection[S] = n;
  for (int s = 1; s < S; ++s) {
    // Stops at n - 1 because the test reads node j + 1.
    for (int j = 2; j <= n - 1; ++j) {
      if (m.i_SectionOfNode[j] == s && m.i_SectionOfNode[j + 1] != s) {
        m.i_LastNodeInSection[s] = j;
        break;
      }
    }
  }
  // Section 1 always holds node 1, even when the next node is already below it.
  if (m.i_LastNodeInSection[1] < 1) m.i_LastNodeInSection[1] = 1;
}

}  // namespace tarvo
