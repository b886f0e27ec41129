#include "echo/print_input_data.h"

namespace tarvo {

void Print_Input_Data(Model& m) {
  (void)m;
}

}  // namespace tarvo
