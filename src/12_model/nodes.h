#pragma once
// Node_Arrays and the per-case solution state of the finite-difference model:
// the node arrays, pile properties at a depth, the node-to-section and
// node-to-layer maps, the pile-head conditions, the solver's state and work
// arrays, and the response at one node. Depths along the pile from the head,
// in inches (US customary) or meters (SI).
#include "12_model/arrays.h"
#include "12_model/sections.h"
#include "12_model/soil_layers.h"

namespace tarvo {

inline constexpr int kMaxNodeArray = 505;  // at most 501 nodes and an image node below the tip

struct NodeData {
  // Node_Arrays (entry N + 1 of YNode is the image deflection below the tip).
  int NumNodes = 0;
  double HInc = 0.0;
  Arr1<double, kMaxNodeArray> XNode{};
  Arr1<double, kMaxNodeArray> YNode{};
  Arr1<double, kMaxNodeArray> XVertical{};
  Arr1<double, kMaxNodeArray> EsNode{};
  Arr1<double, kMaxNodeArray> EINode{};
  Arr1<double, kMaxNodeArray> EIInitialNode{};
  Arr1<double, kMaxNodeArray> PLoadNode{};
  Arr1<double, kMaxNodeArray> WDistNode{};
  Arr1<double, kMaxNodeArray> SoilMoveNode{};
  Arr1<double, kMaxNodeArray> MNodeForEI{};
  Arr1<double, kMaxNodeArray> McapNode{};
  Arr1<double, kMaxNodeArray> VcapNode{};

  // The distributed-load profile of the case being solved (0 serves every case).
  int i_DistLoadProfile = 0;

  // Pile_Props_At_Depth: values at the last depth asked for.
  double PileWidthAtX = 0.0;
  double PileInertiaAtX = 0.0;
  double PileAreaAtX = 0.0;
  double PileEIAtX = 0.0;
  double PoleDiameterAtX = 0.0;

  // Pile_Props_At_Depth at every node's depth, kept by the node build so that the
  // per-iteration readers need not search the section table again. An entry
  // serves node n only while its stamp is Node_Props_Stamp and its depth is XNode(n).
  struct Node_Pile_Props {
    double x = 0.0;
    double width = 0.0;
    double inertia = 0.0;
    double area = 0.0;
    double ei = 0.0;
    double pole_diameter = 0.0;
    long long stamp = 0;
  };
  Arr1<Node_Pile_Props, kMaxNodeArray> Node_Props{};
  long long Node_Props_Stamp = 0;

  // Node_Section_Map.
  Arr1<int, kMaxNodeArray> i_SectionOfNode{};
  Arr1<int, kMaxPileSections> i_FirstNodeInSection{};
  Arr1<int, kMaxPileSections> i_LastNodeInSection{};

  // Layer_Node_Map (0 = the layer holds no node). The output-depth map refills the
  // ranges with indices into the list of output depths.
  Arr1<int, kMaxSoilLayers> i_TopNodeInLayer{};
  Arr1<int, kMaxSoilLayers> i_BottomNodeInLayer{};
  Arr1<int, kMaxNodeArray> i_LayerOfNode{};

  // Pile_Head_Conditions of the case being solved.
  int i_Type_BC = 0;
  double VHead = 0.0;
  double MHead = 0.0;
  double SHead = 0.0;
  double RHead = 0.0;
  double YHead = 0.0;
  double QAxial = 0.0;

  // FD_Solution_State.
  double Y0 = 0.0;   // image deflection one increment above the head
  double YM1 = 0.0;  // image deflection two increments above the head
  double VTip = 0.0;
  double MTip = 0.0;
  double DYMax = 0.0;
  int i_NodeDYMax = 0;
  double DYMaxPrev = 0.0;
  double DeltaDYMax = 0.0;

  // Work arrays of the solution, sized once: recursion coefficients and pivots,
  // and the head system (row i, column j) with its right side and solution.
  Arr1<double, kMaxNodeArray> FD_A{};
  Arr1<double, kMaxNodeArray> FD_B{};
  Arr1<double, kMaxNodeArray> FD_C{};
  Arr1<double, kMaxNodeArray> FD_E{};
  Arr1<double, kMaxNodeArray> FD_D{};
  Arr1x2<double, 5, 5> HeadMatrix{};
  Arr1<double, 5> HeadRHS{};
  Arr1<double, 5> HeadSolution{};

  // Node_Response: the current node, and the case's running maxima.
  double MomentAtNode = 0.0;
  double ShearAtNode = 0.0;
  double SlopeAtNode = 0.0;
  double StressAtNode = 0.0;
  double SoilReactionAtNode = 0.0;
  double HeadSlopeComputed = 0.0;
  double MaxStressInCase = 0.0;
  double MaxMomentInCase = 0.0;
  double MaxShearInCase = 0.0;
  double DepthOfMaxMoment = 0.0;
  double DepthOfMaxShear = 0.0;
};

}  // namespace tarvo
