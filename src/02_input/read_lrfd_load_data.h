#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "LRFD LOADS" section into LRFD_Load_Table: the count, then per load
// its load line and its distributed-load points, stored as read (no unit change).
// Errors (report only): 98 count outside 1..100, 97 load out of order, 96 point
// out of order, 95 point count not 0 or 2..100; 90 for 51..100 points (the table
// holds 50 per load); 92 for a load type outside 1..13 or a point depth above the
// one before it (report and message file); 91 through the value reader.
void Read_LRFD_Load_Data(Model& m);

}  // namespace tarvo
