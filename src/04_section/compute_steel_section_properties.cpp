/*
 * Computes area, inertia and plastic modulus of a steel pipe or H shape, prints them with the
 * stiffness and plastic moment derived from them, and ends with the axial capacities. Dimensions
 * are copied to the shared model, where the capacity routines read the steel area, yield stress
 * and section kind. The unit labels and the section kind must therefore be set before the call.
 */
#include "04_section/compute_steel_section_properties.h"

#include "04_section/section_report_lines.h"
#include "04_section/section_units.h"
#include "05_mphi/compute_axial_structural_capacity.h"
#include "05_mphi/compute_tensile_capacity.h"

namespace tarvo {

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPiOver64 = 0.04908738521234052;

// The default case serves type 18. Only types 17 and 18 look at the pipe flag, because their shape
// depends on the AISC family and not on the type code.
const char* Steel_Heading(const Section_Record& r, bool pipe) {
  switch (r.Section_Type_Code) {
    case 4: return "Dimensions and Properties of Steel Pipe Pile:";
    case 15: return "Dimensions and Properties of Steel H Strong Axis:";
    case 16: return "Dimensions and Properties of Steel H Weak Axis:";
    case 17: return pipe ? "Dimensions and Properties of Steel AISC Pipe:"
                         : "Dimensions and Properties of Steel AISC Strong Axis:";
    default: return pipe ? "Dimensions and Properties of Steel AISC Pipe:"
                         : "Dimensions and Properties of Steel AISC Weak Axis:";
  }
}

}  // namespace

void Compute_Steel_Section_Properties(Model& m, const Section_Record& r) {
  const int type = r.Section_Type_Code;
  const bool aisc = type == 17 || type == 18;
  const bool pipe = type == 4 || (aisc && r.i_AISCFamily == kAISCFamilyPipe);
  m.ConcreteModel = 1;
  m.CoreConcreteModel = 1;
  m.Section_Material_Class = 1;
  m.Material_Model_Code = 1;
  // Converted from record units to working units, so in US customary sections all products below
  // come out in kips and inches.
  m.CasingModulus = Section_Stress(m, r.ESteel);
  m.CasingYieldStress = Section_Stress(m, r.FySteel);
  if (type >= 15) {  // the H-section steel is read through the core values
    m.CoreModulus = m.CasingModulus;
    m.CoreYieldStress = m.CasingYieldStress;
  }

  double A = 0.0, I = 0.0, Z = 0.0;
  if (pipe) {
    const double D = r.SectionDiameter, t = r.WallThickness, Di = D - 2.0 * t;
    m.SectionDepth = D;
    m.CasingWallThickness = t;
    A = kQuarterPi * (D * D - Di * Di);
    I = kPiOver64 * (D * D * D * D - Di * Di * Di * Di);
    // Plastic modulus of a ring, outer minus inner circle. With D = 10 and t = 0.5, Di is 9 and Z
    // = (1000 - 729) / 6 = 45.17.
    Z = (D * D * D - Di * Di * Di) / 6.0;
  } else {
    const double b = r.SectionWidth, d = r.SectionDepth, tf = r.FlangeThickness, tw = r.WebThickness;
    const double h = d - 2.0 * tf;
    m.SectionDepth = d;
    m.SectionWidth = b;
    m.HFlangeThickness = tf;
    m.HWebThickness = tw;
    A = 2.0 * b * tf + h * tw;
    if (type == 15 || type == 17) {
      // Full rectangle less the two voids beside the web. With b = d = 10 and tf = tw = 1, h is 8,
      // so I = 833.33 - 384 = 449.33 and Z = 90 + 16 = 106.
      I = b * d * d * d / 12.0 - (b - tw) * h * h * h / 12.0;
      Z = b * tf * (d - tf) + tw * h * h / 4.0;
    } else {
      // About the weak axis the flanges do nearly all the work: the same shape gives I = 166.67 +
      // 0.67 = 167.33 and Z = 50 + 2 = 52.
      I = 2.0 * tf * b * b * b / 12.0 + h * tw * tw * tw / 12.0;
      Z = tf * b * b / 2.0 + h * tw * tw / 4.0;
    }
  }
  // For AISC shapes the record's own properties replace the values computed from the plate
  // dimensions, both in the report and in the capacity.
  if (aisc) {
    A = r.AreaTop;
    I = r.InertiaTop;
    Z = r.SectionModulus;
  }
  // Set before the capacity call at the end, which multiplies this area by the casing yield
  // stress.
  m.SteelShapeArea = A;

  const double E = m.CasingModulus, Fy = m.CasingYieldStress;
  const std::string& L = m.SectionLengthLabel;
  Write_Section_Heading(m, Steel_Heading(r, pipe), 45);
  Write_Section_Length_Line(m, r.LengthOfSection, 12);
  if (pipe) {
    Write_Section_Value_Line(m, "Outer Diameter of Pipe", m.SectionDepth, L);
    Write_Section_Value_Line(m, "Pipe Wall Thickness", m.CasingWallThickness, L);
  } else {
    Write_Section_Value_Line(m, "Flange Width       ", m.SectionWidth, L);
    Write_Section_Value_Line(m, "Section Depth      ", m.SectionDepth, L);
    Write_Section_Value_Line(m, "Flange Thickness   ", m.HFlangeThickness, L);
    Write_Section_Value_Line(m, "Web Thickness      ", m.HWebThickness, L);
  }
  Write_Section_Value_Line(m, "Yield Stress of Pipe", Fy, m.SectionStressLabel);
  Write_Section_Value_Line(m, "Elastic Modulus", E, m.SectionStressLabel);
  Write_Section_Value_Line(m, "Cross-sectional Area", A, m.SectionAreaLabel);
  Write_Section_Value_Line(m, "Moment of Inertia", I, m.SectionInertiaLabel);
  Write_Section_Value_Line(m, "Elastic Bending Stiffness", E * I, m.UnitLabelEI8);
  Write_Section_Value_Unit_Attached(m, "Plastic Modulus, Z", Z, Trimmed_Text(L) + "^3");
  // Stress times modulus gives a moment in the working units: 50 ksi times 106 in^3 is 5300
  // in-kip.
  Write_Section_Value_Unit_Attached(m, "Plastic Moment Capacity = Fy Z", Fy * Z, m.UnitLabelMoment8);

  Compute_Axial_Structural_Capacity(m);
  Compute_Tensile_Capacity(m);
}

}  // namespace tarvo
