#pragma once
// State of the input echo.
#include "model/arrays.h"

namespace tarvo {

struct EchoData {};

}  // namespace tarvo
