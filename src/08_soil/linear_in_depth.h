#pragma once
// The straight-line lookup between a layer's top and bottom values that the
// criteria use for properties given at the two ends of a layer.

namespace tarvo {

// The value at depth x on the line through (x_top, v_top) and (x_bottom,
// v_bottom), evaluated as v_top + (x - x_top) (v_bottom - v_top) / (x_bottom -
// x_top). A layer of zero thickness is left to the caller (each has its rule).
inline double Linear_In_Depth(double x, double x_top, double x_bottom, double v_top,
                              double v_bottom) {
  return v_top + (x - x_top) * (v_bottom - v_top) / (x_bottom - x_top);
}

}  // namespace tarvo
