#include "02_input/read_input_data.h"

#include <string>
#include <string_view>

#include "02_input/close_rounded_depths.h"
#include "02_input/collect_axial_thrusts_for_ei.h"
#include "02_input/collect_lrfd_axial_thrusts_for_ei.h"
#include "02_input/list_directed.h"
#include "02_input/raise_unrecognized_line_error.h"
#include "02_input/read_analysis_options.h"
#include "02_input/read_axial_thrust_loading.h"
#include "02_input/read_axial_thrust_loads.h"
#include "02_input/read_batter_and_slope.h"
#include "02_input/read_buckling_analysis_data.h"
#include "02_input/read_foundation_stiffness_data.h"
#include "02_input/read_lrfd_factors_and_cases.h"
#include "02_input/read_lrfd_load_data.h"
#include "02_input/read_pile_head_loading_data.h"
#include "02_input/read_pushover_analysis_data.h"
#include "02_input/read_py_multipliers.h"
#include "02_input/read_py_output_depths.h"
#include "02_input/read_section_data.h"
#include "02_input/read_soil_layer_data.h"
#include "02_input/read_soil_movement_data.h"
#include "02_input/read_tip_curves.h"
#include "02_input/refuse_meaningless_input.h"
#include "02_input/refuse_missing_required_input.h"
#include "02_input/refuse_profiles_off_the_pile.h"
#include "02_input/refuse_units_set_after_reading.h"
#include "11_services/errors.h"

namespace tarvo {

namespace {

// Five title lines taken whole, blank padded to 256 characters; a keyword line
// among them is title text too.
void Read_Title(Model& m) {
  Write_Message(m, "Reading title data");
  std::string line;
  for (int k = 1; k <= 5; ++k) {
    if (!Read_Required_Line(m, line)) return;
    m.Problem_Title[k] = Padded_Input_Line(line);
  }
}

struct Section {
  std::string_view keyword;
  void (*read)(Model& m);
};

// Keywords in the order they are tested.
constexpr Section kSections[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Analysis_Options},
    {"SECTIONS", Read_Section_Data},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"AXIAL THRUST LOADING", Read_Axial_Thrust_Loading},
    {"SOIL LAYERS", Read_Soil_Layer_Data},
    {"TIP SHEAR", Read_Tip_Shear_Data},
    {"TIP MOMENT", Read_Tip_Moment_Data},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Multipliers},
    {"LRFD LOADS", Read_LRFD_Load_Data},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Pile_Head_Loading_Data},
    {"SOIL MOVEMENTS", Read_Soil_Movement_Data},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness_Data},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Analysis_Data},
    {"DATA PILE BUCKLING ANALYSIS", Read_Buckling_Analysis_Data},
};

// What follows the line END: values converted as they were read must have met
// the input's final units, the input must hold what the analysis needs and
// describe an analysis, depths one rounding apart become one depth, no load or
// soil movement lies wholly off the pile, then the thrusts of the bending
// stiffness.
void Finish_Reading(Model& m) {
  Refuse_Units_Set_After_Reading(m);
  Refuse_Missing_Required_Input(m);
  Refuse_Meaningless_Input(m);
  Close_Depths_At_Ground_And_Tip(m);
  Refuse_Profiles_Off_The_Pile(m);
  if (m.i_Error_Code != 0) return;
  if (m.b_ComputeInteraction) return;
  if (m.Num_Pile_Sections <= 0) return;
  if (m.b_UseLRFD) {
    Collect_LRFD_Axial_Thrusts_For_EI(m);
  } else {
    Collect_Axial_Thrusts_For_EI(m);
  }
}

}  // namespace

void Read_Input_Data(Model& m) {
  Write_Message(m, "Input of data begun");
  Write_Message(m, "");
  m.b_UseOppositeDirection = true;
  std::string line;
  while (m.i_Error_Code == 0) {
    if (!Read_Line(m, line)) {
      Raise_Input_Error(m, 91,
                        {"Problem:  The input data file ended before the line END.",
                         "Solution: End the input data file with the line END."});
      return;
    }
    if (line == "END") {
      Finish_Reading(m);
      return;
    }
    const Section* section = nullptr;
    for (const Section& s : kSections) {
      if (line == s.keyword) {
        section = &s;
        break;
      }
    }
    if (section == nullptr) {
      Raise_Unrecognized_Line_Error(m, line);
      return;
    }
    section->read(m);
  }
}

}  // namespace tarvo
