#include "engine/reset_case_result_tables.h"

namespace tarvo {

void Reset_Case_Result_Tables(Model& m) { (void)m; }

}  // namespace tarvo
