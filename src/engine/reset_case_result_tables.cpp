/*
 * Overwrites the rows of seven result tables in place with value-initialised elements, which means
 * zero for numbers.
 */
#include "engine/reset_case_result_tables.h"

namespace tarvo {

namespace {
template <class Table>
void Zero(Table& table) {
  for (auto& row : table) row.fill({});
}
}  // namespace

void Reset_Case_Result_Tables(Model& m) {
  Zero(m.MaxMomentBySection);
  Zero(m.MaxShearBySection);
  Zero(m.YByCase);
  Zero(m.MByCase);
  Zero(m.VByCase);
  Zero(m.PByCase);
  Zero(m.EIByCase);
}

}  // namespace tarvo
