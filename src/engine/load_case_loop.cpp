/*
 * The one-argument overload passes PY_Criterion_Table() to the other, which leaves the model
 * unchanged.
 */
#include "engine/load_case_loop.h"

namespace tarvo {

void Run_Load_Case_Loop(Model& m) { Run_Load_Case_Loop(m, PY_Criterion_Table()); }

void Run_Load_Case_Loop(Model& m, std::span<const PY_Criterion_Entry> criteria) {
  (void)m;
  (void)criteria;
}

}  // namespace tarvo
