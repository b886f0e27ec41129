#include "02_input/refuse_units_set_after_reading.h"

#include <string>

#include "11_services/errors.h"

namespace tarvo {

namespace {

struct Converted_Section {
  int Model::*units_read;  // IUNITS when the section was read
  // True when the section's values were taken as SI values under units code u.
  bool (*taken_as_si)(int u);
  const char* keyword;
  const char* subject;  // with its verb
  // What was done to the values: when the input is SI, when it is US customary.
  const char* si_wrong;
  const char* us_wrong;
};

// Sections and soil movements are divided from millimetres only under Units SI;
// the distributed-load depths are multiplied from feet only under Units USCS.
bool Si_Only_Under_SI(int u) { return u == i_Units_SI; }
bool Si_Unless_USCS(int u) { return u != i_Units_USCS; }

const Converted_Section kSections[] = {
    {&Model::i_Units_Read_Sections, Si_Only_Under_SI, "SECTIONS", "The section SECTIONS was",
     "its dimensions given in mm (mm2, mm4) were not converted to m (m2, m4), nor its strand "
     "tables taken in SI units",
     "its dimensions given in in (in2, in4) were divided as if given in mm (mm2, mm4), and its "
     "strand tables taken in SI units"},
    {&Model::i_Units_Read_Dist_Loads, Si_Unless_USCS, "LOADING",
     "The distributed loads of the section LOADING were",
     "their depths given in m were multiplied by 12 as if given in ft",
     "their depths given in ft were not converted to in"},
    {&Model::i_Units_Read_Soil_Movements, Si_Only_Under_SI, "SOIL MOVEMENTS",
     "The section SOIL MOVEMENTS was", "its soil movements given in mm were not converted to m",
     "its soil movements given in in were divided by 1000 as if given in mm"},
};

std::string Units_Line(int u) { return u == i_Units_SI ? "Units SI" : "Units USCS"; }

}  // namespace

void Refuse_Units_Set_After_Reading(Model& m) {
  if (m.i_Error_Code != 0) return;
  if (m.IUNITS != i_Units_USCS && m.IUNITS != i_Units_SI) return;  // refused as missing
  const bool si = m.IUNITS == i_Units_SI;
  for (const Converted_Section& s : kSections) {
    const int read = m.*s.units_read;
    if (read == i_Units_Not_Read || s.taken_as_si(read) == si) continue;
    const std::string when = read == i_Units_USCS || read == i_Units_SI
                                 ? " read under the line " + Units_Line(read) +
                                       ", but a later section OPTIONS gives the line " +
                                       Units_Line(m.IUNITS) + ":"
                                 : " read before the line " + Units_Line(m.IUNITS) +
                                       " of the section OPTIONS:";
    Raise_Input_Error(m, 92,
                      {"Problem:  " + std::string(s.subject) + when,
                       "          " + std::string(si ? s.si_wrong : s.us_wrong) + ".",
                       "Solution: Put the section OPTIONS, with its Units line, first in the input "
                       "data file, before the section " + std::string(s.keyword) + "."});
    return;
  }
}

}  // namespace tarvo
