#pragma once
// Pile_Sections and Section_Depth_Table. Filled by the SECTIONS reader; the
// section computation adds the two axial capacities of each record.
#include <string>

#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxPileSections = 20;
inline constexpr int kMaxSectionPoints = 2 * kMaxPileSections;
inline constexpr int kMaxBars = 300;
inline constexpr int kMaxStrands = 150;
inline constexpr int kMaxConcreteCurvePoints = 100;
inline constexpr int kMaxMPhiCurves = 100;
inline constexpr int kMaxMPhiPoints = 150;

// Input section types (Section_Type_Code).
inline constexpr int kSectionRectangularConcrete = 0;
inline constexpr int kSectionDrilledShaft = 1;
inline constexpr int kSectionCasedShaft = 2;
inline constexpr int kSectionCasedShaftWithCore = 3;
inline constexpr int kSectionSteelPipe = 4;
inline constexpr int kSectionElastic = 11;
inline constexpr int kSectionElasticPlastic = 12;
inline constexpr int kSectionInputMPhi = 13;
inline constexpr int kSectionMicropile = 14;
inline constexpr int kSectionHPileStrong = 15;
inline constexpr int kSectionHPileWeak = 16;
inline constexpr int kSectionAISCStrong = 17;
inline constexpr int kSectionAISCWeak = 18;
inline constexpr int kAISCFamilyPipe = 12;
// Octagonal piles (types 9 and 10): the cut corners leave faces of 0.4142 W,
// each corner cut a = 0.2071 W.
inline constexpr double kOctagonCornerFraction = 0.2071;

// One pile section as read. Its tables have no initializer, so that the twenty
// records of a fresh model cost only the sections a run reads (a record built
// on its own reads zero only when built with {}). Dimensions in inches (US
// customary) or meters (SI), section lengths in feet or meters until the unit
// conversion; stresses, forces, moments, EI and curvatures as read.
struct Section_Record {
  double LengthOfSection = 0.0;
  double SectionWidth = 0.0;
  double SectionDepth = 0.0;
  double SectionDiameter = 0.0;
  double ChamferSize = 0.0;
  double XSectionTop = 0.0;
  double XSectionBottom = 0.0;
  double FySteel = 0.0;
  double ESteel = 0.0;
  double WallThickness = 0.0;
  double CoreDiameter = 0.0;
  double CoreWallThickness = 0.0;
  double VoidDiameter = 0.0;
  double FyCore = 0.0;
  double ECore = 0.0;
  double FyRebar = 0.0;
  double ERebar = 0.0;  // strand modulus for prestressed sections
  double DiaRebar = 0.0;
  double AreaRebar = 0.0;
  double CoverRebar = 0.0;
  double AreaTransverse = 0.0;
  double DiaTransverse = 0.0;
  double FyTransverse = 0.0;
  double FsuOverFy = 0.0;
  double EpsStrainHardening = 0.0;
  double EpsUltimate = 0.0;
  double SpacingTransverse = 0.0;
  double FpuStrand = 0.0;
  double DiaStrand = 0.0;
  double AreaStrand = 0.0;
  double CoverStrand = 0.0;
  Arr1<double, kMaxBars> BarDiameter;
  Arr1<double, kMaxBars> BarArea;
  Arr1<double, kMaxBars> BarX;  // across the section
  Arr1<double, kMaxBars> BarY;  // in the bending direction
  double CageOffset = 0.0;
  double Fc = 0.0;
  double TensileStrength = 0.0;
  double MaxAggregateSize = 0.0;
  Arr1<double, kMaxConcreteCurvePoints> ConcreteCurveStrain;
  Arr1<double, kMaxConcreteCurvePoints> ConcreteCurveStress;
  double PrestressForce = 0.0;
  double PrestressLossFraction = 0.0;
  double ShapeDepthTop = 0.0;
  double ShapeDepthBottom = 0.0;
  double FlangeThickness = 0.0;
  double WebThickness = 0.0;
  double EElastic = 0.0;
  double WidthTop = 0.0;
  double WidthBottom = 0.0;
  double AreaTop = 0.0;
  double AreaBottom = 0.0;
  double InertiaTop = 0.0;
  double InertiaBottom = 0.0;
  double CoreInertia = 0.0;
  double CoreArea = 0.0;
  double CoreSectionModulus = 0.0;
  double SectionModulus = 0.0;
  double MpTop = 0.0;
  double MpBottom = 0.0;
  double ShearCapacity = 0.0;
  double ShearCapacityBottom = 0.0;
  // Input moment-curvature curves, indexed [curve c][point j].
  Arr1x2<double, kMaxMPhiCurves, kMaxMPhiPoints> InputEI;
  Arr1x2<double, kMaxMPhiCurves, kMaxMPhiPoints> InputMoment;
  Arr1<double, kMaxMPhiCurves> InputThrust;
  Arr1x2<double, kMaxMPhiCurves, kMaxMPhiPoints> InputCurvature;
  double AxialCapacityCompression = 0.0;
  double AxialCapacityTension = 0.0;
  int Section_Type_Code = 0;
  int Elastic_Shape_Code = 0;
  int Core_Kind = 0;
  int NumBars = 0;
  int i_BarSizeIndex = 0;
  int i_BarsPerBundle = 0;
  int i_BarsAlongWidth = 0;
  int i_BarsAlongDepth = 0;
  int i_NumBundles = 0;
  Arr1<int, kMaxBars> i_BarSize;
  int i_AISCFamily = 0;
  int i_AISCIndex = 0;
  int Transverse_Steel_Type = 0;
  int i_TransverseBarSize = 0;
  int i_TransverseBarsPerSpacing = 0;
  int i_TieLegsWidth = 0;
  int i_TieLegsDepth = 0;
  int i_NumStrands = 0;
  int Strand_Type = 0;
  int i_StrandSize = 0;
  int i_StrandArrangement = 0;
  Arr1<int, kMaxStrands> i_StrandSizeOf;
  int i_NumConcreteCurvePoints = 0;
  int i_NumMPhiCurves = 0;
  Arr1<int, kMaxMPhiCurves> i_NumMPhiPoints;
  bool b_AutopositionStrands = false;
  bool b_FillCoreWithConcrete = false;
  bool b_UserConcreteCurve = false;
  bool b_PlasticMomentGiven = false;
  bool b_ShearCapacityGiven = false;
  bool b_MPhiAsCurvature = false;
  bool b_UserMPhi = false;
  bool b_MPhiAsEI = false;
  bool b_RebarSameAsAbove = false;
  bool b_Confined = false;
  bool b_StrainHardening = false;
  bool b_RectangularRebar = false;
  bool b_PipeShape = false;
  bool b_RebarInCircle = false;
  bool b_Tapered = false;
  bool b_DefaultTensileStrength = false;
  bool b_ElastoPlasticMPhi = false;
  bool b_AdjustSoftening = false;
  bool b_ElasticPlasticCurves = false;  // set by the input echo's validation
  std::string AISCSectionName;
  std::string AISCSectionType;
};

struct SectionData {
  int Num_Pile_Sections = 0;
  int Num_Section_Points = 0;
  int i_CurrentSection = 0;
  double PileLength = 0.0;
  // The pile length as the input gives it, kept by the run driver: special analyses
  // shorten PileLength and every load case starts from this value again.
  double PileLengthInput = 0.0;

  Arr1<Section_Record, kMaxPileSections> Pile_Sections;

  // Section_Depth_Table: point 2s - 1 is the top and point 2s the bottom of
  // section s.
  Arr1<double, kMaxSectionPoints> XSectionPoint{};      // depth below the pile head
  Arr1<double, kMaxSectionPoints> WidthPoint{};         // p-y width
  Arr1<double, kMaxSectionPoints> PoleDiameterPoint{};  // embedded pole (elastic shape 6)
  Arr1<double, kMaxSectionPoints> InertiaPoint{};
  Arr1<double, kMaxSectionPoints> ModulusPoint{};
  Arr1<double, kMaxSectionPoints> AreaPoint{};
};

}  // namespace tarvo
