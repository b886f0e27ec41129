/*
 * Reads the concrete lines in file order into the current section's record. Two option phrases,
 * each compared whole, decide whether more lines follow: the override phrase brings a tensile
 * strength, the input-curve phrase a count and its points. A failed read or a refused line ends
 * the reading at once, and fields stored before it keep their new values.
 */
#include "02_input/read_concrete_data.h"

#include <string>

#include "02_input/list_directed.h"
#include "02_input/read_section_values.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// Reads the points of an input concrete curve; `option_line` is the text line
// that announced them, shown by the error block of a sequence error.
void Read_Concrete_Curve(Model& m, Section_Record& r, const std::string& option_line) {
  int count = 0;
  if (!Read_Section_Int(m, count)) return;
  // The loop below indexes the curve arrays directly up to count, so the limit has to be tested
  // before the count is stored.
  if (Refuse_Count_Above_Capacity(m, count, kMaxConcreteCurvePoints,
                                  "points of the concrete stress-strain curve"))
    return;
  r.i_NumConcreteCurvePoints = count;
  for (int i = 1; i <= count; ++i) {
    int k = 0;
    double strain = 0.0, stress = 0.0;
    // An error code already set stops the loop too, even if this read succeeded.
    if (!Read_List(m, {k, strain, stress}) || m.i_Error_Code > 0) return;
    // Lines must be numbered 1, 2, 3 and so on. If the second line carries number 3, then i = 2
    // and k = 3: the error is raised with point 1 already stored.
    if (k != i) {
      Write_Records(m, kBoth,
                    {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
                     "", "Expecting line no. " + Format_I0(i) + " but line no. " + Format_I0(k) + " was read",
                     "", ""});
      Write_Unrecognized_Line_Block(m, kBoth, option_line);
      Set_Error_Code(m, "INP00099", 199);
      return;
    }
    r.ConcreteCurveStrain[i] = strain;
    r.ConcreteCurveStress[i] = stress;
  }
}

}  // namespace

void Read_Concrete_Data(Model& m) {
  Write_Section_Progress(m, "Reading concrete property data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Real(m, r.Fc) || !Read_Section_Dimension(m, r.MaxAggregateSize) ||
      !Read_Section_Text(m, line))
    return;

  if (line == "Use default concrete tensile strength") {
    // No value line follows this phrase, and TensileStrength keeps what it held.
    r.b_DefaultTensileStrength = true;
  } else if (line == "Override concrete tensile strength") {
    r.b_DefaultTensileStrength = false;
    if (!Read_Section_Real(m, r.TensileStrength)) return;
  } else {
    Write_Records(m, kReport,
                  {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"});
    Write_Unrecognized_Line_Block(m, kReport, line);
    Write_Unrecognized_Line_Block(m, kMessages, line);
    Set_Error_Code(m, "INP00099", 199);
    return;
  }

  if (!Read_Section_Text(m, line)) return;
  if (line == "Input stress-strain curve for concrete") {
    r.b_UserConcreteCurve = true;
    // The flag is set before the points are read, so it stays true if the curve is refused. The
    // call returns nothing, and none is needed because no line is read after it.
    Read_Concrete_Curve(m, r, line);
  } else if (line == "Use internal stress-strain curve for concrete") {
    r.b_UserConcreteCurve = false;
  } else {
    for (unsigned channel : {unsigned{kReport}, unsigned{kMessages}}) {
      Write_Records(m, channel,
                    {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"});
      Write_Unrecognized_Line_Block(m, channel, line);
    }
    Set_Error_Code(m, "INP00099", 199);
  }
}

}  // namespace tarvo
