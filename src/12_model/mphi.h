#pragma once
// MPhi_Curve_Store: the moment-curvature curve of every pile section at every
// axial thrust of the run, as the EI update reads it; Plastic_Hinge_State: where
// the latest EI update found plastic hinges.
//
// Store units are the working units of the section computation: curvature per
// inch, EI in kip-in^2 and moments in in-kips in US customary runs (readers
// multiply EI by 1000 and divide node moments by 1000); per meter, kN-m^2 and
// kN-m in SI runs. The store is zero until a run fills it; readers respect
// StoreNumPoints and the current run's section and thrust counts.
#include "12_model/arrays.h"
#include "12_model/loading.h"
#include "12_model/nodes.h"

namespace tarvo {

inline constexpr int kStoreSections = 20;  // pile sections
inline constexpr int kStoreThrusts = 100;  // axial thrusts of EI_Thrust_List
inline constexpr int kStorePoints = 150;   // points of one curve
inline constexpr int kStoreEPPoints = 4;   // points of the equivalent elastoplastic curve

// One value per section, thrust and curve point: [s][t][p].
template <class T>
using StoreCurveTable = Arr1x3<T, kStoreSections, kStoreThrusts, kStorePoints>;
// One value per section and thrust: [s][t].
template <class T>
using StoreCurveCount = Arr1x2<T, kStoreSections, kStoreThrusts>;

struct MPhiData {
  // MPhi_Curve_Store. Point 1 ends the uncracked range; curvatures rise with p.
  StoreCurveTable<double> StoreCurvature;
  StoreCurveTable<double> StoreEI;
  StoreCurveTable<double> StoreMoment;
  StoreCurveCount<int> StoreNumPoints;     // points of the curve (1..150)
  StoreCurveCount<int> StoreHingeCheck;    // 1: the curve is elastic-perfectly-plastic, test for hinges
  StoreCurveCount<int> StorePlasticPoint;  // the point whose curvature starts the plastic range; 0 none
  StoreCurveCount<double> StoreNominalMoment;  // lb-in (US customary) or kN-m
  // The thrusts of each section's curves [s], in curve order (kips or kN): an
  // input M-EI section has its own, and a bending-properties-only run may keep
  // fewer for a section of small capacity. Written with the curves.
  Arr1<EIThrustList, kStoreSections> StoreThrustList;
  // The equivalent elastoplastic curve, [s][t][k], k = 1..4.
  Arr1x3<double, kStoreSections, kStoreThrusts, kStoreEPPoints> StoreEPCurvature;
  Arr1x3<double, kStoreSections, kStoreThrusts, kStoreEPPoints> StoreEPEI;
  Arr1x3<double, kStoreSections, kStoreThrusts, kStoreEPPoints> StoreEPMoment;
  StoreCurveCount<int> StoreNumEPPoints;
  // The bottom curve of a tapered elastic or elastic-plastic section.
  StoreCurveTable<double> StoreCurvatureBottom;
  StoreCurveTable<double> StoreEIBottom;
  StoreCurveTable<double> StoreMomentBottom;
  StoreCurveCount<int> StoreNumPointsBottom;

  // Plastic_Hinge_State of the latest EI update.
  Arr1<bool, kMaxNodeArray> b_PlasticHingeAtNode{};
  bool b_HingeFormed = false;        // at least one hinge formed
  bool b_SecondHingeFormed = false;  // a hinge below the first hinge zone, apart from it
  int i_FirstHingeNode = 0;
  int i_FirstHingeZoneEnd = 0;  // last node of the contiguous zone from the first hinge
  int i_SecondHingeNode = 0;    // deepest hinged node below the first zone

  // Set when any section of the run gets an elastic-perfectly-plastic curve
  // (cleared at the start of a run); the pushover table then shows hinges.
  bool b_Elastoplastic_Curves = false;
};

}  // namespace tarvo
