#include "07_solver/compute_node_response.h"

#include <algorithm>
#include <cmath>

#include "09_pile/pile_properties_at_node.h"

namespace tarvo {

namespace {

// Central-difference moment at node k.
double Moment_At(const Model& m, int k) {
  const double h2 = m.HInc * m.HInc;
  return m.EINode[k] * (m.YNode[k - 1] - 2.0 * m.YNode[k] + m.YNode[k + 1]) / h2;
}

void Head_Response(Model& m) {
  const double h = m.HInc;
  const double Q = m.QAxial;
  const auto& y = m.YNode;
  double S = (y[2] - m.Y0) / (2.0 * h);
  m.HeadSlopeComputed = S;
  const double M = m.EINode[1] * (y[2] - 2.0 * y[1] + m.Y0) / (h * h);
  m.MNodeForEI[1] = M;
  double V = m.EINode[1] * (y[3] - 2.0 * y[2] + 2.0 * m.Y0 - m.YM1) / (2.0 * h * h * h) + Q * S;
  if (m.i_Type_BC == 5) {
    // The slope is prescribed; the shear comes from a one-sided difference of the
    // moment. The slope is the one of the solve in progress, whoever called it.
    S = m.SHead;
    m.HeadSlopeComputed = S;
    const double M2 = Moment_At(m, 2);
    const double M3 = Moment_At(m, 3);
    V = Q * S + (4.0 * M2 - 3.0 * M - M3) / (2.0 * h);
  }
  if (m.i_Type_BC == 4 || m.i_Type_BC == 5) m.VHead = V;
  if (m.i_Type_BC == 2 || m.i_Type_BC == 3 || m.i_Type_BC == 5) m.MHead = M;
  m.MomentAtNode = M;
  m.ShearAtNode = V;
  m.SlopeAtNode = S;
}

// Distance from the bending axis to the fibre that bends most at node i: half
// the section's extent in the direction of the load. The p-y width is the
// extent across the load, which is the same only for round sections: a
// rectangle bends across its depth, an H about its strong axis across its
// depth and about its weak axis across its flange width. Shapes that give no
// other extent keep half the p-y width; an embedded pole half its own diameter.
double Extreme_Fibre_Distance(const Model& m, int i) {
  const double half_width = m.PileWidthAtX / 2.0;
  const int s = m.i_SectionOfNode[i];
  if (s < 1 || s > kMaxPileSections) return half_width;
  const Section_Record& r = m.Pile_Sections[s];
  const bool pipe = r.i_AISCFamily == kAISCFamilyPipe;
  switch (r.Section_Type_Code) {
    case kSectionHPileStrong:
      return r.SectionDepth / 2.0;
    case kSectionHPileWeak:
      return r.SectionWidth / 2.0;
    case kSectionAISCStrong:
      return (pipe ? r.SectionDiameter : r.SectionDepth) / 2.0;
    case kSectionAISCWeak:
      return (pipe ? r.SectionDiameter : r.SectionWidth) / 2.0;
    case kSectionElastic:
    case kSectionElasticPlastic:
      break;
    default:
      return half_width;
  }
  switch (r.Elastic_Shape_Code) {
    case 1: {
      // The depth runs in a straight line from the section's top to its bottom.
      const double length = r.XSectionBottom - r.XSectionTop;
      const double t = length > 0.0 ? std::clamp((m.XNode[i] - r.XSectionTop) / length, 0.0, 1.0) : 0.0;
      return (r.ShapeDepthTop + t * (r.ShapeDepthBottom - r.ShapeDepthTop)) / 2.0;
    }
    case 4:
      return r.ShapeDepthTop / 2.0;
    case 5:
    case 8:  // flange width, or outside diameter of an AISC pipe
      return r.WidthTop / 2.0;
    case 6:
      return m.PoleDiameterAtX / 2.0;
    case 7:
      return (pipe ? r.WidthTop : r.ShapeDepthTop) / 2.0;
    default:
      return half_width;
  }
}

}  // namespace

void Compute_Node_Response(Model& m, int i) {
  const int N = m.NumNodes;
  if (i < 1 || i > N || N > kMaxNodeArray - 1) return;
  const double h = m.HInc;
  const double Q = m.QAxial;
  const auto& y = m.YNode;

  m.ShearAtNode = m.VTip;
  if (i <= 2) m.EINode[2] = m.EINode[1];

  if (i == 1) {
    Head_Response(m);
  } else if (i == N) {
    m.MomentAtNode = 0.0;
    m.MNodeForEI[N] = 0.0;
    m.ShearAtNode = m.VTip;
    m.SlopeAtNode = (y[N] - y[N - 1]) / h;
  } else {
    const double S = (y[i + 1] - y[i - 1]) / (2.0 * h);
    const double M = Moment_At(m, i);
    m.MomentAtNode = M;
    m.MNodeForEI[i] = M;
    m.SlopeAtNode = S;
    m.ShearAtNode = Q * S + (Moment_At(m, i + 1) - m.MNodeForEI[i - 1]) / (2.0 * h);
  }

  Pile_Properties_At_Node(m, i);
  m.StressAtNode = 0.0;
  if (m.PileInertiaAtX != 0.0 && m.PileAreaAtX != 0.0) {
    const double c = Extreme_Fibre_Distance(m, i);
    m.StressAtNode = std::fabs(Q) / m.PileAreaAtX + std::fabs(m.MomentAtNode) * c / m.PileInertiaAtX;
  }
  if (std::fabs(m.MaxStressInCase) < std::fabs(m.StressAtNode)) m.MaxStressInCase = m.StressAtNode;
}

}  // namespace tarvo
