#pragma once
#include "12_model/model.h"

namespace tarvo {

// The default subgrade moduli of a stiff clay criterion by strength class:
// the class limits of c ([units] with 0 US customary, 1 SI) and the moduli
// ([units][static 0, cyclic 1][class]). Each criterion keeps its own numbers.
struct Stiff_Clay_Default_K {
  double limits[2][3];
  double k[2][2][4];
};

// Strength class of c: 0 below the first limit, 1 below the second, 2 below
// the third, 3 from the third on; -1 when c is not a number.
int Stiff_Clay_Strength_Class(const Stiff_Clay_Default_K& d, int units, double c);

// The layer's subgrade modulus at x_v: linear between its top and bottom
// values (the top value in a layer of zero thickness); a missing bottom value
// takes the top one in the layer table for the rest of the run. A top value
// that is not positive gives the default of c's strength class (the line's
// value when c is not a number).
double Stiff_Clay_Subgrade_K(Model& m, int layer, double x_v, double c,
                             const Stiff_Clay_Default_K& d);

}  // namespace tarvo
