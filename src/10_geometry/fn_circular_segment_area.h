#pragma once

namespace tarvo {

// arccos of a for values that round-off may push past +-1: such a value is
// clamped (and written back); pi/2 for |a| < 1e-12.
double fn_Safe_ACos(double& a);

// Area of the segment of height h cut from the top of a circle of diameter D.
// h <= 0 gives 0 and h >= D the whole circle; a circle of diameter 0 has no area.
double fn_Circular_Segment_Area(double D, double h);

}  // namespace tarvo
