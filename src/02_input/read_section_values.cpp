/*
 * Supplies the section readers with single-value reads, unit conversion and refusals that name the
 * current section. The readers build on one another: a size is a dimension with a range test, a
 * dimension is a scaled real, and a scaled real is a plain real divided in SI input. Messages take
 * the section number from i_CurrentSection, so it must be right before any call that can refuse a
 * value.
 */
#include "02_input/read_section_values.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

bool Read_Section_Int(Model& m, int& value) {
  // With an error already pending no input line is consumed, so a later call cannot read past the
  // place of the first error.
  if (m.i_Error_Code > 0) return false;
  return Read_List(m, {value}) && m.i_Error_Code == 0;
}

bool Read_Section_Real(Model& m, double& value) {
  if (m.i_Error_Code > 0) return false;
  return Read_List(m, {value}) && m.i_Error_Code == 0;
}

bool Read_Section_Scaled(Model& m, double& value, double si_divisor) {
  if (!Read_Section_Real(m, value)) return false;
  // Only SI input is converted: 300 mm with a divisor of 1000 becomes 0.3 m, while other input
  // stays as read.
  if (m.IUNITS == i_Units_SI) value /= si_divisor;
  return true;
}

bool Read_Section_Dimension(Model& m, double& value) {
  return Read_Section_Scaled(m, value, kSIDimension);
}

bool Read_Section_Size(Model& m, double& value, Value_Id id, std::string_view where) {
  // The range is tested on the converted value, so in SI the size reaches Accept_Input_Value in
  // meters.
  return Read_Section_Dimension(m, value) &&
         Accept_Input_Value(m, id, value, std::string(where) + " pile section " + Format_I0(m.i_CurrentSection));
}

bool Read_Section_Text(Model& m, std::string& line) {
  if (m.i_Error_Code > 0) return false;
  return Read_Required_Line(m, line);
}

void Write_Unrecognized_Line_Block(Model& m, unsigned channels, std::string_view line) {
  const std::string padded = Padded_Input_Line(line);
  Write_Records(m, channels,
                {"", "", "***** Input Error No. 99 *****", "",
                 "The following line is unrecognized or is out-of-order", "", padded, "", ""});
}

void Write_Section_Progress(Model& m, std::string_view text) {
  Write_Message(m, std::string(text) + Format_I0(m.i_CurrentSection));
}

bool Refuse_Negative_Section_Value(Model& m, double value, Value_Id id, std::string_view what) {
  // Zero is accepted; only a value below it is reported.
  if (!(value < 0.0)) return false;
  Raise_Input_Error(
      m, 92,
      {"Problem:  The " + std::string(what) + " of pile section " + Format_I0(m.i_CurrentSection) + " = " +
           Value_With_Unit(m, id, value) + " is negative.",
       std::string("Solution: Give areas and moments of inertia of zero or more.")});
  return true;
}

bool Refuse_Pipe_Wall(Model& m, double diameter, double wall, std::string_view what, const Pipe_Diameter& row) {
  // A negative diameter holds no wall: it is named as the diameter, with its
  // range, before anything is built on it.
  if (!(diameter >= 0.0))
    return !Accept_Input_Value(m, row.id, diameter,
                               std::string(row.where) + " pile section " + Format_I0(m.i_CurrentSection),
                               row.bound);
  // A wall of exactly half the diameter is allowed: for a diameter of 24, a wall of 12 passes and
  // 12.5 is refused, as 25 exceeds 24.
  if (!(2.0 * wall > diameter)) return false;
  Raise_Input_Error(
      m, 92,
      {"Problem:  The wall thickness of the " + std::string(what) + " of pile section " +
           Format_I0(m.i_CurrentSection) + " = " + Value_With_Unit(m, Value_Id::kWallThickness, wall) +
           " is more than half its outside diameter " +
           Value_With_Unit(m, Value_Id::kSectionDiameter, diameter) + ".",
       std::string("Solution: Give a wall thickness of at most half the outside diameter.")});
  return true;
}

}  // namespace tarvo
