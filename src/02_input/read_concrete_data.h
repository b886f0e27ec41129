#pragma once
#include "12_model/model.h"

namespace tarvo {

// Concrete lines of section i_CurrentSection: f'c (stress as read), maximum
// aggregate size (dimension), the tensile strength option and the stress-strain
// curve option with its points. An unrecognised option line, or a curve point
// whose number is not its position, is input error 99 with its block; a curve
// of more than 100 points is input error 90, refused before any point is stored.
void Read_Concrete_Data(Model& m);

}  // namespace tarvo
