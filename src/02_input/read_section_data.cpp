/*
 * Turns the pile's section input into filled Section_Record entries, one section at a time, and
 * stops at the first error. Read_Section_Data takes the section count, then for each section
 * checks its number, settles its type code, reads the lines of that type, checks the values and
 * places the section on the depth table. The line-group readers receive only the Model, so
 * i_CurrentSection tells them which record to fill and has to be set before they run. Failure
 * travels in two ways: the bool readers return false to break an && chain, while the void ones
 * leave i_Error_Code set for the caller to test.
 */
#include "02_input/read_section_data.h"

#include <string>

#include "02_input/check_section_values.h"
#include "02_input/place_section_on_depth_table.h"
#include "02_input/read_concrete_data.h"
#include "02_input/read_confinement_data.h"
#include "02_input/read_core_data.h"
#include "02_input/read_elastic_section_data.h"
#include "02_input/read_elastoplastic_option.h"
#include "02_input/read_rebar_data.h"
#include "02_input/read_section_mphi_curves.h"
#include "02_input/read_section_values.h"
#include "02_input/read_softening_option.h"
#include "02_input/read_strand_data.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

using Group_Reader = void (*)(Model&);

// Runs the line-group readers in order, stopping at the first error.
void Read_Groups(Model& m, std::initializer_list<Group_Reader> readers) {
  for (Group_Reader read : readers) {
    // The test comes before each reader, so an error raised before the list began also keeps its
    // first reader from running. An error of the last reader is left for the caller to find.
    if (m.i_Error_Code > 0) return;
    read(m);
  }
}

// Shared opening of the section types that give a shear capacity after their length; type 11 reads
// its length alone.
bool Read_Length_And_Shear(Model& m, Section_Record& r) {
  if (!Read_Section_Real(m, r.LengthOfSection) || !Read_Section_Real(m, r.ShearCapacity))
    return false;
  // Zero or a negative entry counts as no capacity given, so the flag and not the number tells
  // whether one was entered.
  r.b_ShearCapacityGiven = r.ShearCapacity > 0.0;
  return true;
}

// Casing or pipe: outside diameter, wall thickness, yield stress, modulus.
bool Read_Steel_Tube(Model& m, Section_Record& r) {
  // The wall can be tested only once both dimensions are in, and Refuse_Pipe_Wall returns true on
  // refusal, hence the negation inside the chain. A refusal leaves the two steel values unread.
  return Read_Section_Size(m, r.SectionDiameter, Value_Id::kSectionDiameter) &&
         Read_Section_Dimension(m, r.WallThickness) &&
         !Refuse_Pipe_Wall(m, r.SectionDiameter, r.WallThickness, "casing or pipe",
                           {Value_Id::kSectionDiameter, "of"}) &&
         Read_Section_Real(m, r.FySteel) && Read_Section_Real(m, r.ESteel);
}

bool Read_H_Pile(Model& m, Section_Record& r) {
  return Read_Section_Size(m, r.SectionWidth, Value_Id::kSectionWidth) &&
         Read_Section_Size(m, r.SectionDepth, Value_Id::kSectionDepth) &&
         Read_Section_Dimension(m, r.FlangeThickness) &&
         Read_Section_Dimension(m, r.WebThickness) && Read_Section_Real(m, r.FySteel) &&
         Read_Section_Real(m, r.ESteel);
}

bool Read_AISC_Section(Model& m, Section_Record& r) {
  // Cleared first so that only the pipe family leaves it set, whatever the record held before.
  r.b_PipeShape = false;
  if (!Read_Section_Int(m, r.i_AISCFamily) || !Read_Section_Int(m, r.i_AISCIndex) ||
      !Read_Section_Text(m, r.AISCSectionType) || !Read_Section_Text(m, r.AISCSectionName))
    return false;
  // The family decides how many lines follow: a pipe has two dimension lines, any other shape
  // four. A wrong choice here would shift every later value by two lines.
  if (r.i_AISCFamily == kAISCFamilyPipe) {
    r.b_PipeShape = true;
    if (!Read_Section_Size(m, r.SectionDiameter, Value_Id::kSectionDiameter) ||
        !Read_Section_Dimension(m, r.WallThickness) ||
        Refuse_Pipe_Wall(m, r.SectionDiameter, r.WallThickness, "pipe", {Value_Id::kSectionDiameter, "of"}))
      return false;
  } else if (!Read_Section_Size(m, r.SectionWidth, Value_Id::kSectionWidth) ||
             !Read_Section_Size(m, r.SectionDepth, Value_Id::kSectionDepth) ||
             !Read_Section_Dimension(m, r.FlangeThickness) ||
             !Read_Section_Dimension(m, r.WebThickness)) {
    return false;
  }
  // Area, inertia and modulus carry different powers of length, so each has its own SI divisor:
  // 20000 mm2 / 1.0e6 gives 0.02 m2. The sign tests see the converted value, and zero passes them.
  return Read_Section_Scaled(m, r.AreaTop, kSIArea) &&
         !Refuse_Negative_Section_Value(m, r.AreaTop, Value_Id::kShapeArea, "area") &&
         Read_Section_Scaled(m, r.InertiaTop, kSIInertia) &&
         !Refuse_Negative_Section_Value(m, r.InertiaTop, Value_Id::kShapeInertia, "moment of inertia") &&
         Read_Section_Scaled(m, r.SectionModulus, kSIModulus) && Read_Section_Real(m, r.FySteel) &&
         Read_Section_Real(m, r.ESteel);
}

// Prestressed piles: diameter or width, then by type the void diameter and the
// corner chamfer.
bool Read_Prestressed_Outline(Model& m, Section_Record& r) {
  const int type = r.Section_Type_Code;
  if (!Read_Section_Size(m, r.SectionDiameter, Value_Id::kSectionDiameter)) return false;
  // Types 5 and 9 have neither extra line, 6 and 10 only the void, 7 only the chamfer, and 8 both,
  // with the void first.
  if ((type == 6 || type == 8 || type == 10) && !Read_Section_Dimension(m, r.VoidDiameter))
    return false;
  if ((type == 7 || type == 8) && !Read_Section_Dimension(m, r.ChamferSize)) return false;
  return true;
}

// The lines of the section's type and its line groups, in the type's order.
void Read_Section_Lines(Model& m, Section_Record& r) {
  // Each case consumes exactly the lines its type has in the input, so changing the order or
  // number of readers changes the input format. A return after a failed read needs no report of
  // its own, since Read_Section_Data tests i_Error_Code afterwards.
  switch (r.Section_Type_Code) {
    case 0:
      if (!Read_Length_And_Shear(m, r) || !Read_Section_Size(m, r.SectionDepth, Value_Id::kSectionDepth) ||
          !Read_Section_Size(m, r.SectionWidth, Value_Id::kSectionWidth))
        return;
      // Type 0 has no diameter line; its width stands in for one, and must be copied before the
      // group readers run.
      r.SectionDiameter = r.SectionWidth;
      Read_Groups(m, {Read_Concrete_Data, Read_Rebar_Data, Read_Confinement_Data,
                      Read_Elastoplastic_Option, Read_Softening_Option});
      return;
    case 1:
      if (!Read_Length_And_Shear(m, r) || !Read_Section_Size(m, r.SectionDiameter, Value_Id::kSectionDiameter))
        return;
      Read_Groups(m, {Read_Concrete_Data, Read_Rebar_Data, Read_Confinement_Data,
                      Read_Elastoplastic_Option, Read_Softening_Option});
      return;
    case 2:
    case 3:
      if (!Read_Length_And_Shear(m, r) || !Read_Steel_Tube(m, r)) return;
      // Only type 3 has core lines, and they come before the concrete. An error here is caught by
      // the first test in Read_Groups.
      if (r.Section_Type_Code == 3) Read_Core_Data(m);
      Read_Groups(m, {Read_Concrete_Data, Read_Rebar_Data, Read_Elastoplastic_Option,
                      Read_Softening_Option});
      return;
    case 4:
      if (!Read_Length_And_Shear(m, r) || !Read_Steel_Tube(m, r)) return;
      Read_Elastoplastic_Option(m);
      return;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      if (!Read_Length_And_Shear(m, r) || !Read_Prestressed_Outline(m, r)) return;
      Read_Groups(m, {Read_Concrete_Data, Read_Strand_Data, Read_Elastoplastic_Option,
                      Read_Softening_Option});
      return;
    case 11:
      // The elastic reader follows directly, with no shear capacity line between.
      if (!Read_Section_Real(m, r.LengthOfSection)) return;
      Read_Elastic_Section_Data(m);
      return;
    case 12:
      // This type gives a second shear capacity, for the bottom of the section, right after the
      // first.
      if (!Read_Length_And_Shear(m, r) || !Read_Section_Real(m, r.ShearCapacityBottom)) return;
      Read_Elastic_Plastic_Section_Data(m);
      return;
    case 13:
      if (!Read_Length_And_Shear(m, r) || !Read_Section_Size(m, r.SectionDiameter, Value_Id::kSectionDiameter))
        return;
      // Relies on the flags set by Read_Section_Type to know whether the second value of each
      // point is a stiffness or a curvature.
      Read_Section_MPhi_Curves(m);
      return;
    case 15:
    case 16:
      if (!Read_Length_And_Shear(m, r) || !Read_H_Pile(m, r)) return;
      Read_Elastoplastic_Option(m);
      return;
    // Codes outside 0 to 18 and the micropile were refused by Read_Section_Type, so they do not
    // reach this branch.
    default:  // 17, 18
      if (!Read_Length_And_Shear(m, r) || !Read_AISC_Section(m, r)) return;
      Read_Elastoplastic_Option(m);
      return;
  }
}

// Reads the type code; refuses codes without section lines and the micropile,
// whose section nothing defines.
bool Read_Section_Type(Model& m, Section_Record& r) {
  if (!Read_Section_Int(m, r.Section_Type_Code)) return false;
  // The sign of code 13 carries the curve format: 13 means moment with EI, -13 moment with
  // curvature. The negative code is stored as 13, so the range test and the switch on the type see
  // one value for both. Exactly one of the two format flags ends up set.
  if (r.Section_Type_Code == kSectionInputMPhi) {
    r.b_MPhiAsEI = true;
    r.b_UserMPhi = true;
    r.b_MPhiAsCurvature = false;
  } else if (r.Section_Type_Code == -kSectionInputMPhi) {
    r.Section_Type_Code = kSectionInputMPhi;
    r.b_MPhiAsCurvature = true;
    r.b_UserMPhi = true;
    r.b_MPhiAsEI = false;
  }
  // Taken after the sign has been folded, so -13 passes the range test below while any other
  // negative code is refused.
  const int type = r.Section_Type_Code;
  if (type < 0 || type > kSectionAISCWeak) {
    Raise_Input_Error(m, 92,
                      {"Problem:  Section type " + Format_I0(type) + " of pile section " +
                           Format_I0(m.i_CurrentSection) + " is outside the accepted range 0 to 18.",
                       "Solution: Correct the section type."});
    return false;
  }
  if (type == kSectionMicropile) {
    Raise_Input_Error(m, 92,
                      {"Problem:  Micropile sections are not supported.",
                       "Solution: Describe pile section " + Format_I0(m.i_CurrentSection) +
                           " by another section type."});
    return false;
  }
  return true;
}

// The expected and found numbers go to the report only, the error block to both channels. Setting
// the error code is what makes the callers stop.
void Report_Section_Out_Of_Order(Model& m, int expected, int found) {
  Write_Records(m, kReport,
                {"SECTION DATA OUT-OF-ORDER", "",
                 "Expecting section number " + Format_I0(expected) + ", but section number " +
                     Format_I0(found) + " was found"});
  Write_Records(m, kBoth,
                {"", "", "***** Input Error No. 99 *****", "",
                 "The input line was unrecognized or is out-of-order", "", ""});
  Set_Error_Code(m, "INP00099", 199);
}

}  // namespace

void Read_Section_Data(Model& m) {
  int count = 0;
  if (!Read_Section_Int(m, count)) return;
  // Refused before the count is stored, which keeps the loop index within Pile_Sections.
  if (Refuse_Count_Above_Capacity(m, count, kMaxPileSections, "pile sections")) return;
  m.Num_Pile_Sections = count;
  // Dimensions and strand tables follow the units in force now.
  m.i_Units_Read_Sections = count >= 1 ? m.IUNITS : i_Units_Not_Read;
  // The length is summed as sections are placed, so it has to start from zero before the loop.
  m.PileLength = 0.0;
  m.XSectionPoint[1] = 0.0;
  // Each section takes two depth points, its top and its bottom: 3 sections give 6 points.
  m.Num_Section_Points = 2 * count;
  m.i_CurrentSection = 1;
  if (count < 1) return;
  for (int s = 1; s <= count; ++s) {
    m.i_CurrentSection = s;
    Section_Record& r = m.Pile_Sections[s];
    Write_Section_Progress(m, "Reading section properties for Section ");
    int number = 0;
    if (!Read_Section_Int(m, number)) return;
    // Sections must be numbered 1, 2, 3 and so on without gaps, because the number is also the
    // index of the record being filled.
    if (number != s) {
      Report_Section_Out_Of_Order(m, s, number);
      return;
    }
    if (!Read_Section_Type(m, r)) return;
    Read_Section_Lines(m, r);
    // The readers above return nothing, so their errors are picked up here. Placement comes last
    // so that a section with a refused value does not enter the depth table.
    if (m.i_Error_Code > 0 || !Check_Section_Values(m, s)) return;
    Place_Section_On_Depth_Table(m, s);
  }
  // After a full read the index stands one past the last section; after an error it stays on the
  // section where reading stopped.
  m.i_CurrentSection = count + 1;
}

}  // namespace tarvo
