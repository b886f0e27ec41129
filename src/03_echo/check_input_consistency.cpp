/*
 * Tests the echoed input for contradictions and stops at the first one found. Each check returns
 * true when its data agree; otherwise it writes an explanation to both the message file and the
 * report, records its error through Fail and returns false. The lateral checks are chained so that
 * a failure keeps the later ones from running. Depths are compared as stored, measured from the
 * top of the pile, so they must already share one unit.
 */
#include "03_echo/check_input_consistency.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "03_echo/echo_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

using Lines = std::vector<std::string>;

// The check number n shown in the block's title is recorded as 100 + n, so check 18 becomes 118
// for both the message lookup and the error number.
void Fail(Model& m, int n) { Set_Error_Code(m, Message_Code(100 + n), 100 + n); }

bool Check_Profile_Reaches_Tip(Model& m) {
  // Clamping keeps the index inside the layer table whatever count was read.
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  // With no layers the profile ends at depth 0.
  const double bottom = n >= 1 ? m.XLayerBottom[n] : 0.0;
  // A profile ending exactly at the tip passes: with a pile length of 50, a bottom at 50 is
  // accepted and one at 40 is refused. With no layers, any positive length fails.
  if (!(m.PileLength > bottom)) return true;
  Write_Block_To_Both(m, [&](bool comma) {
    return Lines{Input_Error_Title(18), "",
                 "Problem: The depth at the bottom of the lowermost soil layer is " +
                     Format_ES(bottom, 12, 4, comma),
                 "         This depth is higher than the tip of the pile at " +
                     Format_ES(m.PileLength, 12, 4, comma) + ".",
                 "Solution: Increase the depth of the soil profile or shorten the pile length.", ""};
  });
  Fail(m, 18);
  return false;
}

bool Check_Unit_Weight_Starts_At_Ground(Model& m) {
  const double first = m.XUnitWeight[1], ground = m.HeadAboveGround;
  // The two depths must be equal, with no tolerance. With the ground at 3, a first point at 5
  // gives error 19 and one at 0 gives error 20.
  if (first > ground) {
    Write_Block_To_Both(m, [&](bool comma) {
      return Lines{Input_Error_Title(19), "",
                   "The depth of the first point of the data for effective unit",
                   "is located at " + Format_F_Or_Real_In_Width(first, 12, 4, comma) + " below the top of the pile.",
                   "The ground surface is located at " + Format_F_Or_Real_In_Width(ground, 12, 4, comma) + ".",
                   "The first point for the effective unit weight should be located",
                   "at the same elevation as the ground surface.", ""};
    });
    Fail(m, 19);
    return false;
  }
  // Comparisons with not-a-number are false, so such a depth slips past the test above and needs
  // the explicit isnan here; without it the check would pass.
  if (first < ground || std::isnan(first) || std::isnan(ground)) {
    Write_Block_To_Both(m, [&](bool comma) {
      return Lines{Input_Error_Title(20), "",
                   "Problem:  The first depth of the soil profile is located at " +
                       Format_F0(first, 4, comma),
                   "          below the top of the pile.",
                   "          The ground surface is elevation is located at " +
                       Format_F0(ground, 4, comma) + ".",
                   "Solution: Correct the input data so that the first depth of the soil profile ",
                   "          data is be located at the same elevation as the ground surface.", ""};
    });
    Fail(m, 20);
    return false;
  }
  return true;
}

bool Check_Multipliers_Start_Below_Ground(Model& m) {
  // The multiplier table is looked at only when multipliers are in use. A first depth equal to the
  // ground passes, and so does a deeper one; with the ground at 2, a first depth of 1 is refused.
  if (!m.b_UsePYModifiers || !(m.HeadAboveGround > m.XPYModifier[1])) return true;
  Write_Block_To_Both(m, [&](bool comma) {
    return Lines{Input_Error_Title(21), "",
                 "Problem:  The depth for the first data for p-multipliers is ",
                 "          located at " + Format_ES(m.XPYModifier[1], 12, 4, comma) +
                     " below the top of the pile.",
                 "          The ground surface is located at " +
                     Format_ES(m.HeadAboveGround, 12, 4, comma) + ".",
                 "Solution: Correct the input data so that the first depth for ",
                 "          the p-multiplier data is the same as the elevation as the ",
                 "          ground surface.", ""};
  });
  Fail(m, 21);
  return false;
}

bool Check_Cycles(Model& m) {
  // The count is a real number, so 1.9 is refused and appears in the message as 1 after
  // truncation.
  if (!m.b_Cyclic || !(m.NumCycles < 2.0)) return true;
  Write_Block_To_Both(m, [&](bool) {
    return Lines{Input_Error_Title(22), "",
                 "Loading was specified as cyclic, but the number of cycles of ",
                 "loading was specified as " + Format_I(Truncated_Int(m.NumCycles), 12) +
                     " (must range from 2 to 5000).",
                 ""};
  });
  Fail(m, 22);
  return false;
}

}  // namespace

bool Check_Pile_Property_Points(Model& m) {
  const int count = m.Num_Section_Points;
  if (count >= 2 && count <= kMaxSectionPoints) return true;
  const std::string title = Input_Error_Title(17);
  // The limits are written out in this text while the test uses kMaxSectionPoints, so the two must
  // be changed together.
  const std::string text =
      "The number of points to define the pile properties is 2 to 40, not the input value of " +
      Format_I0(count);
  Write_Records(m, kBoth, {"", "", title, "", text, ""});
  // A single point gets an extra hint, because the likely omission is the second point at the tip.
  if (count == 1) {
    Write_Records(m, kBoth,
                  {"The number of input values for pile diameter = 1 ",
                   "Please add the properties for the tip of the pile.", ""});
  }
  Fail(m, 17);
  return false;
}

bool Check_Lateral_Input_Consistency(Model& m) {
  // The order decides which error is reported when several apply, since && stops at the first
  // false.
  return Check_Profile_Reaches_Tip(m) && Check_Unit_Weight_Starts_At_Ground(m) &&
         Check_Multipliers_Start_Below_Ground(m) && Check_Cycles(m);
}

}  // namespace tarvo
