/*
 * Shared limit test for counts read from the input, meant to run before the count is used to fill
 * a table.
 */
#include "02_input/refuse_count_above_capacity.h"

#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

bool Refuse_Count_Above_Capacity(Model& m, int count, int capacity, std::string_view what) {
  // A count equal to the capacity passes: with 150 places, 150 is accepted and 151 refused. Zero
  // and negative counts pass too.
  if (count <= capacity) return false;
  const std::string problem = "Problem:  The number of " + std::string(what) + " = " +
                              Format_I0(count) + " exceeds the maximum of " +
                              Format_I0(capacity) + ".";
  const std::string solution = "Solution: Reduce the number of " + std::string(what) + " to " +
                               Format_I0(capacity) + " or less.";
  Raise_Input_Error(m, 90, {problem, solution});
  return true;
}

}  // namespace tarvo
