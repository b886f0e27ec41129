#include "02_input/read_pile_head_loading_data.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// Reads the count line of profile p; false on an error (count read, none stored).
// A profile is interpolated between its points: one point alone gives no load.
bool Read_Profile_Count(Model& m, int p, int& count) {
  if (!Read_List(m, {count})) return false;
  if (Refuse_Count_Above_Capacity(m, count, kMaxDistLoadPoints,
                                  "points of a distributed load profile")) {
    return false;
  }
  if (count == 1) {
    const std::string profile = p == 0 ? "the distributed load profile for all load cases"
                                       : "the distributed load profile of load case " + Format_I0(p);
    Raise_Input_Error(m, 92,
                      {"Problem:  The number of points of " + profile +
                           " = 1: a distributed load is interpolated between points and needs at "
                           "least two.",
                       "Solution: Give the profile 2 to 50 points, or 0 points for no distributed load."});
    return false;
  }
  m.NumDistPoints[p] = count;
  return true;
}

// The points of profile p, depths from the top down (compared as read, in feet
// or meters, before US customary depths become inches).
bool Read_Profile_Points(Model& m, int p, int count) {
  const double depth_factor = (m.IUNITS == i_Units_USCS) ? 12.0 : 1.0;  // ft to in
  m.i_Units_Read_Dist_Loads = m.IUNITS;
  const std::string profile = p == 0 ? "of the distributed load profile for all load cases"
                                     : "of the distributed load profile of load case " + Format_I0(p);
  double before = 0.0;
  for (int k = 1; k <= count; ++k) {
    int running = 0;
    if (!Read_List(m, {running, m.XDistLoad[p][k], m.DistLoad[p][k]})) return false;
    if (k > 1 && !Accept_Next_Depth(m, Value_Id::kDistLoadDepth, before, m.XDistLoad[p][k],
                                    "of point " + Format_I0(k) + " " + profile))
      return false;
    before = m.XDistLoad[p][k];
    m.XDistLoad[p][k] *= depth_factor;
  }
  return true;
}

// A loading type outside 1 to 5 has no head conditions, and the rotational
// stiffness of type 3 restrains the head.
bool Check_Load_Case(Model& m, int c) {
  const std::string place = "of load case " + Format_I0(c);
  return Accept_Input_Integer(m, Value_Id::kLoadingType, m.i_LoadType[c], place) &&
         (m.i_LoadType[c] != 3 || Accept_Input_Value(m, Value_Id::kRotationalRestraint, m.Load2[c], place));
}

}  // namespace

void Read_Pile_Head_Loading_Data(Model& m) {
  Write_Message(m, "Reading pile head loading data");
  int n = 0;
  if (!Read_List(m, {n})) return;
  if (Refuse_Count_Above_Capacity(m, n, kMaxLoadCases, "load cases")) return;
  m.NumLoadCases = n;
  m.i_Units_Read_Dist_Loads = i_Units_Not_Read;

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
    if (!Check_Load_Case(m, c)) return;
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
