#include "engine/load_case_loop.h"

namespace tarvo {

void Run_Load_Case_Loop(Model& m) {
  (void)m;
}

}  // namespace tarvo
