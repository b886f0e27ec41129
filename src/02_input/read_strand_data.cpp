/*
 * Fills the strand part of the current section's record from the input. The first line picks one
 * of two readers: one takes a single set of values for all strands and has their positions
 * computed, the other takes size and coordinates strand by strand. Both test the strand type and
 * the count before the per-strand loop, then set the properties strand by strand. Failures travel
 * through the model's error number, and a reader that returns early leaves the rest of the record
 * as it was.
 */
#include "02_input/read_strand_data.h"

#include <cstddef>
#include <string>

#include "02_input/list_directed.h"
#include "02_input/read_section_values.h"
#include "02_input/refuse_count_above_capacity.h"
#include "02_input/set_strand_properties.h"
#include "10_geometry/autoposition_strands.h"
#include "10_geometry/compute_rebar_positions_circle.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// One size serves all strands here, so type and size can be refused together before any strand is
// stored. The properties have to be set before the placement, which needs the strand diameter.
void Read_Autopositioned_Strands(Model& m, Section_Record& r) {
  r.b_AutopositionStrands = true;
  if (!Read_Section_Int(m, r.Strand_Type) || !Read_Section_Int(m, r.i_StrandSize) ||
      !Read_Section_Int(m, r.i_NumStrands) || !Read_Section_Real(m, r.PrestressForce) ||
      !Read_Section_Real(m, r.PrestressLossFraction) || !Read_Section_Dimension(m, r.CoverStrand) ||
      !Read_Section_Int(m, r.i_StrandArrangement))
    return;
  if (Refuse_Strand_Type(m, r.Strand_Type) ||
      Refuse_Strand_Size(m, r.Strand_Type, r.i_StrandSize, 1) ||
      Refuse_Count_Above_Capacity(m, r.i_NumStrands, kMaxStrands, "prestressing strands"))
    return;
  // Any other code would leave every strand at the centre of the section.
  if (r.i_StrandArrangement < 0 || r.i_StrandArrangement > 2) {
    Raise_Input_Error(m, 92,
                      {"Problem:  The strand arrangement code of section " +
                           Format_I0(m.i_CurrentSection) + " = " + Format_I0(r.i_StrandArrangement) +
                           " is outside the valid range of 0 to 2.",
                       std::string("Solution: Use 0 for strands on a circle, 1 or 2 for strands on "
                                   "the perimeter of a square.")});
    return;
  }
  for (int i = 1; i <= r.i_NumStrands; ++i) {
    // The shared size is copied to each strand, so the per-strand sizes are filled the same way as
    // by the manual reader.
    r.i_StrandSizeOf[i] = r.i_StrandSize;
    Set_Strand_Properties(m, i, r.Strand_Type, r.i_StrandSizeOf[i]);
    if (m.i_Error_Code > 0) return;
  }
  // All strands have the same type and size, so strand 1 stands for the whole group.
  r.DiaStrand = r.BarDiameter[1];
  r.AreaStrand = r.BarArea[1];

  // A failed placement has set the error number, which stops the section reader.
  bool ok = false;
  switch (r.i_StrandArrangement) {
    case 0: {
      int one = 1;
      Compute_Rebar_Positions_Circle(m, r.BarX, r.BarY, r.SectionDiameter, r.CoverStrand,
                                     r.DiaStrand, r.i_NumStrands, one, ok);
      break;
    }
    case 1:
      Autoposition_Strands_Pattern1(m, r.BarX, r.BarY, r.SectionDiameter, r.CoverStrand,
                                    r.DiaStrand, r.i_NumStrands, ok);
      break;
    case 2:
      Autoposition_Strands_Pattern2(m, r.BarX, r.BarY, r.SectionDiameter, r.CoverStrand,
                                    r.DiaStrand, r.i_NumStrands, ok);
      break;
    // Not reached: codes outside 0 to 2 were refused above.
    default:
      break;
  }
}

// Input error 95 for a strand line whose strand number is not its place:
// the line as read, the strand expected and the section. The read began
// after line `before`; the strand number stands on its first line that is
// not blank.
void Raise_Strand_Out_Of_Order(Model& m, int count, int expected, int found, int before) {
  const std::string section = Format_I0(m.i_CurrentSection);
  int line_number = before + 1;
  while (line_number < Last_Line_Number(m) &&
         m.Input.lines[static_cast<std::size_t>(line_number - 1)].find_first_not_of(" \t") ==
             std::string::npos)
    ++line_number;
  const std::string& shown = m.Input.lines[static_cast<std::size_t>(line_number - 1)];
  Raise_Input_Error(m, 95,
                    {"Problem:  Strand " + Format_I0(expected) + " of section " + section +
                         " was expected in line " + Format_I0(line_number) +
                         " of the input data file, which holds strand " + Format_I0(found) + ":",
                     "          " + shown,
                     count == 1
                         ? "Solution: Give the strand line of section " + section + " the strand number 1."
                         : "Solution: Give the " + Format_I0(count) + " strand lines of section " + section +
                               " the strand numbers 1 to " + Format_I0(count) + " in their order."});
}

// The size is not on the shared line but on each strand's own line, so only type and count can be
// tested up front. The count must pass before the loop, which uses it to index the strand arrays.
void Read_Manual_Strands(Model& m, Section_Record& r) {
  r.b_AutopositionStrands = false;
  if (!Read_Section_Int(m, r.Strand_Type) || !Read_Section_Int(m, r.i_NumStrands) ||
      !Read_Section_Real(m, r.PrestressForce) || !Read_Section_Real(m, r.PrestressLossFraction))
    return;
  if (Refuse_Strand_Type(m, r.Strand_Type) ||
      Refuse_Count_Above_Capacity(m, r.i_NumStrands, kMaxStrands, "prestressing strands"))
    return;
  const bool si = m.IUNITS == i_Units_SI;
  for (int i = 1; i <= r.i_NumStrands; ++i) {
    int k = 0;
    // Taken before the read, because afterwards the last line number has already moved past the
    // strand's line.
    const int before = Last_Line_Number(m);
    // Size and coordinates go straight to place i; the number k is read only to be compared with
    // it.
    if (!Read_List(m, {k, r.i_StrandSizeOf[i], r.BarX[i], r.BarY[i]}) || m.i_Error_Code > 0) return;
    // Only SI coordinates are scaled; US customary ones are kept as read.
    if (si) {
      r.BarX[i] /= kSIDimension;
      r.BarY[i] /= kSIDimension;
    }
    Set_Strand_Properties(m, i, r.Strand_Type, r.i_StrandSizeOf[i]);
    if (m.i_Error_Code > 0) return;
    // A second line numbered 3, or a repeated 1, fails here at i = 2. The test comes last, so an
    // error from the strand's properties is reported ahead of a wrong number.
    if (k != i) {
      Raise_Strand_Out_Of_Order(m, r.i_NumStrands, i, k, before);
      return;
    }
  }
}

}  // namespace

void Read_Strand_Data(Model& m) {
  Write_Section_Progress(m, "Reading prestressing strand data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Text(m, line)) return;
  if (line == "Autoposition strands") {
    // The text must match exactly; anything else ends in the error below, which shows the line as
    // read.
    Read_Autopositioned_Strands(m, r);
  } else if (line == "Manually-positioned strands") {
    Read_Manual_Strands(m, r);
  } else {
    Raise_Input_Error(m, 95,
                      {"Problem:  The prestressing strand line of section " +
                           Format_I0(m.i_CurrentSection) + " is not recognized:",
                       "          " + line,
                       std::string("Solution: Write \"Autoposition strands\" or "
                                   "\"Manually-positioned strands\".")});
  }
}

}  // namespace tarvo
