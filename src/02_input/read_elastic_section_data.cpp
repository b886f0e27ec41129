/*
 * Turns the lines of an elastic section into its record and into the two depth points that belong
 * to it. Two thin entry points share Read_Shape, which takes the shape code, the modulus and any
 * plastic capacity, chooses the line layout by shape, tests the values and only then fills the
 * depth-point arrays. A helper that returns false stops the reading before any depth point is
 * written. i_CurrentSection must be set beforehand, as it selects both the record and the points.
 */
#include "02_input/read_elastic_section_data.h"

#include "02_input/read_section_values.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

bool Read_Area(Model& m, double& a) { return Read_Section_Scaled(m, a, kSIArea); }
bool Read_Inertia(Model& m, double& i) { return Read_Section_Scaled(m, i, kSIInertia); }

// Lines of shapes 4, 5, 7 and 8 after the modulus and capacity: one value for
// the top and bottom alike.
bool Read_Flanged_Shape(Model& m, Section_Record& r, bool aisc) {
  // The AISC identification lines come before the sizes, and the family read here decides below
  // which thickness lines to expect.
  if (aisc) {
    if (!Read_Section_Int(m, r.i_AISCFamily) || !Read_Section_Int(m, r.i_AISCIndex) ||
        !Read_Section_Text(m, r.AISCSectionType) || !Read_Section_Text(m, r.AISCSectionName))
      return false;
  }
  if (!Read_Section_Size(m, r.WidthTop, Value_Id::kShapeWidth) ||
      !Read_Section_Size(m, r.ShapeDepthTop, Value_Id::kShapeDepth))
    return false;
  // An AISC pipe has no flange or web lines; its wall thickness arrives in ShapeDepthTop, as the
  // wall test in Read_Shape shows.
  const bool pipe = aisc && r.i_AISCFamily == kAISCFamilyPipe;
  if (!pipe && (!Read_Section_Dimension(m, r.FlangeThickness) ||
                !Read_Section_Dimension(m, r.WebThickness)))
    return false;
  if (!Read_Area(m, r.AreaTop) || !Read_Inertia(m, r.InertiaTop)) return false;
  r.ShapeDepthBottom = r.ShapeDepthTop;
  r.AreaBottom = r.AreaTop;
  r.InertiaBottom = r.InertiaTop;
  return true;
}

// Widths or diameters at the top and bottom of a shape.
bool Read_Widths(Model& m, Section_Record& r) {
  return Read_Section_Size(m, r.WidthTop, Value_Id::kShapeWidth, "at the top of") &&
         Read_Section_Size(m, r.WidthBottom, Value_Id::kShapeWidth, "at the bottom of");
}

// Both areas come before both inertias in the input, so the calls cannot be regrouped by top and
// bottom.
bool Read_Areas_And_Inertias(Model& m, Section_Record& r) {
  return Read_Area(m, r.AreaTop) && Read_Area(m, r.AreaBottom) && Read_Inertia(m, r.InertiaTop) &&
         Read_Inertia(m, r.InertiaBottom);
}

// The plastic argument adds the capacity lines after the modulus and the update of
// b_PlasticMomentGiven; everything else is the same for both section types.
void Read_Shape(Model& m, bool plastic) {
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  if (!Read_Section_Int(m, r.Elastic_Shape_Code)) return;
  const int shape = r.Elastic_Shape_Code;
  if (shape < 1 || shape > 9) {
    // No shape lines exist for such a code: the depth points would be left
    // with whatever the shape fields held.
    Raise_Input_Error(m, 92,
                      {"Problem:  Elastic shape code " + Format_I0(shape) + " of pile section " +
                           Format_I0(m.i_CurrentSection) + " is outside the accepted range 1 to 9.",
                       "Solution: Correct the shape code of the elastic section."});
    return;
  }
  if (!Read_Section_Real(m, r.EElastic)) return;
  // These are the shapes read by Read_Flanged_Shape. They have a single capacity line, so
  // expecting a second would shift each later value by one line.
  const bool one_capacity = shape == 4 || shape == 5 || shape == 7 || shape == 8;
  if (plastic) {
    if (!Read_Section_Real(m, r.MpTop)) return;
    if (one_capacity)
      r.MpBottom = r.MpTop;
    else if (!Read_Section_Real(m, r.MpBottom))
      return;
  }

  bool read = false;
  switch (shape) {
    case 1:
    case 3:
      // For shape 3, a pipe, the two depth lines hold the wall thickness at top and bottom, and
      // Refuse_Pipe_Wall later receives them as such.
      read = Read_Widths(m, r) && Read_Section_Size(m, r.ShapeDepthTop, Value_Id::kShapeDepth, "at the top of") &&
             Read_Section_Size(m, r.ShapeDepthBottom, Value_Id::kShapeDepth, "at the bottom of") &&
             Read_Areas_And_Inertias(m, r);
      break;
    case 2:
    case 9:
      read = Read_Widths(m, r) && Read_Areas_And_Inertias(m, r);
      break;
    case 4:
    case 5:
      read = Read_Flanged_Shape(m, r, false);
      break;
    // The hole diameter is the last line of this shape and goes to SectionDiameter, while the
    // widths hold the diameters of the pole itself.
    case 6:
      read = Read_Widths(m, r) && Read_Areas_And_Inertias(m, r) &&
             Read_Section_Size(m, r.SectionDiameter, Value_Id::kHoleDiameter);
      break;
    // Only shapes 7 and 8 arrive here, because codes outside 1 to 9 were refused above.
    default:
      read = Read_Flanged_Shape(m, r, true);
      break;
  }
  if (!read) return;
  // All tests from here on come before the depth points are written, so a refused value stays in
  // the section record alone.
  const struct {
    double value;
    Value_Id id;
    const char* what;
  } sizes[] = {{r.AreaTop, Value_Id::kShapeArea, "area at the top"},
               {r.AreaBottom, Value_Id::kShapeArea, "area at the bottom"},
               {r.InertiaTop, Value_Id::kShapeInertia, "moment of inertia at the top"},
               {r.InertiaBottom, Value_Id::kShapeInertia, "moment of inertia at the bottom"}};
  for (const auto& v : sizes)
    if (Refuse_Negative_Section_Value(m, v.value, v.id, v.what)) return;
  // The family is read for shapes 7 and 8 only; for any other shape the field may hold an older
  // value, hence the shape test first.
  const bool aisc_pipe = (shape == 7 || shape == 8) && r.i_AISCFamily == kAISCFamilyPipe;
  if ((shape == 3 || aisc_pipe) &&
      Refuse_Pipe_Wall(m, r.WidthTop, r.ShapeDepthTop, "pipe at the top",
                       {Value_Id::kShapeWidth, aisc_pipe ? "of" : "at the top of"}))
    return;
  if (shape == 3 && Refuse_Pipe_Wall(m, r.WidthBottom, r.ShapeDepthBottom, "pipe at the bottom",
                                     {Value_Id::kShapeWidth, "at the bottom of"}))
    return;

  // Sections count from 1 and own two consecutive points each: section 1 has points 1 and 2,
  // section 3 has 2 x 3 - 1 = 5 and 6.
  const int top = 2 * m.i_CurrentSection - 1;
  const int bottom = top + 1;
  m.AreaPoint[top] = r.AreaTop;
  m.AreaPoint[bottom] = r.AreaBottom;
  m.InertiaPoint[top] = r.InertiaTop;
  m.InertiaPoint[bottom] = r.InertiaBottom;
  m.ModulusPoint[top] = r.EElastic;
  m.ModulusPoint[bottom] = r.EElastic;
  if (shape == 6) {
    // An embedded pole: the p-y curves see the drilled hole.
    m.WidthPoint[top] = r.SectionDiameter;
    m.WidthPoint[bottom] = r.SectionDiameter;
    m.PoleDiameterPoint[top] = r.WidthTop;
    m.PoleDiameterPoint[bottom] = r.WidthBottom;
  } else {
    m.WidthPoint[top] = r.WidthTop;
    m.WidthPoint[bottom] = r.WidthBottom;
  }
  // Taper is judged by inertia with an exact comparison: 1000 at the top and 800 at the bottom is
  // tapered, while equal inertias are not, whatever the widths.
  r.b_Tapered = (shape == 1 || shape == 2 || shape == 3 || shape == 6) &&
                r.InertiaTop != r.InertiaBottom;
  // The top capacity alone decides: 0 clears the flag. Type 11 sections leave it untouched.
  if (plastic) r.b_PlasticMomentGiven = r.MpTop > 0.0;
}

}  // namespace

void Read_Elastic_Section_Data(Model& m) {
  Write_Section_Progress(m, "Reading elastic section properties for Section ");
  Read_Shape(m, false);
}

void Read_Elastic_Plastic_Section_Data(Model& m) {
  Write_Section_Progress(m, "Reading elastic-plastic section properties for Section ");
  Read_Shape(m, true);
}

}  // namespace tarvo
