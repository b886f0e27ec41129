/*
 * Checks the pile properties found at a given depth, for drilled-shaft sections and for elastic
 * sections of six shape codes. The tests of the depth search fill a fresh Model with section
 * records and section points, call the search, then read its results from the model's AtX fields.
 * Another call overwrites those fields, so expectations stand directly after the call they belong
 * to. A separate test covers the line helper on its own.
 */
#include "09_pile/compute_pile_properties_at_depth_x.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "09_pile/compute_line_through_two_points.h"

namespace tarvo {
namespace {

constexpr double kPi = std::numbers::pi;
// A relative tolerance: the tests multiply it by the size of the expected value.
constexpr double kRoundOff = 1e-12;

struct Point {
  double depth, width, pole, inertia, modulus, area;
};

// k counts from 1. The sections here take two points each, top then bottom, so section 2 owns
// points 3 and 4.
void Set_Point(Model& m, int k, const Point& p) {
  m.XSectionPoint[k] = p.depth;
  m.WidthPoint[k] = p.width;
  m.PoleDiameterPoint[k] = p.pole;
  m.InertiaPoint[k] = p.inertia;
  m.ModulusPoint[k] = p.modulus;
  m.AreaPoint[k] = p.area;
}

// Two drilled-shaft sections: 0 to 600 and 600 to 1200.
void Two_Shaft_Sections(Model& m) {
  m.Num_Pile_Sections = 2;
  m.Num_Section_Points = 4;
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.Pile_Sections[2].Section_Type_Code = kSectionDrilledShaft;
  Set_Point(m, 1, {0.0, 36.0, 0.0, 80000.0, 3.0e6, 1000.0});
  Set_Point(m, 2, {600.0, 30.0, 0.0, 40000.0, 4.0e6, 700.0});
  // Shares depth 600 with point 2 but holds other values, so a search at 600 shows which side it
  // takes: width 30 from above or 24 from below.
  Set_Point(m, 3, {600.0, 24.0, 0.0, 16000.0, 5.0e6, 450.0});
  Set_Point(m, 4, {1200.0, 24.0, 0.0, 16000.0, 5.0e6, 450.0});
}

TEST(ComputePilePropertiesAtDepthX, PointSearchAndInterpolation) {
  auto mp = Make_Model();
  Model& m = *mp;
  Two_Shaft_Sections(m);

  // A section boundary takes the upper section's bottom point.
  Compute_Pile_Properties_at_Depth_X(m, 600.0);
  EXPECT_EQ(m.PileWidthAtX, 30.0);
  EXPECT_EQ(m.PileEIAtX, 4.0e6 * 40000.0);

  // Below the last point: the last point.
  Compute_Pile_Properties_at_Depth_X(m, 1300.0);
  EXPECT_EQ(m.PileWidthAtX, 24.0);
  EXPECT_EQ(m.PileAreaAtX, 450.0);

  // Half way down section 1: each value linearly, EI from the products.
  Compute_Pile_Properties_at_Depth_X(m, 300.0);
  EXPECT_NEAR(m.PileWidthAtX, 33.0, kRoundOff * 33.0);
  EXPECT_NEAR(m.PileInertiaAtX, 60000.0, kRoundOff * 60000.0);
  EXPECT_NEAR(m.PileAreaAtX, 850.0, kRoundOff * 850.0);
  const double ei = (3.0e6 * 80000.0 + 4.0e6 * 40000.0) / 2.0;  // 2.0e11, not 3.5e6 * 60000 = 2.1e11
  EXPECT_NEAR(m.PileEIAtX, ei, kRoundOff * ei);

  // The head itself.
  Compute_Pile_Properties_at_Depth_X(m, 0.0);
  EXPECT_EQ(m.PileWidthAtX, 36.0);
}

TEST(ComputeLineThroughTwoPoints, EqualOrdinatesGiveAFlatLine) {
  double slope = -1.0, intercept = -1.0;
  // The arguments are both abscissas, then both ordinates. Here the abscissas coincide too, so a
  // plain quotient would be 0/0; the flat line through 3 is expected instead. The -1 start values
  // show that both outputs are written.
  Compute_Line_Through_Two_Points(5.0, 5.0, 3.0, 3.0, slope, intercept);
  EXPECT_EQ(slope, 0.0);
  EXPECT_EQ(intercept, 3.0);
  Compute_Line_Through_Two_Points(0.0, 10.0, 1.0, 3.0, slope, intercept);
  EXPECT_DOUBLE_EQ(slope, 0.2);
  EXPECT_DOUBLE_EQ(intercept, 1.0);
}

// One elastic section from 0 to 1000 with the given record; points as the reader
// places them.
Section_Record& One_Elastic_Section(Model& m, int shape, double w_top, double w_bot, double d_top,
                                    double d_bot, double a_top, double a_bot, double i_top, double i_bot) {
  // Record and points carry the same numbers, and nothing is derived from the shape, so a caller
  // may pass an area or inertia that does not fit it. The returned reference points into m and
  // must not outlive it.
  m.Num_Pile_Sections = 1;
  m.Num_Section_Points = 2;
  auto& r = m.Pile_Sections[1];
  r.Section_Type_Code = kSectionElastic;
  r.Elastic_Shape_Code = shape;
  r.EElastic = 4.0e6;
  r.WidthTop = w_top, r.WidthBottom = w_bot;
  r.ShapeDepthTop = d_top, r.ShapeDepthBottom = d_bot;
  r.AreaTop = a_top, r.AreaBottom = a_bot;
  r.InertiaTop = i_top, r.InertiaBottom = i_bot;
  Set_Point(m, 1, {0.0, w_top, 0.0, i_top, 4.0e6, a_top});
  Set_Point(m, 2, {1000.0, w_bot, 0.0, i_bot, 4.0e6, a_bot});
  return r;
}

TEST(ComputePilePropertiesAtDepthX, UniformElasticShapesKeepTheTopValues) {
  struct Shape {
    int code;
    // d is the second shape dimension: the depth of the rectangle, but the wall thickness of the
    // pipe, whose bore is 24 - 2 * 0.5 = 23 (529 and 279841 are its square and fourth power).
    double w, d, a, i;
  } shapes[] = {
      {1, 12.0, 18.0, 216.0, 5832.0},                                                       // rectangle
      {2, 24.0, 0.0, kPi / 4 * 576.0, kPi / 64 * 331776.0},                                 // circle
      {3, 24.0, 0.5, kPi / 4 * (576.0 - 529.0), kPi / 64 * (331776.0 - 279841.0)},          // pipe
  };
  for (const Shape& s : shapes) {
    auto mp = Make_Model();
    Model& m = *mp;
    One_Elastic_Section(m, s.code, s.w, s.w, s.d, s.d, s.a, s.a, s.i, s.i);
    for (double x : {100.0, 500.0, 999.0}) {
      Compute_Pile_Properties_at_Depth_X(m, x);
      EXPECT_EQ(m.PileInertiaAtX, s.i) << s.code;
      EXPECT_EQ(m.PileAreaAtX, s.a) << s.code;
      EXPECT_EQ(m.PileWidthAtX, s.w) << s.code;
      EXPECT_EQ(m.PileEIAtX, 4.0e6 * s.i) << s.code;
    }
  }
}

TEST(ComputePilePropertiesAtDepthX, TaperedCircleFollowsItsDiameter) {
  auto mp = Make_Model();
  Model& m = *mp;
  const double d1 = 30.0, d2 = 20.0;
  One_Elastic_Section(m, 2, d1, d2, 0, 0, kPi / 4 * d1 * d1, kPi / 4 * d2 * d2, kPi / 64 * std::pow(d1, 4),
                      kPi / 64 * std::pow(d2, 4));
  Compute_Pile_Properties_at_Depth_X(m, 250.0);
  // 30 - 10 * 250 / 1000. Area and inertia must come from this diameter: interpolating the areas
  // linearly would give kPi / 4 * 775 instead of kPi / 4 * 756.25.
  const double d = 27.5;
  EXPECT_NEAR(m.PileWidthAtX, d, kRoundOff * d);
  EXPECT_NEAR(m.PileAreaAtX, kPi / 4 * d * d, kRoundOff * d * d);
  EXPECT_NEAR(m.PileInertiaAtX, kPi / 64 * std::pow(d, 4), kRoundOff * std::pow(d, 4));
  EXPECT_NEAR(m.PileEIAtX, 4.0e6 * m.PileInertiaAtX, kRoundOff * m.PileEIAtX);
}

TEST(ComputePilePropertiesAtDepthX, TaperedCircleWithOtherPropertiesUsesEquivalentDiameters) {
  auto mp = Make_Model();
  Model& m = *mp;
  // A hollow section: area and inertia do not match the solid circle of its diameter.
  const double a1 = 400.0, a2 = 100.0, i1 = 40000.0, i2 = 2500.0;
  One_Elastic_Section(m, 2, 30.0, 20.0, 0, 0, a1, a2, i1, i2);
  Compute_Pile_Properties_at_Depth_X(m, 500.0);
  // Each property is turned into the diameter of a solid circle that has it, and these diameters
  // are averaged at mid-depth. The area becomes 225, where a linear mean would give 250; the
  // inertia becomes 12656.25 instead of 21250.
  const double da = (std::sqrt(4 * a1 / kPi) + std::sqrt(4 * a2 / kPi)) / 2;
  const double di = (std::pow(64 * i1 / kPi, 0.25) + std::pow(64 * i2 / kPi, 0.25)) / 2;
  EXPECT_NEAR(m.PileWidthAtX, 25.0, kRoundOff * 25.0);
  EXPECT_NEAR(m.PileAreaAtX, kPi / 4 * da * da, kRoundOff * a1);
  EXPECT_NEAR(m.PileInertiaAtX, kPi / 64 * std::pow(di, 4), kRoundOff * i1);
}

TEST(ComputePilePropertiesAtDepthX, TaperedRectangleAndPipe) {
  {
    auto mp = Make_Model();
    Model& m = *mp;
    // Width 12, depth tapering 24 to 12; stored values match the rectangle.
    One_Elastic_Section(m, 1, 12.0, 12.0, 24.0, 12.0, 288.0, 144.0, 12.0 * 13824.0 / 12.0, 12.0 * 1728.0 / 12.0);
    Compute_Pile_Properties_at_Depth_X(m, 500.0);
    EXPECT_NEAR(m.PileAreaAtX, 12.0 * 18.0, kRoundOff * 216.0);
    // The depth of 18 is cubed, giving 5832; the mean of the two end inertias would be 7776.
    EXPECT_NEAR(m.PileInertiaAtX, 12.0 * 18.0 * 18.0 * 18.0 / 12.0, kRoundOff * 5832.0);
  }
  {
    auto mp = Make_Model();
    Model& m = *mp;
    // Ring formulas from outer diameter D and wall t. Diameter and wall vary linearly, so
    // mid-depth has D = 25 and t = 0.75.
    auto a = [](double D, double t) { return kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t)); };
    auto i = [](double D, double t) { return kPi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)); };
    One_Elastic_Section(m, 3, 30.0, 20.0, 1.0, 0.5, a(30, 1), a(20, 0.5), i(30, 1), i(20, 0.5));
    Compute_Pile_Properties_at_Depth_X(m, 500.0);
    EXPECT_NEAR(m.PileWidthAtX, 25.0, kRoundOff * 25.0);
    EXPECT_NEAR(m.PileAreaAtX, a(25.0, 0.75), kRoundOff * a(25.0, 0.75));
    EXPECT_NEAR(m.PileInertiaAtX, i(25.0, 0.75), kRoundOff * i(25.0, 0.75));
  }
}

TEST(ComputePilePropertiesAtDepthX, HPilesAndEmbeddedPole) {
  {
    auto mp = Make_Model();
    Model& m = *mp;
    One_Elastic_Section(m, 4, 10.0, 10.0, 12.0, 12.0, 20.0, 20.0, 500.0, 500.0);
    Compute_Pile_Properties_at_Depth_X(m, 500.0);
    EXPECT_EQ(m.PileWidthAtX, 10.0);
    EXPECT_EQ(m.PileInertiaAtX, 500.0);
    // Only the shape code changes: the width now comes from the shape depth, 12, instead of the
    // section width, 10, while the inertia stays as entered.
    m.Pile_Sections[1].Elastic_Shape_Code = 5;
    Compute_Pile_Properties_at_Depth_X(m, 500.0);
    EXPECT_EQ(m.PileWidthAtX, 12.0);
    EXPECT_EQ(m.PileEIAtX, 4.0e6 * 500.0);
  }
  {
    auto mp = Make_Model();
    Model& m = *mp;
    auto& r = One_Elastic_Section(m, 6, 10.0, 10.0, 0, 0, 78.5, 78.5, 490.0, 490.0);
    // For shape 6 this becomes the pile width, while the record's width of 10 is reported as the
    // pole diameter, although the section points hold a pole diameter of 0. It must be set before
    // the search, as the helper leaves it alone.
    r.SectionDiameter = 18.0;
    Compute_Pile_Properties_at_Depth_X(m, 500.0);
    EXPECT_EQ(m.PoleDiameterAtX, 10.0);
    EXPECT_EQ(m.PileWidthAtX, 18.0);
    EXPECT_EQ(m.PileInertiaAtX, 490.0);
  }
}

}  // namespace
}  // namespace tarvo
