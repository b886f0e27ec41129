/*
 * Prints one tip resistance curve as a table in the report, then refuses it if its x-values break
 * the order the solver needs. The caller supplies the wording and the column layout, so one
 * routine serves both curves. The rows are written before the checks, so a refused curve can still
 * be read above its error block. The first bad point ends the checking.
 */
#include "03_echo/print_tip_resistance_curve.h"

#include <algorithm>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Both files get the same block except for its last line, which depends on the file and on whether
// point 1 or a later point failed.
void Raise_Tip_Curve_Error(Model& m, const Tip_Curve_Texts& texts, int point) {
  const std::string title = Input_Error_Title(50);
  const std::string problem = "Problem:   The input data for " + std::string(texts.curve_word) +
                              " resistance at the pile tip appears to be in ";
  const std::string where = "           error at point " + Format_I0(point) + ".";
  const std::string_view solution =
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively ";
  const bool first = point == 1;
  Write_Records(m, kMessages,
                {title, "", problem, where, "", solution,
                 first ? texts.first_point_last_line_messages : texts.later_point_last_line_messages});
  Write_Records(m, kReport,
                {title, "", problem, where, "", solution,
                 first ? texts.first_point_last_line_report : texts.later_point_last_line_report});
  Set_Error_Code(m, Message_Code(150), 150);
}

}  // namespace

void Print_Tip_Resistance_Curve(Model& m, const Tip_Curve_Texts& texts, int count,
                                const Arr1<double, kMaxTipCurvePoints>& x,
                                const Arr1<double, kMaxTipCurvePoints>& y) {
  // A negative count becomes 0, which prints the headings without rows and skips both checks.
  const int n = std::clamp(count, 0, kMaxTipCurvePoints);
  Print_Centered_Heading(m, texts.heading);
  Write_Records(m, kReport, {texts.header1, texts.header2,
                             "-----     ------------     ---------------"});
  const bool comma = m.Report.comma;
  for (int j = 1; j <= n; ++j) {
    std::string row;
    Append_I(row, j, 4);
    Append_X(row, texts.x_blanks);
    row += Format_F_Or_Real_In_Width(x[j], texts.x_width, texts.x_decimals, comma);
    Append_X(row, texts.y_blanks);
    row += Format_F_Or_Real_In_Width(y[j], texts.y_width, texts.y_decimals, comma);
    Write_Records(m, kReport, {row});
  }

  // The solver interpolates in the curve from the origin on, so it must start at
  // x = 0 and never double back; a not-a-number abscissa fails as well.
  if (n >= 1 && !(x[1] == 0.0)) {
    Raise_Tip_Curve_Error(m, texts, 1);
    return;
  }
  for (int j = 2; j <= n; ++j) {
    // Equal neighbours fail too: x = 0, 0.1, 0.1 is reported at point 3. Negating the comparison
    // also catches a not-a-number on either side.
    if (!(x[j - 1] < x[j])) {
      Raise_Tip_Curve_Error(m, texts, j);
      return;
    }
  }
  Write_Records(m, kReport, {"", "", ""});
}

}  // namespace tarvo
