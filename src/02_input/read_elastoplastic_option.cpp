/*
 * Compares one text line with two exact phrases to switch the current section's elastoplastic flag
 * on or off.
 */
#include "02_input/read_elastoplastic_option.h"

#include <string>

#include "02_input/read_section_values.h"
#include "11_services/errors.h"

namespace tarvo {

void Read_Elastoplastic_Option(Model& m) {
  Write_Section_Progress(m, "Reading elastoplastic property data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Text(m, line)) return;
  if (line == "Do not Compute ElastoPlastic Moment Curvature") {
    r.b_ElastoPlasticMPhi = false;
  } else if (line == "Compute ElastoPlastic Moment Curvature") {
    r.b_ElastoPlasticMPhi = true;
  } else {
    // The flag keeps its earlier value on this path; as nothing is returned, the error code alone
    // tells the caller.
    Write_Records(m, kReport, {"", "INPUT ERROR - Unrecognized command for elastoplastic option"});
    Set_Error_Code(m, "INP00095", 195);
  }
}

}  // namespace tarvo
