// Strip areas of every material: sums against closed-form areas, second moments
// against closed-form inertias, and the strip a level or a bar falls in.
#include "10_geometry/compute_section_slice_areas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "10_geometry/fn_find_slice_y.h"
#include "10_geometry/fn_polygon_area.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRoundOff = 1e-9;  // sums of 100 strip areas of order 10
// Second moments from strip centroids: a strip of height s misses about A s^2/12.
constexpr double kStripDiscretisation = 1e-3;

// The depth frame of a length L that the moment-curvature set-up builds.
void Set_Depth_Frame(Model& m, int kind, double L) {
  m.Section_Kind = kind;
  m.NumSlices = 100;
  m.NumSlicesReal = 100.0;
  m.rd_Depth = L;
  m.rd_Width = L;
  m.SliceHeight = L / 100.0;
  for (int i = 0; i <= 100; ++i) m.SliceY[i] = L / 2.0 - i * m.SliceHeight;
  m.NumBars = 0;
  m.Section_Material_Class = 2;
}

double Sum(const Arr1<double, kMaxSlices>& a) {
  double s = 0.0;
  for (int i = 1; i <= 100; ++i) s += a[i];
  return s;
}

// Second moment about y = 0 from the strip mid-heights.
double Second_Moment(const Model& m, const Arr1<double, kMaxSlices>& a) {
  double s = 0.0;
  for (int i = 1; i <= 100; ++i) {
    const double y = 0.5 * (m.SliceY[i - 1] + m.SliceY[i]);
    s += a[i] * y * y;
  }
  return s;
}

TEST(ComputeSectionSliceAreas, DrilledShaftWithoutBarsSumsToTheCircle) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindDrilledShaft, 36.0);
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(Sum(m.ConcreteSliceArea), kPi * 36.0 * 36.0 / 4.0, kRoundOff);
  EXPECT_NEAR(m.TotalConcreteArea, kPi * 36.0 * 36.0 / 4.0, kRoundOff);
  EXPECT_NEAR(m.ConcreteSliceArea[1], m.ConcreteSliceArea[100], kRoundOff);
  EXPECT_NEAR(Second_Moment(m, m.ConcreteSliceArea), kPi * std::pow(36.0, 4) / 64.0,
              kStripDiscretisation * kPi * std::pow(36.0, 4) / 64.0);
  Compute_Slice_Centroids(m);
  EXPECT_NEAR(m.SliceCentroid[1], 0.18, kRoundOff);
  EXPECT_NEAR(m.SliceCentroid[100], 36.0 - 0.18, kRoundOff);
}

TEST(ComputeSectionSliceAreas, SteelPipeWallLeavesTheConcreteAlone) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindSteelPipe, 12.0);
  m.Section_Material_Class = 1;
  m.CasingWallThickness = 0.5;
  m.ConcreteSliceArea.fill(-7.0);
  Compute_Section_Slice_Areas(m);
  const double ring = kPi / 4.0 * (144.0 - 121.0);
  const double inertia = kPi / 64.0 * (std::pow(12.0, 4) - std::pow(11.0, 4));
  EXPECT_NEAR(Sum(m.CasingSliceArea), ring, kRoundOff);
  EXPECT_NEAR(Second_Moment(m, m.CasingSliceArea), inertia, kStripDiscretisation * inertia);
  EXPECT_GT(m.CasingSliceArea[100], 0.0);  // the outer circle reaches the bottom strip
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(m.ConcreteSliceArea[i], -7.0);
}

TEST(ComputeSectionSliceAreas, CasingCoreAndBarsShareTheCircleWithTheConcrete) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindShaftWithCasingAndCore, 48.0);
  m.CasingWallThickness = 0.75;
  m.NumCores = 1;
  m.CoreDiameter[1] = 12.0;
  m.CoreWallThickness = 0.5;
  m.CoreCentreY[1] = 0.0;
  m.b_CoreFilled = true;
  m.CoreConcreteModel = 2;
  m.NumBars = 8;
  for (int k = 1; k <= 8; ++k) {
    m.BarDiameter[k] = 1.0;
    m.BarArea[k] = kPi / 4.0;  // the bar's own circle, so the strips keep the symmetry
    m.BarYRot[k] = 20.0 * std::sin(2.0 * kPi * (k - 1) / 8.0);
  }
  Compute_Section_Slice_Areas(m);
  const double casing = kPi / 4.0 * (48.0 * 48.0 - 46.5 * 46.5);
  const double core = kPi / 4.0 * (144.0 - 121.0);
  const double inside = kPi / 4.0 * 121.0;
  EXPECT_NEAR(Sum(m.CasingSliceArea), casing, kRoundOff);
  EXPECT_NEAR(Sum(m.CoreSliceArea), core, kRoundOff);
  EXPECT_NEAR(Sum(m.CoreConcreteSliceArea), inside, kRoundOff);
  EXPECT_NEAR(m.TotalCoreConcreteArea, inside, kRoundOff);
  EXPECT_NEAR(m.TotalRebarArea, 8 * kPi / 4.0, kRoundOff);
  EXPECT_NEAR(m.TotalConcreteArea, kPi / 4.0 * 48.0 * 48.0 - casing - core - inside - 8 * kPi / 4.0, kRoundOff);
  // Symmetry about the centre line.
  for (int i = 1; i <= 50; ++i) EXPECT_NEAR(m.ConcreteSliceArea[i], m.ConcreteSliceArea[101 - i], kRoundOff);

  // A void core: its whole circle leaves the concrete and holds no concrete.
  m.b_CoreFilled = false;
  Compute_Section_Slice_Areas(m);
  EXPECT_EQ(m.TotalCoreConcreteArea, 0.0);
  EXPECT_NEAR(m.TotalConcreteArea, kPi / 4.0 * 48.0 * 48.0 - casing - core - inside - 8 * kPi / 4.0, kRoundOff);
}

TEST(ComputeSectionSliceAreas, CasingWithoutWallIsEmpty) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindShaftWithCasing, 36.0);
  m.CasingWallThickness = 0.0;
  Compute_Section_Slice_Areas(m);
  EXPECT_EQ(Sum(m.CasingSliceArea), 0.0);
  EXPECT_NEAR(m.TotalConcreteArea, kPi * 324.0, kRoundOff);
}

TEST(ComputeSectionSliceAreas, BarOnAStripBoundarySplitsEvenlyAndASmallBarStaysInOneStrip) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindDrilledShaft, 36.0);  // strips of 0.36
  m.NumBars = 2;
  m.BarDiameter[1] = 1.0;
  m.BarArea[1] = kPi / 4.0;
  m.BarYRot[1] = m.SliceY[20];  // spans strips 19 to 22; centre on the boundary of 20 and 21
  m.BarDiameter[2] = 0.2;
  m.BarArea[2] = 0.0314;
  m.BarYRot[2] = 0.5 * (m.SliceY[69] + m.SliceY[70]);  // inside strip 70
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(m.RebarSliceArea[19] + m.RebarSliceArea[20], kPi / 8.0, kRoundOff);
  EXPECT_NEAR(m.RebarSliceArea[21] + m.RebarSliceArea[22], kPi / 8.0, kRoundOff);
  EXPECT_NEAR(m.RebarSliceArea[19], m.RebarSliceArea[22], kRoundOff);
  EXPECT_EQ(m.RebarSliceArea[70], 0.0314);
  EXPECT_EQ(m.RebarSliceArea[69] + m.RebarSliceArea[71], 0.0);
  EXPECT_NEAR(m.TotalConcreteArea + m.TotalRebarArea, kPi * 324.0, kRoundOff);
}

// A 0.5 in strand holds 0.153 in^2, less than its nominal circle: its area must
// still sit on its centre, here on the boundary of strips 20 and 21, so the two
// strips share it evenly (a circle hung from the strand's top would put more
// in strip 20 and lift the area 0.029 in).
TEST(ComputeSectionSliceAreas, StrandAreaIsCentredOnTheStrand) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindDrilledShaft, 36.0);  // strips of 0.36
  m.NumBars = 1;
  m.BarDiameter[1] = 0.5;
  m.BarArea[1] = 0.153;
  m.BarYRot[1] = m.SliceY[20];
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(m.RebarSliceArea[20], 0.153 / 2.0, kRoundOff);
  EXPECT_NEAR(m.RebarSliceArea[21], 0.153 / 2.0, kRoundOff);
  EXPECT_EQ(m.RebarSliceArea[19] + m.RebarSliceArea[22], 0.0);
}

TEST(ComputeSectionSliceAreas, ConfinedCircleAndRectangleSplitCoverFromCore) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindDrilledShaftConfined, 36.0);
  m.CoverDepth = 3.0;
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(m.TotalConfinedConcreteArea, kPi * 15.0 * 15.0, kRoundOff);
  EXPECT_NEAR(m.TotalCoverConcreteArea, kPi * (18.0 * 18.0 - 15.0 * 15.0), kRoundOff);
  EXPECT_NEAR(m.TotalConcreteArea, kPi * 324.0, kRoundOff);
  EXPECT_EQ(m.ConfinedConcreteSliceArea[1], 0.0);
  EXPECT_EQ(m.TotalRebarArea, 0.0);
  // The core's lowest sliver, below the last boundary inside it, is confined too.
  for (int i = 1; i <= 50; ++i)
    EXPECT_NEAR(m.ConfinedConcreteSliceArea[i], m.ConfinedConcreteSliceArea[101 - i], kRoundOff) << i;

  // A 12 by 24 rectangle with cover 1.5 in its outline frame.
  Set_Depth_Frame(m, kKindRectangularConfined, 24.0);
  m.rd_Width = 12.0;
  m.SectionYMax = 12.0;
  m.SectionYMin = -12.0;
  m.CoverDepth = 1.5;
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(Sum(m.ConfinedConcreteSliceArea), 9.0 * 21.0, kRoundOff);
  EXPECT_NEAR(Sum(m.CoverConcreteSliceArea), 288.0 - 189.0, kRoundOff);
  EXPECT_NEAR(m.TotalConcreteArea, 288.0, kRoundOff);
}

TEST(ComputeSectionSliceAreas, OutlinesSquareAndHSections) {
  auto mp = Make_Model();
  Model& m = *mp;
  // Square pile 24 wide: uniform strips.
  Set_Depth_Frame(m, kKindSquarePile, 24.0);
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(m.ConcreteSliceArea[37], 24.0 * 24.0 / 100.0, kRoundOff);

  // Octagonal pile 24 wide in its outline frame.
  Set_Depth_Frame(m, kKindNoncircularPile, 24.0);
  const double h = 12.0, a = 0.2071 * 24.0;
  const double xs[] = {a, h, h, a, -a, -h, -h, -a};
  const double ys[] = {-h, -a, a, h, h, a, -a, -h};
  for (int k = 1; k <= 8; ++k) {
    m.ConcreteOutline.x[k] = xs[k - 1];
    m.ConcreteOutline.y[k] = ys[k - 1];
  }
  m.NumOutlineVertices = 8;
  m.SectionYMax = 12.0;
  m.SectionYMin = -12.0;
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(m.TotalConcreteArea, fn_Polygon_Area(m, m.ConcreteOutline, 8), kRoundOff);
  EXPECT_NEAR(m.ConcreteSliceArea[1], 2.0 * a * 0.24 + 0.24 * 0.24, kRoundOff);

  // Steel H, strong axis: b 10, d 10, tf 0.5, tw 0.4; flange edges on strip boundaries.
  Set_Depth_Frame(m, kKindSteelHStrong, 10.0);
  const double b = 10, d = 10, tf = 0.5, tw = 0.4;
  const double hx[] = {-b / 2, b / 2, b / 2, tw / 2, tw / 2, b / 2, b / 2, -b / 2, -b / 2, -tw / 2, -tw / 2, -b / 2};
  const double hy[] = {-d / 2, -d / 2, tf - d / 2, tf - d / 2, d / 2 - tf, d / 2 - tf,
                       d / 2,  d / 2,  d / 2 - tf, d / 2 - tf, tf - d / 2, tf - d / 2};
  for (int k = 1; k <= 12; ++k) {
    m.HPileOutline.x[k] = hx[k - 1];
    m.HPileOutline.y[k] = hy[k - 1];
  }
  Compute_Section_Slice_Areas(m);
  const double area = 2 * b * tf + (d - 2 * tf) * tw;
  const double hw = d - 2 * tf;
  const double inertia = b * d * d * d / 12 - (b - tw) * hw * hw * hw / 12;
  EXPECT_NEAR(Sum(m.HPSliceArea), area, kRoundOff);
  EXPECT_EQ(m.IHPTopSlice, 1);
  EXPECT_EQ(m.IHPBotSlice, 100);
  // Strips of uniform width: each adds A s^2/12 about its own centre.
  EXPECT_NEAR(Second_Moment(m, m.HPSliceArea) + area * 0.01 / 12.0, inertia, 1e-6 * inertia);
}

TEST(ComputeSectionSliceAreas, CompositePileTakesEachVoidFromTheConcrete) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindCompositePile, 24.0);
  int k = 0;
  for (auto [x, y] : {std::pair{-12.0, -12.0}, {12.0, -12.0}, {12.0, 12.0}, {-12.0, 12.0}}) {
    ++k;
    m.ConcreteOutline.x[k] = x;
    m.ConcreteOutline.y[k] = y;
  }
  m.NumOutlineVertices = 4;
  m.SectionYMax = 12.0;
  m.SectionYMin = -12.0;
  m.NumCores = 2;
  m.CoreDiameter[1] = m.CoreDiameter[2] = 6.0;
  m.CoreCentreY[1] = 5.0;
  m.CoreCentreY[2] = -5.0;
  m.CoreWallThickness = 0.0;
  m.b_CoreFilled = false;
  Compute_Section_Slice_Areas(m);
  EXPECT_NEAR(m.TotalConcreteArea, 576.0 - 2.0 * kPi * 9.0, kRoundOff);
  // Each core step starts afresh: the last void is the one left in the core strips.
  EXPECT_NEAR(Sum(m.CoreSliceArea), kPi * 9.0, kRoundOff);
  EXPECT_EQ(m.CoreSliceArea[20], 0.0);
  EXPECT_GT(m.CoreSliceArea[80], 0.0);
}

TEST(ComputeSectionSliceAreas, MoreBarsThanTheTableHoldsAreReported) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Set_Depth_Frame(m, kKindDrilledShaft, 36.0);
  m.NumBars = 301;
  for (int k = 1; k <= kMaxBars; ++k) {
    m.BarDiameter[k] = 0.1;
    m.BarArea[k] = 0.01;
  }
  Compute_Section_Slice_Areas(m);
  EXPECT_EQ(sinks.report(),
            "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)\n");
  EXPECT_NEAR(m.TotalRebarArea, 3.0, kRoundOff);
}

TEST(FindSliceY, UpperBoundaryIncludedLowerExcluded) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Depth_Frame(m, kKindDrilledShaft, 36.0);
  struct Case {
    double y;
    int strip;
  } cases[] = {{18.0, 1}, {m.SliceY[1], 2}, {m.SliceY[1] + 1e-9, 1}, {0.0, 51},
               {-18.0, 100}, {-30.0, 100}, {30.0, 100}};
  for (const Case& c : cases) EXPECT_EQ(fn_FindSliceY(m, c.y), c.strip) << c.y;
}

}  // namespace
}  // namespace tarvo
