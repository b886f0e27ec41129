/*
 * Chooses a layer's subgrade modulus from its input values or, when the top value is not positive,
 * from a criterion's default table by strength class.
 */
#include "08_soil/stiff_clay_subgrade_k.h"

#include "08_soil/linear_in_depth.h"

namespace tarvo {

int Stiff_Clay_Strength_Class(const Stiff_Clay_Default_K& d, int units, double c) {
  const auto& limit = d.limits[units == i_Units_SI ? 1 : 0];
  if (c < limit[0]) return 0;
  if (c < limit[1]) return 1;
  if (c < limit[2]) return 2;
  if (c >= limit[2]) return 3;
  return -1;
}

double Stiff_Clay_Subgrade_K(Model& m, int layer, double x_v, double c,
                             const Stiff_Clay_Default_K& d) {
  // Writes to the model, and must come before bottom is read so that a missing value does not
  // produce a slope toward zero.
  if (m.SubgradeKBottom[layer] <= 0.0) m.SubgradeKBottom[layer] = m.SubgradeKTop[layer];
  const double top = m.SubgradeKTop[layer];
  const double bottom = m.SubgradeKBottom[layer];
  double k = top;
  const double t = m.XLayerBottom[layer] - m.XLayerTop[layer];
  if (top != bottom && t != 0.0) {
    k = Linear_In_Depth(x_v, m.XLayerTop[layer], m.XLayerBottom[layer], top, bottom);
  }
  // Only the top value decides: a positive bottom under a zero top still leads to the default.
  if (top > 0.0) return k;
  const int cls = Stiff_Clay_Strength_Class(d, m.IUNITS, c);
  if (cls < 0) return k;
  // An SI cyclic run with class 2 reads d.k[1][1][2].
  return d.k[m.IUNITS == i_Units_SI ? 1 : 0][m.b_Cyclic ? 1 : 0][cls];
}

}  // namespace tarvo
