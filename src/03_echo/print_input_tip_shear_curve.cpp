/*
 * Describes the tip shear curve, its headings, units, number formats and error wording, and leaves
 * the printing to the shared tip curve printer.
 */
#include "03_echo/print_input_tip_shear_curve.h"

#include "03_echo/print_tip_resistance_curve.h"

namespace tarvo {

void Print_Input_Tip_Shear_Curve(Model& m) {
  Tip_Curve_Texts texts;
  texts.heading = "Shear Resistance Curve at Pile Tip";
  texts.header1 = "Point     Displacement     Tip Shear Force";
  texts.header2 = " No.";
  Pad_To_Column(texts.header2, 16);
  texts.header2 += Trimmed_Text(m.UnitLabelLength);
  Pad_To_Column(texts.header2, 36);
  texts.header2 += Trimmed_Text(m.UnitLabelForce);
  // Blanks and widths add up to 5 + 10 + 10 + 10 = 35, the same total as for the moment curve.
  texts.x_blanks = 5;
  texts.x_width = 10;
  texts.x_decimals = 3;
  texts.y_blanks = 10;
  texts.y_width = 10;
  texts.y_decimals = 3;
  texts.curve_word = "shear";
  // One wording serves all four message slots. The view refers to a string literal, which outlives
  // this function.
  constexpr std::string_view kLast = "           increase in deflection and magnitude.";
  texts.first_point_last_line_messages = kLast;
  texts.first_point_last_line_report = kLast;
  texts.later_point_last_line_messages = kLast;
  texts.later_point_last_line_report = kLast;
  Print_Tip_Resistance_Curve(m, texts, m.Num_TipShear_Points, m.TipCurveDeflection,
                             m.TipCurveShear);
}

}  // namespace tarvo
