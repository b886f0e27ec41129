// Stub until the moment-curvature routine lands.
#include "mphi/print_rebar_positions.h"

namespace tarvo {

void Print_Rebar_Positions(Model& m) {
  (void)m;
}

}  // namespace tarvo
