#include "02_input/check_section_values.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/read_section_values.h"
#include "05_mphi/compute_confinement_properties.h"
#include "10_geometry/compute_rebar_positions_circle.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

using enum Value_Id;

// Where a value of the section is read, for the error block.
struct Places {
  std::string of;    // "of pile section 2"
  std::string core;  // "of the core of pile section 2"
};

Places Places_Of(int s) {
  const std::string n = Format_I0(s);
  return {"of pile section " + n, "of the core of pile section " + n};
}

bool Steel(Model& m, double fy, double e, const std::string& place) {
  return Accept_Input_Value(m, kSteelYieldStress, fy, place) &&
         Accept_Input_Value(m, kSteelModulus, e, place);
}

// An H or AISC flanged shape: flange and web thickness within the flange width
// b and depth d (both refused as read when 0 or less).
bool Flanged(Model& m, double b, double d, double tf, double tw, const std::string& place) {
  return Accept_Input_Value(m, kFlangeThickness, tf, place, d / 2.0) &&
         Accept_Input_Value(m, kWebThickness, tw, place, b);
}

bool Core(Model& m, const Section_Record& r, const Places& p) {
  const bool aisc = r.Core_Kind == 3 || r.Core_Kind == 4;
  const bool pipe = r.Core_Kind == 0 || (aisc && r.i_AISCFamily == kAISCFamilyPipe);
  if (pipe) {
    // A plain pipe core of no diameter or no wall has no steel. An AISC pipe
    // is a steel shape whose area is given beside its wall: it keeps a wall.
    if (!Accept_Input_Value(m, kCoreDiameter, r.CoreDiameter, p.core,
                            r.SectionDiameter - 2.0 * r.WallThickness) ||
        !Accept_Input_Value(m, aisc ? kWallThickness : kCoreWallThickness, r.CoreWallThickness, p.core))
      return false;
  } else if (!Flanged(m, r.SectionWidth, r.SectionDepth, r.FlangeThickness, r.WebThickness, p.core)) {
    return false;
  }
  if (aisc) {
    if (Refuse_Negative_Section_Value(m, r.CoreArea, kShapeArea, "area of the core") ||
        Refuse_Negative_Section_Value(m, r.CoreInertia, kShapeInertia, "moment of inertia of the core") ||
        !Accept_Input_Value(m, kShapeSectionModulus, r.CoreSectionModulus, p.core))
      return false;
  }
  // A core without steel has no steel whose properties would enter the section.
  if (pipe && !(r.CoreDiameter > 0.0 && r.CoreWallThickness > 0.0)) return true;
  return Accept_Input_Value(m, kCoreYieldStress, r.FyCore, p.core) &&
         Accept_Input_Value(m, kCoreModulus, r.ECore, p.core);
}

// The dimensions and steel of the section's outline, by type. Its widths, depths
// and diameters were refused as read when 0 or less.
bool Outline(Model& m, const Section_Record& r, const Places& p) {
  const int type = r.Section_Type_Code;
  switch (type) {
    case kSectionRectangularConcrete:
      return true;
    case kSectionCasedShaft:
    case kSectionCasedShaftWithCore:
      // A casing of no wall has no steel whose properties would enter the section.
      return Accept_Input_Value(m, kCasingWallThickness, r.WallThickness, p.of) &&
             (r.WallThickness == 0.0 || Steel(m, r.FySteel, r.ESteel, p.of)) &&
             (type != kSectionCasedShaftWithCore || Core(m, r, p));
    case kSectionSteelPipe:
      return Accept_Input_Value(m, kWallThickness, r.WallThickness, p.of) &&
             Steel(m, r.FySteel, r.ESteel, p.of);
    case kSectionHPileStrong:
    case kSectionHPileWeak:
      return Flanged(m, r.SectionWidth, r.SectionDepth, r.FlangeThickness, r.WebThickness, p.of) &&
             Steel(m, r.FySteel, r.ESteel, p.of);
    case kSectionAISCStrong:
    case kSectionAISCWeak:
      if (r.i_AISCFamily == kAISCFamilyPipe) {
        if (!Accept_Input_Value(m, kWallThickness, r.WallThickness, p.of)) return false;
      } else if (!Flanged(m, r.SectionWidth, r.SectionDepth, r.FlangeThickness, r.WebThickness, p.of)) {
        return false;
      }
      return Accept_Input_Value(m, kShapeSectionModulus, r.SectionModulus, p.of) &&
             Steel(m, r.FySteel, r.ESteel, p.of);
    case kSectionElastic:
    case kSectionElasticPlastic:
      return true;  // the elastic shape, below
    default:
      break;
  }
  // Types 1, 5 to 10 and 13: voids and chamfers within the diameter or width.
  if ((type == 6 || type == 8 || type == 10) &&
      !Accept_Input_Value(m, kVoidDiameter, r.VoidDiameter, p.of, r.SectionDiameter))
    return false;
  return (type != 7 && type != 8) ||
         Accept_Input_Value(m, kChamferSize, r.ChamferSize, p.of, r.SectionDiameter / 2.0);
}

// The modulus, and the flanges of an H or AISC flanged shape; the widths, depths
// and diameters of every shape were refused as read when 0 or less.
bool Elastic_Shape(Model& m, const Section_Record& r, const Places& p) {
  const int shape = r.Elastic_Shape_Code;
  if (!Accept_Input_Value(m, kElasticModulus, r.EElastic, p.of)) return false;
  const bool flanged = shape == 4 || shape == 5 || ((shape == 7 || shape == 8) && r.i_AISCFamily != kAISCFamilyPipe);
  return !flanged ||
         (Accept_Input_Value(m, kFlangeThickness, r.FlangeThickness, p.of, r.ShapeDepthTop / 2.0) &&
          Accept_Input_Value(m, kWebThickness, r.WebThickness, p.of, r.WidthTop));
}

bool Input_Curves(Model& m, const Section_Record& r, const Places& p) {
  if (!Accept_Input_Integer(m, kMPhiCurveCount, r.i_NumMPhiCurves, p.of)) return false;
  for (int c = 1; c <= r.i_NumMPhiCurves; ++c) {
    const std::string curve = "of input curve " + Format_I0(c) + " " + p.of;
    if (!Accept_Input_Integer(m, kMPhiPointCount, r.i_NumMPhiPoints[c], curve)) return false;
    for (int j = 1; j <= r.i_NumMPhiPoints[c]; ++j) {
      const std::string point = "of point " + Format_I0(j) + " " + curve;
      if (!Accept_Input_Value(m, kMPhiMoment, r.InputMoment[c][j], point)) return false;
      if (r.b_MPhiAsEI && !Accept_Input_Value(m, kMPhiStiffness, r.InputEI[c][j], point)) return false;
      if (r.b_MPhiAsCurvature && !Accept_Input_Value(m, kMPhiCurvature, r.InputCurvature[c][j], point))
        return false;
    }
  }
  return true;
}

// Concrete cracks in tension at -e0 (1 - sqrt(1 + ft/f'c)) with ft = -k sqrt(f'c)
// in psi: k is 7.5 for the concrete of a reinforced section and 4 for that of a
// prestressed one. Below f'c = k^2 psi (56.25 psi, 16 psi) ft would exceed f'c
// and the curve would have no cracking strain, which the section computation
// cannot recover from; at k^2 psi ft reaches f'c and the concrete cracks at -e0.
// Such a value is mostly f'c given in ksi or MPa.
constexpr double kPsiPerKPa = 0.145037738;

bool Concrete_Cracks(Model& m, const Section_Record& r, const Places& p, bool prestressed) {
  const double k = prestressed ? 4.0 : 7.5;
  const double least_psi = k * k;
  // A section read before any Units line is taken in US customary units; the
  // input is refused later unless the Units line says so.
  const bool us = m.IUNITS != i_Units_SI;
  if (!((us ? r.Fc : kPsiPerKPa * r.Fc) < least_psi)) return true;
  // A value that prints as the least f'c (387.83 kPa for 387.830097) is taken
  // as it, so that no refusal reads "is below" between two equal numbers; the
  // concrete then cracks at -e0.
  const std::string least = Value_With_Unit(m, kConcreteStrength, us ? least_psi : least_psi / kPsiPerKPa);
  const std::string given = Value_With_Unit(m, kConcreteStrength, r.Fc);
  if (given == least) return true;
  Raise_Input_Error(m, 92,
                    {"Problem:  The compressive strength of concrete f'c " + p.of + " = " +
                         given + " is below " + least + ",",
                     std::string("          where its tensile strength, ") + (prestressed ? "4" : "7.5") +
                         " sqrt(f'c) in psi, would exceed f'c and the concrete",
                     "          would have no cracking strain.",
                     std::string("Solution: Enter f'c in ") + (us ? "psi" : "kPa") + ", at least " + least + "."});
  return false;
}

bool Concrete(Model& m, const Section_Record& r, const Places& p, bool prestressed) {
  return Accept_Input_Value(m, kConcreteStrength, r.Fc, p.of) && Concrete_Cracks(m, r, p, prestressed) &&
         Accept_Input_Value(m, kAggregateSize, r.MaxAggregateSize, p.of);
}

bool Bars(Model& m, const Section_Record& r, const Places& p) {
  if (r.NumBars < 1) return true;
  if (!Accept_Input_Value(m, kRebarYieldStress, r.FyRebar, p.of) ||
      !Accept_Input_Value(m, kRebarModulus, r.ERebar, p.of))
    return false;
  if (r.b_RebarInCircle || r.b_RectangularRebar) {
    return Accept_Input_Value(m, kBarDiameter, r.DiaRebar, p.of) &&
           Accept_Input_Value(m, kBarArea, r.AreaRebar, p.of);
  }
  for (int i = 1; i <= std::min(r.NumBars, kMaxBars); ++i) {
    const std::string bar = "of bar " + Format_I0(i) + " " + p.of;
    if (!Accept_Input_Value(m, kBarDiameter, r.BarDiameter[i], bar) ||
        !Accept_Input_Value(m, kBarArea, r.BarArea[i], bar))
      return false;
  }
  return true;
}

bool Confinement(Model& m, const Section_Record& r, const Places& p) {
  if (!r.b_Confined) return true;
  if (!Accept_Input_Integer(m, kTransverseBarsPerSpacing, r.i_TransverseBarsPerSpacing, p.of) ||
      !Accept_Input_Value(m, kTransverseYieldStress, r.FyTransverse, p.of) ||
      !Accept_Input_Value(m, kTransverseDiameter, r.DiaTransverse, p.of) ||
      !Accept_Input_Value(m, kTransverseArea, r.AreaTransverse, p.of) ||
      !Accept_Input_Value(m, kTransverseSpacing, r.SpacingTransverse, p.of))
    return false;
  return !r.b_StrainHardening ||
         (Accept_Input_Value(m, kUltimateToYieldRatio, r.FsuOverFy, p.of) &&
          Accept_Input_Value(m, kHardeningStrain, r.EpsStrainHardening, p.of) &&
          Accept_Input_Value(m, kUltimateStrain, r.EpsUltimate, p.of, r.EpsStrainHardening));
}

// The total area of the section's longitudinal bars, as the section set-up
// will sum them for its confinement.
double Record_Bar_Area(const Section_Record& r) {
  const bool one_area =
      r.b_RebarInCircle || (r.Section_Type_Code == kSectionRectangularConcrete && r.b_RectangularRebar);
  const int count = std::clamp(r.NumBars, 0, kMaxBars);
  double as = 0.0;
  for (int k = 1; k <= count; ++k) as += one_area ? r.AreaRebar : r.BarArea[k];
  return as;
}

// The longitudinal bars of a confined section lie inside the transverse steel,
// and its effectiveness divides by the concrete they leave there: bars whose
// area reaches the core's leave none, a section that cannot be built.
bool Core_Holds_Bars(Model& m, const Section_Record& r, const Places& p) {
  if (!r.b_Confined) return true;
  const double as = Record_Bar_Area(r);
  const Confined_Core core = Confined_Core_Of(r);
  if (Core_Steel_Ratio(core, as) < 1.0) return true;
  Raise_Input_Error(m, 92,
                    {"Problem:  The longitudinal bars " + p.of + " have a total area of " +
                         Value_With_Unit(m, kBarArea, as) + ", not less than the area of its confined core,",
                     "          " + Value_With_Unit(m, kBarArea, Core_Area(core)) +
                         " inside the centre line of the transverse bars: no concrete is left to confine.",
                     "Solution: Correct the bar areas, the cover or the section's dimensions, or enter the "
                     "section as unconfined."});
  return false;
}

// The confined curve of high-strength concrete, weakly confined, would peak at
// a secant modulus above the concrete's initial modulus: its exponent r is then
// infinite or negative and its stresses meaningless. The unconfined curve of the
// same concrete holds.
bool Confined_Curve_Reaches(Model& m, const Section_Record& r, const Places& p) {
  if (!r.b_Confined) return true;
  // A section read before any Units line is taken in US customary units; the
  // input is refused later unless the Units line says so.
  const bool us = m.IUNITS != i_Units_SI;
  const Confinement_Values v = Confinement_Values_Of(r, Record_Bar_Area(r), us);
  if (Confined_Curve_Holds(v)) return true;
  const double to_input = us ? 1000.0 : 1.0;  // the computation's ksi back to the input's psi
  auto stress = [&](double value) { return Value_With_Unit(m, kConcreteStrength, value); };
  Raise_Input_Error(
      m, 92,
      {"Problem:  The confined concrete " + p.of + " (f'c = " + stress(r.Fc) +
           ") reaches its confined strength",
       "          f'cc = " + stress(v.fcc * to_input) + " at a peak strain of " + Value_Text(m, v.eps_cc) +
           ": a secant modulus f'cc / eps_cc of " + stress(v.secant * to_input) + ",",
       "          not below the initial modulus Ec = " + stress(v.ec * to_input) +
           ". The confined concrete model needs a secant modulus",
       "          at the peak below the initial modulus.",
       "Solution: Enter the section as unconfined, or lower f'c or confine it more (closer or heavier "
       "transverse steel)."});
  return false;
}

bool Strands(Model& m, const Section_Record& r, const Places& p) {
  if (!Accept_Input_Value(m, kPrestressForce, r.PrestressForce, p.of) ||
      !Accept_Input_Value(m, kPrestressLoss, r.PrestressLossFraction, p.of))
    return false;
  // Strands placed by their cover lie between the face and the centre.
  return !r.b_AutopositionStrands ||
         Accept_Input_Value(m, kStrandCover, r.CoverStrand, p.of, (r.SectionDiameter - r.DiaStrand) / 2.0);
}

// The concrete a bar or strand must lie in: a rectangle, a circle or an
// octagon (chamfered square or octagonal pile) less a central void, and less
// the pipe core of a cased shaft, whose filling may hold bars.
struct Concrete_Outline {
  enum Shape { kRectangle, kCircle, kOctagon } shape;
  double half_x;  // half width (rectangle, octagon) or radius (circle)
  double half_y;  // half depth (rectangle); the corner cut a of an octagon
  double void_radius;
  double core_radius = 0.0;     // outside radius of a pipe core that bars must keep out of
  double filling_radius = 0.0;  // radius of the concrete inside it (0: an open core)
};

Concrete_Outline Outline_Of(const Section_Record& r) {
  const double D = r.SectionDiameter;
  const double hollow = (r.Section_Type_Code == 6 || r.Section_Type_Code == 8 || r.Section_Type_Code == 10)
                            ? r.VoidDiameter / 2.0
                            : 0.0;
  switch (r.Section_Type_Code) {
    case kSectionRectangularConcrete:
      return {Concrete_Outline::kRectangle, r.SectionWidth / 2.0, r.SectionDepth / 2.0, 0.0};
    case kSectionCasedShaft:
      return {Concrete_Outline::kCircle, D / 2.0 - r.WallThickness, 0.0, 0.0};
    case kSectionCasedShaftWithCore: {
      Concrete_Outline o{Concrete_Outline::kCircle, D / 2.0 - r.WallThickness, 0.0, 0.0};
      // A filled core of no wall is concrete throughout: bars may lie anywhere in it.
      const bool all_concrete = r.b_FillCoreWithConcrete && r.CoreWallThickness <= 0.0;
      if (r.b_PipeShape && r.CoreDiameter > 0.0 && !all_concrete) {
        o.core_radius = r.CoreDiameter / 2.0;
        if (r.b_FillCoreWithConcrete) o.filling_radius = r.CoreDiameter / 2.0 - r.CoreWallThickness;
      }
      return o;
    }
    case 7:
    case 8:
      if (r.ChamferSize > 0.0) return {Concrete_Outline::kOctagon, D / 2.0, D / 2.0 - r.ChamferSize, hollow};
      return {Concrete_Outline::kRectangle, D / 2.0, D / 2.0, hollow};
    case 9:
    case 10:
      return {Concrete_Outline::kOctagon, D / 2.0, kOctagonCornerFraction * D, hollow};
    default:  // drilled shaft, round prestressed piles
      return {Concrete_Outline::kCircle, D / 2.0, 0.0, hollow};
  }
}

bool Inside(const Concrete_Outline& o, double x, double y, double d) {
  const double ax = std::fabs(x), ay = std::fabs(y), r = d / 2.0;
  const double slack = 1.0e-9 * o.half_x;  // rounding of positions given at the face
  const double from_centre = std::hypot(x, y);
  if (o.void_radius > 0.0 && !(from_centre - r >= o.void_radius - slack)) return false;
  if (o.core_radius > 0.0 && !(from_centre - r >= o.core_radius - slack) &&
      !(from_centre + r <= o.filling_radius + slack))
    return false;
  switch (o.shape) {
    case Concrete_Outline::kRectangle:
      return ax + r <= o.half_x + slack && ay + r <= o.half_y + slack;
    case Concrete_Outline::kCircle:
      return from_centre + r <= o.half_x + slack;
    case Concrete_Outline::kOctagon:
      // The corner cuts run from (a, h) to (h, a).
      return ax + r <= o.half_x + slack && ay + r <= o.half_x + slack &&
             ax + ay + r * std::sqrt(2.0) <= o.half_x + o.half_y + slack * std::sqrt(2.0);
  }
  return false;
}

bool Accept_Position(Model& m, Value_Id id, const Concrete_Outline& o, const char* what, int i, double x,
                     double y, double d, const Places& p) {
  if (Inside(o, x, y, d)) return true;
  Refuse_Input_Value(m, id,
                     "position of " + std::string(what) + " " + Format_I0(i) + " " + p.of + " (diameter " +
                         Value_With_Unit(m, id, d) + ")",
                     "x " + Value_With_Unit(m, id, x) + " and y " + Value_With_Unit(m, id, y),
                     Range_With_Unit(m, id));
  return false;
}

// The bars of a cased shaft laid on a circle are placed again inside the
// casing by the section computation; only a cage offset can move them out,
// and a wide core can reach them.
bool Cased_Circle_Bars(Model& m, const Section_Record& r, const Concrete_Outline& o, const Places& p) {
  if (r.CageOffset == 0.0 && !(o.core_radius > 0.0)) return true;
  double D = 2.0 * o.half_x, c = r.CoverRebar, d = r.DiaRebar;
  int u = r.i_BarsPerBundle, n = u >= 1 ? r.NumBars / u : 0;
  // Placement the section computation would refuse is left to it.
  if (!(d <= D && D > 0.0 && c > 0.0 && n >= 1 && n <= kMaxBars && u >= 1 && u <= 3 &&
        (D - d) / 2.0 - c > 0.0 && std::fabs(d) <= 100.0))
    return true;
  Arr1<double, kMaxBars> x, y;
  bool done = false;
  Compute_Rebar_Positions_Circle(m, x, y, D, c, d, n, u, done);
  for (int i = 1; i <= std::min(r.NumBars, kMaxBars); ++i) {
    if (!Accept_Position(m, kBarPosition, o, "bar", i, x[i], y[i] + r.CageOffset, d, p)) return false;
  }
  return true;
}

bool Positions(Model& m, const Section_Record& r, const Places& p) {
  const int type = r.Section_Type_Code;
  const Concrete_Outline o = Outline_Of(r);
  if (type <= kSectionCasedShaftWithCore) {
    if ((type == kSectionCasedShaft || type == kSectionCasedShaftWithCore) && r.b_RebarInCircle)
      return Cased_Circle_Bars(m, r, o, p);
    for (int i = 1; i <= std::min(r.NumBars, kMaxBars); ++i) {
      if (!Accept_Position(m, kBarPosition, o, "bar", i, r.BarX[i], r.BarY[i], r.BarDiameter[i], p))
        return false;
    }
    return true;
  }
  for (int i = 1; i <= std::min(r.i_NumStrands, kMaxStrands); ++i) {
    if (!Accept_Position(m, kStrandPosition, o, "strand", i, r.BarX[i], r.BarY[i], r.BarDiameter[i], p))
      return false;
  }
  return true;
}

}  // namespace

bool Check_Section_Values(Model& m, int s) {
  const Section_Record& r = m.Pile_Sections[s];
  const Places p = Places_Of(s);
  const int type = r.Section_Type_Code;
  if (!Outline(m, r, p)) return false;
  if (type == kSectionElastic || type == kSectionElasticPlastic) return Elastic_Shape(m, r, p);
  if (type == kSectionInputMPhi) return Input_Curves(m, r, p);
  if (type <= kSectionCasedShaftWithCore) {
    return Concrete(m, r, p, false) && Bars(m, r, p) && (type > kSectionDrilledShaft || Confinement(m, r, p)) &&
           Positions(m, r, p) &&
           (type > kSectionDrilledShaft || (Core_Holds_Bars(m, r, p) && Confined_Curve_Reaches(m, r, p)));
  }
  if (type >= 5 && type <= 10) return Concrete(m, r, p, true) && Strands(m, r, p) && Positions(m, r, p);
  return true;
}

}  // namespace tarvo
