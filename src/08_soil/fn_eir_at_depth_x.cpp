/*
 * Reads a layer's modulus at a depth by linear interpolation, and reports an error rather than
 * divide by a zero thickness.
 */
#include "08_soil/fn_eir_at_depth_x.h"

#include "11_services/errors.h"

namespace tarvo {

double fn_Eir_at_Depth_X(Model& m, const int& layer, const double& X) {
  // A layer number out of range gives 0 without setting an error code.
  if (layer < 1 || layer > kMaxSoilLayers) return 0.0;
  const double top = m.XLayerTop[layer];
  const double bottom = m.XLayerBottom[layer];
  if (top == bottom) {
    Set_Error_Code(m, "RUN00020", 220);
    for (unsigned channel : {kReport, kMessages}) {
      Write_Records(m, channel,
                    {Runtime_Error_Title(20), "",
                     "Problem:  The top and bottom elevations for weak rock layer are equal.",
                     "Solution: Correct the input data for elevations defining weak rock layer.",
                     ""});
    }
    return 0.0;
  }
  // X is not clamped, so a depth outside the layer extends the line.
  return m.SubgradeKTop[layer] +
         (X - top) * (m.SubgradeKBottom[layer] - m.SubgradeKTop[layer]) / (bottom - top);
}

}  // namespace tarvo
