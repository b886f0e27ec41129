// The units of the values in the error blocks of input error 92: every value of
// the table of valid ranges has its unit in both unit systems, and whole runs
// of the twin examples (a drilled shaft in sand, once in US customary and once
// in SI units) with one value spoiled name it in the unit the input gives it:
// feet or meters for depths, inches or millimetres for section dimensions, psi
// or kPa for stresses, pcf or kN/m3 for unit weights, and so on.
#include "02_input/input_value_units.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Replaced;

// A new value without a unit row would fail to compile (the rows are checked
// in order); this names the row that is out of place, or missing.
TEST(InputValueUnits, EveryValueHasItsOwnUnitRow) {
  const auto rows = Input_Value_Units();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(Value_Id::kCount));
  for (int i = 0; i < static_cast<int>(Value_Id::kCount); ++i) {
    const auto id = static_cast<Value_Id>(i);
    EXPECT_EQ(Unit_Row_Of(id).id, id) << "the unit row of the " << Range_Of(id).value;
  }
}

// A value the table's checks write into an error block has one unit, and an SI
// value that the block scales back to millimetres (mm2, ...) is named in them;
// no other value it writes is.
TEST(InputValueUnits, EveryCheckedValueNamesTheUnitItIsShownIn) {
  for (const Value_Range& row : Input_Value_Ranges()) {
    if (row.check != Range_Check::kTable) continue;
    SCOPED_TRACE(std::string(row.value));
    const Value_Unit& unit = Unit_Row_Of(row.id);
    EXPECT_FALSE(unit.several);
    const bool millimetres = unit.unit.si.rfind("mm", 0) == 0;
    EXPECT_EQ(millimetres, row.si_shown > 1.0);
    if (millimetres) {
      EXPECT_EQ(unit.unit.us.rfind("in", 0), 0u);
    }
  }
}

TEST(InputValueUnits, TheUnitFollowsTheRunsUnitSystem) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.IUNITS = i_Units_USCS;
  EXPECT_EQ(Unit_Of(m, Value_Id::kLayerDepth), "ft");
  EXPECT_EQ(Unit_Of(m, Value_Id::kCohesion), "psf");
  EXPECT_EQ(Unit_Of(m, Value_Id::kEpsilon50), "");
  m.IUNITS = i_Units_SI;
  EXPECT_EQ(Unit_Of(m, Value_Id::kLayerDepth), "m");
  EXPECT_EQ(Unit_Of(m, Value_Id::kVoidDiameter), "mm");
  EXPECT_EQ(Unit_Of(m, Value_Id::kCohesion), "kPa");
  // Before the input names its units only degrees are known.
  m.IUNITS = 0;
  EXPECT_EQ(Unit_Of(m, Value_Id::kLayerDepth), "");
  EXPECT_EQ(Unit_Of(m, Value_Id::kFrictionAngle), "degrees");
  EXPECT_EQ(With_Unit("2.0000E+01", "ft"), "2.0000E+01 ft");
  EXPECT_EQ(With_Unit("3", ""), "3");
}

// One spoiled value, in each unit system: the lines replaced and the problem
// line expected.
struct Twin {
  const char* name;
  std::string us_from, us_to, us_problem;
  std::string si_from, si_to, si_problem;
};

std::string Us() { return test::Read_File(test::Example_Path("sand_shaft_us.inp")); }
std::string Si() { return test::Read_File(test::Example_Path("sand_shaft_si.inp")); }

TEST(InputValueUnits, EachUnitSystemNamesTheUnitsOfItsInput) {
  const Twin twins[] = {
      {"section of no length", "1\n65.61679790026247\n", "1\n0.0\n",
       "Problem:  The length of pile section 1 = 0.0000E+00 ft is not greater than zero.", "1\n20.0\n",
       "1\n0.0\n", "Problem:  The length of pile section 1 = 0.0000E+00 m is not greater than zero."},
      {"concrete of no strength", "4061.0566564458577\n", "0.0\n",
       "Problem:  The compressive strength of concrete f'c of pile section 1 = 0.0000E+00 psi is outside its "
       "valid range (above 0 psi).",
       "28000.0\n", "0.0\n",
       "Problem:  The compressive strength of concrete f'c of pile section 1 = 0.0000E+00 kPa is outside its "
       "valid range (above 0 kPa)."},
      {"negative bar diameter", "8\n1.0\n", "8\n-1.0\n",
       "Problem:  The bar diameter of pile section 1 = -1.0000E+00 in is outside its valid range (0 in or "
       "more).",
       "8\n25.4\n", "8\n-25.4\n",
       "Problem:  The bar diameter of pile section 1 = -2.5400E+01 mm is outside its valid range (0 mm or "
       "more)."},
      {"bars of no area", "0.790501581003162\n", "0.0\n",
       "Problem:  The bar area of pile section 1 = 0.0000E+00 in2 is outside its valid range (above 0 in2).",
       "510.0\n", "0.0\n",
       "Problem:  The bar area of pile section 1 = 0.0000E+00 mm2 is outside its valid range (above 0 mm2)."},
      {"negative unit weight", "114.58584637675486 36.0", "-1.0 36.0",
       "Problem:  The effective unit weight at the top of soil layer 1 = -1.0000E+00 pcf is negative.",
       "18.0 36.0", "-1.0 36.0",
       "Problem:  The effective unit weight at the top of soil layer 1 = -1.0000E+00 kN/m3 is negative."},
      {"sand of 90 degrees", "114.58584637675486 36.0", "114.58584637675486 90.0",
       "Problem:  The friction angle at the top of soil layer 1 = 9.0000E+01 degrees is outside its valid "
       "range (below 90 degrees).",
       "18.0 36.0", "18.0 90.0",
       "Problem:  The friction angle at the top of soil layer 1 = 9.0000E+01 degrees is outside its valid "
       "range (below 90 degrees)."},
      // (A top k of 0 or less asks for the default; a negative bottom under a positive
      // top has no meaning.)
      {"negative subgrade modulus at the bottom", "36.0 89.88858833567446\n7", "36.0 -100.0\n7",
       "Problem:  The subgrade modulus k at the bottom of soil layer 1 = -1.0000E+02 pci is outside its "
       "valid range (0 pci or more).",
       "36.0 24400.0\n7", "36.0 -100.0\n7",
       "Problem:  The subgrade modulus k at the bottom of soil layer 1 = -1.0000E+02 kN/m3 is outside its "
       "valid range (0 kN/m3 or more)."},
      {"layers that overlap", "7 19.68503937007874 ", "7 10.0 ",
       "Problem:  The top of soil layer 2 at 1.0000000E+01 ft is above the bottom of soil layer 1 at "
       "1.9685039E+01 ft:",
       "7 6.0 ", "7 3.0 ",
       "Problem:  The top of soil layer 2 at 3.0000000E+00 m is above the bottom of soil layer 1 at "
       "6.0000000E+00 m:"},
      {"soil movement depths not ascending", "3 82.02099737532808 0.0", "3 10.0 0.0",
       "Problem:  The depth of point 3 of the soil movement profile for all load cases = 1.0000E+01 ft is "
       "outside its valid range (at least the depth of the point before it, 1.6404E+01 ft).",
       "3 25.0 0.0", "3 2.0 0.0",
       "Problem:  The depth of point 3 of the soil movement profile for all load cases = 2.0000E+00 m is "
       "outside its valid range (at least the depth of the point before it, 5.0000E+00 m)."},
      {"negative rotational restraint", "1 1 67442.68292991315 0.0", "1 3 67442.68292991315 -1000.0",
       "Problem:  The rotational stiffness of load case 1 = -1.0000E+03 in-lbs/rad is outside its valid "
       "range (0 in-lbs/rad or more).",
       "1 1 300.0 0.0", "1 3 300.0 -1000.0",
       "Problem:  The rotational stiffness of load case 1 = -1.0000E+03 kN-m/rad is outside its valid range "
       "(0 kN-m/rad or more)."},
      {"pile batter of 1e20 degrees", "PILE BATTER AND SLOPE\n0.0\n0.0\n",
       "PILE BATTER AND SLOPE\n0.0\n1e20\n",
       "Problem:  The pile batter angle = 1.000E+20 degrees is not between -90 and 90 degrees.",
       "PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n0.0\n1e20\n",
       "Problem:  The pile batter angle = 1.000E+20 degrees is not between -90 and 90 degrees."},
  };
  for (const Twin& t : twins) {
    SCOPED_TRACE(t.name);
    const struct {
      std::string input, problem;
    } runs[] = {{Replaced(Us(), t.us_from, t.us_to), t.us_problem},
                {Replaced(Si(), t.si_from, t.si_to), t.si_problem}};
    for (const auto& r : runs) {
      auto mp = Make_Model();
      const test::RunResult run = test::Run_Input(*mp, r.input);
      EXPECT_EQ(run.status, 192) << run.messages;
      EXPECT_TRUE(test::Contains(run.report, r.problem + "\n")) << r.problem << "\n" << run.report;
      EXPECT_TRUE(test::Contains(run.messages, r.problem + "\n")) << r.problem << "\n" << run.messages;
    }
  }
}

// Bars that a cage offset moves out of the concrete: their position and
// diameter in the inches or millimetres of the input. Bar 1 of the circle lies
// at x = D/2 - cover - d/2 (600 - 75 - 12.7 = 512.3 mm), moved up by the offset.
TEST(InputValueUnits, APositionIsNamedInTheDimensionsOfTheInput) {
  const struct {
    std::string input, problem;
  } runs[] = {
      {Replaced(Us(), "2.952755905511811\n0.0\n", "2.952755905511811\n20.0\n"),
       "Problem:  The position of bar 1 of pile section 1 (diameter 1.0000E+00 in) = x 2.0169E+01 in and y "
       "2.0000E+01 in is outside its valid range (wholly inside the concrete of the section).\n"},
      {Replaced(Si(), "75.0\n0.0\n", "75.0\n500.0\n"),
       "Problem:  The position of bar 1 of pile section 1 (diameter 2.5400E+01 mm) = x 5.1230E+02 mm and y "
       "5.0000E+02 mm is outside its valid range (wholly inside the concrete of the section).\n"},
  };
  for (const auto& r : runs) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, r.input);
    EXPECT_EQ(run.status, 192) << run.messages;
    EXPECT_TRUE(test::Contains(run.report, r.problem)) << run.report;
  }
}

}  // namespace
}  // namespace tarvo
