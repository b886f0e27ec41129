/*
 * Scans the solved pile from node 1 downward, taking moment and shear from Compute_Node_Response
 * at each node and keeping running peaks in row i. The same pass moves the hinge flags and zone
 * node of half h forward. These stay in the model between calls, so which hinge counts as new
 * depends on the rows already recorded for that half.
 */
#include "06_analyses/record_pushover_step_maxima_and_hinges.h"

#include <cmath>
#include <cstdlib>

#include "07_solver/compute_node_response.h"

namespace tarvo {

void Record_Pushover_Step_Maxima_And_Hinges(Model& m, int i, int h) {
  if (i < 1 || i > kMaxTrialRows || h < 1 || h > 2) return;
  for (int n = 1; n <= m.NumNodes; ++n) {
    Compute_Node_Response(m, n);
    const double M = m.MomentAtNode, V = m.ShearAtNode;
    if (n == 1) {
      m.PO_HeadShear[i] = V;
      m.PO_HeadDefl[i] = m.YNode[1];
      m.PO_MaxMoment[i] = std::fabs(M);
      m.PO_MaxShear[i] = std::fabs(V);
      m.PO_DepthMaxMoment[i] = 0.0;
      m.PO_DepthMaxShear[i] = 0.0;
    }
    if (std::fabs(M) > m.PO_MaxMoment[i]) {
      m.PO_MaxMoment[i] = std::fabs(M);
      m.PO_DepthMaxMoment[i] = m.XNode[n];
    }
    if (std::fabs(V) > m.PO_MaxShear[i]) {
      m.PO_MaxShear[i] = std::fabs(V);
      m.PO_DepthMaxShear[i] = m.XNode[n];
    }
    if (!m.b_HingeFormed) continue;
    // Only a label still holding seven blanks is replaced, so a PHinge label set at a shallower
    // node survives the deeper ones.
    if (m.PO_HingeLabel[i] == "       ") m.PO_HingeLabel[i] = "P.Hinge";
    const bool flagged = m.b_PlasticHingeAtNode[n];
    if (!m.b_PO_FirstHinge[h] && flagged) {
      m.PO_HingeLabel[i] = "PHinge1";
      m.b_PO_FirstHinge[h] = true;
      m.PO_HingeZoneNode[h] = n;
      m.PO_HingeCode[i] = 1;
      m.PO_HingeDepth[i] = m.XNode[n];
    } else if (!m.b_PO_SecondHinge[h] && m.b_SecondHingeFormed && flagged) {
      // With the zone at node 10, a flagged node 11 moves it to 11; a flagged node 20 is then 9
      // away and becomes the second hinge.
      if (std::abs(n - m.PO_HingeZoneNode[h]) > 1) {
        m.PO_HingeLabel[i] = "PHinge2";
        m.b_PO_SecondHinge[h] = true;
        m.PO_HingeCode[i] = 2;
        m.PO_HingeDepth[i] = m.XNode[n];
      } else {
        m.PO_HingeZoneNode[h] = n;  // the first hinge zone grows by one node
      }
    }
  }
}

}  // namespace tarvo
