#pragma once
// The table and check shared by the tip shear and tip moment echoes.
#include <string>
#include <string_view>

#include "03_echo/echo_lines.h"
#include "12_model/model.h"

namespace tarvo {

// What differs between the two tip curves.
struct Tip_Curve_Texts {
  std::string_view heading;
  std::string header1;  // column titles
  std::string header2;  // " No." and the unit labels
  int x_blanks, x_width, x_decimals;  // row: point as I4, blanks, x as Fw.d,
  int y_blanks, y_width, y_decimals;  //      blanks, y as Fw.d
  std::string_view curve_word;        // "shear" / "moment"
  // Last line of the error block, per file, for a bad first point and a bad later point.
  std::string_view first_point_last_line_messages, first_point_last_line_report;
  std::string_view later_point_last_line_messages, later_point_last_line_report;
};

// Writes the heading, the header lines and one row per point, then checks that the
// curve starts at x = 0 and that x rises strictly. A failed check writes the input
// error 50 block (message file, then report) and records error 50; otherwise three
// empty lines close the table. A curve with no points passes. Points beyond the
// table's capacity are not read.
void Print_Tip_Resistance_Curve(Model& m, const Tip_Curve_Texts& texts, int count,
                                const Arr1<double, kMaxTipCurvePoints>& x,
                                const Arr1<double, kMaxTipCurvePoints>& y);

}  // namespace tarvo
