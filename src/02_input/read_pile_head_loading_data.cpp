#include "02_input/read_pile_head_loading_data.h"

#include "02_input/list_directed.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"

namespace tarvo {

namespace {

// Reads the count line of profile p; false on an error (count read, none stored).
bool Read_Profile_Count(Model& m, int p, int& count) {
  if (!Read_List(m, {count})) return false;
  if (Refuse_Count_Above_Capacity(m, count, kMaxDistLoadPoints,
                                  "points of a distributed load profile")) {
    return false;
  }
  m.NumDistPoints[p] = count;
  return true;
}

bool Read_Profile_Points(Model& m, int p, int count) {
  const double depth_factor = (m.IUNITS == i_Units_USCS) ? 12.0 : 1.0;  // ft to in
  for (int k = 1; k <= count; ++k) {
    int running = 0;
    if (!Read_List(m, {running, m.XDistLoad[p][k], m.DistLoad[p][k]})) return false;
    m.XDistLoad[p][k] *= depth_factor;
  }
  return true;
}

}  // namespace

void Read_Pile_Head_Loading_Data(Model& m) {
  Write_Message(m, "Reading pile head loading data");
  int n = 0;
  if (!Read_List(m, {n})) return;
  if (Refuse_Count_Above_Capacity(m, n, kMaxLoadCases, "load cases")) return;
  m.NumLoadCases = n;

  for (int c = 1; c <= n; ++c) {
    int running = 0;
    int top_y_code = 0;
    int run_code = 0;
    if (!Read_List(m, {running, m.i_LoadType[c], m.Load1[c], m.Load2[c], m.AxialThrust[c],
                       top_y_code, run_code})) {
      return;
    }
    m.b_ComputeTopYvsLength[c] = (top_y_code != 1);  // 1 turns it off
    m.b_RunAnalysis[c] = (run_code == 1);
  }

  if (m.b_DistLoadOne) {
    int count = 0;
    if (!Read_Profile_Count(m, 0, count)) return;
    if (count >= 1) {
      if (!Read_Profile_Points(m, 0, count)) return;
    } else {
      for (int p = 0; p <= kMaxProfiles; ++p) {
        m.XDistLoad[p].fill(0.0);
        m.DistLoad[p].fill(0.0);
      }
    }
  }

  if (m.b_DistLoadAll) {
    for (int c = 1; c <= n; ++c) {
      int count = 0;
      if (!Read_Profile_Count(m, c, count)) return;
      if (count <= 0) {
        for (int k = 1; k <= 2; ++k) {
          m.XDistLoad[c][k] = 0.0;
          m.DistLoad[c][k] = 0.0;
        }
      } else if (!Read_Profile_Points(m, c, count)) {
        return;
      }
    }
  }
}

}  // namespace tarvo
