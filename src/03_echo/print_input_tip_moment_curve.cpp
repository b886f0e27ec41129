/*
 * Sets the texts and column layout for the tip moment curve and passes them, with the curve's
 * count and arrays, to the shared tip curve printer.
 */
#include "03_echo/print_input_tip_moment_curve.h"

#include "03_echo/print_tip_resistance_curve.h"

namespace tarvo {

void Print_Input_Tip_Moment_Curve(Model& m) {
  Tip_Curve_Texts texts;
  texts.heading = "Moment Resistance Curve at Pile Tip";
  texts.header1 = "Point       Rotation             Tip Moment";
  texts.header2 = " No.";
  // Padding works on the text built so far, so each pad has to come right before the unit it
  // places.
  Pad_To_Column(texts.header2, 15);
  texts.header2 += "RAD";
  Pad_To_Column(texts.header2, 35);
  texts.header2 += Trimmed_Text(m.UnitLabelMoment);
  // Blanks and widths add up to 2 + 13 + 8 + 12 = 35. Rotations are small numbers in radians,
  // hence 6 decimals against 3 for the moment.
  texts.x_blanks = 2;
  texts.x_width = 13;
  texts.x_decimals = 6;
  texts.y_blanks = 8;
  texts.y_width = 12;
  texts.y_decimals = 3;
  texts.curve_word = "moment";
  // The message file and the report have always differed in these lines.
  texts.first_point_last_line_messages = "           increase in totation and magnitude.";
  texts.first_point_last_line_report = "           increase in rotation and magnitude.";
  texts.later_point_last_line_messages = "           increase in rotation and magnitude.";
  texts.later_point_last_line_report = "           increase in rotationn and magnitude.";
  Print_Tip_Resistance_Curve(m, texts, m.Num_TipMoment_Points, m.TipCurveRotation,
                             m.TipCurveMoment);
}

}  // namespace tarvo
