/*
 * Puts the current section into the loading frame and cuts it into horizontal strips for the
 * curvature run. The section's kind picks the path: outlines, bars and core centres are turned by
 * one rotation matrix, and the strip boundaries are laid either over the turned outline's height
 * or over a given depth centred on 0. Strip areas, centroids and concrete constants follow, and
 * the prestressing strains come last. Turned geometry is stored apart from its source, so a
 * repeated run does not add one rotation to another.
 */
#include "05_mphi/initialize_ei_vars.h"

#include <algorithm>
#include <cmath>

#include "05_mphi/calc_bending_strains_due_to_prestressing.h"
#include "05_mphi/concrete_stress_models.h"
#include "10_geometry/compute_section_slice_areas.h"
#include "10_geometry/find_polygon_y_range.h"
#include "10_geometry/rotate_section_polygon.h"

namespace tarvo {

namespace {

// Corners run counter-clockwise from the lower left about the origin; polygon vertices count from
// 1, hence the i + 1.
void Rectangle(Section_Polygon& p, double b, double d) {
  const double xs[4] = {-b / 2, b / 2, b / 2, -b / 2};
  const double ys[4] = {-d / 2, -d / 2, d / 2, d / 2};
  for (int i = 0; i < 4; ++i) {
    p.x[i + 1] = xs[i];
    p.y[i + 1] = ys[i];
  }
}

// The 12-vertex H, counter-clockwise; strong axis: flanges at the top and bottom.
void H_Outline(Section_Polygon& p, bool strong, double d, double b, double tw, double tf) {
  if (strong) {
    const double xs[12] = {-b / 2, b / 2,  b / 2,  tw / 2,  tw / 2,  b / 2,
                           b / 2,  -b / 2, -b / 2, -tw / 2, -tw / 2, -b / 2};
    const double ys[12] = {-d / 2,      -d / 2,      tf - d / 2, tf - d / 2, d / 2 - tf, d / 2 - tf,
                           d / 2,       d / 2,       d / 2 - tf, d / 2 - tf, tf - d / 2, tf - d / 2};
    for (int i = 0; i < 12; ++i) {
      p.x[i + 1] = xs[i];
      p.y[i + 1] = ys[i];
    }
  } else {
    // Weak axis: the same H on its side, with the depth along x, the flanges left and right, and
    // the flange width along y.
    const double xs[12] = {-d / 2,     tf - d / 2, tf - d / 2, d / 2 - tf, d / 2 - tf, d / 2,
                           d / 2,      d / 2 - tf, d / 2 - tf, tf - d / 2, tf - d / 2, -d / 2};
    const double ys[12] = {-b / 2, -b / 2,  -tw / 2, -tw / 2, -b / 2, -b / 2,
                           b / 2,  b / 2,   tw / 2,  tw / 2,  b / 2,  b / 2};
    for (int i = 0; i < 12; ++i) {
      p.x[i + 1] = xs[i];
      p.y[i + 1] = ys[i];
    }
  }
}

// At least one strip, so the strip heights never divide by zero, and no more than kMaxStrips.
int Strips(const Model& m) { return std::clamp(m.NumSlices, 1, kMaxStrips); }

// Boundaries run down from the top of the turned outline. A 20 by 20 square turned by 45 degrees
// spans about 28.28, which becomes rd_Depth, and 10 strips are then about 2.83 high.
void Outline_Frame(Model& m, const Section_Polygon& outline, int n) {
  Find_Polygon_Y_Range(outline, n, m.SectionYMin, m.SectionYMax);
  m.rd_Depth = m.SectionYMax - m.SectionYMin;
  const int strips = Strips(m);
  m.SliceHeight = std::fabs(m.SectionYMax - m.SectionYMin) / strips;
  for (int i = 0; i <= strips; ++i) m.SliceY[i] = m.SectionYMax - i * m.SliceHeight;
}

// With a length of 30 and 10 strips the boundaries are 15, 12 and so on down to -15. Leaves
// rd_Depth, SectionYMin and SectionYMax as they were.
void Depth_Frame(Model& m, double length) {
  const int strips = Strips(m);
  m.SliceHeight = length / strips;
  for (int i = 0; i <= strips; ++i) m.SliceY[i] = length / 2.0 - i * m.SliceHeight;
}

void Turn_Bars(Model& m) {
  Rotate_Section_Polygon(m, m.BarX, m.BarY, m.BarXRot, m.BarYRot, std::min(m.NumBars, kMaxPolygonVertices));
}

void Turn_Core_Centres(Model& m, int count) {
  const auto& R = m.LoadingAngleRotation;
  for (int i = 1; i <= count && i <= kMaxSectionCores; ++i) {
    const double x = m.CoreCentreSourceX[i], y = m.CoreCentreSourceY[i];
    m.CoreCentreX[i] = R[0][0] * x + R[0][1] * y;
    m.CoreCentreY[i] = R[1][0] * x + R[1][1] * y;
  }
}

}  // namespace

void Initialize_EI_Vars(Model& m, double theta, int concrete_model, int core_concrete_model) {
  (void)core_concrete_model;
  const int kind = m.Section_Kind;
  // A first value; kinds framed by their turned outline, and the bare H kinds, replace it below.
  m.rd_Depth = m.SectionDepth;
  m.rd_Width = (kind == kKindSquarePile || kind == kKindSquarePileWithCore ||
                kind == kKindRectangularConfined)
                   ? m.SectionWidth
                   : m.SectionDepth;
  // Counter-clockwise turn by theta, set before the switch because Turn_Core_Centres reads it. At
  // 90 degrees a centre at (3, 0) goes to (0, 3).
  m.LoadingAngleRotation[0][0] = std::cos(theta);
  m.LoadingAngleRotation[1][1] = std::cos(theta);
  m.LoadingAngleRotation[1][0] = std::sin(theta);
  m.LoadingAngleRotation[0][1] = -std::sin(theta);

  switch (kind) {
    case kKindSquarePile:
    case kKindSquarePileWithCore:
    case kKindRectangularConfined:
      Rectangle(m.ConcreteOutlineSource, m.SectionWidth, m.SectionDepth);
      m.NumOutlineVertices = 4;
      Rotate_Section_Polygon(m, m.ConcreteOutlineSource, m.ConcreteOutline, 4);
      Turn_Bars(m);
      if (kind == kKindSquarePileWithCore) Turn_Core_Centres(m, 1);
      Outline_Frame(m, m.ConcreteOutline, 4);
      break;
    case kKindNoncircularPile:
    case kKindCompositePile:
      // The source outline and its vertex count must already be in the model; the rectangular
      // kinds build theirs from width and depth instead.
      Rotate_Section_Polygon(m, m.ConcreteOutlineSource, m.ConcreteOutline, m.NumOutlineVertices);
      Turn_Bars(m);
      if (kind == kKindCompositePile && m.NumCores != 0) Turn_Core_Centres(m, m.NumCores);
      Outline_Frame(m, m.ConcreteOutline, m.NumOutlineVertices);
      break;
    case kKindDrilledShaft:
    case kKindDrilledShaftConfined:
    case kKindShaftWithCasing:
      Turn_Bars(m);
      Depth_Frame(m, m.SectionDepth);
      break;
    case kKindShaftWithPipeInsert:
    case kKindShaftWithCasingAndCore:
      Turn_Bars(m);
      Turn_Core_Centres(m, 1);
      Depth_Frame(m, m.SectionDepth);
      break;
    case kKindSteelPipe:
      Depth_Frame(m, m.SectionDepth);
      break;
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      // The inner H takes its size from the core's fields, while the strips still span the whole
      // shaft.
      H_Outline(m.HPileOutlineSource, kind == kKindShaftWithCasingHStrong, m.CoreDepth,
                m.CoreFlangeWidth, m.HWebThickness, m.HFlangeThickness);
      Rotate_Section_Polygon(m, m.HPileOutlineSource, m.HPileOutline, 12);
      Turn_Bars(m);
      Depth_Frame(m, m.SectionDepth);
      break;
    case kKindSteelHStrong:
    case kKindSteelHWeak: {
      const bool strong = kind == kKindSteelHStrong;
      H_Outline(m.HPileOutlineSource, strong, m.SectionDepth, m.SectionWidth, m.HWebThickness,
                m.HFlangeThickness);
      Rotate_Section_Polygon(m, m.HPileOutlineSource, m.HPileOutline, 12);
      // A weak H stands as high as its flange width, so SectionDepth does not serve as its height.
      Depth_Frame(m, strong ? m.SectionDepth : m.SectionWidth);
      Find_Polygon_Y_Range(m.HPileOutline, 12, m.SectionYMin, m.SectionYMax);
      m.rd_Depth = m.SectionYMax - m.SectionYMin;
      break;
    }
    default:
      break;
  }
  // Comes after the switch, which lays the strip boundaries and turns the geometry for this
  // section.
  Compute_Section_Slice_Areas(m);
  Compute_Slice_Centroids(m);
  Compute_Concrete_Constants(m, concrete_model);
  // The driver runs one loading angle only, so every set-up is at the first.
  if (m.Material_Model_Code >= 3)
    Calc_Bending_Strains_Due_To_Prestressing(m);
}

}  // namespace tarvo
