#include "07_solver/compute_node_response.h"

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
    double c = m.PileWidthAtX / 2.0;
    const int s = m.i_SectionOfNode[i];
    if (s >= 1 && s <= kMaxPileSections) {
      const Section_Record& r = m.Pile_Sections[s];
      if ((r.Section_Type_Code == kSectionElastic || r.Section_Type_Code == kSectionElasticPlastic) &&
          r.Elastic_Shape_Code == 6)
        c = m.PoleDiameterAtX / 2.0;
    }
    m.StressAtNode = std::fabs(Q) / m.PileAreaAtX + std::fabs(m.MomentAtNode) * c / m.PileInertiaAtX;
  }
  if (std::fabs(m.MaxStressInCase) < std::fabs(m.StressAtNode)) m.MaxStressInCase = m.StressAtNode;
}

}  // namespace tarvo
