#include "02_input/input_value_units.h"

#include <array>
#include <cstddef>

namespace tarvo {

namespace {

using enum Value_Id;
using namespace input_units;

constexpr Value_Unit Several(Value_Id id) { return {id, kNone, true}; }

constexpr std::array<Value_Unit, static_cast<int>(kCount)> kUnits = {{
    // OPTIONS
    {kNumberOfCycles, kNone},
    {kPileIncrements, kNone},
    {kIterationsLimit, kNone},
    {kDeflectionLimit, kLength},
    {kConvergenceTolerance, kLength},
    {kPrintIncrement, kNone},
    // SECTIONS: the section list and the outline of a section
    {kSectionCount, kNone},
    {kSectionNumber, kNone},
    {kSectionType, kNone},
    {kSectionLength, kDepth},
    {kShearCapacity, kForce},
    {kSectionDiameter, kDimension},
    {kSectionDepth, kDimension},
    {kSectionWidth, kDimension},
    {kWallThickness, kDimension},
    {kCasingWallThickness, kDimension},
    {kSteelYieldStress, kStress},
    {kSteelModulus, kStress},
    {kVoidDiameter, kDimension},
    {kChamferSize, kDimension},
    {kFlangeThickness, kDimension},
    {kWebThickness, kDimension},
    {kAISCCode, kNone},
    {kShapeArea, kArea},
    {kShapeInertia, kInertia},
    {kShapeSectionModulus, kSectionModulus},
    {kCoreDiameter, kDimension},
    {kCoreWallThickness, kDimension},
    {kCoreYieldStress, kStress},
    {kCoreModulus, kStress},
    // SECTIONS: elastic, elastic-plastic and input moment-curvature sections
    {kElasticShapeCode, kNone},
    {kElasticModulus, kStress},
    {kPlasticMoment, kMoment},
    {kShapeWidth, kDimension},
    {kShapeDepth, kDimension},
    {kHoleDiameter, kDimension},
    {kMPhiCurveCount, kNone},
    {kMPhiThrust, kForce},
    {kMPhiPointCount, kNone},
    {kMPhiMoment, kMoment},
    {kMPhiStiffness, kBendingStiffness},
    {kMPhiCurvature, kCurvature},
    // SECTIONS: concrete, bars and confinement
    {kConcreteStrength, kStress},
    {kAggregateSize, kDimension},
    {kTensileStrength, kStress},
    Several(kConcreteCurve),  // a strain and a stress
    {kRebarYieldStress, kStress},
    {kRebarModulus, kStress},
    {kBundleCount, kNone},
    {kBarsPerBundle, kNone},
    {kBarsAlongSides, kNone},
    {kBarSizeIndex, kNone},
    {kBarDiameter, kDimension},
    {kBarArea, kArea},
    {kRebarCover, kDimension},
    {kCageOffset, kDimension},
    {kBarCount, kNone},
    {kBarPosition, kDimension},
    {kTransverseSteelType, kNone},
    {kTransverseBarsPerSpacing, kNone},
    {kTieLegs, kNone},
    {kTransverseYieldStress, kStress},
    {kTransverseDiameter, kDimension},
    {kTransverseArea, kArea},
    {kTransverseSpacing, kDimension},
    {kUltimateToYieldRatio, kNone},
    {kHardeningStrain, kNone},
    {kUltimateStrain, kNone},
    // SECTIONS: prestressing strands
    {kStrandType, kNone},
    {kStrandSize, kNone},
    {kStrandCount, kNone},
    {kPrestressForce, kForce},
    {kPrestressLoss, kNone},
    {kStrandCover, kDimension},
    {kStrandArrangement, kNone},
    {kStrandPosition, kDimension},
    // SOIL LAYERS (read before US customary depths and soil strengths are converted)
    {kLayerCount, kNone},
    {kSoilType, kNone},
    {kLayerDepth, kDepth},
    {kUnitWeight, kWeightDensity},
    {kCohesion, kSoilStress},
    {kEpsilon50, kNone},
    {kJFactor, kNone},
    {kSubgradeK, kSubgradeModulus},
    {kFrictionAngle, kAngle},
    {kBlowCount, kBlows},
    {kResidualStrength, kSoilStress},
    {kWeakRockStrength, kStress},
    {kWeakRockModulus, kStress},
    {kRQD, kNone},  // a percentage
    {kStrainFactorKrm, kNone},
    {kVuggyStrength, kStress},
    {kFieldTestType, kNone},
    {kConeTipResistance, kStress},
    {kTestModulus, kStress},
    {kMassiveRockStrength, kStress},
    {kRockTypeCode, kNone},
    {kPoissonRatio, kNone},
    {kGSI, kNone},
    {kIntactRockModulus, kStress},
    {kRockMassModulus, kStress},
    {kElasticSubgradeK, kSubgradeModulus},
    {kUserPYCount, kNone},
    {kUserPYDeflection, kLength},
    {kUserPYResistance, kForcePerLength},
    // TIP SHEAR, TIP MOMENT, PILE BATTER AND SLOPE, GROUPEFF, output depths
    {kTipCurveCount, kNone},
    Several(kTipCurveAbscissa),  // a tip deflection or a tip rotation
    {kTipShear, kForce},
    {kTipMoment, kMoment},
    {kSlopeAngle, kAngle},
    {kModifierCount, kNone},
    {kModifierDepth, kDepth},
    {kPMultiplier, kNone},
    {kYMultiplier, kNone},
    {kOutputDepthCount, kNone},
    {kOutputDepth, kDepth},
    // LOADING and SOIL MOVEMENTS
    {kLoadCaseCount, kNone},
    {kLoadingType, kNone},
    Several(kHeadLoad),  // a shear, a moment, a slope or a deflection
    {kRotationalRestraint, kRotationalStiffness},
    {kAxialThrust, kForce},
    {kCaseCode, kNone},
    {kDistLoadCount, kNone},
    {kDistLoadDepth, kDepth},  // compared as read, before US customary depths become inches
    {kDistLoad, kForcePerLength},
    {kDistLoadOnPile, kDepth},
    {kSoilMoveCount, kNone},
    {kSoilMoveDepth, kDepth},
    {kSoilMovement, kDimension},  // inches, or millimetres in SI
    {kSoilMoveOnPile, kDepth},
    // LRFD (read in the units of the computation)
    {kLRFDLoadCount, kNone},
    {kLRFDLoadNumber, kNone},
    {kLRFDLoadType, kNone},
    Several(kLRFDForce),  // a force or a moment
    {kLRFDPointCount, kNone},
    {kLRFDPointNumber, kNone},
    {kLRFDDistDepth, kLength},
    {kLRFDDistLoad, kForcePerLength},
    {kLRFDDistOnPile, kLength},
    {kCombinationCount, kNone},
    {kLoadFactor, kNone},
    {kResistanceFactor, kNone},
    // Stiffness matrix, pushover, buckling and axial-thrust sections
    {kKmatrixCode, kNone},
    {kKmatrixPointCount, kNone},
    Several(kKmatrixLimit),  // a displacement or a rotation
    {kPushoverFixity, kNone},
    {kPushoverSpacing, kNone},
    {kAnalysisPointCount, kNone},
    Several(kPushoverDeflection),  // a deflection or an axial thrust
    {kBucklingHeadCondition, kNone},
    Several(kBucklingHeadValue),  // a shear, a moment or a slope
    {kBucklingRotationalStiffness, kRotationalStiffness},
    {kBucklingLoad, kForce},
    {kThrustOption, kNone},
    {kThrustCount, kNone},
    {kRunningNumber, kNone},
}};

constexpr bool Rows_In_Order() {
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    if (static_cast<std::size_t>(kUnits[i].id) != i) return false;
  }
  return true;
}
static_assert(Rows_In_Order(), "one unit per value, in the order of Value_Id");

}  // namespace

std::span<const Value_Unit> Input_Value_Units() { return kUnits; }

const Value_Unit& Unit_Row_Of(Value_Id id) { return kUnits[static_cast<std::size_t>(id)]; }

std::string_view Unit_Text(const Model& m, const Input_Unit& unit) {
  if (m.IUNITS == i_Units_USCS || unit.us == unit.si) return unit.us;
  if (m.IUNITS == i_Units_SI) return unit.si;
  return {};
}

std::string_view Unit_Of(const Model& m, Value_Id id) { return Unit_Text(m, Unit_Row_Of(id).unit); }

std::string With_Unit(std::string_view number, std::string_view unit) {
  std::string text(number);
  if (!unit.empty()) text.append(" ").append(unit);
  return text;
}

}  // namespace tarvo
