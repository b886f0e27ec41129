#pragma once
// The valid range of every numeric value the input reader takes, in one table:
// the value, where it is read, its range and why. A value that has a range of
// its own is checked against its row as it is read, or right after END where
// the range needs the whole input; outside it the run ends with input error 92
// (Accept_Input_Value and its kin). Rows whose range another check already
// guards name that check's error number; rows of values that may take any
// value say why.
#include <span>
#include <string>
#include <string_view>

namespace tarvo {

enum class Value_Id {
  // OPTIONS
  kNumberOfCycles, kPileIncrements, kIterationsLimit, kDeflectionLimit, kConvergenceTolerance,
  kPrintIncrement,
  // SECTIONS: the section list and the outline of a section
  kSectionCount, kSectionNumber, kSectionType, kSectionLength, kShearCapacity, kSectionDiameter,
  kSectionDepth, kSectionWidth, kWallThickness, kCasingWallThickness, kSteelYieldStress, kSteelModulus,
  kVoidDiameter, kChamferSize, kFlangeThickness, kWebThickness, kAISCCode, kShapeArea, kShapeInertia,
  kShapeSectionModulus, kCoreDiameter, kCoreWallThickness, kCoreYieldStress, kCoreModulus,
  // SECTIONS: elastic, elastic-plastic and input moment-curvature sections
  kElasticShapeCode, kElasticModulus, kPlasticMoment, kShapeWidth, kShapeDepth, kHoleDiameter,
  kMPhiCurveCount, kMPhiThrust, kMPhiPointCount, kMPhiMoment, kMPhiStiffness, kMPhiCurvature,
  // SECTIONS: concrete, bars and confinement
  kConcreteStrength, kAggregateSize, kTensileStrength, kConcreteCurve, kRebarYieldStress,
  kRebarModulus, kBundleCount, kBarsPerBundle, kBarsAlongSides, kBarSizeIndex, kBarDiameter,
  kBarArea, kRebarCover, kCageOffset, kBarCount, kBarPosition, kTransverseSteelType,
  kTransverseBarsPerSpacing, kTieLegs, kTransverseYieldStress, kTransverseDiameter,
  kTransverseArea, kTransverseSpacing, kUltimateToYieldRatio, kHardeningStrain, kUltimateStrain,
  // SECTIONS: prestressing strands
  kStrandType, kStrandSize, kStrandCount, kPrestressForce, kPrestressLoss, kStrandCover,
  kStrandArrangement, kStrandPosition,
  // SOIL LAYERS
  kLayerCount, kSoilType, kLayerDepth, kUnitWeight, kCohesion, kEpsilon50, kJFactor, kSubgradeK,
  kFrictionAngle, kBlowCount, kResidualStrength, kWeakRockStrength, kWeakRockModulus, kRQD,
  kStrainFactorKrm, kVuggyStrength, kFieldTestType, kConeTipResistance, kTestModulus,
  kMassiveRockStrength, kRockTypeCode, kPoissonRatio, kGSI, kIntactRockModulus, kRockMassModulus,
  kElasticSubgradeK, kUserPYCount, kUserPYDeflection, kUserPYResistance,
  // TIP SHEAR, TIP MOMENT, PILE BATTER AND SLOPE, GROUPEFF, output depths
  kTipCurveCount, kTipCurveAbscissa, kTipShear, kTipMoment, kSlopeAngle, kModifierCount,
  kModifierDepth, kPMultiplier, kYMultiplier, kOutputDepthCount, kOutputDepth,
  // LOADING and SOIL MOVEMENTS
  kLoadCaseCount, kLoadingType, kHeadLoad, kRotationalRestraint, kAxialThrust, kCaseCode,
  kDistLoadCount, kDistLoadDepth, kDistLoad, kDistLoadOnPile, kSoilMoveCount, kSoilMoveDepth,
  kSoilMovement, kSoilMoveOnPile,
  // LRFD
  kLRFDLoadCount, kLRFDLoadNumber, kLRFDLoadType, kLRFDForce, kLRFDPointCount, kLRFDPointNumber,
  kLRFDDistDepth, kLRFDDistLoad, kLRFDDistOnPile, kCombinationCount, kLoadFactor,
  kResistanceFactor,
  // Stiffness matrix, pushover, buckling and axial-thrust sections
  kKmatrixCode, kKmatrixPointCount, kKmatrixLimit, kPushoverFixity, kPushoverSpacing,
  kAnalysisPointCount, kPushoverDeflection, kBucklingHeadCondition, kBucklingHeadValue,
  kBucklingRotationalStiffness, kBucklingLoad, kThrustOption, kThrustCount,
  kRunningNumber,
  kCount
};

// How the range of a row reads and is tested. low and high are the bounds; a
// row with a bound name takes its high bound from the input (the section's
// diameter, the strain before it, ...).
enum class Range_Kind {
  kAny,            // every value has a meaning
  kAtLeast,        // low <= v
  kAbove,          // low < v
  kAtMost,         // v <= high
  kBelow,          // v < high
  kClosed,         // low <= v <= high
  kAboveAtMost,    // low < v <= high
  kAtLeastBelow,   // low <= v < high
  kOpen,           // low < v < high
  kCode,           // an integer code from low to high
  kNotDecreasing,  // a depth of a table read from the top down: not above the one before
  kIncreasing,     // an abscissa of a curve: low or more and above the one before
  kInsideConcrete, // a bar or strand wholly inside the concrete of its section
  kOnPile,         // a profile that reaches the pile somewhere between its head and tip
};

// Who tests the row: this table's checks (input error 92), another check whose
// error number the row names, or nobody because every value has a meaning.
enum class Range_Check { kTable, kElsewhere, kNone };

struct Value_Range {
  Value_Id id;
  std::string_view value;  // what the error block calls the value
  std::string_view where;  // the input section and line it is read from
  Range_Kind kind;
  double low;
  double high;
  std::string_view bound;  // the input value that gives the high bound, or empty
  Range_Check check;
  int error;               // input error number of the check (0 for kNone)
  double si_shown;         // SI input gives the value in mm, mm2, ...: factor back to it
  std::string_view why;
};

// Every row, in the order of Value_Id.
std::span<const Value_Range> Input_Value_Ranges();
const Value_Range& Range_Of(Value_Id id);

struct Range_Bounds {
  double low;
  double high;
};
// The bounds of a row; a row with a bound name takes `bound` as its lower bound
// when it has only a lower one, else as its upper bound.
Range_Bounds Bounds_Of(const Value_Range& row, double bound);

// The range in words ("0 or more", "above 0 and at most 1", "1 to 5", ...),
// numbers written in the decimal mode, each followed by `unit` when it is not
// empty ("0 ft or more"); `bound` is the named bound of a row that has one, in
// the units shown.
std::string Range_Text(const Value_Range& row, bool comma, double bound = 0.0, std::string_view unit = {});

}  // namespace tarvo
