#pragma once
// Label-value lines of the section report blocks: the label from column 1,
// "= " at column 56, the value and, when given, one blank and the unit label
// without its trailing blanks.
#include <string>
#include <string_view>

#include "12_model/model.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

// The value as Fw.d (as Format_F_Or_Real_In_Width writes it when it does not fit).
void Write_Label_F(Model& m, std::string_view label, double value, int w, int d,
                   std::string_view unit = {});
// The value by Write_Real_In_Width in width w.
void Write_Label_Real(Model& m, std::string_view label, double value, int w,
                      std::string_view unit = {});

}  // namespace tarvo
