#pragma once
// The unit of every value of the table of valid ranges, as the input gives it
// in each unit system: the error blocks of input error 92 write it after every
// number they quote, so that a value reads as the user meant it. US customary
// input gives depths in feet and soil strengths in psf; SI input gives section
// dimensions in millimetres (the values shown are scaled back by the row's
// si_shown). A count, a code, a ratio or a strain has no unit.
#include <span>
#include <string>
#include <string_view>

#include "02_input/input_value_ranges.h"
#include "12_model/model.h"

namespace tarvo {

struct Input_Unit {
  std::string_view us;  // US customary input (Units USCS)
  std::string_view si;  // SI input (Units SI)
};

namespace input_units {
inline constexpr Input_Unit kNone{"", ""};
inline constexpr Input_Unit kDepth{"ft", "m"};       // depths and lengths of the pile and the profile
inline constexpr Input_Unit kLength{"in", "m"};      // deflections and depths read in computation units
inline constexpr Input_Unit kDimension{"in", "mm"};  // dimensions of a section, soil movements
inline constexpr Input_Unit kArea{"in2", "mm2"};
inline constexpr Input_Unit kSectionModulus{"in3", "mm3"};
inline constexpr Input_Unit kInertia{"in4", "mm4"};
inline constexpr Input_Unit kStress{"psi", "kPa"};      // steel, concrete and rock
inline constexpr Input_Unit kSoilStress{"psf", "kPa"};  // cohesion and residual strength
inline constexpr Input_Unit kWeightDensity{"pcf", "kN/m3"};
inline constexpr Input_Unit kSubgradeModulus{"pci", "kN/m3"};
inline constexpr Input_Unit kForce{"lbs", "kN"};
inline constexpr Input_Unit kMoment{"in-lbs", "kN-m"};
inline constexpr Input_Unit kForcePerLength{"lb/in", "kN/m"};
inline constexpr Input_Unit kBendingStiffness{"lb-in2", "kN-m2"};
inline constexpr Input_Unit kCurvature{"rad/in", "rad/m"};
inline constexpr Input_Unit kRotationalStiffness{"in-lbs/rad", "kN-m/rad"};
inline constexpr Input_Unit kAngle{"degrees", "degrees"};
inline constexpr Input_Unit kRotation{"rad", "rad"};
inline constexpr Input_Unit kBlows{"blows/ft", "blows/0.3 m"};
}  // namespace input_units

struct Value_Unit {
  Value_Id id;
  Input_Unit unit;
  // The row holds values of different units (a shear or a moment, a deflection
  // or a rotation): no text writes them through the row, each names its own.
  bool several = false;
};

// Every row, in the order of Value_Id.
std::span<const Value_Unit> Input_Value_Units();
const Value_Unit& Unit_Row_Of(Value_Id id);

// The unit text of the run's unit system; while the input has named neither (no
// line Units USCS or Units SI yet) only a unit both systems share (degrees).
std::string_view Unit_Text(const Model& m, const Input_Unit& unit);
std::string_view Unit_Of(const Model& m, Value_Id id);

// A number written with its unit: "2.5000E+01 ft"; the number alone for a
// value that has no unit.
std::string With_Unit(std::string_view number, std::string_view unit);

}  // namespace tarvo
