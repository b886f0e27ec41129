#include "02_input/refuse_profiles_off_the_pile.h"

#include <algorithm>
#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/input_value_units.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// A profile of `count` points whose first and last depths are given, in the
// units the input gives them (feet or meters, or inches or meters for LRFD
// loads), as the row's unit names them.
bool Accept_Profile(Model& m, Value_Id id, const std::string& name, double first, double last, double length,
                    bool movement) {
  // A distributed load is integrated over the nodes' lengths: it needs more than
  // a touch of the head or the tip; a movement is read at the nodes themselves.
  const bool on_pile = movement ? (last >= 0.0 && first <= length) : (last > 0.0 && first < length);
  if (on_pile) return true;
  Refuse_Input_Value(m, id, name,
                     "depths " + Value_With_Unit(m, id, first) + " to " + Value_With_Unit(m, id, last),
                     Range_With_Unit(m, id) + ", " + With_Unit("0", Unit_Of(m, id)) + " to " +
                         Value_With_Unit(m, id, length));
  return false;
}

bool Distributed_Loads(Model& m) {
  if (m.b_UseLRFD) return true;                                         // the LRFD loads carry their own
  const double to_input = m.IUNITS == i_Units_USCS ? 1.0 / 12.0 : 1.0;  // stored in inches
  const int first = m.b_DistLoadOne ? 0 : 1;
  const int last = m.b_DistLoadOne ? 0 : (m.b_DistLoadAll ? std::min(m.NumLoadCases, kMaxProfiles) : -1);
  for (int p = first; p <= last; ++p) {
    const int n = std::min(m.NumDistPoints[p], kMaxDistLoadPoints);
    if (n < 1) continue;
    const std::string name = p == 0 ? "distributed load profile for all load cases"
                                    : "distributed load profile of load case " + Format_I0(p);
    if (!Accept_Profile(m, Value_Id::kDistLoadOnPile, name, m.XDistLoad[p][1] * to_input,
                        m.XDistLoad[p][n] * to_input, m.PileLength, false))
      return false;
  }
  return true;
}

bool Soil_Movements(Model& m) {
  const int first = m.b_SoilMoveOne ? 0 : 1;
  const int last = m.b_SoilMoveOne ? 0 : (m.b_SoilMoveAll ? std::min(m.NumLoadCases, kMaxProfiles) : -1);
  for (int p = first; p <= last; ++p) {
    const int n = std::min(m.Num_SoilMove_Points[p], kMaxSoilMovePoints);
    if (n < 1) continue;
    const std::string name = p == 0 ? "soil movement profile for all load cases"
                                    : "soil movement profile of load case " + Format_I0(p);
    if (!Accept_Profile(m, Value_Id::kSoilMoveOnPile, name, m.XSoilMove[p][1], m.XSoilMove[p][n],
                        m.PileLength, true))
      return false;
  }
  return true;
}

// LRFD depths are read in the units of the computation (inches or meters).
bool LRFD_Distributed_Loads(Model& m) {
  if (!m.b_UseLRFD) return true;
  const double length = m.IUNITS == i_Units_USCS ? 12.0 * m.PileLength : m.PileLength;
  for (int j = 1; j <= std::min(m.Num_LRFD_Loads, kMaxLRFDLoads); ++j) {
    const int n = std::min(m.Num_LRFD_DistPoints[j], kMaxLRFDDistPoints);
    if (n < 1) continue;
    if (!Accept_Profile(m, Value_Id::kLRFDDistOnPile, "distributed load profile of LRFD load " + Format_I0(j),
                        m.XLRFDDistLoad[j][1], m.XLRFDDistLoad[j][n], length, false))
      return false;
  }
  return true;
}

}  // namespace

void Refuse_Profiles_Off_The_Pile(Model& m) {
  if (m.i_Error_Code != 0 || m.i_Analysis_Type == i_Analysis_EI_Only) return;
  if (Distributed_Loads(m) && Soil_Movements(m)) LRFD_Distributed_Loads(m);
}

}  // namespace tarvo
