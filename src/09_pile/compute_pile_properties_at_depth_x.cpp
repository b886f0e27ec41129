/*
 * Works out width, area, inertia, EI and pole diameter at a depth along the pile and leaves them
 * in the model. A depth on a table point, or below the last one, copies that point's values. Any
 * other depth is first interpolated linearly in all five values; elastic sections then replace
 * some of these according to their shape, with the taper functions interpolating dimensions
 * instead of areas and inertias. EI is recomputed last from the final inertia, so a shape rule
 * must set the inertia before that step.
 */
#include "09_pile/compute_pile_properties_at_depth_x.h"

#include <cmath>
#include <numbers>

#include "09_pile/compute_line_through_two_points.h"

namespace tarvo {

namespace {

constexpr double kPi = std::numbers::pi;
// The difference is absolute, not relative, so sections with large inertias must agree to more
// digits to count as matching.
constexpr double kMatchTolerance = 1e-6;  // stored area or inertia agrees with the shape's formula

struct Line {
  double slope = 0.0;
  double intercept = 0.0;
  // The exact test against zero works because equal end values are given a slope of exactly 0, not
  // a computed one.
  bool Varies() const { return slope != 0.0; }
  double At(double x) const { return slope * x + intercept; }
};

Line Line_Through(double x1, double x2, double y1, double y2) {
  Line line;
  Compute_Line_Through_Two_Points(x1, x2, y1, y2, line.slope, line.intercept);
  return line;
}

void Set_Point_Values(Model& m, int k) {
  m.PileWidthAtX = m.WidthPoint[k];
  m.PileInertiaAtX = m.InertiaPoint[k];
  m.PileAreaAtX = m.AreaPoint[k];
  m.PileEIAtX = m.ModulusPoint[k] * m.InertiaPoint[k];
  m.PoleDiameterAtX = m.PoleDiameterPoint[k];
}

// Rectangle of width w and depth d along the section.
void Taper_Rectangle(Model& m, const Section_Record& r, double X, double x1, double x2, int k) {
  // The rectangle, circle and pipe functions follow the same plan: a section with no change along
  // its length copies the stored values of its upper point, one whose stored values fit the shape
  // formula is computed from interpolated dimensions, and any other is computed from equivalent
  // dimensions that reproduce the stored values.
  const Line ei = Line_Through(x1, x2, r.EElastic * r.InertiaTop, r.EElastic * r.InertiaBottom);
  const Line w = Line_Through(x1, x2, r.WidthTop, r.WidthBottom);
  const Line d = Line_Through(x1, x2, r.ShapeDepthTop, r.ShapeDepthBottom);
  if (!ei.Varies() && !d.Varies() && !w.Varies()) {
    m.PileInertiaAtX = m.InertiaPoint[k - 1];
    m.PileWidthAtX = m.WidthPoint[k - 1];
    m.PileAreaAtX = m.AreaPoint[k - 1];
    return;
  }
  // Both ends must fit the formula. A width of 10 and depth of 12 need an area of 120 and an
  // inertia of 10 * 1728 / 12 = 1440.
  const bool matches =
      std::fabs(r.AreaTop - r.WidthTop * r.ShapeDepthTop) <= kMatchTolerance &&
      std::fabs(r.InertiaTop - r.WidthTop * std::pow(r.ShapeDepthTop, 3) / 12.0) <= kMatchTolerance &&
      std::fabs(r.AreaBottom - r.WidthBottom * r.ShapeDepthBottom) <= kMatchTolerance &&
      std::fabs(r.InertiaBottom - r.WidthBottom * std::pow(r.ShapeDepthBottom, 3) / 12.0) <=
          kMatchTolerance;
  const double b = w.At(X);
  m.PileWidthAtX = b;
  if (matches) {
    m.PileAreaAtX = b * d.At(X);
    m.PileInertiaAtX = m.PileAreaAtX * d.At(X) * d.At(X) / 12.0;
    return;
  }
  // Equivalent depths at both ends, taken at the width of depth X.
  const double ha_top = b > 0.0 ? r.AreaTop / b : 0.0;
  // Area and inertia get separate depths, because one depth cannot reproduce both when they do not
  // fit a plain rectangle. At width 10, an area of 100 gives a depth of 10, while an inertia of
  // 1440 gives the cube root of 1728, which is 12. A width of zero or less gives depths of 0
  // instead of a division by zero.
  const double ha_bot = b > 0.0 ? r.AreaBottom / b : 0.0;
  const double hi_top = b > 0.0 ? std::cbrt(12.0 * r.InertiaTop / b) : 0.0;
  const double hi_bot = b > 0.0 ? std::cbrt(12.0 * r.InertiaBottom / b) : 0.0;
  m.PileAreaAtX = Line_Through(x1, x2, ha_top, ha_bot).At(X) * b;
  m.PileInertiaAtX = b * std::pow(Line_Through(x1, x2, hi_top, hi_bot).At(X), 3) / 12.0;
}

void Taper_Circle(Model& m, const Section_Record& r, double X, double x1, double x2, int k) {
  const Line ei = Line_Through(x1, x2, r.EElastic * r.InertiaTop, r.EElastic * r.InertiaBottom);
  const Line w = Line_Through(x1, x2, r.WidthTop, r.WidthBottom);
  if (!ei.Varies() && !w.Varies()) {
    m.PileInertiaAtX = m.InertiaPoint[k - 1];
    // With no slope the intercept is the width itself, at any depth.
    m.PileWidthAtX = w.intercept;
    m.PileAreaAtX = m.AreaPoint[k - 1];
    return;
  }
  auto area = [](double dia) { return kPi / 4.0 * dia * dia; };
  auto inertia = [](double dia) { return kPi / 64.0 * std::pow(dia, 4); };
  const bool matches = std::fabs(r.AreaTop - area(r.WidthTop)) <= kMatchTolerance &&
                       std::fabs(r.InertiaTop - inertia(r.WidthTop)) <= kMatchTolerance &&
                       std::fabs(r.AreaBottom - area(r.WidthBottom)) <= kMatchTolerance &&
                       std::fabs(r.InertiaBottom - inertia(r.WidthBottom)) <= kMatchTolerance;
  // The diameter is linear along the taper, but area grows with its square and inertia with its
  // fourth power. Midway between diameters 10 and 20 the area is that of 15, about 176.7, not the
  // mean of the end areas, about 196.3.
  const double b = w.At(X);
  m.PileWidthAtX = b;
  if (matches) {
    m.PileAreaAtX = area(b);
    m.PileInertiaAtX = inertia(b);
    return;
  }
  // Each stored value becomes the diameter of a solid circle that would have it. Interpolating
  // those diameters gives back the stored area and inertia at both ends of the section.
  auto dia_of_area = [](double a) { return std::sqrt(4.0 * a / kPi); };
  auto dia_of_inertia = [](double i) { return std::pow(64.0 * i / kPi, 0.25); };
  m.PileAreaAtX = area(Line_Through(x1, x2, dia_of_area(r.AreaTop), dia_of_area(r.AreaBottom)).At(X));
  m.PileInertiaAtX = inertia(
      Line_Through(x1, x2, dia_of_inertia(r.InertiaTop), dia_of_inertia(r.InertiaBottom)).At(X));
}

void Taper_Pipe(Model& m, const Section_Record& r, double X, double x1, double x2, int k) {
  const Line ei = Line_Through(x1, x2, r.EElastic * r.InertiaTop, r.EElastic * r.InertiaBottom);
  const Line w = Line_Through(x1, x2, r.WidthTop, r.WidthBottom);
  // For a pipe the shape depth fields hold the wall thickness.
  const Line t = Line_Through(x1, x2, r.ShapeDepthTop, r.ShapeDepthBottom);
  if (!ei.Varies() && !w.Varies() && !t.Varies()) {
    m.PileInertiaAtX = m.InertiaPoint[k - 1];
    m.PileWidthAtX = w.intercept;
    m.PileAreaAtX = m.AreaPoint[k - 1];
    return;
  }
  auto area = [](double od, double wall) {
    const double id = od - 2.0 * wall;
    return kPi / 4.0 * (od * od - id * id);
  };
  auto inertia = [](double od, double wall) {
    const double id = od - 2.0 * wall;
    return kPi / 64.0 * (std::pow(od, 4) - std::pow(id, 4));
  };
  const bool matches =
      std::fabs(r.AreaTop - area(r.WidthTop, r.ShapeDepthTop)) <= kMatchTolerance &&
      std::fabs(r.InertiaTop - inertia(r.WidthTop, r.ShapeDepthTop)) <= kMatchTolerance &&
      std::fabs(r.AreaBottom - area(r.WidthBottom, r.ShapeDepthBottom)) <= kMatchTolerance &&
      std::fabs(r.InertiaBottom - inertia(r.WidthBottom, r.ShapeDepthBottom)) <= kMatchTolerance;
  const double b = w.At(X);
  m.PileWidthAtX = b;
  if (matches) {
    m.PileAreaAtX = area(b, t.At(X));
    m.PileInertiaAtX = inertia(b, t.At(X));
    return;
  }
  // Wall ratio r = t / D along the section; outside diameters that give the stored
  // area and inertia at that ratio.
  const double r_top = r.WidthTop > 0.0 ? r.ShapeDepthTop / r.WidthTop : 0.0;
  const double r_bot = r.WidthBottom > 0.0 ? r.ShapeDepthBottom / r.WidthBottom : 0.0;
  // Inverts the area formula at a fixed wall ratio. An outside diameter of 20 with a wall of 1 has
  // ratio 0.05, so f = 1 - 0.9 * 0.9 = 0.19; its area of 59.69 gives 76 / 0.19 = 400, whose root
  // is 20 again. A ratio of 0 makes f zero, and the diameter is then 0 instead of a division by
  // zero.
  auto od_of_area = [](double a, double ratio) {
    const double f = 1.0 - std::pow(1.0 - 2.0 * ratio, 2);
    return f > 0.0 ? std::sqrt((4.0 * a / kPi) / f) : 0.0;
  };
  auto od_of_inertia = [](double i, double ratio) {
    const double f = 1.0 - std::pow(1.0 - 2.0 * ratio, 4);
    return f > 0.0 ? std::pow((64.0 * i / kPi) / f, 0.25) : 0.0;
  };
  const double ratio = Line_Through(x1, x2, r_top, r_bot).At(X);
  const double da = Line_Through(x1, x2, od_of_area(r.AreaTop, r_top), od_of_area(r.AreaBottom, r_bot)).At(X);
  const double di =
      Line_Through(x1, x2, od_of_inertia(r.InertiaTop, r_top), od_of_inertia(r.InertiaBottom, r_bot))
          .At(X);
  // The wall is rebuilt as ratio times diameter, separately for area and inertia, so each keeps
  // the proportions used in the inversion.
  m.PileAreaAtX = area(da, ratio * da);
  m.PileInertiaAtX = inertia(di, ratio * di);
}

}  // namespace

void Compute_Pile_Properties_at_Depth_X(Model& m, double X) {
  const int K = m.Num_Section_Points < kMaxSectionPoints ? m.Num_Section_Points : kMaxSectionPoints;
  if (K < 1) {
    m.PileWidthAtX = m.PileInertiaAtX = m.PileAreaAtX = m.PileEIAtX = m.PoleDiameterAtX = 0.0;
    return;
  }
  int k = 0;
  // The search starts at 2 so that point k - 1 exists. Where two sections share a depth, the first
  // match is the upper section's bottom point.
  for (int j = 2; j <= K; ++j) {
    if (m.XSectionPoint[j] >= X) {
      k = j;
      break;
    }
  }
  if (k == 0 || X == m.XSectionPoint[K]) {
    Set_Point_Values(m, K);
    return;
  }
  if (X == m.XSectionPoint[k]) {
    Set_Point_Values(m, k);
    return;
  }

  const double x1 = m.XSectionPoint[k - 1];
  const double x2 = m.XSectionPoint[k];
  // For k above 2 the search guarantees that x1 < X < x2, so the divisor is positive.
  const double t = (X - x1) / (x2 - x1);
  auto lerp = [t](double a, double b) { return a + t * (b - a); };
  m.PileWidthAtX = lerp(m.WidthPoint[k - 1], m.WidthPoint[k]);
  m.PoleDiameterAtX = lerp(m.PoleDiameterPoint[k - 1], m.PoleDiameterPoint[k]);
  m.PileInertiaAtX = lerp(m.InertiaPoint[k - 1], m.InertiaPoint[k]);
  m.PileAreaAtX = lerp(m.AreaPoint[k - 1], m.AreaPoint[k]);
  m.PileEIAtX = lerp(m.ModulusPoint[k - 1] * m.InertiaPoint[k - 1], m.ModulusPoint[k] * m.InertiaPoint[k]);

  // Section s owns points 2s - 1 and 2s, so k = 4 belongs to section 2. From here on, an early
  // return keeps the interpolated values, EI included.
  const int s = k / 2;
  if (s < 1 || s > kMaxPileSections) return;
  const Section_Record& r = m.Pile_Sections[s];
  if (r.Section_Type_Code != kSectionElastic && r.Section_Type_Code != kSectionElasticPlastic) return;

  switch (r.Elastic_Shape_Code) {
    case 1:
      Taper_Rectangle(m, r, X, x1, x2, k);
      break;
    case 2:
      Taper_Circle(m, r, X, x1, x2, k);
      break;
    case 3:
      Taper_Pipe(m, r, X, x1, x2, k);
      break;
    case 4:
      m.PileWidthAtX = r.WidthTop;
      m.PileInertiaAtX = r.InertiaTop;
      m.PileAreaAtX = r.AreaTop;
      break;
    case 5:
      m.PileWidthAtX = r.ShapeDepthTop;
      m.PileInertiaAtX = r.InertiaTop;
      m.PileAreaAtX = r.AreaTop;
      break;
    // When EI or the width varies, the interpolated inertia and area stay in place; only the two
    // diameters are replaced.
    case 6: {
      m.PoleDiameterAtX = r.WidthTop;
      m.PileWidthAtX = r.SectionDiameter;
      const Line ei = Line_Through(x1, x2, r.EElastic * r.InertiaTop, r.EElastic * r.InertiaBottom);
      const Line w = Line_Through(x1, x2, r.WidthTop, r.WidthBottom);
      if (!ei.Varies() && !w.Varies()) {
        m.PileInertiaAtX = m.InertiaPoint[k - 1];
        m.PileAreaAtX = m.AreaPoint[k - 1];
      }
      break;
    }
    default:
      return;  // AISC and general sections keep the interpolated values
  }
  m.PileEIAtX = r.EElastic * m.PileInertiaAtX;
}

}  // namespace tarvo
