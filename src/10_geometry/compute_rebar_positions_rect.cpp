/*
 * Walks an nx by ny grid row by row from the bottom and places one bundle at each perimeter point.
 * Bad diameters or sizes return before x and y are touched; later findings are only reported. The
 * grid counts nx and ny, not n, decide how many bundles are written.
 */
#include "10_geometry/compute_rebar_positions_rect.h"

#include <cmath>

#include "10_geometry/report_bar_placement_error.h"

namespace tarvo {

namespace {

// Position of grid line i of count lines evenly spread from -half to +half;
// a single line lies on the axis.
double Grid_Line(int i, int count, double half) {
  // One line would make count - 1 zero in the division below. Three lines with half 6 lie at -6, 0
  // and 6.
  if (count < 2) return 0.0;
  return -half + static_cast<double>(i - 1) * 2.0 * half / static_cast<double>(count - 1);
}

}  // namespace

// A single row or column is handled apart because the general formula assumes two distinct rows
// and two distinct end columns. For 4 by 3 it gives 8 + 2 = 10.
int fn_Rect_Perimeter_Bundles(int nx, int ny) {
  if (nx < 1 || ny < 1) return 0;
  if (ny == 1) return nx;
  if (nx == 1) return ny;
  return 2 * nx + 2 * (ny - 2);
}

void Compute_Rebar_Positions_Rect(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                  double& B, double& D, double& c, double& d, int& n, int& nx,
                                  int& ny, int& u, bool& done) {
  done = true;
  if (d > B) {
    Report_Bar_Placement_Error(
        m, 39, "Problem:  Input value for rebar diameter is greater than pile width.",
        kCorrectGeometry);
    done = false;
    return;
  }
  if (d > D) {
    Report_Bar_Placement_Error(
        m, 39, "Problem:  Input value for rebar diameter is greater than pile depth.",
        kCorrectGeometry);
    done = false;
    return;
  }
  if (B <= 0.0) {
    Report_Bar_Placement_Error(m, 40, "Problem:  Input pile width is less than zero.",
                               kCorrectGeometry);
    done = false;
    return;
  }
  if (D <= 0.0) {
    Report_Bar_Placement_Error(m, 40, "Problem:  Input pile depth is less than zero.",
                               kCorrectGeometry);
    done = false;
    return;
  }
  Check_Bar_Cover_And_Counts(m, c, n, u, d);

  const double w = (B - d) / 2.0 - c;
  const double h = (D - d) / 2.0 - c;
  if (w <= 0.0) {
    Report_Bar_Placement_Error(
        m, 44, "Problem:  Computed width of rebar layout is less than or equal to zero.",
        kCorrectGeometryShort);
  }
  if (h <= 0.0) {
    Report_Bar_Placement_Error(
        m, 44, "Problem:  Computed depth of rebar layout is less than or equal to zero.",
        kCorrectGeometryShort);
  }

  x.fill(0.0);
  y.fill(0.0);
  if (u < 1 || u > 3) return;

  // Bundle centres: pairs and triples are spread about the centre, so their
  // centres stay one bar diameter further in.
  const double half_x = u == 1 ? w : w - d;
  // For d = 1 the rows of triples move in by 1.155; the upper bar sits 0.577 above its bundle
  // centre, so the topmost bars lie 0.577 inside h.
  const double half_y = u == 3 ? h - 2.0 * d / std::sqrt(3.0) : h;
  long k = 0;  // last entry written; bars past the table's end are dropped
  auto put = [&](double xk, double yk) {
    ++k;
    if (k <= kMaxBars) {
      x[k] = xk;
      y[k] = yk;
    }
  };
  for (int j = 1; j <= ny; ++j) {
    const double yc = Grid_Line(j, ny, half_y);
    const bool full_row = j == 1 || j == ny;
    for (int i = 1; i <= nx; ++i) {
      if (!full_row && i != 1 && i != nx) continue;
      // Stops a large grid early; a bundle that straddles the table's end is cut short by put.
      if (k >= kMaxBars) return;
      const double xc = Grid_Line(i, nx, half_x);
      switch (u) {
        case 1:
          put(xc, yc);
          break;
        case 2:
          put(xc - d / 2.0, yc);
          put(xc + d / 2.0, yc);
          break;
        default:
          // An equilateral triangle of side d about its centroid: for d = 1 two bars lie 0.289
          // below it and one 0.577 above.
          put(xc - d / 2.0, yc - d * std::sqrt(3.0) / 6.0);
          put(xc + d / 2.0, yc - d * std::sqrt(3.0) / 6.0);
          put(xc, yc + d * std::sqrt(3.0) / 3.0);
          break;
      }
    }
  }
}

}  // namespace tarvo
