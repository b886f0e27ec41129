/*
 * Writes a block that shows a line the input reader could not place, padded to the reader's full
 * width, and then records the error that stops further reading.
 */
#include "02_input/raise_unrecognized_line_error.h"

#include <string>

#include "02_input/list_directed.h"
#include "11_services/errors.h"

namespace tarvo {

void Raise_Unrecognized_Line_Error(Model& m, std::string_view line) {
  const std::string shown = Padded_Input_Line(line);
  Write_Records(m, kBoth,
                {"", "", "***** Input Error No. 99 *****", "",
                 "The following line is unrecognized or is out-of-order", "", shown, "", ""});
  Set_Error_Code(m, "INP00099", 199);
}

}  // namespace tarvo
