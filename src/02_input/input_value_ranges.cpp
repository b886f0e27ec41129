/*
 * Keeps a read-only table of input values with their valid ranges, the place each is given, the
 * check that enforces it and the reason, and puts a range into words. A Value_Id is the index of
 * its row, which a compile-time test enforces, so Range_Of needs no search. Some rows name a bound
 * that depends on other input, such as the section width; the caller passes its value, Bounds_Of
 * puts it on the right side and Range_Text words the result. Nothing here compares an input value
 * with its range.
 */
#include "02_input/input_value_ranges.h"

#include <array>
#include <cmath>

#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

using enum Value_Id;
using enum Range_Kind;
using enum Range_Check;

// Factors from the value stored back to the value SI input gives.
constexpr double kMm = 1000.0;
// The square of 1000, because an area scales with the length twice: a stored bar area of 0.0005 is
// shown as 500.
constexpr double kMm2 = 1.0e6;
// The cube of 1000, for section moduli: a stored 0.002 is shown as 2000000.
constexpr double kMm3 = 1.0e9;
// The fourth power of 1000, for moments of inertia: a stored 0.0001 is shown as 100000000. A row
// must take the factor of its own dimension, since the plain length factor would be wrong here by
// nine powers of ten.
constexpr double kMm4 = 1.0e12;

// Builds one row of the table at compile time. A limit that does not apply is written as 0 and
// means nothing: kAbove with 0 and 0 is above 0 without an upper limit, and kAtLeast with 1 and 0
// is 1 or more although high is then below low. Code that uses low or high must therefore look at
// kind first. If bound is given, it names a limit known only at run time, and the 0 on that side
// is replaced by Bounds_Of. Rows marked kTable carry error 92 and rows marked kNone carry 0, so a
// new row should keep to that.
constexpr Value_Range Row(Value_Id id, std::string_view value, std::string_view where, Range_Kind kind,
                          double low, double high, Range_Check check, int error, std::string_view why,
                          std::string_view bound = {}, double si_shown = 1.0) {
  // The order differs from the parameter list: bound and si_shown come last as parameters so that
  // rows can leave them out, but sit earlier in the struct. The initialisation goes by position,
  // and value, where, bound and why are all string views, so two of them exchanged here would
  // still compile and put the wrong words in messages. Rows with an si_shown other than 1 have
  // literal limits of 0, which read the same in any unit; a limit other than 0 on such a row would
  // need thought about the unit it is printed in.
  return {id, value, where, kind, low, high, bound, check, error, si_shown, why};
}

// Rows checked here, by their reader (error 92 with its own text), or by the
// error the run gives elsewhere; the values that may take any value say why.
constexpr std::array<Value_Range, static_cast<int>(kCount)> kRanges = {{
    // OPTIONS
    Row(kNumberOfCycles, "number of cycles of loading", "OPTIONS, line after Loading CYCLIC", kClosed, 2,
        5000, kElsewhere, 28, "input errors 28 and 22 of the input echo test it"),
    Row(kPileIncrements, "number of pile increments", "OPTIONS, line after NumberPileIncrements", kClosed, 40,
        500, kElsewhere, 55, "input errors 55 and 56 as the line is read"),
    Row(kIterationsLimit, "iterations limit", "OPTIONS, line after IterationsLimit", kClosed, 30, 1000,
        kElsewhere, 81, "input error 81 as the line is read"),
    Row(kDeflectionLimit, "deflection limit", "OPTIONS, line after MaxDeflectionLimit", kAbove, 0, 0,
        kElsewhere, 75, "input error 75 as the line is read"),
    Row(kConvergenceTolerance, "convergence tolerance", "OPTIONS, line after ConvergenceTolerance", kAbove, 0,
        0, kElsewhere, 65,
        "input errors 65 to 68 by the unit system; the echo replaces a tolerance of 0 or less"),
    Row(kPrintIncrement, "printing increment", "OPTIONS, line after PrintSummaryOnly NO", kAtLeast, 0, 0,
        kTable, 92, "The node tables print every k-th node from the pile head; 0 prints the head only"),
    // SECTIONS: the section list and the outline of a section
    Row(kSectionCount, "number of pile sections", "SECTIONS, count line", kClosed, 1, 20, kElsewhere, 90,
        "input error 90 above the 20 sections held; input error 17 of the echo for 0"),
    Row(kSectionNumber, "section number", "SECTIONS, first line of a section", kAny, 0, 0, kElsewhere, 99,
        "input error 99 when it is not the section's place in the list"),
    Row(kSectionType, "section type", "SECTIONS, type line", kCode, 0, 18, kElsewhere, 92,
        "its reader refuses codes outside 0 to 18 and the micropile (14)"),
    Row(kSectionLength, "section length", "SECTIONS, length line", kAbove, 0, 0, kElsewhere, 92,
        "refused after END with the other checks of the whole pile"),
    Row(kShearCapacity, "shear capacity", "SECTIONS, shear capacity lines", kAny, 0, 0, kNone, 0,
        "0 or less means that no shear capacity is given"),
    Row(kSectionDiameter, "diameter or width", "SECTIONS, outline lines of types 1 to 10, 13 and AISC pipes",
        kAbove, 0, 0, kTable, 92, "The section's area, slices and p-y curves are built on it", {}, kMm),
    Row(kSectionDepth, "section depth", "SECTIONS, outline lines of types 0, 15 to 18 and H or AISC cores",
        kAbove, 0, 0, kTable, 92, "The section's area and slices are built on it", {}, kMm),
    Row(kSectionWidth, "section width", "SECTIONS, outline lines of types 0, 15 to 18 and H or AISC cores",
        kAbove, 0, 0, kTable, 92, "The section's area and p-y curves are built on it", {}, kMm),
    Row(kWallThickness, "wall thickness", "SECTIONS, steel pipe and pipe core lines", kAbove, 0, 0, kTable,
        92, "A pipe of no wall has no section; its reader refuses a wall thicker than the radius", {}, kMm),
    Row(kCasingWallThickness, "wall thickness of the casing", "SECTIONS, casing lines of types 2 and 3",
        kAtLeast, 0, 0, kTable, 92,
        "A casing of no wall leaves the concrete without casing steel; its reader refuses a wall "
        "thicker than the radius",
        {}, kMm),
    Row(kSteelYieldStress, "yield stress of the steel", "SECTIONS, casing, pipe, H and AISC lines", kAbove, 0,
        0, kTable, 92,
        "Steel of no strength would yield at once and carry nothing, and a steel pile's curvature "
        "steps, made from its yield strain, would not advance"),
    Row(kSteelModulus, "elastic modulus of the steel", "SECTIONS, casing, pipe, H and AISC lines", kAbove, 0,
        0, kTable, 92,
        "A steel pile's first curvature step divides by it for the yield strain; casing steel of no "
        "stiffness would carry nothing"),
    Row(kVoidDiameter, "void diameter", "SECTIONS, outline line of types 6, 8 and 10", kAtLeastBelow, 0, 0,
        kTable, 92, "The void lies inside the concrete", "the diameter or width", kMm),
    Row(kChamferSize, "corner chamfer", "SECTIONS, outline line of types 7 and 8", kAtLeastBelow, 0, 0,
        kTable, 92, "The chamfer cuts the corners of the square, not the square away", "half the width", kMm),
    Row(kFlangeThickness, "flange thickness", "SECTIONS, H, AISC and H core lines", kAboveAtMost, 0, 0,
        kTable, 92, "The two flanges fit within the section depth", "half the section depth", kMm),
    Row(kWebThickness, "web thickness", "SECTIONS, H, AISC and H core lines", kAboveAtMost, 0, 0, kTable, 92,
        "The web fits within the flange width", "the flange width", kMm),
    Row(kAISCCode, "AISC family or index", "SECTIONS, AISC lines", kAny, 0, 0, kNone, 0,
        "Family 12 is a pipe, any other family a flanged shape; the index is carried only"),
    Row(kShapeArea, "area", "SECTIONS, AISC, core and elastic section lines", kAtLeast, 0, 0, kElsewhere, 92,
        "its reader refuses a negative area", {}, kMm2),
    Row(kShapeInertia, "moment of inertia", "SECTIONS, AISC, core and elastic section lines", kAtLeast, 0, 0,
        kElsewhere, 92, "its reader refuses a negative moment of inertia", {}, kMm4),
    Row(kShapeSectionModulus, "section modulus", "SECTIONS, AISC and AISC core lines", kAtLeast, 0, 0, kTable,
        92, "A section modulus is a size", {}, kMm3),
    Row(kCoreDiameter, "outside diameter", "SECTIONS, pipe core lines of type 3", kClosed, 0, 0, kTable, 92,
        "The core lies inside the casing; a core of diameter 0 is no core",
        "the inside diameter of the casing", kMm),
    Row(kCoreWallThickness, "wall thickness", "SECTIONS, pipe core lines of type 3", kAtLeast, 0, 0, kTable,
        92,
        "A pipe core of no wall has no core steel: its circle is a void, or concrete when the core is "
        "filled; its reader refuses a wall thicker than the radius",
        {}, kMm),
    Row(kCoreYieldStress, "yield stress of the steel", "SECTIONS, core lines of type 3", kAbove, 0, 0, kTable,
        92,
        "Core steel of no strength would yield at once and carry nothing; a core without steel needs "
        "none"),
    Row(kCoreModulus, "elastic modulus of the steel", "SECTIONS, core lines of type 3", kAbove, 0, 0, kTable,
        92, "Core steel of no stiffness would carry nothing; a core without steel needs none"),
    // SECTIONS: elastic, elastic-plastic and input moment-curvature sections
    Row(kElasticShapeCode, "elastic shape code", "SECTIONS, shape line of types 11 and 12", kCode, 1, 9,
        kElsewhere, 92, "its reader refuses codes outside 1 to 9"),
    Row(kElasticModulus, "elastic modulus", "SECTIONS, modulus line of types 11 and 12", kAbove, 0, 0, kTable,
        92, "The bending stiffness EI is its product with the moment of inertia"),
    Row(kPlasticMoment, "plastic moment capacity", "SECTIONS, capacity lines of type 12, after END",
        kAbove, 0, 0, kTable, 92,
        "A lateral run with ComputeEIOnly NO bends the section elastically up to it; other runs do "
        "not use it"),
    Row(kShapeWidth, "width or diameter", "SECTIONS, width lines of types 11 and 12", kAbove, 0, 0, kTable,
        92, "The p-y curves are built on the pile width", {}, kMm),
    Row(kShapeDepth, "depth or wall thickness", "SECTIONS, depth lines of elastic shapes 1, 3, 4, 5, 7, 8",
        kAbove, 0, 0, kTable, 92, "A shape of no depth or a pipe of no wall has no section", {}, kMm),
    Row(kHoleDiameter, "diameter of the drilled hole", "SECTIONS, last line of elastic shape 6", kAbove, 0, 0,
        kTable, 92, "The p-y curves of an embedded pole are built on it", {}, kMm),
    Row(kMPhiCurveCount, "number of input curves", "SECTIONS, curve count line of type 13", kAtLeast, 1, 0,
        kTable, 92, "The section's bending stiffness comes from its curves alone"),
    Row(kMPhiThrust, "axial thrust of an input curve", "SECTIONS, thrust line of type 13", kAny, 0, 0,
        kElsewhere, 92, "its reader refuses thrusts that do not increase from curve to curve"),
    Row(kMPhiPointCount, "number of points of an input curve", "SECTIONS, point count line of type 13",
        kAtLeast, 1, 0, kTable, 92,
        "Bending stiffness is read from the curve's points; a first point of a "
        "moment other than 0 gets a point at moment 0 before it"),
    Row(kMPhiMoment, "bending moment", "SECTIONS, moment lines of type 13", kAtLeast, 0, 0, kTable, 92,
        "A curve gives the moment's size; the pile solution gives its sign"),
    Row(kMPhiStiffness, "bending stiffness EI", "SECTIONS, EI lines of type 13", kAbove, 0, 0, kTable, 92,
        "The curvature is the moment divided by it"),
    Row(kMPhiCurvature, "curvature", "SECTIONS, curvature lines of type -13", kAtLeast, 0, 0, kTable, 92,
        "A curve gives the curvature's size; the pile solution gives its sign"),
    // SECTIONS: concrete, bars and confinement
    // Its reader also refuses f'c below 56.25 psi (387.83 kPa), 16 psi (110.32
    // kPa) in a prestressed section, where concrete has no cracking strain
    // (Concrete_Cracks in check_section_values.cpp).
    Row(kConcreteStrength, "compressive strength of concrete f'c", "SECTIONS, first concrete line", kAbove, 0,
        0, kTable, 92, "The concrete models take its root and divide by it"),
    Row(kAggregateSize, "maximum aggregate size", "SECTIONS, second concrete line", kAtLeast, 0, 0, kTable,
        92, "0 leaves the ratio of bar spacing to aggregate size unreported", {}, kMm),
    Row(kTensileStrength, "tensile strength of concrete",
        "SECTIONS, line after Override concrete tensile "
        "strength",
        kAny, 0, 0, kNone, 0, "Carried only: the computation uses its own tensile strength"),
    Row(kConcreteCurve, "point of the input concrete curve",
        "SECTIONS, lines after Input stress-strain "
        "curve for concrete",
        kAny, 0, 0, kNone, 0, "Carried only: the computation uses its own curves"),
    Row(kRebarYieldStress, "yield stress of the bars", "SECTIONS, first line of a bar layout", kAbove, 0, 0,
        kTable, 92, "Bars of no strength would leave a plain concrete section reported as reinforced"),
    Row(kRebarModulus, "elastic modulus of the bars", "SECTIONS, second line of a bar layout", kAbove, 0, 0,
        kTable, 92, "The steel model divides by it for the yield strain"),
    Row(kBundleCount, "number of bundles", "SECTIONS, bar layout lines", kClosed, 1, 300, kElsewhere, 42,
        "runtime error 42 of the bar placement"),
    Row(kBarsPerBundle, "number of bars per bundle", "SECTIONS, bar layout lines", kClosed, 1, 3, kElsewhere,
        92, "its reader refuses fewer than 1; runtime error 43 of the bar placement more than 3"),
    Row(kBarsAlongSides, "number of bundles along a side", "SECTIONS, rectangular bar layout lines", kAtLeast,
        1, 0, kElsewhere, 92, "its reader refuses a layout whose perimeter does not hold the bundles"),
    Row(kBarSizeIndex, "bar size index", "SECTIONS, bar and transverse bar lines", kAny, 0, 0, kNone, 0,
        "Carried only: diameters and areas are given"),
    Row(kBarDiameter, "bar diameter", "SECTIONS, bar layout and manual bar lines", kAtLeast, 0, 0, kTable, 92,
        "A diameter is a size; the bar placement sets one above 100 to 0", {}, kMm),
    Row(kBarArea, "bar area", "SECTIONS, bar layout and manual bar lines", kAbove, 0, 0, kTable, 92,
        "A bar of no area would leave a plain concrete section reported as reinforced", {}, kMm2),
    Row(kRebarCover, "cover over the bars", "SECTIONS, bar layout lines", kAbove, 0, 0, kElsewhere, 41,
        "runtime errors 41 and 44 of the bar placement"),
    Row(kCageOffset, "offset of the rebar cage", "SECTIONS, bar layout lines", kAny, 0, 0, kNone, 0,
        "Either side of the centre; the bars it moves must stay inside the concrete"),
    Row(kBarCount, "number of bars", "SECTIONS, manual bar layout", kClosed, 0, 300, kElsewhere, 90,
        "input error 90 above the 300 bars held"),
    Row(kBarPosition, "bar", "SECTIONS, bar lines, the cage offset and the pipe core", kInsideConcrete, 0, 0,
        kTable, 92,
        "A bar outside the concrete, in a void or in the steel of a core, would add steel the section "
        "does not have",
        {}, kMm),
    Row(kTransverseSteelType, "transverse steel type", "SECTIONS, confinement lines", kAny, 0, 0, kNone, 0,
        "1 is a spiral, any other value hoops or ties"),
    Row(kTransverseBarsPerSpacing, "number of transverse bars per spacing", "SECTIONS, confinement lines",
        kAtLeast, 1, 0, kTable, 92, "Confinement comes from the transverse bars of one spacing"),
    Row(kTieLegs, "number of tie legs", "SECTIONS, confinement lines of a rectangular layout", kAtLeast, 1, 0,
        kElsewhere, 92, "its reader refuses a rectangular core with fewer than 1 leg each way"),
    Row(kTransverseYieldStress, "yield stress of the transverse steel", "SECTIONS, confinement lines", kAbove,
        0, 0, kTable, 92, "Transverse steel of no strength would report an unconfined section as confined"),
    Row(kTransverseDiameter, "diameter of the transverse bars", "SECTIONS, confinement lines", kAtLeast, 0, 0,
        kTable, 92, "A diameter is a size", {}, kMm),
    Row(kTransverseArea, "area of the transverse bars", "SECTIONS, confinement lines", kAbove, 0, 0, kTable,
        92, "Transverse bars of no area would report an unconfined section as confined", {}, kMm2),
    Row(kTransverseSpacing, "spacing of the transverse steel", "SECTIONS, confinement lines", kAbove, 0, 0,
        kTable, 92, "The confinement formulas divide by it", {}, kMm),
    Row(kUltimateToYieldRatio, "ratio of ultimate to yield stress fsu/fy", "SECTIONS, strain hardening lines",
        kAtLeast, 1, 0, kTable, 92, "Strain hardening does not lower the stress below yield"),
    Row(kHardeningStrain, "strain at the start of strain hardening", "SECTIONS, strain hardening lines",
        kAtLeast, 0, 0, kTable, 92, "A strain of the loading branch is not negative"),
    Row(kUltimateStrain, "ultimate strain", "SECTIONS, strain hardening lines", kAbove, 0, 0, kTable, 92,
        "The hardening branch divides by the strain between its start and its end",
        "the strain at the start of strain hardening"),
    // SECTIONS: prestressing strands
    Row(kStrandType, "strand type", "SECTIONS, strand lines", kCode, 0, 6, kElsewhere, 92,
        "its reader refuses types outside the strand table"),
    Row(kStrandSize, "strand size index", "SECTIONS, strand lines", kAtLeast, 0, 0, kElsewhere, 92,
        "its reader refuses sizes outside the type's table"),
    Row(kStrandCount, "number of strands", "SECTIONS, strand lines", kClosed, 1, 150, kElsewhere, 90,
        "input error 90 above the 150 strands held; runtime error 15 for no strand area"),
    Row(kPrestressForce, "initial prestressing force", "SECTIONS, strand lines", kAtLeast, 0, 0, kTable, 92,
        "Prestress compresses the concrete; it cannot pull the section apart"),
    Row(kPrestressLoss, "fraction of loss of prestress", "SECTIONS, strand lines", kClosed, 0, 1, kTable, 92,
        "A fraction of the initial force: 0 keeps it all, 1 loses it all"),
    Row(kStrandCover, "cover over the strands", "SECTIONS, lines after Autoposition strands", kClosed, 0, 0,
        kTable, 92, "Strands placed by the cover lie between the face and the centre of the section",
        "half the width less half a strand", kMm),
    Row(kStrandArrangement, "strand arrangement code", "SECTIONS, lines after Autoposition strands", kCode, 0,
        2, kElsewhere, 92, "its reader refuses codes other than 0 (circle), 1 and 2 (square patterns)"),
    Row(kStrandPosition, "strand", "SECTIONS, strand positions, placed or given", kInsideConcrete, 0, 0,
        kTable, 92, "A strand outside the concrete or in the void would prestress concrete that is not there",
        {}, kMm),
    // SOIL LAYERS
    Row(kLayerCount, "number of soil layers", "SOIL LAYERS, count line", kClosed, 0, 40, kElsewhere, 90,
        "input error 90 above the 40 layers held"),
    Row(kSoilType, "soil type index", "SOIL LAYERS, layer line", kCode, 1, 17, kElsewhere, 92,
        "its reader refuses indices outside 1 to 17"),
    Row(kLayerDepth, "depth of a layer's top or bottom", "SOIL LAYERS, layer line", kAny, 0, 0, kElsewhere,
        92, "refused after END when a layer is upside down or overlaps the one above"),
    Row(kUnitWeight, "effective unit weight", "SOIL LAYERS, property lines", kAtLeast, 0, 0, kElsewhere, 92,
        "its reader refuses a negative unit weight; the echo notes values outside the usual limits"),
    Row(kCohesion, "undrained cohesion", "SOIL LAYERS, property lines of clays and cemented silt", kAbove, 0,
        0, kElsewhere, 12,
        "input errors 12, 71, 14, 13 and 48 of the criteria for no strength below a layer's top"),
    Row(kEpsilon50, "strain e50", "SOIL LAYERS, property lines of clays, hybrid sand and cemented silt",
        kAny, 0, 0, kNone, 0,
        "0 or less asks for the default of the clay's strength or the sand's blow count; cemented silt "
        "does not use it"),
    Row(kJFactor, "p-y factor J", "SOIL LAYERS, property lines of soft clay with J", kAtLeast, 0, 0, kTable,
        92, "A negative J would lower the resistance with depth"),
    Row(kSubgradeK, "subgrade modulus k", "SOIL LAYERS, bottom property line of sands and cemented silt",
        kAtLeast, 0, 0, kTable, 92,
        "Below a positive k at the top the modulus runs in a straight line to it, and a negative one "
        "pushes the pile along its deflection; 0 or less at the top asks for the default, and the "
        "stiff clays take the top value for a bottom one of 0 or less"),
    Row(kFrictionAngle, "friction angle", "SOIL LAYERS, property lines of sands and cemented silt", kBelow, 0,
        90, kTable, 92,
        "The wedge takes the tangent of 45 degrees plus half the angle; input errors 8, 1 and "
        "10 of the criteria refuse 0 or less (API sand past the first node of a layer)"),
    Row(kBlowCount, "SPT blow count", "SOIL LAYERS, property lines of hybrid sand and Piedmont soil",
        kAtLeast, 0, 0, kTable, 92,
        "A count of blows is not negative: the layering correction would take a negative residual "
        "strength from it, Piedmont soil a negative modulus; 0 asks for the correlations of hybrid "
        "liquefied sand and leaves Piedmont soil without resistance"),
    Row(kResidualStrength, "residual strength", "SOIL LAYERS, property lines of hybrid liquefied sand",
        kAtLeast, 0, 0, kTable, 92,
        "0 or less at both points takes it from the blow count; beside a positive value the strength "
        "runs in a straight line between them, and a negative one would give the layering correction "
        "a negative resistance"),
    Row(kWeakRockStrength, "compressive strength of weak rock", "SOIL LAYERS, property lines of weak rock",
        kAbove, 0, 0, kElsewhere, 62, "input errors 62 and 16 of the weak rock criterion"),
    Row(kWeakRockModulus, "initial modulus of rock Eir", "SOIL LAYERS, property lines of weak rock", kAbove,
        0, 0, kTable, 92, "Weak rock has no default modulus; 0 or less gives a curve that is not a number"),
    Row(kRQD, "RQD", "SOIL LAYERS, property lines of weak rock", kClosed, 0, 100, kElsewhere, 49,
        "input error 49 of the weak rock criterion"),
    Row(kStrainFactorKrm, "strain factor k_rm", "SOIL LAYERS, property lines of weak rock", kAboveAtMost, 0,
        0.01, kElsewhere, 63, "input error 63 of the weak rock criterion"),
    Row(kVuggyStrength, "compressive strength of vuggy limestone",
        "SOIL LAYERS, property lines of vuggy "
        "limestone",
        kAbove, 0, 0, kTable, 92, "The curve is built on half the strength of the rock"),
    Row(kFieldTestType, "field test type", "SOIL LAYERS, property lines of Piedmont soil", kCode, 1, 4,
        kElsewhere, 92, "its reader refuses codes other than 1 to 4 and mixed tests"),
    Row(kConeTipResistance, "cone tip resistance", "SOIL LAYERS, property lines of loess and Piedmont CPT",
        kAtLeast, 0, 0, kTable, 92, "A negative resistance would push the pile along its deflection"),
    Row(kTestModulus, "dilatometer or pressuremeter modulus",
        "SOIL LAYERS, property lines of Piedmont DMT "
        "and PMT",
        kAtLeast, 0, 0, kTable, 92, "A negative modulus would push the pile along its deflection"),
    Row(kMassiveRockStrength, "compressive strength of massive rock",
        "SOIL LAYERS, property lines of "
        "massive rock",
        kAbove, 0, 0, kTable, 92, "The Hoek-Brown criterion divides by it and takes its root"),
    Row(kRockTypeCode, "rock type code", "SOIL LAYERS, top property line of massive rock", kCode, 1, 71,
        kElsewhere, 92, "its reader refuses codes outside the Hoek-Brown table"),
    Row(kPoissonRatio, "Poisson's ratio", "SOIL LAYERS, property lines of massive rock", kOpen, 0, 0.5,
        kElsewhere, 85, "input errors 85 and 86 of the massive rock criterion"),
    Row(kGSI, "Geologic Strength Index", "SOIL LAYERS, top property line of massive rock", kClosed, 0, 100,
        kTable, 92, "The index is defined from 0 to 100"),
    Row(kIntactRockModulus, "intact rock modulus", "SOIL LAYERS, property lines of massive rock", kAny, 0, 0,
        kElsewhere, 82, "input error 82 of the massive rock criterion when neither modulus is given"),
    Row(kRockMassModulus, "rock mass modulus", "SOIL LAYERS, property lines of massive rock", kAtLeast, 0, 0,
        kElsewhere, 89, "input errors 89 and 82 of the massive rock criterion; 0 computes it"),
    Row(kElasticSubgradeK, "elastic subgrade modulus", "SOIL LAYERS, property lines of an elastic subgrade",
        kAtLeast, 0, 0, kTable, 92, "A negative modulus pushes the pile along its deflection"),
    Row(kUserPYCount, "number of points of a user-input p-y curve",
        "SOIL LAYERS, count lines of user p-y "
        "curves",
        kClosed, 2, 50, kElsewhere, 92,
        "its reader refuses fewer than 2 points, input error 90 "
        "more than 50"),
    Row(kUserPYDeflection, "deflection y", "SOIL LAYERS, point lines of user p-y curves", kIncreasing, 0, 0,
        kTable, 92, "The curve is read at the size of the deflection and interpolated between its points"),
    Row(kUserPYResistance, "soil resistance p", "SOIL LAYERS, point lines of user p-y curves", kAtLeast, 0, 0,
        kTable, 92, "The soil resists the deflection; a negative p pushes the pile along it"),
    // TIP SHEAR, TIP MOMENT, PILE BATTER AND SLOPE, GROUPEFF, output depths
    Row(kTipCurveCount, "number of points of a tip curve", "TIP SHEAR and TIP MOMENT, count line", kClosed, 0,
        52, kElsewhere, 90, "input error 90 above the 52 points held"),
    Row(kTipCurveAbscissa, "tip deflection or rotation", "TIP SHEAR and TIP MOMENT, point lines", kIncreasing,
        0, 0, kElsewhere, 50, "input error 50 of the echo: the curve starts at 0 and increases"),
    Row(kTipShear, "tip shear", "TIP SHEAR, point lines", kAtLeast, 0, 0, kTable, 92,
        "The curve gives the resistance's size; the solution gives it the sign opposing the deflection"),
    Row(kTipMoment, "tip moment", "TIP MOMENT, point lines", kAtLeast, 0, 0, kTable, 92,
        "The curve gives the resistance's size; the solution gives it the sign opposing the rotation"),
    Row(kSlopeAngle, "ground slope or pile batter angle", "PILE BATTER AND SLOPE, both lines", kOpen, -90, 90,
        kElsewhere, 92, "its reader refuses angles of 90 degrees or more either way"),
    Row(kModifierCount, "number of rows of p-y modification factors", "GROUPEFF, count line", kClosed, 0, 80,
        kElsewhere, 90,
        "input error 90 above the 80 rows held; with UsePYModifiers YES, input error 92 after END below "
        "2 rows, between which the multipliers are interpolated"),
    Row(kModifierDepth, "depth", "GROUPEFF, row lines", kNotDecreasing, 0, 0, kTable, 92,
        "The multipliers are interpolated down a table read from the top; a depth given twice is a step; "
        "input error 21 of the echo tests the first depth"),
    Row(kPMultiplier, "p-multiplier", "GROUPEFF, row lines", kAtLeast, 0, 0, kTable, 92,
        "It scales the soil resistance; 0 removes it"),
    Row(kYMultiplier, "y-multiplier", "GROUPEFF, row lines", kAbove, 0, 0, kTable, 92,
        "The criteria divide the deflection by it"),
    Row(kOutputDepthCount, "number of depths of printed p-y curves",
        "DEPTHS OF PRINTED P-Y CURVES, count "
        "line",
        kClosed, 0, 100, kElsewhere, 90, "input error 90 above the 100 depths held"),
    Row(kOutputDepth, "depth of a printed p-y curve", "DEPTHS OF PRINTED P-Y CURVES, depth lines", kAny, 0, 0,
        kElsewhere, 29, "sorted as read; input error 29 of the echo above the ground surface"),
    // LOADING and SOIL MOVEMENTS
    Row(kLoadCaseCount, "number of load cases", "LOADING, count line", kClosed, 1, 100, kElsewhere, 90,
        "input error 90 above the 100 cases held; refused after END when there is none to analyse"),
    Row(kLoadingType, "pile-head loading type", "LOADING, case lines", kCode, 1, 5, kTable, 92,
        "1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness, 4 deflection and moment, "
        "5 deflection and slope"),
    Row(kHeadLoad, "pile-head shear, moment, slope or deflection", "LOADING, case lines", kAny, 0, 0, kNone,
        0, "Either sign is a direction"),
    Row(kRotationalRestraint, "rotational stiffness", "LOADING, case lines of loading type 3", kAtLeast, 0, 0,
        kTable, 92, "A restraint resists the head's rotation; a negative one would drive it"),
    Row(kAxialThrust, "axial thrust", "LOADING and the axial-thrust sections, case lines", kAny, 0, 0, kNone,
        0, "Compression or tension"),
    Row(kCaseCode, "top deflection or run code", "LOADING, case lines", kAny, 0, 0, kNone, 0,
        "1 turns the computation off or the case on; any other value the other way"),
    Row(kDistLoadCount, "number of distributed load points", "LOADING, profile count lines", kClosed, 0, 50,
        kElsewhere, 90,
        "input error 90 above the 50 points held, input error 92 for 1 point, between which no load is "
        "interpolated; 0 or less means no load"),
    Row(kDistLoadDepth, "depth", "LOADING, distributed load point lines", kNotDecreasing, 0, 0, kTable, 92,
        "The profile is integrated down from the pile head; a depth given twice is a step"),
    Row(kDistLoad, "distributed load", "LOADING, distributed load point lines", kAny, 0, 0, kNone, 0,
        "Either sign is a direction"),
    Row(kDistLoadOnPile, "distributed load profile", "LOADING, profiles, after END", kOnPile, 0, 0, kTable,
        92, "A profile that reaches no node would be dropped"),
    Row(kSoilMoveCount, "number of soil movement points", "SOIL MOVEMENTS, count lines", kClosed, 2, 100,
        kElsewhere, 53, "input error 53"),
    Row(kSoilMoveDepth, "depth", "SOIL MOVEMENTS, point lines", kNotDecreasing, 0, 0, kTable, 92,
        "The movement is interpolated down from the pile head; depths within 1e-5 are one depth given "
        "twice, a step"),
    Row(kSoilMovement, "soil movement", "SOIL MOVEMENTS, point lines", kAny, 0, 0, kNone, 0,
        "Either sign is a direction"),
    Row(kSoilMoveOnPile, "soil movement profile", "SOIL MOVEMENTS, profiles, after END", kOnPile, 0, 0,
        kTable, 92, "A profile that reaches no node would be dropped"),
    // LRFD
    Row(kLRFDLoadCount, "number of LRFD loads", "LRFD LOADS, count line", kClosed, 1, 100, kElsewhere, 98,
        "input error 98"),
    Row(kLRFDLoadNumber, "LRFD load number", "LRFD LOADS, load lines", kAny, 0, 0, kElsewhere, 97,
        "input error 97 when it is not the load's place in the list"),
    Row(kLRFDLoadType, "LRFD load type", "LRFD LOADS, load lines", kCode, 1, 13, kElsewhere, 92,
        "its reader refuses types outside 1 to 13"),
    Row(kLRFDForce, "LRFD force or moment", "LRFD LOADS, load lines", kAny, 0, 0, kNone, 0,
        "Either sign is a direction"),
    Row(kLRFDPointCount, "number of LRFD distributed load points", "LRFD LOADS, load lines", kClosed, 0, 50,
        kElsewhere, 95, "input error 95 for 1 or outside 0 to 100; input error 90 above the 50 points held"),
    Row(kLRFDPointNumber, "LRFD point number", "LRFD LOADS, point lines", kAny, 0, 0, kElsewhere, 96,
        "input error 96 when it is not the point's place in the profile"),
    Row(kLRFDDistDepth, "depth", "LRFD LOADS, point lines", kNotDecreasing, 0, 0, kTable, 92,
        "The profile is integrated down from the pile head; a depth given twice is a step"),
    Row(kLRFDDistLoad, "LRFD distributed load", "LRFD LOADS, point lines", kAny, 0, 0, kNone, 0,
        "Either sign is a direction"),
    Row(kLRFDDistOnPile, "distributed load profile", "LRFD LOADS, profiles, after END", kOnPile, 0, 0, kTable,
        92, "A profile that reaches no node would be dropped"),
    Row(kCombinationCount, "number of LRFD load combinations", "LRFD FACTORS AND CASES, count line", kClosed,
        1, 100, kElsewhere, 94, "input error 94"),
    Row(kLoadFactor, "load factor", "LRFD FACTORS AND CASES, factor lines", kAny, 0, 0, kElsewhere, 72,
        "A factor scales its load type, 0 leaves it out and a negative one reverses it; input error 72 "
        "when a combination's factors sum to 0 or less"),
    Row(kResistanceFactor, "resistance factor", "LRFD FACTORS AND CASES, factor lines", kAtMost, 0, 9.999,
        kTable, 92,
        "The factored capacity is the factor times the nominal one, also for a factor above 1; 0 or "
        "less takes the default 0.75; the factored loads print it in five columns"),
    // Stiffness matrix, pushover, buckling and axial-thrust sections
    Row(kKmatrixCode, "stiffness matrix method or spacing", "FOUNDATION STIFFNESS, method and spacing lines",
        kCode, 0, 2, kElsewhere, 92, "refused after END when the matrix is computed"),
    Row(kKmatrixPointCount, "number of stiffness matrix points", "FOUNDATION STIFFNESS, count line", kClosed,
        1, 101, kElsewhere, 92, "input error 90 above 101; refused after END when not above 0"),
    Row(kKmatrixLimit, "maximum displacement or rotation", "FOUNDATION STIFFNESS, method 2 lines", kAny, 0, 0,
        kElsewhere, 92, "refused after END when 0"),
    Row(kPushoverFixity, "pile-head fixity code", "PILE PUSHOVER ANALYSIS DATA, fixity line", kCode, 0, 2,
        kTable, 92, "0 free head, 1 fixed head, 2 free and fixed head"),
    Row(kPushoverSpacing, "pushover point spacing code", "PILE PUSHOVER ANALYSIS DATA, spacing line", kCode,
        0, 2, kElsewhere, 92, "its reader refuses codes other than 0, 1 and 2"),
    Row(kAnalysisPointCount, "number of pushover points or buckling loads",
        "PILE PUSHOVER ANALYSIS DATA and "
        "DATA PILE BUCKLING ANALYSIS, count lines",
        kClosed, 0, 101, kElsewhere, 90, "input error 90 above 101"),
    Row(kPushoverDeflection, "pushover deflection or axial thrust",
        "PILE PUSHOVER ANALYSIS DATA, value lines", kAny, 0, 0, kNone, 0, "Either sign is a direction"),
    Row(kBucklingHeadCondition, "pile-head condition", "DATA PILE BUCKLING ANALYSIS, head condition line",
        kCode, 0, 2, kTable, 92, "0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness"),
    Row(kBucklingHeadValue, "pile-head shear, moment or slope", "DATA PILE BUCKLING ANALYSIS, value lines",
        kAny, 0, 0, kNone, 0, "Either sign is a direction"),
    Row(kBucklingRotationalStiffness, "rotational stiffness",
        "DATA PILE BUCKLING ANALYSIS, value line of head "
        "condition 2",
        kAtLeast, 0, 0, kTable, 92, "A restraint resists the head's rotation; a negative one would drive it"),
    Row(kBucklingLoad, "compression load", "DATA PILE BUCKLING ANALYSIS, load lines", kAny, 0, 0, kNone, 0,
        "The loads of the steps run from the first to the second"),
    Row(kThrustOption, "axial thrust option", "AXIAL THRUST LOADING, option line", kAny, 0, 0, kNone, 0,
        "0 and 2 announce three lines; 1 or less keeps the thrusts of a bending-only run undivided"),
    Row(kThrustCount, "number of axial thrusts", "AXIAL THRUST LOADS and AXIAL THRUST LOADING, count lines",
        kClosed, 0, 100, kElsewhere, 90, "input error 90 above 100; 0 or less keeps one case"),
    Row(kRunningNumber, "running number", "every numbered line not named above", kAny, 0, 0, kNone, 0,
        "Read and dropped"),
}};

// Compares the id written in each row with the row's index. Being constexpr, it can run in the
// static_assert below, so a wrong order is found when the program is built and costs nothing when
// it runs.
constexpr bool Rows_In_Order() {
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    // The first row out of place ends the test. A row inserted too early, for example, shifts all
    // those after it by one, and the mismatch shows at the inserted row itself.
    if (static_cast<std::size_t>(kRanges[i].id) != i) return false;
  }
  return true;
}
// Range_Of indexes the table without a look at the id it finds. Were the rows of kEpsilon50 and
// kJFactor exchanged, a J factor would be judged by the e50 row, which takes any value, and a
// negative J would pass. A new value therefore needs its enumerator and its row at the same place
// in both lists.
static_assert(Rows_In_Order(), "one row per value, in the order of Value_Id");

// A bound as people write it: 0, 90, 0.5, 0.01.
std::string Bound_Text(double x, bool comma) {
  // Whole numbers print without a decimal point, negative ones included, such as the -90 of the
  // slope angle. The limit of 1.0e15 keeps the cast within long long, where a larger double could
  // overflow with undefined behaviour. It also keeps infinity out, which equals its own floor. The
  // comma flag is not needed here, as there is no decimal mark.
  if (x == std::floor(x) && std::fabs(x) < 1.0e15) return Format_I0(static_cast<long long>(x));
  // Tries the fewest decimals first, so that no trailing zeros appear: 0.5 stops at d = 1, 0.01 at
  // d = 2 and 9.999 at d = 3.
  for (int d = 1; d < 12; ++d) {
    // Shifts the decimal point d places to the right; d decimals are enough when the result is a
    // whole number. For 9.999 the tries give 99.99, 999.9 and then 9999.
    const double scaled = x * std::pow(10.0, d);
    // The test is relative because most decimal fractions have no exact binary form, and the
    // product may miss the whole number by a few last digits. It follows that a number without a
    // short decimal form is also accepted once the remainder is small beside it: 1/3 passes by d =
    // 10 at the latest. For a very small number, whose scaled value rounds to 0, the difference is
    // the scaled value itself and the test fails.
    if (std::fabs(scaled - std::round(scaled)) < 1.0e-9 * std::fabs(scaled)) return Format_F0(x, d, comma);
  }
  // Reached by numbers too small for 11 decimals, such as 3e-13, and by infinity or a value that
  // is not a number, for which the comparisons above are false. The exponent form is made 12 wide,
  // so it is passed through Unpadded before it goes into a sentence.
  return Unpadded(Format_ES(x, 12, 4, comma));
}

}  // namespace

// The span points into a constant table with static storage, so it stays valid for the whole run
// and callers can keep it. Its position i is the row of the value whose Value_Id is i.
std::span<const Value_Range> Input_Value_Ranges() { return kRanges; }

// The id must be that of a row. The index is not tested, and kCount, which is the table's size,
// would read one past the end. The reference stays valid for the whole run.
const Value_Range& Range_Of(Value_Id id) { return kRanges[static_cast<std::size_t>(id)]; }

namespace {
// A named bound is the lower one of a row that has only a lower one.
bool Named_Bound_Is_Low(const Value_Range& row) {
  // Of the rows with a named bound, the ultimate strain alone is of such a kind: it must lie above
  // the strain at the start of hardening. The void diameter, chamfer, flange, web, core diameter
  // and strand cover have their named bound on the upper side. A new kind with only a lower limit
  // has to be added here, or its named bound would be taken for the upper one.
  return !row.bound.empty() && (row.kind == kAbove || row.kind == kAtLeast);
}
}  // namespace

// Gives the two numbers of a row with the run-time bound filled in. The result carries no sign of
// which side counts, so a caller has to read it together with row.kind: for kAbove or kAtLeast the
// high returned is the unused 0 of the table and must not be compared with anything.
Range_Bounds Bounds_Of(const Value_Range& row, double bound) {
  // Without a named bound the argument is ignored, so a caller may pass any number for such a row.
  if (row.bound.empty()) return {row.low, row.high};
  // An ultimate strain with hardening that starts at 0.01 gives low 0.01, and the 0 written in the
  // table as low is dropped.
  if (Named_Bound_Is_Low(row)) return {bound, row.high};
  // The low limit of the table stays in force beside the named high one: a void in a section 36
  // wide gives 0 and 36. The caller works out the bound in full, so for a chamfer, whose limit is
  // half the width, it has to pass 18 and not 36.
  return {row.low, bound};
}

// Words the range so that it can stand inside a longer sentence, without a capital or a full stop.
// The numbers are printed as they come: neither si_shown nor any other factor is applied, so the
// bound passed in must already be in the unit named by unit. An empty unit leaves the numbers
// bare.
std::string Range_Text(const Value_Range& row, bool comma, double bound, std::string_view unit) {
  // Taken from Bounds_Of so that the numbers in the text come by the same rule as those any other
  // caller of it gets.
  const Range_Bounds b = Bounds_Of(row, bound);
  // Decides which of the two numbers carries the name of the bound. At most one does, since a row
  // has room for a single name.
  const bool low_named = Named_Bound_Is_Low(row);
  // Writes one limit. A named one gets its name before the number, so that the reader learns where
  // it comes from, and the number takes the exponent form because it is a computed quantity of
  // unknown size. A limit of the table goes through Bound_Text and reads 0 or 0.01.
  const auto text = [&](double x, bool named) {
    std::string number =
        named ? std::string(row.bound) + " " + Unpadded(Format_ES(x, 12, 4, comma)) : Bound_Text(x, comma);
    // The unit follows each number and not the whole phrase, so a range with two limits shows it
    // twice: with the unit in, the outcome is of the form 0 in to 5 in.
    if (!unit.empty()) number.append(" ").append(unit);
    return number;
  };
  // Both texts are made before the kind is known, even for kinds that use one or neither. A text
  // left unused may hold the meaningless 0 of the table, which is why each case below has to pick
  // only the limits that its kind defines.
  const std::string low = text(b.low, low_named);
  // A name that does not belong to the low side belongs to the high one. A row without a name has
  // both limits printed plainly.
  const std::string high = text(b.high, !row.bound.empty() && !low_named);
  // Has no default label, so a compiler that warns of unhandled enumerators can point to a kind
  // added without its wording.
  switch (row.kind) {
    // No number is shown, because the limits of such a row are the 0 and 0 that fill the table.
    case kAny:
      return "any value";
    // The limit itself is valid: the number of input curves gives 1 or more, and the 0 held as
    // high is not shown.
    case kAtLeast:
      return low + " or more";
    // The limit itself is refused: a section diameter gives above 0. With the named bound of the
    // ultimate strain the name and its number follow the word above.
    case kAbove:
      return "above " + low;
    // Used by the resistance factor, which gives at most 9.999. Its low of 0 is no limit and is
    // left out, since 0 or less is accepted there and takes the default 0.75.
    case kAtMost:
      return "at most " + high;
    // Used by the friction angle, which gives below 90. The 0 in its row is left out of the words,
    // because angles of 0 or less are refused by the criteria with errors of their own and not by
    // this range.
    case kBelow:
      return "below " + high;
    // Both ends are valid: the pile increments give 40 to 500. For a pipe core the upper end is
    // named, and the text runs from 0 to the inside diameter of the casing, followed by its
    // number.
    case kClosed:
      return low + " to " + high;
    // Only the upper end is valid: the strain factor k_rm gives above 0 and at most 0.01. A flange
    // may thus be exactly half the section depth thick, but not 0.
    case kAboveAtMost:
      return "above " + low + " and at most " + high;
    // Only the lower end is valid, the reverse of the case before. A chamfer of 0 is allowed,
    // while one equal to half the width is not, as it would leave nothing of the side of the
    // square.
    case kAtLeastBelow:
      return low + " or more and below " + high;
    // Neither end is valid: Poisson's ratio gives above 0 and below 0.5, and the slope angle above
    // -90 and below 90, where the tangent has no finite value.
    case kOpen:
      return "above " + low + " and below " + high;
    // Codes are whole numbers and both ends count. Gaps do not show in the words: the section type
    // gives the codes 0 to 18, although its reader also refuses 14. Such an exception has to be
    // told by the row's why.
    case kCode:
      return "the codes " + low + " to " + high;
    // The limit is the previous point and differs from line to line, so no number of the table is
    // used. Equality is allowed because a depth given twice stands for a step in the profile: 5, 5
    // is accepted, 5, 4 is not.
    case kNotDecreasing:
      return "at least the depth of the point before it";
    // Here equality is not allowed, since a curve that is interpolated between its points would
    // have two values at one abscissa. The low limit is shown as well, because the first point has
    // none before it to be compared with: a p-y curve gives 0 or more.
    case kIncreasing:
      return low + " or more and above the value of the point before it";
    // Used by bars and strands, whose place is tested against the outline of the section and not
    // against a pair of numbers. The word wholly matters: the bar or strand counts with its full
    // size, so a centre inside the concrete is not enough.
    case kInsideConcrete:
      return "wholly inside the concrete of the section";
    // Concerns a profile as a whole and not one of its points, so there is no single number to
    // show. Points beyond the head or the tip are allowed as long as some of the profile lies on
    // the pile.
    case kOnPile:
      return "reaching the pile between its head and its tip";
  }
  // Reached only if kind holds a value outside the cases above; the empty text then gives the
  // caller a sentence without a range.
  return {};
}

}  // namespace tarvo
