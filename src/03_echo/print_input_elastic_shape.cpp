/*
 * Prints the properties of one elastic section, with or without plastic moment capacity. The shape
 * code picks the heading text and then one of four printers, and the section type decides whether
 * the plastic lines are added. The printers share the fields of one Section_Record, and the same
 * field can hold different quantities for different shapes, so a label must be chosen together
 * with the code. Units come ready-made in Section_Units.
 */
#include <string>
#include <string_view>

#include "03_echo/echo_lines.h"
#include "03_echo/print_input_section_lines.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

struct Shape_Texts {
  std::string_view elastic, plastic;  // shape text at column 56, type 11 / type 12
};

// Shape codes 1..9.
constexpr Shape_Texts kShapes[] = {
    {"=     rectangular", "=     rectangular"},
    {"=   Circular Pile", "=        Circular"},
    {"=   Circular Pipe", "=   Circular Pipe"},
    {"= Strong H-Pile", "=   Strong H-Pile"},
    {"=   Weak H-Pile", "=     Weak H-Pile"},
    {"= Embedded Pole", "=   Embedded Pole"},
    {"= Strong AISC Section Pile", "= Strong AISC Section Pile"},
    {"=   Weak AISC Section Pile", "=   Weak AISC Section Pile"},
    {"=   General Section", "=        General Section"},
};

// Codes 1, 2, 3 and 9: tapered sections with top and bottom values.
void Print_Tapered(Model& m, const Section_Record& r, const Section_Units& u, bool plastic,
                   int code) {
  Write_Value_Line(m, "   Width of top of section", r.WidthTop, u.length);
  Write_Value_Line(m, "   Width of bottom of section", r.WidthBottom, u.length);
  // ShapeDepthTop and ShapeDepthBottom are section depths for code 1 and wall thicknesses for code
  // 3. Codes 2 and 9 print neither, as their width, area and inertia lines are all that is shown.
  if (code == 1) {
    Write_Value_Line(m, "   Top Section Depth", r.ShapeDepthTop, u.length);
    Write_Value_Line(m, "   Bottom Section Depth", r.ShapeDepthBottom, u.length);
  } else if (code == 3) {
    Write_Value_Line(m, "   Wall Thickness at Top", r.ShapeDepthTop, u.length);
    Write_Value_Line(m, "   Wall Thickness at Bottom", r.ShapeDepthBottom, u.length);
  }
  Write_Value_Line(m, "   Top Area", r.AreaTop, u.area);
  Write_Value_Line(m, "   Bottom Area", r.AreaBottom, u.area);
  Write_Value_Line(m, "   Moment of Inertia at Top", r.InertiaTop, u.inertia);
  Write_Value_Line(m, "   Moment of Inertia at Bottom", r.InertiaBottom, u.inertia);
  Write_Value_Line(m, "   Elastic Modulus", r.EElastic, u.stress);
  // An elastic section ends here, since it has no plastic moment to report; the stiffness products
  // are also left to the plastic type.
  if (!plastic) return;
  Write_Value_Line(m, "   Plastic Moment Capacity at Top", r.MpTop, u.moment);
  Write_Value_Line(m, "   Plastic Moment Capacity at Bottom", r.MpBottom, u.moment);
  Write_Value_Line(m, "   Top Elastic Bending Stiffness", r.EElastic * r.InertiaTop, u.stiffness);
  Write_Value_Line(m, "   Bot Elastic Bending Stiffness", r.EElastic * r.InertiaBottom, u.stiffness);
}

// Shared by the H-piles and the AISC shapes other than pipes. Here ShapeDepthTop is the full
// section depth and WidthTop the flange width.
void Print_Flanges(Model& m, const Section_Record& r, const Section_Units& u) {
  Write_Value_Line(m, "   Flange Width", r.WidthTop, u.length);
  Write_Value_Line(m, "   Section Depth", r.ShapeDepthTop, u.length);
  Write_Value_Line(m, "   Flange Thickness", r.FlangeThickness, u.length);
  Write_Value_Line(m, "   Web Thickness", r.WebThickness, u.length);
}

// Prints the top values only, under labels without "top" or "bottom", for shapes reported with a
// single area and inertia.
void Print_Area_Inertia_Modulus(Model& m, const Section_Record& r, const Section_Units& u) {
  Write_Value_Line(m, "   Section Area", r.AreaTop, u.area);
  Write_Value_Line(m, "   Moment of Inertia", r.InertiaTop, u.inertia);
  Write_Value_Line(m, "   Elastic Modulus", r.EElastic, u.stress);
}

// Codes 4 and 5: H-piles.
void Print_H_Pile(Model& m, const Section_Record& r, const Section_Units& u, bool plastic) {
  Print_Flanges(m, r, u);
  Print_Area_Inertia_Modulus(m, r, u);
  if (!plastic) return;
  Write_Value_Line(m, "   Plastic Moment Capacity", r.MpTop, u.moment);
  // Both ends are printed although the lines above give one inertia, so the second product is the
  // only place where InertiaBottom shows for an H-pile.
  Write_Value_Line(m, "   Top Elastic Bending Stiffness", r.EElastic * r.InertiaTop, u.stiffness);
  Write_Value_Line(m, "   Bot Elastic Bending Stiffness", r.EElastic * r.InertiaBottom, u.stiffness);
}

// Code 6: a pole set in a drilled hole.
void Print_Embedded_Pole(Model& m, const Section_Record& r, const Section_Units& u, bool plastic) {
  // The hole and the pole have separate diameters: SectionDiameter is the hole, and the two widths
  // are the pole at its ends.
  Write_Value_Line(m, "   Diameter of drilled hole", r.SectionDiameter, u.length);
  Write_Value_Line(m, "   Diameter of pole at top of section", r.WidthTop, u.length);
  Write_Value_Line(m, "   Diameter of pole at bottom of section", r.WidthBottom, u.length);
  Write_Value_Line(m, "   Area of pole at top of section", r.AreaTop, u.area);
  Write_Value_Line(m, "   Area of pole area at bottom of section", r.AreaBottom, u.area);
  Write_Value_Line(m, "   Moment of inertia of pole at top of section", r.InertiaTop, u.inertia);
  Write_Value_Line(m, "   Moment of inertia of pole at bottom of section", r.InertiaBottom,
                   u.inertia);
  // The unit text of the modulus depends on the section type: the stress unit for a plastic
  // section, the force-per-area unit for an elastic one.
  Write_Value_Line(m, "   Elastic modulus of pole", r.EElastic,
                   plastic ? u.stress : u.force_per_area);
  // Unlike the other shapes, the pole shows its computed EI for elastic sections too, which is why
  // these lines come before the plastic test.
  Write_Value_Line(m, "   Computed EI at top of section", r.EElastic * r.InertiaTop, u.stiffness);
  Write_Value_Line(m, "   Computed EI at bottom of section", r.EElastic * r.InertiaBottom,
                   u.stiffness);
  if (!plastic) return;
  Write_Value_Line(m, "   Plastic moment capacity at top of section", r.MpTop, u.moment);
  Write_Value_Line(m, "   Plastic moment capacity at bottom of section", r.MpBottom, u.moment);
}

// Codes 7 and 8: AISC shapes (family 12 is a pipe).
void Print_AISC_Shape(Model& m, const Section_Record& r, const Section_Units& u, bool plastic) {
  Print_Input_AISC_Names(m, r, "   ");
  // A pipe has no flanges or web, so its ShapeDepthTop is printed as wall thickness, not as
  // section depth.
  if (r.i_AISCFamily == kAISCFamilyPipe) {
    Write_Value_Line(m, "   Width of section", r.WidthTop, u.length);
    Write_Value_Line(m, "   Wall Thickness", r.ShapeDepthTop, u.length);
  } else {
    Print_Flanges(m, r, u);
  }
  Print_Area_Inertia_Modulus(m, r, u);
  if (!plastic) return;
  Write_Value_Line(m, "   Plastic Moment Capacity", r.MpTop, u.moment);
  Write_Value_Line(m, "   Elastic Bending Stiffness", r.EElastic * r.InertiaTop, u.stiffness);
}

}  // namespace

// A code outside 1 to 9 returns before anything is written; the same test keeps the index code - 1
// inside kShapes.
void Print_Input_Elastic_Shape(Model& m, const Section_Record& r, const Section_Units& u) {
  const int code = r.Elastic_Shape_Code;
  if (code < 1 || code > 9) return;
  const bool plastic = r.Section_Type_Code == kSectionElasticPlastic;
  const Shape_Texts& shape = kShapes[code - 1];
  // The label differs by one letter, a small "s" for an elastic rectangle and a capital for the
  // rest. Code that compares or searches report text depends on such details.
  Write_Label_Text(m,
                   code == 1 && !plastic ? "   Cross-sectional shape" : "   Cross-sectional Shape",
                   plastic ? shape.plastic : shape.elastic);
  Write_Value_Line(m, "   Length of section", r.LengthOfSection, u.depth);
  switch (code) {
    case 4:
    case 5: Print_H_Pile(m, r, u, plastic); break;
    case 6: Print_Embedded_Pole(m, r, u, plastic); break;
    case 7:
    case 8: Print_AISC_Shape(m, r, u, plastic); break;
    // The guard at the top leaves only codes 1, 2, 3 and 9 for this branch, which passes the code
    // on because the depth lines depend on it.
    default: Print_Tapered(m, r, u, plastic, code); break;
  }
}

}  // namespace tarvo
