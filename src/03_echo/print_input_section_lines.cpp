/*
 * Prints the input lines of one pile section, chosen by its type code. Types that differ only in
 * title and in up to three dimensions are rows of a constant table, served by one routine; a
 * switch handles the types with other contents. Small helpers write the title, length and shear
 * lines so that these read alike across types. Unit texts come ready made from Make_Section_Units,
 * which the caller runs once before printing sections.
 */
#include "03_echo/print_input_section_lines.h"

#include <string>
#include <string_view>

#include "03_echo/echo_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

// The prefix carries the indentation and lets the same two lines serve a whole AISC pile and the
// core of a cased shaft, where the labels begin with Core/Insert.
void Print_Input_AISC_Names(Model& m, const Section_Record& r, std::string_view prefix) {
  Write_Label_Text(m, std::string(prefix) + "AISC Section Type",
                   "= " + Name_Field_256(r.AISCSectionType));
  Write_Label_Text(m, std::string(prefix) + "AISC Section Name",
                   "= " + Name_Field_256(r.AISCSectionName));
}

namespace {

// The text is joined directly to the section number, so each title has to start with a blank.
void Title(Model& m, int s, std::string_view text) {
  Write_String(m, "   Section " + Format_I0(s) + std::string(text));
}

void Length(Model& m, const Section_Record& r, const Section_Units& u) {
  // The length carries the depth unit, whereas cross-section dimensions carry the length unit.
  Write_Value_Line(m, "   Length of section", r.LengthOfSection, u.depth);
}

// A shear capacity of 0 or below means none was given.
void Shear(Model& m, const Section_Record& r, const Section_Units& u) {
  Write_Value_Line(m, "   Shear capacity of section", r.ShearCapacity > 0.0 ? r.ShearCapacity : 0.0,
                   u.force);
}

// Types whose lines are the length, one dimension, an optional second and
// third dimension and the shear capacity.
struct Simple_Type {
  // Compared with Section_Type_Code to find the row.
  int code;
  std::string_view title;
  std::string_view label1;
  // Pointer to the record field to print, which lets one routine read a different field for each
  // type. It is used without a null test, so each row must set it.
  double Section_Record::*value1;
  std::string_view label2 = {};
  // Null means the type has no second dimension and its line is left out; value3 works the same
  // way.
  double Section_Record::*value2 = nullptr;
  std::string_view label3 = {};
  double Section_Record::*value3 = nullptr;
};

// The search takes the first match, so a code should occur once, and a code listed here never
// reaches the switch in Print_Input_Section_Lines. For the weak axis H pile, code 16, the width
// line reads SectionDepth, as Print_AISC_Pile also does for its weak axis.
constexpr Simple_Type kSimpleTypes[] = {
    {1, " is a round drilled shaft, bored pile, or CIDH pile", "   Shaft Diameter",
     &Section_Record::SectionDiameter},
    {2, " is a drilled shaft with permanent casing", "   Casing outside diameter",
     &Section_Record::SectionDiameter},
    {4, " is a steel pipe pile", "   Pile diameter", &Section_Record::SectionDiameter},
    {5, " is a round prestressed concrete pile", "   Pile Diameter", &Section_Record::SectionDiameter},
    {6, " is a circular prestressed concrete pile with void", "   Pile Diameter",
     &Section_Record::SectionDiameter, "   Void Diameter", &Section_Record::VoidDiameter},
    {7, " is a square prestressed concrete pile", "   Pile Width", &Section_Record::SectionDiameter,
     "   Corner Chamfer", &Section_Record::ChamferSize},
    {8, " is a square prestressed concrete pile with void", "   Pile Width",
     &Section_Record::SectionDiameter, "   Void Diameter", &Section_Record::VoidDiameter,
     "   Corner Chamfer", &Section_Record::ChamferSize},
    {9, " is an octagonal prestressed concrete pile", "   Pile Width",
     &Section_Record::SectionDiameter},
    {10, " is an octagonal prestressed concrete pile with void", "   Pile Width",
     &Section_Record::SectionDiameter, "   Void Diameter", &Section_Record::VoidDiameter},
    {15, " is a H strong axis steel pile", "   Pile width", &Section_Record::SectionWidth},
    {16, " is a H weak axis steel pile", "   Pile width", &Section_Record::SectionDepth},
};

void Print_Simple_Type(Model& m, int s, const Section_Record& r, const Simple_Type& t,
                       const Section_Units& u) {
  Title(m, s, t.title);
  Length(m, r, u);
  // Applies the row's field pointer to this section: for code 8 the three lines read
  // SectionDiameter, VoidDiameter and ChamferSize in turn.
  Write_Value_Line(m, t.label1, r.*t.value1, u.length);
  if (t.value2) Write_Value_Line(m, t.label2, r.*t.value2, u.length);
  if (t.value3) Write_Value_Line(m, t.label3, r.*t.value3, u.length);
  Shear(m, r, u);
}

void Print_Cased_Shaft_With_Core(Model& m, int s, const Section_Record& r, const Section_Units& u) {
  // The core kind changes the title and, for kinds 3 and 4, adds the AISC names at the end.
  // Another kind writes no title, but the length, diameter and shear lines still follow.
  switch (r.Core_Kind) {
    case 0: Title(m, s, " is a drilled shaft with casing and pipe core"); break;
    case 1:
    case 2: Title(m, s, " is a drilled shaft with casing and H section core/insert"); break;
    case 3:
    case 4: Title(m, s, " is a drilled shaft with casing and AISC section core/insert"); break;
    default: break;
  }
  Length(m, r, u);
  Write_Value_Line(m, "   Section Diameter", r.SectionDiameter, u.length);
  Shear(m, r, u);
  if (r.Core_Kind == 3 || r.Core_Kind == 4) Print_Input_AISC_Names(m, r, "   Core/Insert ");
}

void Print_AISC_Pile(Model& m, int s, const Section_Record& r, const Section_Units& u) {
  // The pipe family takes precedence over the axis: a pipe gets the pipe title and a diameter line
  // whether its type code is strong or weak.
  const bool pipe = r.i_AISCFamily == kAISCFamilyPipe;
  const bool strong = r.Section_Type_Code == kSectionAISCStrong;
  Title(m, s, pipe     ? " is a AISC pipe steel pile"
              : strong ? " is a AISC strong axis steel pile"
                       : " is a AISC weak axis steel pile");
  Length(m, r, u);
  Print_Input_AISC_Names(m, r, "   ");
  if (pipe) {
    Write_Value_Line(m, "   Pile diameter", r.SectionDiameter, u.length);
  } else {
    Write_Value_Line(m, "   Pile width", strong ? r.SectionWidth : r.SectionDepth, u.length);
  }
  Shear(m, r, u);
}

void Print_Elastic_Pile(Model& m, int s, const Section_Record& r, const Section_Units& u) {
  const bool plastic = r.Section_Type_Code == kSectionElasticPlastic;
  Title(m, s, plastic ? " is an elastic pile with a specified moment capacity" : " is an elastic pile");
  Print_Input_Elastic_Shape(m, r, u);
  // A plain elastic pile ends after its shape lines, with no shear capacity written here.
  if (!plastic) return;
  // The top capacity decides for both lines: with 0 at the top and 50 at the bottom, both print as
  // 0.
  const bool given = r.ShearCapacity > 0.0;
  Write_Value_Line(m, "   Shear Capacity at top of section", given ? r.ShearCapacity : 0.0, u.force);
  Write_Value_Line(m, "   Shear Capacity at bottom of section", given ? r.ShearCapacityBottom : 0.0,
                   u.force);
}

}  // namespace

// Compound units are assembled from the trimmed length and force labels, so padding in the labels
// cannot end up inside them. With in and lbs, stiffness becomes " lbs-in^2", area " sq. in" and
// inertia " in^4".
Section_Units Make_Section_Units(const Model& m) {
  Section_Units u;
  const std::string length = Trimmed_Text(m.UnitLabelLength);
  const std::string force = Trimmed_Text(m.UnitLabelForce);
  u.depth = Unit(m.UnitLabelDepth);
  u.length = " " + length;
  u.force = " " + force;
  u.stress = Unit(m.UnitLabelStress);
  u.moment = Unit(m.UnitLabelMoment);
  u.area = " sq. " + length;
  u.inertia = " " + length + "^4";
  u.stiffness = " " + force + "-" + length + "^2";
  u.force_per_area = " " + force + "/" + length + "^2";
  return u;
}

void Print_Input_Section_Lines(Model& m, int s, const Section_Units& u) {
  // s is used as an index without a check here; Print_Input_Pile_Properties keeps it between 1 and
  // the smaller of the section count and kMaxPileSections.
  const Section_Record& r = m.Pile_Sections[s];
  const int type = r.Section_Type_Code;
  for (const Simple_Type& t : kSimpleTypes) {
    if (t.code == type) {
      Print_Simple_Type(m, s, r, t, u);
      return;
    }
  }
  // Reached only by codes that are not in the table. An unknown code writes nothing, leaving just
  // the section heading from the caller.
  switch (type) {
    case kSectionRectangularConcrete:
      Title(m, s, " is a rectangular concrete pile");
      Length(m, r, u);
      Shear(m, r, u);
      break;
    case kSectionCasedShaftWithCore: Print_Cased_Shaft_With_Core(m, s, r, u); break;
    case kSectionElastic:
    case kSectionElasticPlastic: Print_Elastic_Pile(m, s, r, u); break;
    // Receives the section number instead of the record, together with a model it may change,
    // because it also completes missing curve values.
    case kSectionInputMPhi: Print_Input_MPhi_Curves(m, s, u); break;
    case kSectionMicropile:
      // A micropile gets a labelled type line in place of the usual title sentence, and no shear
      // capacity line.
      Write_Label_Text(m, "   Section type", "= Micropile");
      Length(m, r, u);
      Write_Value_Line(m, "   Section Width", r.SectionDiameter, u.length);
      break;
    case kSectionAISCStrong:
    case kSectionAISCWeak: Print_AISC_Pile(m, s, r, u); break;
    default: break;
  }
}

}  // namespace tarvo
