/*
 * Lays bundles out at equal angles on one circle. The fatal diameter checks come first and leave x
 * and y untouched; later checks only report, after which both tables are cleared and filled. A
 * lone bundle of one or two bars is put at the pile centre instead.
 */
#include "10_geometry/compute_rebar_positions_circle.h"

#include <cmath>
#include <numbers>

#include "10_geometry/report_bar_placement_error.h"

namespace tarvo {

void Compute_Rebar_Positions_Circle(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                    double& D, double& c, double& d, int& n, int& u, bool& done) {
  done = true;
  if (d > D) {
    Report_Bar_Placement_Error(
        m, 39, "Problem:  Input value for rebar diameter is greater than pile diameter.",
        kCorrectGeometry);
    done = false;
    return;
  }
  if (D <= 0.0) {
    Report_Bar_Placement_Error(m, 40, "Problem:  Input pile diameter is less than zero.",
                               kCorrectGeometry);
    done = false;
    return;
  }
  // Runs before R is computed because it may set an oversized d to 0 in place.
  Check_Bar_Cover_And_Counts(m, c, n, u, d);

  const double R = (D - d) / 2.0 - c;
  if (R <= 0.0) {
    Report_Bar_Placement_Error(
        m, 44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
        kCorrectGeometryShort);
  }

  x.fill(0.0);
  y.fill(0.0);
  // Bars past the table's end are dropped: the counts were reported above.
  auto put = [&](long k, double xk, double yk) {
    if (k >= 1 && k <= kMaxBars) {
      x[k] = xk;
      y[k] = yk;
    }
  };

  if (n == 1 && u == 1) {
    put(1, 0.0, 0.0);
    return;
  }
  if (n == 1 && u == 2) {
    put(1, -d / 2.0, 0.0);
    put(2, d / 2.0, 0.0);
    return;
  }
  if (n < 1 || u < 1 || u > 3) return;

  // Angle whose arc at radius R is d long, so a pair stands about one diameter apart: d = 1 and R
  // = 10 give 0.1 rad.
  const double beta = R > 0.0 ? d / R : 0.0;
  const double delta = 2.0 * std::numbers::pi / n;
  const int bundles = n < kMaxBars ? n : kMaxBars;
  for (long k = 1; k <= bundles; ++k) {
    const double theta = static_cast<double>(k - 1) * delta;
    if (u == 1) {
      put(k, R * std::cos(theta), R * std::sin(theta));
    } else {
      const long first = (k - 1) * u + 1;
      put(first, R * std::cos(theta - beta / 2.0), R * std::sin(theta - beta / 2.0));
      put(first + 1, R * std::cos(theta + beta / 2.0), R * std::sin(theta + beta / 2.0));
      if (u == 3) {
        // The factor is sqrt(3)/2, the height of an equilateral triangle of side d.
        const double inner = R - 0.8660254037844386 * d;
        put(first + 2, inner * std::cos(theta), inner * std::sin(theta));
      }
    }
  }
}

}  // namespace tarvo
