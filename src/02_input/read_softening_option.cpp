/*
 * Reads one text line and turns it into the softening flag of the current section, whose index
 * must be set beforehand.
 */
#include "02_input/read_softening_option.h"

#include <string>

#include "02_input/read_section_values.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Read_Softening_Option(Model& m) {
  Write_Section_Progress(m, "Reading adjust softening property data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Text(m, line)) return;
  // The whole line must match exactly, including capitals and any leading blanks; trailing blanks
  // were already removed by the reader.
  if (line == "Do not Adjust Softening of Moment Curvature") {
    r.b_AdjustSoftening = false;
  } else if (line == "Adjust Softening of Moment Curvature") {
    r.b_AdjustSoftening = true;
  } else {
    // The flag keeps its earlier value when the line is refused.
    Raise_Input_Error(m, 95,
                      {"Problem:  The softening option line of section " +
                           Format_I0(m.i_CurrentSection) + " is not recognized:",
                       "          " + line,
                       std::string("Solution: Write \"Adjust Softening of Moment Curvature\" or "
                                   "\"Do not Adjust Softening of Moment Curvature\".")});
  }
}

}  // namespace tarvo
