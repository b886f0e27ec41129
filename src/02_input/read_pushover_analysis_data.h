#pragma once
#include "12_model/model.h"

namespace tarvo {

// "PILE PUSHOVER ANALYSIS DATA", read only with "ComputePushover YES": one line
// each for the head fixity, the spacing code and the number of points; for
// spacing 0 or 1 the maximum and then the minimum deflection, for spacing 2 one
// deflection per line for every point; last the axial thrust. More than 101
// points is input error 90; a fixity or spacing code other than 0, 1 or 2 is
// input error 92.
void Read_Pushover_Analysis_Data(Model& m);

}  // namespace tarvo
