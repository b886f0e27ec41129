/*
 * Warns about effective unit weights that look implausible, without recording an error, so the run
 * goes on. Layers are split into soil and rock, each group is reduced to its smallest and largest
 * weight, and these two are held against limits chosen by group and unit system. A group therefore
 * gives at most one warning, however many of its layers are out of range.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "03_echo/echo_lines.h"
#include "03_echo/print_input_soil_layers.h"
#include "08_soil/soil_type_code.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// The codes are compared exactly, including case and the blank in "Vuggy LS"; a layer whose code
// differs in any way is judged by the soil limits.
bool Is_Rock_Layer(const Model& m, int layer) {
  const std::string_view code = Layer_Code8(m, layer);
  return code == "MassRock" || code == "Vuggy LS" || code == "WeakRock";
}

// The zeros are placeholders: the values have meaning only after Find_Extremes has returned true.
struct Extremes {
  double min = 0.0, max = 0.0;
  int min_layer = 0, max_layer = 0;
};

// The smallest and largest effective unit weight of the layers of one group,
// with the first layer that holds each; false when the group has no layer.
bool Find_Extremes(const Model& m, int n, bool rock, Extremes& e) {
  bool found = false;
  for (int L = 1; L <= n; ++L) {
    if (Is_Rock_Layer(m, L) != rock) continue;
    // Each layer owns two consecutive entries, so layer 3 reads entries 5 and 6.
    for (const double w : {m.EffUnitWeight[2 * L - 1], m.EffUnitWeight[2 * L]}) {
      if (!found) {
        // The first weight seeds both extremes; starting from the zeros instead would leave the
        // minimum at 0 for positive weights.
        e = {w, w, L, L};
        found = true;
      }
      // Strict comparison keeps the earliest layer on a tie: weights 110, 115 in layer 1 and 115,
      // 60 in layer 2 give maximum 115 in layer 1 and minimum 60 in layer 2.
      if (w > e.max) {
        e.max = w;
        e.max_layer = L;
      }
      if (w < e.min) {
        e.min = w;
        e.min_layer = L;
      }
    }
  }
  return found;
}

struct Weight_Limits {
  double lower, upper;
  std::string_view range_us;  // the range line of the message file (US customary)
  std::string_view range;     // the range line of the report
};

void Report_Group(Model& m, bool rock, const Extremes& e, const Weight_Limits& lim) {
  const bool us = m.IUNITS == i_Units_USCS;
  // The limits themselves count as outside: a soil weight of exactly 20 pcf already warns.
  const bool low = e.min <= lim.lower, high = e.max >= lim.upper;
  if (!low && !high) return;
  const std::string_view title = "**** Warning - Possible Input Data Error ****";
  const std::string_view unit = us ? " pcf" : " kN/m3";
  const std::string_view report_values =
      rock ? "Values entered for effective unit weight of rock were outside the limits of "
           : "Values entered for effective unit weights of soil were outside the limits of ";
  const std::string_view message_values =
      rock   ? report_values
      : us   ? "Values entered for effective unit weights of soil were outside the limits of "
             : "Values entered for effective unit weight of soil were outside the limits of ";
  // These lines go to the report alone, hence the report's decimal mode.
  const auto value_line = [&](std::string_view which, int layer, double w) {
    return std::string("The ") + std::string(which) + " input value, in layer " + Format_I(layer, 3) +
           ", for effective unit weight = " + Format_F0(w, 2, m.Report.comma) +
           std::string(unit);
  };
  if (us) {
    Write_Records(m, kMessages,
                  {"", title, "", message_values, lim.range_us, "",
                   "This data may be erroneous. Please check your data.", ""});
    Write_Records(m, kReport, {"", title, "", report_values, lim.range, ""});
  } else {
    Write_Records(m, kMessages,
                  {"", title, "", message_values, lim.range,
                   "The input data may be erroneous. Please check your data.", ""});
    Write_Records(m, kReport,
                  {"", title, "", report_values, lim.range,
                   "The input data may be erroneous. Please check your data.", ""});
  }
  if (low) Write_Records(m, kReport, {value_line("minimum", e.min_layer, e.min), ""});
  if (high) Write_Records(m, kReport, {value_line("maximum", e.max_layer, e.max), ""});
  // In US units the closing advice follows the value lines, whereas the SI text has already given
  // it before them.
  if (us) Write_Records(m, kReport, {"This data may be erroneous. Please check your data.", ""});
}

}  // namespace

void Check_Input_Unit_Weights(Model& m) {
  const int n = std::min(std::max(m.i_Number_of_Layers, 0), kMaxSoilLayers);
  // Soil comes first, so its warning precedes the one for rock.
  for (const bool rock : {false, true}) {
    Extremes e;
    if (!Find_Extremes(m, n, rock, e)) continue;
    Weight_Limits lim;
    if (m.IUNITS == i_Units_USCS) {
      lim = rock ? Weight_Limits{50.0, 150.0, "50 pcf or 150 pcf.", "50 pcf to 150 pcf."}
                 : Weight_Limits{20.0, 140.0, "20 pcf or 140 pcf.", "20 pcf to 140 pcf."};
    } else if (m.IUNITS == i_Units_SI) {
      lim = rock ? Weight_Limits{7.9, 23.6, "", "7.9 kN/m3 to 23.6 kN/m3."}
                 : Weight_Limits{3.15, 22.0, "", "3.15 kN/m3 to 22 kN/m3."};
    } else {
      // Any other unit code has no limits to test against, so the group is skipped.
      continue;
    }
    Report_Group(m, rock, e, lim);
  }
}

}  // namespace tarvo
