/*
 * Loads a prestressed pile section into the working set of the model and reports its dimensions.
 * Shape, void and outline are set first, then the strands are taken over as bars, and the report
 * block follows. The strand properties are computed last, from the model alone, so everything they
 * may read has to be in place by then. The section type decides at each step which dimensions
 * apply.
 */
#include "04_section/compute_prestressed_section_properties.h"

#include "04_section/section_report_lines.h"
#include "04_section/section_units.h"
#include "05_mphi/compute_strand_properties.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {


// The dash count equals the length of the heading, for example 55 characters for type 5, so a
// changed heading needs a changed count. Type 10 is served by the default case.
const char* Prestressed_Heading(int type, int& dashes) {
  switch (type) {
    case 5: dashes = 55; return "Dimensions and Properties of Circular Prestressed Pile:";
    case 6: dashes = 67; return "Dimensions and Properties of Hollow Core Circular Prestressed Pile:";
    case 7: dashes = 46; return "Dimensions of Square Prestressed Pile Section:";
    case 8: dashes = 78; return "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:";
    case 9: dashes = 56; return "Dimensions and Properties of Octagonal Prestressed Pile:";
    default: dashes = 81; return "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:";
  }
}

}  // namespace

void Build_Octagon_Outline(Model& m, double W, double a) {
  const double h = W / 2.0;
  // Both arrays list the same eight corners in the same order and must be changed together. For W
  // = 20 and a = 8 the outline runs (8,-10), (10,-8), (10,8), (8,10) and then through the mirrored
  // points on the left.
  const double xs[] = {a, h, h, a, -a, -h, -h, -a};
  const double ys[] = {-h, -a, a, h, h, a, -a, -h};
  // The model's arrays count from 1 and may hold an earlier outline, so they are cleared before
  // slots 1 to 8 are filled.
  m.ConcreteOutlineSource.x.fill(0.0);
  m.ConcreteOutlineSource.y.fill(0.0);
  for (int k = 1; k <= 8; ++k) {
    m.ConcreteOutlineSource.x[k] = xs[k - 1];
    m.ConcreteOutlineSource.y[k] = ys[k - 1];
  }
  m.NumOutlineVertices = 8;
}

void Compute_Prestressed_Section_Properties(Model& m, const Section_Record& r) {
  const int type = r.Section_Type_Code;
  const double W = r.SectionDiameter;  // diameter of round piles, width of the others
  const double chamfer = r.ChamferSize;
  // The even types have a void, which is modelled as a single core at the centre of the section.
  const bool hollow = type == 6 || type == 8 || type == 10;
  m.ConcreteModel = 2;
  m.CoreConcreteModel = 1;
  m.Section_Material_Class = 2;
  m.ConcreteStrength = Section_Stress(m, r.Fc);
  m.MaxAggregateSize = r.MaxAggregateSize;
  m.SectionDepth = W;
  // Round piles have no separate width, so SectionWidth is left untouched for types 5 and 6.
  if (type >= 7) m.SectionWidth = W;
  m.NumCores = hollow ? 1 : 0;
  // A solid pile gets diameter 0, so the void of a section handled before does not stay behind.
  m.CoreDiameter[1] = hollow ? r.VoidDiameter : 0.0;
  m.CoreWallThickness = 0.0;
  m.CoreCentreSourceX[1] = 0.0;
  m.CoreCentreSourceY[1] = 0.0;
  if (type == 9 || type == 10) {
    Build_Octagon_Outline(m, W, kOctagonCornerFraction * W);
  } else if ((type == 7 || type == 8) && chamfer != 0.0) {
    // The chamfer is measured from the corner, the octagon's cut from the centre line: a width of
    // 14 with a chamfer of 1.5 gives 7 - 1.5 = 5.5. With a chamfer of 0 the eight corners would
    // coincide in pairs, so no octagon is built.
    Build_Octagon_Outline(m, W, W / 2.0 - chamfer);
  }

  // Without its strands as bars the section's strips would carry the bars of
  // whatever section came before.
  Take_Strands_As_Bars(m, r);

  int dashes = 0;
  const char* heading = Prestressed_Heading(type, dashes);
  Write_Section_Heading(m, heading, dashes);
  Write_Section_Length_Line(m, r.LengthOfSection, type >= 7 ? 10 : 12);
  const std::string& L = m.UnitLabelLength;
  switch (type) {
    case 5:
      Sink_Put(m.Report, Label_Equals("Diameter"));
      Write_Real_In_Width(m, W, 12);
      Write_String(m, " " + L);
      break;
    case 6:
      Write_Section_Fixed_Line(m, "Outside Diameter", W, L);
      Write_Section_Fixed_Line(m, "Inside Diameter ", r.VoidDiameter, L);
      Write_Line_End(m);
      break;
    case 7:
      Write_Section_Fixed_Line(m, "Pile Width    ", W, L);
      Write_Section_Fixed_Line(m, "Corner Chamfer", chamfer, L);
      Write_Line_End(m);
      break;
    case 8:
      Write_Section_Fixed_Line(m, "Pile Width", W, L);
      Write_Section_Fixed_Line(m, "Corner Chamfer", chamfer, L);
      Write_Line_End(m);
      Write_Section_Fixed_Line(m, "Inside Void Diameter", r.VoidDiameter, L);
      break;
    case 9:
      Write_Section_Fixed_Line(m, "Pile Width", W, L);
      break;
    // Only type 10 gets here from the types this function serves.
    default:
      Write_Section_Fixed_Line(m, "Pile Width", W, L);
      Write_Section_Fixed_Line(m, "Inside Void Diameter", r.VoidDiameter, L);
      break;
  }
  Compute_Strand_Properties(m);
}

}  // namespace tarvo
