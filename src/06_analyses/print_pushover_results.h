#pragma once
#include "12_model/model.h"

namespace tarvo {

// The report block "Results of Push-over Analysis" with one row per converged
// step (pinned-head part, then the fixed-head part when both were computed) and
// the plot records "Line 16", "Line 17" and the "Line 17a" yield records.
// A table with a row counts in Num_Special_Analyses_Reported.
void Print_Pushover_Results(Model& m);

}  // namespace tarvo
