#include "07_solver/set_initial_soil_moduli.h"

#include <algorithm>
#include <string_view>

#include "07_solver/build_pile_nodes.h"
#include "08_soil/soil_type_code.h"

namespace tarvo {

namespace {

bool Is_Set_Up(std::string_view code, Rock_Set_Up rocks) {
  return code == "Vuggy LS" || (rocks == Rock_Set_Up::kVuggyLimestoneAndMassiveRock && code == "MassRock");
}

// One pass of the rock set-up. Returns the number of layers it ran, or -1 when
// an error ends the run.
int Rock_Set_Up_Pass(Model& m, std::span<const PY_Criterion_Entry> criteria, Rock_Set_Up rocks) {
  const int layers = std::min(m.i_Number_of_Layers, kMaxSoilLayers);
  int ran = 0;
  for (int i = 1; i <= layers; ++i) {
    if (m.i_TopNodeInLayer[i] == 0) continue;
    if (!Is_Set_Up(Layer_Code8(m, i), rocks)) continue;
    m.CurFirstNode = m.i_TopNodeInLayer[i];
    m.CurLastNode = m.i_BottomNodeInLayer[i];
    m.i_PYDirection = 0;
    m.i_PYCurveDirections = 1;
    Call_PY_Criterion(m, i, criteria);
    if (m.i_Error_Code > 0) return -1;
    if (m.Num_Rock_Layers_Above > 0) m.b_SkipLayeringCorrection[i] = true;
    ++m.Num_Rock_Layers_Above;
    ++ran;
  }
  return ran;
}

}  // namespace

// The pass repeats after every node's default. Every deflection is 0 and nothing
// the criteria read changes from one pass to the next, so the passes between the
// first and the last give the same moduli, overwritten by the last: they are not
// run, only their count of rock layers above and their warnings (each pass counts
// the first pass's) are added.
void Set_Initial_Soil_Moduli(Model& m, std::span<const PY_Criterion_Entry> criteria, Rock_Set_Up rocks) {
  const int nodes = m.NumNodes;
  if (nodes < 1) return;
  const auto warnings_before = m.Warning_Count;
  m.EsNode[1] = fn_Initial_Soil_Modulus(m, 1);
  const int ran = Rock_Set_Up_Pass(m, criteria, rocks);
  if (ran < 0) return;
  for (int n = 2; n <= nodes; ++n) m.EsNode[n] = fn_Initial_Soil_Modulus(m, n);
  if (ran == 0 || nodes == 1) return;
  const long long skipped = nodes - 2;
  m.Num_Rock_Layers_Above += static_cast<int>(skipped * ran);
  for (int k = 1; k <= kMaxWarningCode; ++k) {
    const long long added = m.Warning_Count[k] - warnings_before[k];
    if (added <= 0) continue;
    m.Warning_Count[k] = static_cast<int>(
        std::min<long long>(m.Warning_Count[k] + skipped * added, kMaxWarningCode));
  }
  Rock_Set_Up_Pass(m, criteria, rocks);
}

}  // namespace tarvo
