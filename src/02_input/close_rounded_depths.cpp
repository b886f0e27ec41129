/*
 * Replaces input depths that miss the ground surface, the pile head or the pile tip by a rounding
 * error with the exact depth. Close_Depths_At_Ground_And_Tip works out one tolerance from the pile
 * length and its increments and hands it to three private steps, for the soil profile, the
 * multipliers and the output depths. The two layer movers keep the four arrays that repeat a
 * layer's boundary depth equal.
 */
#include "02_input/close_rounded_depths.h"

#include <algorithm>
#include <cmath>

#include "02_input/read_py_output_depths.h"
#include "12_model/depth_tolerance.h"

namespace tarvo {

namespace {

// True when x lies above `depth` by no more than `tolerance`.
bool Just_Above(double x, double depth, double tolerance) {
  // Strict on the lower side: a depth equal to the target gives false and is left alone.
  return x < depth && x >= depth - tolerance;
}

void Extend_Profile_To_Tip(Model& m, double tolerance) {
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  if (n < 1 || !Just_Above(m.XLayerBottom[n], m.PileLength, tolerance)) return;
  Move_Soil_Layer_Bottom(m, n, m.PileLength);
}

void Move_Multipliers_To_Ground(Model& m, double tolerance) {
  if (!m.b_UsePYModifiers) return;
  const int rows = std::clamp(m.Num_PY_Modifiers, 0, kMaxPYModifiers);
  // Stops at the first row that needs no move: with the ground at 2 and a tolerance of 0.01, rows
  // at 1.995, 1.998 and 2.5 become 2, 2 and 2.5.
  for (int r = 1; r <= rows && Just_Above(m.XPYModifier[r], m.HeadAboveGround, tolerance); ++r)
    m.XPYModifier[r] = m.HeadAboveGround;
}

void Move_Output_Depths_Into_Pile(Model& m, double tolerance) {
  if (m.i_PrintPYCurves < 1) return;
  const int n = std::clamp(m.Num_PY_Output_Depths, 0, kMaxPYOutputDepths);
  // The echo accepts depths from the ground surface, but not above the pile head,
  // down to the tip's vertical depth.
  const double top = std::max(m.HeadAboveGround, 0.0);
  // A batter shortens the vertical reach: a length of 20 at 60 degrees ends at depth 10.
  const double tip = m.PileLength * std::cos(m.BatterAngle);
  bool moved = false;
  for (int k = 1; k <= n; ++k) {
    double& x = m.XOutputDepth[k];
    if (Just_Above(x, top, tolerance)) {
      x = top;
      moved = true;
    } else if (x > tip && x <= tip + tolerance) {
      x = tip;
      moved = true;
    }
  }
  // A moved depth may now equal its neighbour.
  if (moved) Sort_And_Merge_PY_Output_Depths(m);
}

}  // namespace

void Move_Soil_Layer_Top(Model& m, int i, double depth) {
  if (i < 1 || i > kMaxSoilLayers) return;
  m.XLayerTop[i] = depth;
  // Points 2i - 1 and 2i belong to layer i, so layer 3 owns 5 and 6.
  m.XLayerPoint[2 * i - 1] = depth;
  m.XUnitWeight[2 * i - 1] = depth;
  m.UserPYDepth[2 * i - 1] = depth;
}

void Move_Soil_Layer_Bottom(Model& m, int i, double depth) {
  if (i < 1 || i > kMaxSoilLayers) return;
  m.XLayerBottom[i] = depth;
  m.XLayerPoint[2 * i] = depth;
  m.XUnitWeight[2 * i] = depth;
  m.UserPYDepth[2 * i] = depth;
}

void Make_Soil_Layers_Contiguous(Model& m) {
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  // The bottom of the upper layer wins over the top given for the lower one.
  for (int i = 2; i <= n; ++i) Move_Soil_Layer_Top(m, i, m.XLayerBottom[i - 1]);
  m.XLayerTop[1] = m.HeadAboveGround;
}

void Close_Depths_At_Ground_And_Tip(Model& m) {
  if (m.i_Error_Code != 0 || m.i_Analysis_Type == i_Analysis_EI_Only) return;
  const double tolerance = Depth_Tolerance(m.PileLength, m.Num_Pile_Increments);
  Extend_Profile_To_Tip(m, tolerance);
  Move_Multipliers_To_Ground(m, tolerance);
  Move_Output_Depths_Into_Pile(m, tolerance);
}

}  // namespace tarvo
