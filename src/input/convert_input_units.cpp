/*
 * Both entry points accept the model and leave its values unchanged.
 */
#include "input/convert_input_units.h"

namespace tarvo {

void Convert_Input_Units_USCS(Model& m) {
  (void)m;
}

}  // namespace tarvo
namespace tarvo {
void Convert_Input_Units_SI(Model& m) { (void)m; }
}  // namespace tarvo
