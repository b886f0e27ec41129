/*
 * Loads a reinforced concrete section into the working set of the model and writes its dimensions
 * and properties to the report. It covers rectangular piles, drilled shafts, cased shafts and
 * cased shafts with a steel core, as types 0 to 3. Materials and dimensions come first, then the
 * bars, then the block for the type, and finally the axial capacity, the tensile capacity and the
 * bar table. That order matters because the later steps read the working set rather than the input
 * record. Only a failed bar placement stops the sequence.
 */
#include "04_section/compute_reinforced_section_properties.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "04_section/section_report_lines.h"
#include "04_section/section_units.h"
#include "05_mphi/compute_axial_structural_capacity.h"
#include "05_mphi/compute_confinement_properties.h"
#include "05_mphi/compute_tensile_capacity.h"
#include "05_mphi/print_rebar_positions.h"
#include "10_geometry/compute_rebar_positions_circle.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Area of a circle from its diameter: kQuarterPi * D * D.
constexpr double kQuarterPi = 0.7853981633974483;
// Moment of inertia of a circle from its diameter: kPiOver64 times D to the fourth power. A ring
// is the difference of two such terms.
constexpr double kPiOver64 = 0.04908738521234052;

// Unit labels picked once per section, so that the block writers need not choose between unit
// systems themselves.
struct Labels {
  std::string length, stress, area, inertia;
};

Labels Block_Labels(const Model& m) {
  return {m.SectionLengthLabel, m.UnitLabelStress, m.SectionAreaLabel, m.SectionInertiaLabel};
}

// Copies the bars of the record; bars on a circle of types 1-3 are placed on the
// bar circle of diameter `circle`. False when the placement failed.
bool Fill_Bars(Model& m, Section_Record& r, double circle) {
  const int type = r.Section_Type_Code;
  // The count is limited to the capacity of the bar arrays, and a negative count means no bars.
  const int count = std::clamp(r.NumBars, 0, kMaxBars);
  m.NumBars = count;
  if (type >= 1 && r.b_RebarInCircle) {
    const int per_bundle = r.i_BarsPerBundle;
    // Whole bundles only: 24 bars at 2 per bundle give 12 bundles. A bundle size below 1 gives 0
    // bundles instead of a division by zero.
    int bundles = per_bundle >= 1 ? r.NumBars / per_bundle : 0;
    int u = per_bundle;
    bool done = false;
    Compute_Rebar_Positions_Circle(m, r.BarX, r.BarY, circle, r.CoverRebar, r.DiaRebar, bundles, u,
                                   done);
    // The placement reports success through done; without it the positions in the record cannot be
    // relied on, so none are copied.
    if (!done) return false;
    for (int k = 1; k <= count; ++k) {
      m.BarDiameter[k] = r.DiaRebar;
      m.BarArea[k] = r.AreaRebar;
      m.BarX[k] = r.BarX[k];
      // The cage offset shifts the bars in y only, and only in the working set. The record keeps
      // the centred positions, so the offset does not build up there.
      m.BarY[k] = r.BarY[k] + r.CageOffset;
    }
    return true;
  }
  // Rectangular piles never use the circle placement above, even with bars in a circle; their
  // positions are taken from the record as they stand. With a regular layout all bars share one
  // area, otherwise each has its own.
  const bool layout = type == 0 && (r.b_RebarInCircle || r.b_RectangularRebar);
  for (int k = 1; k <= count; ++k) {
    m.BarDiameter[k] = r.BarDiameter[k];
    m.BarArea[k] = layout ? r.AreaRebar : r.BarArea[k];
    m.BarX[k] = r.BarX[k];
    m.BarY[k] = r.BarY[k];
  }
  return true;
}

// Sums the bars of the working set, so it is valid only after Fill_Bars.
double Total_Bar_Area(const Model& m) {
  double As = 0.0;
  for (int k = 1; k <= m.NumBars; ++k) As += m.BarArea[k];
  return As;
}

// Clear distance between neighbouring bundles of a circle layout, from the
// record's placed bars.
double Circle_Bar_Spacing(const Section_Record& r) {
  // Picks two bars from neighbouring bundles: bars 1 and 2 for single bars, 2 and 3 for pairs, 2
  // and 4 for bundles of three. Any other bundle size falls back to bars 1 and 2.
  int p = 1, q = 2;
  if (r.i_BarsPerBundle == 2) p = 2, q = 3;
  if (r.i_BarsPerBundle == 3) p = 2, q = 4;
  // The distance between centres less one bar diameter. Bars 3 apart in x and 4 apart in y have
  // centres 5 apart, so a diameter of 1 leaves 4 clear.
  return std::hypot(r.BarX[p] - r.BarX[q], r.BarY[p] - r.BarY[q]) - r.DiaRebar;
}

void Write_Spacing_Lines(Model& m, const Section_Record& r, const Labels& u) {
  // Without a circle layout neighbouring bars in the list need not be neighbours in the section,
  // so no spacing is given.
  if (!r.b_RebarInCircle) return;
  const double s = Circle_Bar_Spacing(r);
  Write_Section_Value_Line(m, "Edge-to-Edge Bar Spacing", s, u.length);
  Write_Section_Value_Line(m, "Maximum Concrete Aggregate Size", m.MaxAggregateSize, u.length);
  // An aggregate size of 0 would divide by zero, so the ratio line is left out.
  if (m.MaxAggregateSize > 0.0)
    Write_Section_Ratio_Line(m, "Ratio of Bar Spacing to Aggregate Size", s / m.MaxAggregateSize);
}

// The working set holds stresses as converted by Section_Stress, so they pass through
// Printed_Stress to match the printed unit label.
void Write_Bar_Material_Lines(Model& m, const Labels& u) {
  Write_Section_Value_Line(m, "Yield Stress of Reinforcing Bars", Printed_Stress(m, m.RebarYieldStress),
                           u.stress);
  Write_Section_Value_Line(m, "Modulus of Elasticity of Reinforcing Bars",
                           Printed_Stress(m, m.RebarModulus), u.stress);
}

// Used by the rectangular and the uncased shaft blocks; the two cased blocks print no confinement
// data. The values come straight from the record and therefore need no Printed_Stress.
void Write_Confinement_Lines(Model& m, const Section_Record& r, const Labels& u) {
  Write_String(m, "Confined Section");
  Write_String(m, r.Transverse_Steel_Type == 1 ? "Type: Spiral" : "Type: Hoop");
  Write_Section_Integer_Line(m, "Number of Transverse Bars (per spacing)", r.i_TransverseBarsPerSpacing);
  Write_Section_Value_Line(m, "Spacing of Transverse Bars", r.SpacingTransverse, u.length);
  Write_Section_Value_Line(m, "Yield Stress of Transverse Bars", r.FyTransverse, u.stress);
  // Number of bars times the area of one: 2 bars of 0.31 give 0.62.
  Write_Section_Value_Line(m, "Total Area of Confinement Steel",
                           r.i_TransverseBarsPerSpacing * r.AreaTransverse, u.area);
}

// The gross area here is width times depth, whereas the other three blocks use the circle of the
// outer diameter.
void Write_Rectangular_Block(Model& m, const Section_Record& r, const Labels& u) {
  const double b = m.SectionWidth, d = m.SectionDepth;
  const double fc = Printed_Stress(m, m.ConcreteStrength);
  const double As = Total_Bar_Area(m);
  Write_Section_Heading(m, "Dimensions and Properties of Rectangular Concrete Pile:", 55);
  Write_Section_Length_Line(m, r.LengthOfSection, 12);
  Write_Section_Value_Line(m, "Depth of Section", d, u.length);
  Write_Section_Value_Line(m, "Width of Section", b, u.length);
  if (r.b_RebarInCircle || r.b_RectangularRebar)
    Write_Section_Value_Line(m, "Concrete Cover Thickness (to edge of long. rebar)", m.CoverDepth, u.length);
  Write_Section_Count_Line(m, "Number of Reinforcing Bars", m.NumBars);
  Write_Bar_Material_Lines(m, u);
  Write_Section_Value_Line(m, "Compressive Strength of Concrete", fc, u.stress);
  // Both branches are 7.5 times the square root of the strength in psi. The metric one converts
  // kPa to psi under the root, and its factor 51.71 is 7.5 * 6.894757, which turns the result back
  // into kPa. A strength of 4000 psi gives about -474 psi, and the same strength of 27579 kPa
  // gives about -3270 kPa.
  const double rupture = Section_Is_US(m) ? -7.5 * std::sqrt(fc)
                                          : -51.7106796825 * std::sqrt(1000.0 * fc / 6894.757291);
  Write_Section_Value_Line(m, "Modulus of Rupture of Concrete", rupture, u.stress);
  Write_Section_Value_Line(m, "Gross Area of Pile", b * d, u.area);
  Write_Section_Value_Line(m, "Total Area of Reinforcing Steel", As, u.area);
  // A 20 by 20 section with a steel area of 4 gives 100 * 4 / 400 = 1 percent.
  Write_Section_Value_Line(m, "Area Ratio of Steel Reinforcement", 100.0 * As / (b * d), "percent");
  if (r.b_Confined) {
    Write_Confinement_Lines(m, r, u);
    // Takes only the model, so the section and its bars must already be in the working set. It
    // also runs ahead of the capacity calculations that follow the block.
    Compute_Confinement_Properties(m);
  }
}

void Write_Shaft_Block(Model& m, const Section_Record& r, const Labels& u) {
  const double D = m.SectionDepth;
  const double As = Total_Bar_Area(m);
  const double Ag = kQuarterPi * D * D;
  Write_Section_Heading(m, "Dimensions and Properties of Drilled Shaft (Bored Pile):", 56);
  Write_Section_Length_Line(m, r.LengthOfSection, 12);
  Write_Section_Value_Line(m, "Shaft Diameter ", D, u.length);
  if (r.b_RebarInCircle)
    Write_Section_Value_Line(m, "Concrete Cover Thickness (to edge of long. rebar)", m.CoverDepth, u.length);
  Write_Section_Count_Line(m, "Number of Reinforcing Bars", m.NumBars);
  Write_Bar_Material_Lines(m, u);
  Write_Section_Value_Line(m, "Gross Area of Shaft", Ag, u.area);
  Write_Section_Value_Line(m, "Total Area of Reinforcing Steel", As, u.area);
  Write_Section_Percent_Line(m, "Area Ratio of Steel Reinforcement ", 100.0 * As / Ag);
  Write_Spacing_Lines(m, r, u);
  Write_Section_Value_Line(m, "Offset of Center of Rebar Cage from Center of Pile", r.CageOffset, u.length);
  if (r.b_Confined) {
    Write_Confinement_Lines(m, r, u);
    Compute_Confinement_Properties(m);
  }
  // Only announces the option in the report; the flag is read here and not changed.
  if (m.b_CALTRANS_Curve) Write_String(m, "Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
}

void Write_Cased_Block(Model& m, const Section_Record& r, const Labels& u) {
  // The casing wall is taken off on both sides: an outer diameter of 48 with a wall of 0.5 leaves
  // 47 inside.
  const double D = m.SectionDepth, t = m.CasingWallThickness, Di = D - 2.0 * t;
  const double As = Total_Bar_Area(m);
  const double Ag = kQuarterPi * D * D;
  // Area of the casing ring: for diameters 48 and 47 it is 0.7854 * (2304 - 2209), about 74.6.
  const double Ac = kQuarterPi * (D * D - Di * Di);
  Write_Section_Heading(m, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78);
  Write_Section_Length_Line(m, r.LengthOfSection, 12);
  Write_Section_Value_Line(m, "Outer Diameter of Casing", D, u.length);
  if (r.b_RebarInCircle)
    Write_Section_Value_Line(m, "Concrete Cover Thickness Inside Casing", m.CoverDepth, u.length);
  Write_Section_Value_Line(m, "Casing Wall Thickness", t, u.length);
  Write_Section_Value_Line(m, "Moment of Inertia of Steel Casing", kPiOver64 * (D * D * D * D - Di * Di * Di * Di),
                           u.inertia);
  Write_Section_Value_Line(m, "Yield Stress of Casing", Printed_Stress(m, m.CasingYieldStress), u.stress);
  Write_Section_Value_Line(m, "Elastic Modulus of Casing", Printed_Stress(m, m.CasingModulus), u.stress);
  Write_Section_Count_Line(m, "Number of Reinforcing Bars", m.NumBars);
  Write_Section_Value_Line(m, "Area of Single Reinforcing Bar", m.SingleBarArea, u.area);
  Write_Spacing_Lines(m, r, u);
  Write_Section_Value_Line(m, "Offset of Center of Rebar Cage from Center of Pile", r.CageOffset, u.length);
  Write_Bar_Material_Lines(m, u);
  Write_Section_Value_Line(m, "Gross Area of Pile", Ag, u.area);
  // Concrete is what remains of the gross area after casing and bars. With a gross area of 1809.6,
  // a casing of 74.6 and bars of 12 this leaves 1723.0.
  Write_Section_Value_Line(m, "Area of Concrete", Ag - Ac - As, u.area);
  Write_Section_Value_Line(m, "Cross-sectional Area of Steel Casing", Ac, u.area);
  Write_Section_Value_Line(m, "Area of All Steel (Casing and Bars)", Ac + As, u.area);
  Write_Section_Percent_Line(m, "Area Ratio of All Steel to Gross Area of Pile", 100.0 * (Ac + As) / Ag);
}

// The heading follows Core_Kind alone, while the dimension lines of the block follow b_PipeShape,
// so the two fields of a record have to agree.
const char* Core_Heading(int core_kind) {
  switch (core_kind) {
    case 0: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:";
    case 1: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:";
    case 2: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:";
    case 3: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:";
    case 4: return "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:";
    default: return "";
  }
}

// Core area A and inertia I of a type-3 section (the printed values), and the
// steel area Acs and the area Acore the core takes from the concrete.
struct Core_Values {
  // The areas are kept apart because A may be taken from the record while Acs is computed from the
  // dimensions, and because an empty pipe displaces more concrete than its steel area.
  double A = 0.0, I = 0.0, Acs = 0.0, Acore = 0.0;
};

Core_Values Core_Of(const Section_Record& r) {
  Core_Values c;
  if (r.b_PipeShape) {
    const double Do = r.CoreDiameter, Dn = Do - 2.0 * r.CoreWallThickness;
    const bool aisc_record = r.Core_Kind == 2 || r.Core_Kind == 4;
    c.A = aisc_record ? r.CoreArea : kQuarterPi * (Do * Do - Dn * Dn);
    c.I = aisc_record ? r.CoreInertia : kPiOver64 * (Do * Do * Do * Do - Dn * Dn * Dn * Dn);
    c.Acs = kQuarterPi * (Do * Do - Dn * Dn);
    // A filled pipe displaces only its own steel, an empty one its full outer circle. For a
    // diameter of 12 and a wall of 0.5 that is about 18.1 against 113.1.
    c.Acore = r.b_FillCoreWithConcrete ? c.Acs : kQuarterPi * Do * Do;
    return c;
  }
  const double b = r.SectionWidth, d = r.SectionDepth, tf = r.FlangeThickness, tw = r.WebThickness;
  // Web height between the flanges. The shape is treated as three flat plates: b = d = 12 with
  // both thicknesses 0.5 gives h = 11 and an area of 12 + 5.5 = 17.5.
  const double h = d - 2.0 * tf;
  const double area = 2.0 * b * tf + h * tw;
  c.Acs = area;
  c.Acore = area;
  if (r.Core_Kind == 3) {
    // These two values come from the record, while Acs and Acore keep the plate sum above, so the
    // printed core area may differ from the steel counted in the totals.
    c.A = r.CoreArea;
    c.I = r.CoreInertia;
  } else if (r.Core_Kind == 2 || r.Core_Kind == 4) {
    c.A = area;
    // Bending about the weak axis: two flanges across their full width plus the thin web. The 12
    // by 12 example gives 144 + 0.11, about 144.1.
    c.I = 2.0 * tf * b * b * b / 12.0 + h * tw * tw * tw / 12.0;
  } else {
    c.A = area;
    // Bending about the strong axis: the enclosing rectangle less the open pockets beside the web.
    // The 12 by 12 example gives 1728 - 1275.5, about 452.5.
    c.I = b * d * d * d / 12.0 - (b - tw) * h * h * h / 12.0;
  }
  return c;
}

// Needs Fill_Core to have run, because the core's dimensions, its stresses and the filled flag are
// read from the working set.
void Write_Cored_Block(Model& m, const Section_Record& r, const Labels& u, const Core_Values& core) {
  const double D = m.SectionDepth, t = m.CasingWallThickness, Di = D - 2.0 * t;
  const double As = Total_Bar_Area(m);
  const double Ag = kQuarterPi * D * D;
  const double Ac = kQuarterPi * (D * D - Di * Di);
  // One dash count serves all the core headings, although their lengths differ.
  Write_Section_Heading(m, Core_Heading(r.Core_Kind), 84);
  Write_Section_Length_Line(m, r.LengthOfSection, 12);
  Write_Section_Value_Line(m, "Outside Diameter of Casing", D, u.length);
  if (r.b_RebarInCircle)
    Write_Section_Value_Line(m, "Concrete Cover Thickness Inside Casing", m.CoverDepth, u.length);
  Write_Section_Value_Line(m, "Casing Wall Thickness", t, u.length);
  Write_Section_Value_Line(m, "Moment of Inertia of Steel Casing", kPiOver64 * (D * D * D * D - Di * Di * Di * Di),
                           u.inertia);
  if (r.b_PipeShape) {
    Write_Section_Value_Line(m, "Outside Diameter of Core", r.CoreDiameter, u.length);
    Write_Section_Value_Line(m, "Core Wall Thickness", r.CoreWallThickness, u.length);
  } else {
    Write_Section_Value_Line(m, "Width Flange of Core/Insert", m.CoreFlangeWidth, u.length);
    Write_Section_Value_Line(m, "Depth of Core/Insert       ", m.CoreDepth, u.length);
    Write_Section_Value_Line(m, "Flange Thickness of Core/Insert", m.HFlangeThickness, u.length);
    Write_Section_Value_Line(m, "Web Thickness of Core/Insert", m.HWebThickness, u.length);
  }
  Write_Section_Value_Line(m, "Moment of Inertia of Steel Core/Insert", core.I, u.inertia);
  Write_Section_Value_Line(m, "Yield Stress of Casing", Printed_Stress(m, m.CasingYieldStress), u.stress);
  Write_Section_Value_Line(m, "Elastic Modulus of Casing", Printed_Stress(m, m.CasingModulus), u.stress);
  Write_Section_Value_Line(m, "Yield Stress of Core/Insert", Printed_Stress(m, m.CoreYieldStress), u.stress);
  Write_Section_Value_Line(m, "Elastic Modulus of Core/Insert", Printed_Stress(m, m.CoreModulus), u.stress);
  Write_Section_Count_Line(m, "Number of Reinforcing Bars", m.NumBars);
  // A cored shaft may have no bars at all; the spacing and the bar material would then have no
  // meaning.
  if (m.NumBars > 0) {
    Write_Section_Value_Line(m, "Area of Single Reinforcing Bar", m.SingleBarArea, u.area);
    Write_Section_Value_Line(m, "Area of All Reinforcing Bars", As, u.area);
    Write_Spacing_Lines(m, r, u);
    Write_Section_Value_Line(m, "Offset of Center of Rebar Cage from Center of Pile", r.CageOffset, u.length);
    Write_Bar_Material_Lines(m, u);
  }
  Write_Section_Value_Line(m, "Gross Area of Pile", Ag, u.area);
  // Deducts Acore and not the steel area, so the inside of an empty pipe is not counted as
  // concrete.
  Write_Section_Value_Line(m, "Area of Concrete", Ag - As - Ac - core.Acore, u.area);
  Write_Section_Value_Line(m, "Cross-sectional Area of Steel Casing", Ac, u.area);
  Write_Section_Value_Line(m, "Cross-sectional Area of Steel Core/Insert", core.A, u.area);
  Write_Section_Value_Line(m, "Area of All Steel (Casing, Core/Insert, and Bars)", Ac + core.Acs + As, u.area);
  Write_Section_Percent_Line(m, "Area Ratio of All Steel to Gross Area", 100.0 * (Ac + core.Acs + As) / Ag);
  Write_Line_End(m);
  Write_String(m, m.b_CoreFilled ? "Note that the core is assumed to be filled with concrete."
                                 : "Note that the core is assumed to be void of concrete.");
}

// Must run before the bars are placed, because the bar circle of a cased shaft is reduced by the
// wall thickness set here.
void Fill_Casing(Model& m, const Section_Record& r) {
  m.CasingModulus = Section_Stress(m, r.ESteel);
  m.CasingYieldStress = Section_Stress(m, r.FySteel);
  m.CasingWallThickness = r.WallThickness;
}

// Relies on the section depth and the casing wall already being in the working set, since the
// casing area is computed from them.
void Fill_Core(Model& m, const Section_Record& r, const Core_Values& core) {
  const double D = m.SectionDepth, Di = D - 2.0 * m.CasingWallThickness;
  m.CasingSteelArea = kQuarterPi * (D * D - Di * Di);
  m.CoreModulus = Section_Stress(m, r.ECore);
  m.CoreYieldStress = Section_Stress(m, r.FyCore);
  m.SteelShapeArea = core.A;
  m.CoreSteelArea = core.A;
  m.NumCores = 1;
  m.CoreCentreSourceX[1] = 0.0;
  m.CoreCentreSourceY[1] = 0.0;
  // A diameter and a wall of 0 mark a core that is not a pipe.
  m.CoreDiameter[1] = r.b_PipeShape ? r.CoreDiameter : 0.0;
  m.CoreWallThickness = r.b_PipeShape ? r.CoreWallThickness : 0.0;
  if (!r.b_PipeShape) {
    // In a cored section the record's width and depth describe the steel shape and not the pile.
    m.CoreFlangeWidth = r.SectionWidth;
    m.CoreDepth = r.SectionDepth;
    m.HFlangeThickness = r.FlangeThickness;
    m.HWebThickness = r.WebThickness;
  }
  m.b_CoreFilled = r.b_FillCoreWithConcrete;
  m.CoreConcreteStrength = m.b_CoreFilled ? r.Fc : 0.0;
}

}  // namespace

// Returns false when the bars could not be placed. By then the working set is already partly
// overwritten, but no dimensions block has been written and no capacity computed.
bool Compute_Reinforced_Section_Properties(Model& m, Section_Record& r) {
  const int type = r.Section_Type_Code;
  const Labels u = Block_Labels(m);
  m.ConcreteModel = 2;
  m.CoreConcreteModel = type == 3 ? 2 : 1;
  m.Section_Material_Class = 2;
  m.Material_Model_Code = 2;
  m.ConcreteStrength = Section_Stress(m, r.Fc);
  m.MaxAggregateSize = r.MaxAggregateSize;
  // Round sections use their diameter as depth. The record's own depth cannot serve for type 3,
  // where it belongs to the core shape.
  m.SectionDepth = type == 0 ? r.SectionDepth : r.SectionDiameter;
  if (type == 0) m.SectionWidth = r.SectionWidth;
  m.CoverDepth = r.CoverRebar;
  m.SingleBarArea = r.AreaRebar;
  m.RebarYieldStress = Section_Stress(m, r.FyRebar);
  m.RebarModulus = Section_Stress(m, r.ERebar);
  // The bar table's spacing reads the layout of type 3 as well.
  m.BarsPerBundle = r.i_BarsPerBundle;
  m.BarLayoutCode = r.i_NumBundles;
  // Cleared for every type, so a section without casing does not inherit the wall or the steel of
  // the one before.
  m.CasingModulus = 0.0;
  m.CasingYieldStress = 0.0;
  m.CasingWallThickness = 0.0;
  if (type >= 2) Fill_Casing(m, r);
  // Only rectangular piles set their kind here, and confinement decides which of the two applies.
  if (type == 0) m.Section_Kind = r.b_Confined ? kKindRectangularConfined : kKindSquarePile;

  // Bars of a cased shaft lie on a circle inside the casing.
  const double circle = type == 1 ? m.SectionDepth : m.SectionDepth - 2.0 * m.CasingWallThickness;
  // Comes before the block because the steel areas and ratios printed there are summed from the
  // placed bars.
  if (!Fill_Bars(m, r, circle)) return false;

  switch (type) {
    case 0: Write_Rectangular_Block(m, r, u); break;
    case 1: Write_Shaft_Block(m, r, u); break;
    case 2: Write_Cased_Block(m, r, u); break;
    default: {
      const Core_Values core = Core_Of(r);
      // The core has to be in the working set before its block is written and before the
      // capacities are computed.
      Fill_Core(m, r, core);
      Write_Cored_Block(m, r, u, core);
      break;
    }
  }
  // These three steps are shared by all types and take only the model, so they follow once casing,
  // core and bars are complete.
  Compute_Axial_Structural_Capacity(m);
  Compute_Tensile_Capacity(m);
  Print_Rebar_Positions(m);
  return true;
}

}  // namespace tarvo
