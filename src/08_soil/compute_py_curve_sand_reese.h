#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "Sand" layers (Reese et al., static or cyclic), called
// as the frame describes (src/08_soil/py_criterion_frame.h): two directions,
// equivalent depth, soil-movement load. A layer whose top subgrade modulus is 0
// or less has both of its moduli set to 0 and uses the default modulus from
// then on. Records input errors 8 (zero friction angle) and 9 (a slope steeper
// than the friction angle), runtime error 13 (default modulus in generic units)
// and error numbers 231 and 232 (a modulus that is not a number); writes the
// warning block of -302 and counts warnings -302 and -3020.
void Compute_PY_Curve_Sand_Reese(Model& m, int layer);

}  // namespace tarvo
