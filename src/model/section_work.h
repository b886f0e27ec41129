#pragma once
// Working set of the section being computed: Section_Work_Data, Slice_Arrays, Bar_Arrays, Section_Polygon.
#include "model/arrays.h"

namespace tarvo {

struct SectionWorkData {};

}  // namespace tarvo
