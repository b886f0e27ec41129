/*
 * Tests single input values against their rows of the range table and turns a failure into the
 * text of one input error. Each Accept function first gives up if an error is already recorded,
 * then compares the value as stored, and only on failure builds the subject, value and range
 * strings. Those strings all go through Refuse_Input_Value, which raises the error. Scaling to the
 * input's units therefore affects the message alone, never the decision.
 */
#include "02_input/accept_input_value.h"

#include <string>

#include "02_input/input_value_units.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

double Shown(const Model& m, const Value_Range& row, double value) {
  return m.IUNITS == i_Units_SI ? value * row.si_shown : value;
}

// Each case is written as a comparison that must hold, so NaN, for which every ordered comparison
// is false, is refused.
bool In_Range(const Value_Range& row, double v, double bound) {
  const Range_Bounds b = Bounds_Of(row, bound);
  switch (row.kind) {
    case Range_Kind::kAtLeast:
      return v >= b.low;
    case Range_Kind::kAbove:
      return v > b.low;
    case Range_Kind::kAtMost:
      return v <= b.high;
    case Range_Kind::kBelow:
      return v < b.high;
    case Range_Kind::kClosed:
    case Range_Kind::kCode:
      return v >= b.low && v <= b.high;
    case Range_Kind::kAboveAtMost:
      return v > b.low && v <= b.high;
    case Range_Kind::kAtLeastBelow:
      return v >= b.low && v < b.high;
    case Range_Kind::kOpen:
      return v > b.low && v < b.high;
    default:
      // Kinds without a limit take any number, infinities included; only NaN differs from itself.
      return v == v;
  }
}

std::string Subject(const Value_Range& row, std::string_view place) {
  std::string subject(row.value);
  if (!place.empty()) subject += " " + std::string(place);
  return subject;
}

}  // namespace

std::string Value_Text(const Model& m, double value) {
  return Unpadded(Format_ES(value, 12, 4, m.Report.comma));
}

std::string Value_With_Unit(const Model& m, Value_Id id, double value) {
  return With_Unit(Value_Text(m, Shown(m, Range_Of(id), value)), Unit_Of(m, id));
}

std::string Range_With_Unit(const Model& m, Value_Id id, double bound) {
  const Value_Range& row = Range_Of(id);
  // The bound is scaled like the value, so both numbers in the message are in the same unit.
  return Range_Text(row, m.Report.comma, Shown(m, row, bound), Unit_Of(m, id));
}

void Refuse_Input_Value(Model& m, Value_Id id, std::string_view subject, std::string_view value,
                        std::string_view range) {
  const Value_Range& row = Range_Of(id);
  Raise_Input_Error(m, 92,
                    {"Problem:  The " + std::string(subject) + " = " + std::string(value) +
                         " is outside its valid range (" + std::string(range) + ").",
                     "          " + std::string(row.why) + ".",
                     "Solution: Enter a value in the valid range (" + std::string(range) + ")."});
}

bool Accept_Input_Value(Model& m, Value_Id id, double value, std::string_view place, double bound) {
  // Callers can chain checks with &&: the first refusal is the one reported.
  if (m.i_Error_Code != 0) return false;
  const Value_Range& row = Range_Of(id);
  if (In_Range(row, value, bound)) return true;
  Refuse_Input_Value(m, id, Subject(row, place), Value_With_Unit(m, id, value),
                     Range_With_Unit(m, id, bound));
  return false;
}

bool Accept_Input_Integer(Model& m, Value_Id id, int code, std::string_view place) {
  if (m.i_Error_Code != 0) return false;
  const Value_Range& row = Range_Of(id);
  if (In_Range(row, code, 0.0)) return true;
  Refuse_Input_Value(m, id, Subject(row, place), With_Unit(Format_I0(code), Unit_Of(m, id)),
                     Range_With_Unit(m, id));
  return false;
}

bool Accept_Next_Depth(Model& m, Value_Id id, double before, double depth, std::string_view place,
                       double repeat) {
  if (m.i_Error_Code != 0) return false;
  // Only the order is tested here, not the row's own limits. With before = 10 and repeat = 0.01, a
  // depth of 9.995 passes and 9.98 is refused.
  if (depth >= before - repeat) return true;
  Refuse_Input_Value(m, id, Subject(Range_Of(id), place), Value_With_Unit(m, id, depth),
                     Range_With_Unit(m, id) + ", " + Value_With_Unit(m, id, before));
  return false;
}

bool Accept_Next_Abscissa(Model& m, Value_Id id, bool first, double before, double value,
                          std::string_view place) {
  if (m.i_Error_Code != 0) return false;
  const Value_Range& row = Range_Of(id);
  // The increase is strict: after 0.5, another 0.5 is refused. The row's low limit itself is
  // accepted.
  if (value >= row.low && (first || value > before)) return true;
  std::string range = Range_With_Unit(m, id);
  // For a first point `before` has no meaning, so it stays out of the message.
  if (!first) range += ", " + Value_With_Unit(m, id, before);
  Refuse_Input_Value(m, id, Subject(row, place), Value_With_Unit(m, id, value), range);
  return false;
}

}  // namespace tarvo
