#pragma once
#include "12_model/model.h"

namespace tarvo {

// Core lines of a cased shaft with core (type 3), section i_CurrentSection: the
// core text selects Core_Kind (a text that is none of the five means a pipe
// core), then the core dimensions (pipe, H or AISC), the core yield stress and
// modulus and, for a pipe core, the fill line (only the exact phrase means
// filled). Sets b_PipeShape. Raises no error of its own.
void Read_Core_Data(Model& m);

}  // namespace tarvo
