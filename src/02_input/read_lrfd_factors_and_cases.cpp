#include "02_input/read_lrfd_factors_and_cases.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

constexpr double kDefaultResistanceFactor = 0.75;

// A resistance factor scales the nominal capacities, above 1 as well; its
// range keeps it within the five columns it is printed in. A load factor
// of any sign scales its load type (a negative one reverses it, as for wind
// from the other side); factors that sum to 0 or less are input error 72.
bool Check_Resistance_Factors(Model& m, int c) {
  const std::string combination = "of LRFD load combination " + Format_I0(c);
  return Accept_Input_Value(m, Value_Id::kResistanceFactor, m.LRFD_MomentResistanceFactor[c],
                            "for moment " + combination) &&
         Accept_Input_Value(m, Value_Id::kResistanceFactor, m.LRFD_ShearResistanceFactor[c],
                            "for shear " + combination);
}

bool Read_Combination_Name(Model& m, int c) {
  std::string name;
  if (!Read_Required_Line(m, name)) return false;
  m.LRFD_CombinationName[c] = name;
  return true;
}

}  // namespace

void Read_LRFD_Factors_And_Cases(Model& m) {
  Write_Message(m, "Reading LRFD load and resistance factor data ");
  int count = 0;
  if (!Read_List(m, {count})) return;
  if (count < 1 || count > kMaxLRFDCombinations) {
    Write_Records(m, kReport,
                  {"", "", "***** Input Data Error No. 94 *****", "",
                   "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                   "Number of LRFD load combinations input is " + Format_I0(count), "", ""});
    Set_Error_Code(m, "INP00094", 194);
    return;
  }
  m.Num_LRFD_Combinations = count;

  bool any_zero_factors = false;
  for (int c = 1; c <= count; ++c) {
    int running = 0;
    auto& f = m.LRFD_LoadFactor[c];
    double& phi_m = m.LRFD_MomentResistanceFactor[c];
    double& phi_v = m.LRFD_ShearResistanceFactor[c];
    if (!Read_List(m, {running, f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10],
                       f[11], f[12], f[13], phi_m, phi_v})) {
      return;
    }
    if (!Read_Combination_Name(m, c)) return;
    if (phi_m <= 0.0) phi_m = kDefaultResistanceFactor;
    if (phi_v <= 0.0) phi_v = kDefaultResistanceFactor;
    double sum = 0.0;
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) sum += f[t];
    // A combination whose factors sum to nothing is reported as such first.
    if (sum > 0.0 && !any_zero_factors && !Check_Resistance_Factors(m, c)) return;
    if (sum <= 0.0) {
      Write_Records(m, kReport,
                    {"", "", "***** Input Data Error No. 72 *****", "",
                     "All input load factors for LRFD analysis are zero.", "",
                     "The number of the LRFD load combination in error is " + Format_I0(c), "",
                     ""});
      Set_Error_Code(m, "INP00072", 172);
      // Every failing combination gets its block: read on, record the error at the end.
      m.i_Error_Code = 0;
      any_zero_factors = true;
    }
  }
  if (any_zero_factors) m.i_Error_Code = 172;
}

}  // namespace tarvo
