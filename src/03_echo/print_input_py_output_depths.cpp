/*
 * Filters the requested p-y output depths in place, then prints the ones that remain. The main
 * loop reads the list from front to back and writes accepted records to the front, while the
 * model's depth count serves as the running count of kept records. The first depth outside the
 * pile's range below ground records an error and ends the work before the table. Callers therefore
 * find the count, the list and i_PrintPYCurves changed on return, also after an error.
 */
#include "03_echo/print_input_py_output_depths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "03_echo/print_tip_resistance_curve.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

void Raise_Below_Tip(Model& m, int k, double x, double tip) {
  const std::string label = Trimmed_Text(m.UnitLabelDepth);
  const std::string title = Input_Error_Title(30);
  const std::string_view problem =
      "Problem:  Printing of a p-y curve was specified below the pile tip.";
  const std::string_view solution =
      "Solution:  Specify printing depths only for depths above the pile tip.";
  // The point line is built once per channel because the message file and the report can use
  // different decimal symbols. Here k is the place in the input list, which can differ from the
  // place among the kept depths.
  for (unsigned channel : {kMessages, kReport}) {
    const bool comma = channel == kMessages ? m.Messages.comma : m.Report.comma;
    const std::string point = "Input Point " + Format_I0(k) + " at " + Format_F0(x, 2, comma) + " " +
                              label + " was not printed because it is below the pile tip, at " +
                              Format_F0(tip, 2, comma) + " " + label;
    Write_Records(m, channel, {title, "", "", problem, "", "", solution, "", "", point});
  }
  Set_Error_Code(m, Message_Code(130), 130);
}

void Raise_Above_Ground(Model& m) {
  const std::string title = Input_Error_Title(29);
  Write_Records(m, kMessages,
                {title, "", "Problem:  A depth above the ground surface was specified for the printing",
                 "of a p-y curve.", "",
                 "Solution:  Specify a depth between the ground surface and pile tip.", ""});
  // Same message as above, but with the continuation line indented for the report, hence two
  // separate writes.
  Write_Records(m, kReport,
                {title, "",
                 "Problem:  A depth above the ground surface was specified for the printing ",
                 "          of a p-y curve.", "",
                 "Solution: Specify a depth between the ground surface and pile tip.", ""});
  Set_Error_Code(m, Message_Code(129), 129);
}

// Moves record `from` of the list to place `to` (to < from), with its y-values.
void Move_Record(Model& m, int from, int to) {
  // The y-values and their count must travel with the depth; otherwise a kept depth would be
  // paired with the y-values of a dropped one.
  m.XOutputDepth[to] = m.XOutputDepth[from];
  m.UserYValues[to] = m.UserYValues[from];
  m.Num_User_Y_Values[to] = m.Num_User_Y_Values[from];
}

void Print_Depth_Table(Model& m) {
  const std::string label = Trimmed_Text(m.UnitLabelDepth);
  const bool comma = m.Report.comma;
  const int count = m.Num_PY_Output_Depths;
  std::string units = " No.";
  Pad_To_Column(units, 22);
  units += label;
  Pad_To_Column(units, 49);
  units += label;
  Write_Records(m, kReport,
                {"Lateral load-transfer (p-y) curves are computed and output at " + Format_I0(count) +
                     " depths.",
                 "(Note that load-transfer values are computeded at the specified depths and ",
                 "may differ from values computed at nodal points )", "", "",
                 "Depth      Depth Below Pile Head      Depth Below Ground Surface", units,
                 "-----      ---------------------      --------------------------"});
  for (int k = 1; k <= count; ++k) {
    std::string row;
    Append_I(row, k, 3);
    row += Format_F_Or_Real_In_Width(m.XOutputDepth[k], 22, 3, comma);
    // Depths are stored from the pile head, so the ground offset is subtracted: 5.0 below the head
    // with the ground at 1.5 gives 3.500.
    row += Format_F_Or_Real_In_Width(m.XOutputDepth[k] - m.HeadAboveGround, 27, 3, comma);
    Write_Records(m, kReport, {row});
  }
  const std::string ground = Unpadded(Format_F_Or_Real_In_Width(m.HeadAboveGround, 15, 4, comma));
  Write_Records(m, kReport,
                {"", "Depth of ground surface below top of pile = " + ground + " " + label, "", "",
                 ""});
}

}  // namespace

void Print_Input_PY_Output_Depths(Model& m) {
  Print_Centered_Heading(m, "Specified Depths for Output of p-y Curves");
  // The count has to be read before it is set to 0 below, as it then starts again as the number of
  // kept depths.
  const int n = std::clamp(m.Num_PY_Output_Depths, 0, kMaxPYOutputDepths);
  m.i_PrintPYCurves = 0;
  m.Num_PY_Output_Depths = 0;
  // Vertical depth of the tip. A pile of length 20 with a batter angle of 0.5 radians ends near
  // 17.55, so a depth of 18 is below the tip although it is less than the length.
  const double tip = m.PileLength * std::cos(m.BatterAngle);
  for (int k = 1; k <= n; ++k) {
    const double x = m.XOutputDepth[k];
    // The test against 0 matters when HeadAboveGround is negative, because a point above the pile
    // head could then still lie below ground.
    if (x >= m.HeadAboveGround && x >= 0.0 && x <= tip) {
      // kept never exceeds k, so a move overwrites only places already read. For the depths 2, not
      // a number, 6, the third record moves to place 2 and the count ends at 2.
      const int kept = m.Num_PY_Output_Depths + 1;
      if (kept != k) Move_Record(m, k, kept);
      m.Num_PY_Output_Depths = kept;
      m.i_PrintPYCurves = 1;
    } else if (x > tip) {
      Raise_Below_Tip(m, k, x, tip);
      return;
    } else if (x < m.HeadAboveGround || x < 0.0) {
      Raise_Above_Ground(m);
      return;
    }
    // A depth that is not a number fails every test above and is dropped.
  }
  // Also reached with no depths kept, in which case the table has its headings and a count of 0
  // but no rows.
  Print_Depth_Table(m);
}

}  // namespace tarvo
