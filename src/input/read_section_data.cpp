#include "input/read_section_data.h"

namespace tarvo {

// Placeholder until the SECTIONS reader is written.
void Read_Section_Data(Model& m) { (void)m; }

}  // namespace tarvo
