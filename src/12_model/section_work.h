#pragma once
// Working set of the section being computed: Section_Work_Data, Slice_Arrays,
// Bar_Arrays and the Section_Polygon outlines. The section driver fills it from
// the section's record; the moment-curvature set-up adds the loading frame and
// the strips; the capacity routines leave their results here. Everything is
// overwritten by the next section; fields a section does not touch keep what
// the previous one left.
//
// Units: US customary sections keep inches, ksi and kips; SI sections meters,
// kPa and kN. The pi of the run is EchoData's PI; the section moment and EI
// labels are the run's UnitLabelMoment8 and UnitLabelEI8.
#include <string>

#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxSlices = 100;
inline constexpr int kMaxPolygonVertices = 300;
inline constexpr int kMaxSectionCores = 4;
inline constexpr int kMaxLoadingAngles = 4;
inline constexpr int kMaxSectionThrusts = 100;

// Section_Kind codes.
inline constexpr int kKindSquarePile = 1;
inline constexpr int kKindSquarePileWithCore = 2;
inline constexpr int kKindDrilledShaft = 3;
inline constexpr int kKindShaftWithHInsert = 4;
inline constexpr int kKindShaftWithPipeInsert = 5;
inline constexpr int kKindShaftWithCasing = 6;
inline constexpr int kKindShaftWithCasingAndCore = 7;
inline constexpr int kKindShaftWithCasingAndHPile = 8;
inline constexpr int kKindSteelPipe = 9;
inline constexpr int kKindNoncircularPile = 10;
inline constexpr int kKindCompositePile = 11;
inline constexpr int kKindRectangularConfined = 12;
inline constexpr int kKindDrilledShaftConfined = 13;
inline constexpr int kKindShaftWithCasingHStrong = 14;
inline constexpr int kKindShaftWithCasingHWeak = 15;
inline constexpr int kKindSteelHStrong = 16;
inline constexpr int kKindSteelHWeak = 17;

// One outline in the section plane, y in the bending direction. Outlines run
// counter-clockwise; the vertex count travels beside the polygon.
struct Section_Polygon {
  Arr1<double, kMaxPolygonVertices> x{};
  Arr1<double, kMaxPolygonVertices> y{};
};

struct SectionWorkData {
  // Constants and run flags of the section.
  int NumSlices = 100;
  double NumSlicesReal = 100.0;
  int MaxCurvaturePoints = 150;
  bool b_PrestressReportDone = false;
  Arr1<double, kMaxLoadingAngles> LoadingAngles{};  // degrees
  double SectionStation = 0.0;
  int NumSectionStations = 1;
  int Section_Type_Group = 0;
  int Section_Kind = 0;
  bool b_CALTRANS_Curve = false;
  bool b_AdjustSoftening = true;

  // Units of the section and their labels.
  int SectionUnitsCode = 0;
  std::string SectionLengthLabel, SectionStressLabel, SectionForceLabel, SectionCurvatureLabel,
      SectionAreaLabel, SectionInertiaLabel;

  // Materials.
  int ConcreteModel = 2;
  int CoreConcreteModel = 1;
  int Section_Material_Class = 0;  // 1 steel section, 2 concrete section
  int Material_Model_Code = 0;     // 1 steel section, 2 reinforcing bars, 4..10 strands
  double ConcreteStrength = 0.0;
  double MaxAggregateSize = 0.0;

  // Dimensions.
  double SectionDepth = 0.0;
  double SectionWidth = 0.0;

  // Steel of steel sections, for the first curvature step.
  double SteelSectionArea = 0.0;
  double SteelFibreDistance = 0.0;
  double SteelYieldStress = 0.0;
  double SteelModulus = 0.0;

  // Casing, pipe wall or steel shape.
  double CasingModulus = 0.0;
  double CasingYieldStress = 0.0;
  double CasingWallThickness = 0.0;
  double CasingSteelArea = 0.0;

  // Core, insert or void.
  double CoreModulus = 0.0;
  double CoreYieldStress = 0.0;
  double SteelShapeArea = 0.0;
  double CoreSteelArea = 0.0;
  int NumCores = 0;
  Arr1<double, kMaxSectionCores> CoreDiameter{};
  double CoreWallThickness = 0.0;
  Arr1<double, kMaxSectionCores> CoreCentreSourceX{};
  Arr1<double, kMaxSectionCores> CoreCentreSourceY{};
  double CoreFlangeWidth = 0.0;
  double CoreDepth = 0.0;
  double HFlangeThickness = 0.0;
  double HWebThickness = 0.0;
  bool b_CoreFilled = false;
  double CoreConcreteStrength = 0.0;  // psi or kPa, as input

  // Concrete outline of the non-rectangular piles.
  Section_Polygon ConcreteOutlineSource;
  int NumOutlineVertices = 0;

  // Bars of the reinforced sections.
  double CoverDepth = 0.0;
  double SingleBarArea = 0.0;
  double RebarYieldStress = 0.0;
  double RebarModulus = 0.0;
  int BarsPerBundle = 0;
  int BarLayoutCode = 0;  // number of bundles of a circle or rectangular layout
  bool b_RebarCircle = false;
  bool b_RebarRect = false;
  bool b_CageOffset = false;

  // Axial thrusts of the moment-curvature curves (kips or kN).
  Arr1<double, kMaxSectionThrusts> MPhiThrust{};
  int NumMPhiThrusts = 0;

  // Outlines of the moment-curvature set-up (its loading frame, the capacities
  // and the turned bars are in MPhiWorkData).
  Section_Polygon ConcreteOutline;
  Section_Polygon HPileOutlineSource;
  Section_Polygon HPileOutline;

  // Bar_Arrays: the bars (or strands) of the section, centres in section axes.
  int NumBars = 0;
  Arr1<double, kMaxPolygonVertices> BarX{};
  Arr1<double, kMaxPolygonVertices> BarY{};
  Arr1<double, kMaxPolygonVertices> BarDiameter{};
  Arr1<double, kMaxPolygonVertices> BarArea{};

  // Slice_Arrays: strip i lies between SliceY(i-1) above and SliceY(i) below.
  std::array<double, kMaxSlices + 1> SliceY{};  // 0..N
  Arr1<double, kMaxSlices> SliceCentroid{};
  Arr1<double, kMaxSlices> ConcreteSliceArea{};
  Arr1<double, kMaxSlices> RebarSliceArea{};
  Arr1<double, kMaxSlices> CasingSliceArea{};
  Arr1<double, kMaxSlices> CoreSliceArea{};
  Arr1<double, kMaxSlices> CoreConcreteSliceArea{};
  Arr1<double, kMaxSlices> HPSliceArea{};
  Arr1<double, kMaxSlices> CoverConcreteSliceArea{};
  Arr1<double, kMaxSlices> ConfinedConcreteSliceArea{};
  double TotalConcreteArea = 0.0;
  double TotalRebarArea = 0.0;
  double TotalCoreConcreteArea = 0.0;
  double TotalConfinedConcreteArea = 0.0;
  double TotalCoverConcreteArea = 0.0;
  int ICoreTopSlice = 0, ICoreBotSlice = 0, ICoreInnerTopSlice = 0, ICoreInnerBotSlice = 0;
  int IHPTopSlice = 0, IHPBotSlice = 0;
  // Cumulative circle areas while a circle is spread over the strips.
  Arr1<double, kMaxPolygonVertices> SliceWork{};

  // Clipping scratch of the polygon areas.
  Section_Polygon ClipTarget;
  Arr1<bool, kMaxPolygonVertices> ClipInside{};
};

}  // namespace tarvo
