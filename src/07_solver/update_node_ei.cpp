#include "07_solver/update_node_ei.h"

#include <algorithm>
#include <cmath>

#include "07_solver/compute_node_response.h"
#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "09_pile/fn_ei_at_node_from_mphi.h"
#include "09_pile/fn_thrust_index.h"
#include "09_pile/pile_properties_at_node.h"
#include "09_pile/record_plastic_hinge.h"

namespace tarvo {

namespace {

int Section_Type_Of_Node(const Model& m, int i) {
  const int s = m.i_SectionOfNode[i];
  if (s < 1 || s > kMaxPileSections) return -1;
  return m.Pile_Sections[s].Section_Type_Code;
}

// The first section whose bottom lies at or below the node (the last one for a
// node below every section).
int Section_Of_Depth(const Model& m, double x) {
  const int sections = std::min(m.Num_Section_Points / 2, kStoreSections);
  for (int s = 1; s <= sections; ++s)
    if (m.XSectionPoint[2 * s] >= x) return s;
  return std::max(sections, 1);
}

// Type 12: elastic up to the moment capacity, then Mcap over the curvature.
void Update_Elastic_Plastic_Node(Model& m, int i, double mx, double to_kips) {
  const double mcap = m.McapNode[i] * to_kips;
  if (mcap <= mx) {
    m.b_PlasticHingeAtNode[i] = true;
    Record_Plastic_Hinge(m, i);
    const double k = fn_Curvature_At_Node(m, i);
    if (k != 0.0) {
      m.EINode[i] = std::fabs(mcap / k) / to_kips;
      return;
    }
  }
  Pile_Properties_At_Node(m, i);
  m.EINode[i] = m.PileEIAtX;
  m.EIInitialNode[i] = m.PileEIAtX;
}

}  // namespace

void Update_Node_EI(Model& m, int t_run, double P) {
  const int run_count = std::min(m.EI_Thrust_List.Num, kStoreThrusts);
  if (t_run < 1 || t_run > run_count) return;

  m.b_HingeFormed = false;
  m.b_SecondHingeFormed = false;
  const double to_kips = m.IUNITS == i_Units_USCS ? 1.0 / 1000.0 : 1.0;

  for (int i = 1; i <= m.NumNodes; ++i) {
    const int type = Section_Type_Of_Node(m, i);
    if (type == kSectionElastic) continue;
    const int s = Section_Of_Depth(m, m.XNode[i]);
    m.b_PlasticHingeAtNode[i] = false;
    // The section's curves are found in its own thrust list (an input M-EI
    // section has thrusts of its own); the run's list serves a section without one.
    const bool own_list = m.StoreThrustList[s].Num >= 1;
    const EIThrustList& list = own_list ? m.StoreThrustList[s] : m.EI_Thrust_List;
    const int count = std::min(list.Num, kStoreThrusts);
    const int t = own_list ? fn_Thrust_Index(list, P) : t_run;

    Compute_Node_Response(m, i);
    m.MNodeForEI[i] *= to_kips;
    const bool has_curve = m.StoreNumPoints[s][t] >= 1;
    const double first_moment = has_curve ? m.StoreMoment[s][t][1] : 0.0;
    const double mx = std::max(first_moment, std::fabs(m.MNodeForEI[i]));

    if (type == kSectionElasticPlastic) {
      Update_Elastic_Plastic_Node(m, i, mx, to_kips);
      continue;
    }
    if (!has_curve) continue;
    const double e1 = fn_EI_at_Node_from_MPhi(m, i, s, t);
    m.EINode[i] = e1;
    // The list is strictly increasing; two equal thrusts would leave nothing to
    // interpolate between.
    const double t_lo = list.Thrust[t], t_hi = t < count ? list.Thrust[t + 1] : t_lo;
    if (t < count && P > list.Thrust[1] && t_hi > t_lo && m.StoreNumPoints[s][t + 1] >= 1) {
      const double e2 = fn_EI_at_Node_from_MPhi(m, i, s, t + 1);
      m.EINode[i] = e2 - (e2 - e1) * (t_hi - P) / (t_hi - t_lo);
    }
  }
}

}  // namespace tarvo
