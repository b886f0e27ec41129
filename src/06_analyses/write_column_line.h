#pragma once
// One line of a table whose columns a run chooses (the summary, pushover and
// LRFD performance tables).
#include "11_services/report_writers.h"
#include "12_model/model.h"

namespace tarvo {

// The cells of the column codes in `codes` that `shown` keeps, in order, with
// `gap` blanks between two, each written by `cell(code)`; then the line end.
template <class Codes, class Shown, class Cell>
void Write_Column_Line(Model& m, const Codes& codes, int gap, Shown&& shown, Cell&& cell) {
  bool first = true;
  for (int code : codes) {
    if (!shown(code)) continue;
    if (!first) Write_Blanks(m, gap);
    first = false;
    cell(code);
  }
  Write_Line_End(m);
}

}  // namespace tarvo
