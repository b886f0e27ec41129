/*
 * Reads soil movement against depth, either as one profile for all load cases, as one profile per
 * load case, or both in turn. The common profile sits at index 0 and those of the load cases at 1
 * to NumLoadCases, so the two kinds do not overwrite each other. NumLoadCases and the two option
 * flags must be set before the call.
 */
#include "02_input/read_soil_movement_data.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// One profile: its count line (tested against 2..100, error 53) and its points.
bool Read_Soil_Movement_Profile(Model& m, int p) {
  int count = 0;
  if (!Read_List(m, {count})) return false;
  // Tested before the count is stored or used as a loop limit; 2 and 100 are both accepted.
  if (count < 2 || count > kMaxSoilMovePoints) {
    Write_Records(m, kBoth,
                  {"**** Input Data Error No. 53 ****", "",
                   "Number of lines specified for soil movement data = " + Format_I0(count),
                   "The number of lines of soil movement data cannot be less than 2 or exceed 100.",
                   ""});
    Set_Error_Code(m, "INP00053", 153);
    return false;
  }
  m.Num_SoilMove_Points[p] = count;
  m.i_Units_Read_Soil_Movements = m.IUNITS;  // the movements' mm to m
  const std::string profile = p == 0 ? "of the soil movement profile for all load cases"
                                     : "of the soil movement profile of load case " + Format_I0(p);
  for (int j = 1; j <= count; ++j) {
    int running = 0;
    // The running number is read only to step over it; points are stored in the order of the
    // lines.
    if (!Read_List(m, {running, m.XSoilMove[p][j], m.SoilMovement[p][j]})) return false;
    // The movement at the nodes takes depths closer than 1e-5 for one depth given twice.
    if (j > 1 && !Accept_Next_Depth(m, Value_Id::kSoilMoveDepth, m.XSoilMove[p][j - 1], m.XSoilMove[p][j],
                                    "of point " + Format_I0(j) + " " + profile, 1.0e-5))
      return false;
    // Only the movement is scaled, 25 mm becoming 0.025 m; the depth stays as read.
    if (m.IUNITS == i_Units_SI) m.SoilMovement[p][j] /= 1000.0;  // mm to m
  }
  return true;
}

}  // namespace

void Read_Soil_Movement_Data(Model& m) {
  // Reset first, so the marker still says not read when neither option is chosen.
  m.i_Units_Read_Soil_Movements = i_Units_Not_Read;
  if (m.b_SoilMoveOne) {
    Write_Message(m, "Reading soil movement data");
    if (!Read_Soil_Movement_Profile(m, 0)) return;
  }
  if (m.b_SoilMoveAll) {
    Write_Message(m, "Reading multiple soil movement profile data");
    if (Refuse_Count_Above_Capacity(m, m.NumLoadCases, kMaxProfiles, "soil movement profiles")) {
      return;
    }
    for (int c = 1; c <= m.NumLoadCases; ++c) {
      if (!Read_Soil_Movement_Profile(m, c)) return;
    }
  }
}

}  // namespace tarvo
