/*
 * Loads are parsed one at a time: the load line goes straight into the tables at index j, is
 * checked for order, type and point count, and then the helper fills row j with that many points.
 * Indexes start at 1, and the running numbers in the input serve only to check the order. A
 * refusal ends the reading at once, so earlier loads and the values of the refused line stay in
 * the tables.
 */
#include "02_input/read_lrfd_load_data.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

bool Read_LRFD_Dist_Points(Model& m, int j, int count) {
  for (int k = 1; k <= count; ++k) {
    int running = 0;
    if (!Read_List(m, {running, m.XLRFDDistLoad[j][k], m.LRFDDistLoad[j][k]})) return false;
    // Values are stored by position k, not by the number read. Lines numbered 1 and 3 stop here at
    // k = 2, with the second line's values already in slot 2.
    if (running != k) {
      Write_Records(m, kReport,
                    {"", "", "***** Input Data Error No. 96 *****", "",
                     "Input appears to be out-of-order for LRFD distributed load " + Format_I0(j),
                     "", "Input distributed load point is " + Format_I0(running),
                     " and the expected point number is " + Format_I0(k), "", ""});
      Set_Error_Code(m, "INP00096", 196);
      return false;
    }
    // The first point has no point above it to compare with, so the depth check starts at k = 2.
    if (k > 1 && !Accept_Next_Depth(m, Value_Id::kLRFDDistDepth, m.XLRFDDistLoad[j][k - 1],
                                    m.XLRFDDistLoad[j][k],
                                    "of point " + Format_I0(k) + " of the distributed load of LRFD load " +
                                        Format_I0(j)))
      return false;
  }
  return true;
}

}  // namespace

void Read_LRFD_Load_Data(Model& m) {
  Write_Message(m, "Reading LRFD load data");
  int count = 0;
  if (!Read_List(m, {count})) return;
  // The count bounds the table index j, so it is tested before it is stored or used.
  if (count < 1 || count > kMaxLRFDLoads) {
    Write_Records(m, kReport,
                  {"", "", "***** Input Data Error No. 98 *****", "",
                   "Number of LRFD loads specified is " + Format_I0(count),
                   "This is outside of the valid range to 1 to 100", "", ""});
    Set_Error_Code(m, "INP00098", 198);
    return;
  }
  m.Num_LRFD_Loads = count;

  for (int j = 1; j <= count; ++j) {
    int running = 0;
    int points = 0;
    if (!Read_List(m, {running, m.i_LRFD_LoadType[j], m.LRFD_HForce[j], m.LRFD_Moment[j],
                       m.LRFD_VForce[j], points})) {
      return;
    }
    if (running != j) {
      Write_Records(m, kReport,
                    {"", "", "***** Input Data Error No. 97 *****", "",
                     "Input appears to be out-of-order for LRFD loading", "",
                     "Input load number is " + Format_I0(running) +
                         " and the expected load number is " + Format_I0(j),
                     "", ""});
      Set_Error_Code(m, "INP00097", 197);
      return;
    }
    // A load of any other type belongs to no factor column and would be dropped.
    if (m.i_LRFD_LoadType[j] < 1 || m.i_LRFD_LoadType[j] > 13) {
      Raise_Input_Error(m, 92,
                        {"Problem:  The load type of LRFD load " + Format_I0(j) + " = " +
                             Format_I0(m.i_LRFD_LoadType[j]) + " is outside the valid range of 1 to 13.",
                         std::string("Solution: Give every LRFD load a load type from 1 to 13.")});
      return;
    }
    // A count of 0 means no distributed load and passes; 1 is refused, and so is a negative count.
    if (points != 0 && (points < 2 || points > 100)) {
      Write_Records(m, kReport,
                    {"", "", "***** Input Data Error No. 95 *****", "",
                     "Number of distributed load points for LRFD load number " + Format_I0(j) +
                         " is outside of the valid range of 0 or 2 to 100.",
                     "", "The input number of distributed load points is " + Format_I0(points),
                     "", ""});
      Set_Error_Code(m, "INP00095", 195);
      return;
    }
    // This must precede the point reader, which indexes the row up to the count. A count of 60
    // passes the test above and is refused here, while 120 has already ended as error 95.
    if (Refuse_Count_Above_Capacity(m, points, kMaxLRFDDistPoints,
                                    "distributed load points of an LRFD load")) {
      return;
    }
    m.Num_LRFD_DistPoints[j] = points;
    if (!Read_LRFD_Dist_Points(m, j, points)) return;
  }
}

}  // namespace tarvo
