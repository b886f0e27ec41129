#include "02_input/place_section_on_depth_table.h"

namespace tarvo {

namespace {

constexpr double kPiOver64 = 0.04908738521234052;
constexpr double kPiOver4 = 0.7853981633974483;

double Fourth_Power(double x) { return (x * x) * (x * x); }

void Set_Both(Arr1<double, kMaxSectionPoints>& point, int top, double value) {
  point[top] = value;
  point[top + 1] = value;
}

// Width and area of an elastic (type 11) or elastic-plastic (type 12) section
// by shape; the inertia and modulus stay as the shape reader wrote them.
void Adjust_Elastic_Points(Model& m, const Section_Record& r, int top) {
  const int bottom = top + 1;
  m.AreaPoint[top] = r.AreaTop;
  m.AreaPoint[bottom] = r.AreaBottom;
  switch (r.Elastic_Shape_Code) {
    case 1:
    case 2:
    case 3:
      m.WidthPoint[top] = r.WidthTop;
      m.WidthPoint[bottom] = r.WidthBottom;
      break;
    case 4:
    case 7:
      Set_Both(m.WidthPoint, top, r.WidthTop);
      m.AreaPoint[bottom] = r.AreaTop;
      break;
    case 5:
    case 8:
      // Bent about the weak axis the section shows its depth to the soil; a
      // pipe has no weak axis and shows its outside diameter (its "depth" is
      // the wall thickness).
      Set_Both(m.WidthPoint, top,
               r.Elastic_Shape_Code == 8 && r.i_AISCFamily == kAISCFamilyPipe ? r.WidthTop
                                                                               : r.ShapeDepthTop);
      m.AreaPoint[bottom] = r.AreaTop;
      break;
    case 6:
      Set_Both(m.WidthPoint, top, r.SectionDiameter);
      break;
    case 9:
      m.WidthPoint[top] = r.WidthTop;
      m.WidthPoint[bottom] = r.WidthBottom;
      if (r.Section_Type_Code == kSectionElastic) m.AreaPoint[bottom] = r.AreaTop;
      break;
    default:
      break;
  }
}

}  // namespace

void Place_Section_On_Depth_Table(Model& m, int s) {
  Section_Record& r = m.Pile_Sections[s];
  const int top = 2 * s - 1;
  // The section starts exactly where the one above it ends: the sum less the
  // length again could miss that depth by a rounding.
  m.XSectionPoint[top] = m.PileLength;
  m.PileLength += r.LengthOfSection;
  m.XSectionPoint[top + 1] = m.PileLength;
  r.XSectionTop = m.XSectionPoint[top];
  r.XSectionBottom = m.XSectionPoint[top + 1];

  switch (r.Section_Type_Code) {
    case kSectionRectangularConcrete:
      Set_Both(m.WidthPoint, top, r.SectionWidth);
      break;
    case kSectionSteelPipe: {
      const double D = r.SectionDiameter;
      const double inner = D - 2.0 * r.WallThickness;
      Set_Both(m.WidthPoint, top, D);
      Set_Both(m.InertiaPoint, top, kPiOver64 * (Fourth_Power(D) - Fourth_Power(inner)));
      Set_Both(m.AreaPoint, top, kPiOver4 * (D * D - inner * inner));
      Set_Both(m.ModulusPoint, top, r.ESteel);
      break;
    }
    case kSectionElastic:
    case kSectionElasticPlastic:
      Adjust_Elastic_Points(m, r, top);
      break;
    case kSectionHPileStrong:
    case kSectionHPileWeak: {
      const double b = r.SectionWidth, d = r.SectionDepth;
      const double tf = r.FlangeThickness, tw = r.WebThickness;
      const double web = d - 2.0 * tf;
      const double inertia = r.Section_Type_Code == kSectionHPileStrong
                                 ? b * d * d * d / 12.0 - (b - tw) * web * web * web / 12.0
                                 : 2.0 * tf * b * b * b / 12.0 + web * tw * tw * tw / 12.0;
      // Bent about its weak axis the section shows its depth to the soil.
      Set_Both(m.WidthPoint, top, r.Section_Type_Code == kSectionHPileStrong ? b : d);
      Set_Both(m.AreaPoint, top, 2.0 * b * tf + tw * web);
      Set_Both(m.InertiaPoint, top, inertia);
      Set_Both(m.ModulusPoint, top, r.ESteel);
      break;
    }
    case kSectionAISCStrong:
    case kSectionAISCWeak:
      // A pipe shows its diameter about either axis; a flanged shape its
      // flange width about the strong axis and its depth about the weak one.
      Set_Both(m.WidthPoint, top,
               r.i_AISCFamily == kAISCFamilyPipe             ? r.SectionDiameter
               : r.Section_Type_Code == kSectionAISCStrong ? r.SectionWidth
                                                             : r.SectionDepth);
      Set_Both(m.InertiaPoint, top, r.InertiaTop);
      Set_Both(m.AreaPoint, top, r.AreaTop);
      Set_Both(m.ModulusPoint, top, r.ESteel);
      break;
    default:
      // Concrete, cased and prestressed sections and input curves: only the
      // p-y width; their stiffness comes from the section computation.
      Set_Both(m.WidthPoint, top, r.SectionDiameter);
      break;
  }
}

}  // namespace tarvo
