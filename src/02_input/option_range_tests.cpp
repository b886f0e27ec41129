/*
 * Checks the numerical controls of the solution one value at a time. A value in range returns true
 * and writes nothing; a value out of range writes an error block first and then records a code
 * that is the block's number plus 100, so error 55 is recorded as 155. The tests change neither
 * the value nor its field, so a refused value stays where the reader stored it and only the error
 * code stops the run of the input.
 */
#include "02_input/option_range_tests.h"

#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

bool Test_Num_Pile_Increments(Model& m, int n) {
  // The limits themselves pass: 40 and 500 are accepted, 39 gives code 155 and 501 gives 156.
  if (n < 40) {
    Write_Records(m, kBoth,
                  {"**** Input Data Error No. 55 ****", "",
                   "Problem:  The number of pile increments is less than 40.", "",
                   "Solution: Increase the number of pile increments to more than 40, preferably "
                   "more than 100 increments."});
    Set_Error_Code(m, "INP00055", 155);
    return false;
  }
  if (n > 500) {
    Write_Records(m, kBoth,
                  {"**** Input Data Error No. 56 ****", "",
                   "Problem:  The number of pile increments is more than 500.", "",
                   "Solution: Limit the number of pile increments to 500 or less."});
    Set_Error_Code(m, "INP00056", 156);
    return false;
  }
  return true;
}

bool Test_Max_Iterations(Model& m, int n) {
  if (n >= 30 && n <= 1000) return true;
  // One block serves both limits, so the text is built from the value: 20 takes the "less than 30"
  // ending, 1200 the "more than 1,000" one.
  const std::string problem = "Problem: Input value for iterations limit = " + Format_I0(n) +
                              (n < 30 ? " and is less than 30 iteractions"
                                      : " and is more than 1,000 iteractions");
  Write_Records(m, kReport,
                {"***** Input Data Error No. 81 *****", "", problem,
                 "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
  Set_Error_Code(m, "INP00081", 181);
  return false;
}

bool Test_Max_Deflection_Limit(Model& m, double limit) {
  // Asking for a value above zero, not refusing one at or below it, also turns away a NaN, for
  // which every comparison is false.
  if (limit > 0.0) return true;
  Write_Records(m, kBoth,
                {"", "**** Input Data Error No. 75 ****", "",
                 "Problem:  Input value for limiting pile deflection cannot be less than or equal "
                 "to zero.",
                 "Solution: Enter a value greater than zero. The recommended value is 100 inches "
                 "or 2.54 meters.",
                 ""});
  Set_Error_Code(m, "INP00075", 175);
  return false;
}

bool Test_Convergence_Tolerance(Model& m, double tolerance) {
  // Zero means no fault found. It also stays zero when the units code is neither of the two, so
  // the tolerance is judged by the units in force at the moment of the call.
  int n = 0;
  if (m.IUNITS == i_Units_USCS) {
    // The two limits lie far apart, so at most one of these tests sets n. A tolerance of 0.005
    // passes here but gives 68 in SI, where the upper limit is 0.00254.
    if (tolerance < 1.0e-10) n = 65;
    if (tolerance > 0.1) n = 66;
  } else if (m.IUNITS == i_Units_SI) {
    if (tolerance < 2.5e-12) n = 67;
    if (tolerance > 0.00254) n = 68;
  }
  if (n == 0) return true;
  std::string_view problem;
  std::string_view advice;
  switch (n) {
    case 65:
      problem = "Input value for convergence tolerance is too small (less than 1E-10 inches).";
      advice = "The recommended value for convergence tolerance is 0.00001 inches.";
      break;
    case 66:
      problem = "Input value for convergence tolerance is too large (more than 0.1 inches). ";
      advice = "The recommended value for convergence tolerance is 0.00001 inches.";
      break;
    case 67:
      problem = "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ";
      advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
      break;
    // Only 68 gets here, because zero has already returned.
    default:
      problem = "Input value of convergence tolerance too large (more than 2.54E-3 meters). ";
      advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
      break;
  }
  Write_Records(m, kBoth, {"", Input_Error_Title(n), "", problem, advice, ""});
  // The number n picks the title, the text and the code together: 66 is recorded as 166.
  Set_Error_Code(m, Message_Code(100 + n), 100 + n);
  return false;
}

}  // namespace tarvo
