/*
 * Checks how the soil layer echo settles the Hoek-Brown constant of rock layers. The first test
 * runs the whole echo on a small model and reads the constants it leaves there, so printing also
 * changes the model. The other tests call the lookup and the report line directly with a rock type
 * code and need no model.
 */
#include "03_echo/hoek_brown_rock_types.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/print_input_soil_layers.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr int kMassRock = 13;
constexpr int kSoftClay = 1;

void Fill_Codes(Model& m) {
  m.Soil_Type_Code_Table[kSoftClay] = "SoftClay  ";
  m.Soil_Type_Code_Table[kMassRock] = "MassRock  ";
}

TEST(HoekBrownRockTypes, MassRockLayersGetTheConstantOfTheirRockTypeAtBothPoints) {
  auto mp = Make_Model();
  auto& m = *mp;
  Fill_Codes(m);
  m.i_Number_of_Layers = 4;
  const int types[] = {kMassRock, kMassRock, kSoftClay, kMassRock};
  const int rock[] = {50, 35, 35, 99};
  for (int L = 1; L <= 4; ++L) {
    m.i_SoilLayer_py_Type[L] = types[L - 1];
    // Layer L owns points 2L-1 and 2L, so layer 3 uses 5 and 6. The code is given at the first
    // point only, and the unlike constants 7.5 and -1.0 show which points were written. Layer 3
    // has a listed code too, but is soft clay.
    m.i_HB_RockType[2 * L - 1] = rock[L - 1];
    m.HB_mi[2 * L - 1] = 7.5;
    m.HB_mi[2 * L] = -1.0;
  }
  Set_Unit_Labels(m, i_Units_USCS);
  m.IUNITS = i_Units_USCS;
  test::CapturedSinks sinks(m);
  Print_Input_Soil_Layers(m);
  // Code 50 is user-defined: 50 - 39.
  EXPECT_EQ(m.HB_mi[1], 11.0);
  EXPECT_EQ(m.HB_mi[2], 11.0);
  // Code 35 is granite.
  EXPECT_EQ(m.HB_mi[3], 32.0);
  EXPECT_EQ(m.HB_mi[4], 32.0);
  // A soil layer keeps its values.
  EXPECT_EQ(m.HB_mi[5], 7.5);
  EXPECT_EQ(m.HB_mi[6], -1.0);
  // An unlisted code keeps the stored constant and copies it down.
  EXPECT_EQ(m.HB_mi[7], 7.5);
  EXPECT_EQ(m.HB_mi[8], 7.5);
}

TEST(HoekBrownRockTypes, ConstantsAtTheEndsOfTheCodeRanges) {
  struct Case {
    int code;
    bool listed;
    double mi;
  };
  const Case cases[] = {{0, false, 0}, {1, true, 12},  {4, true, 4},   {16, true, 26},
                        {42, true, 13}, {43, true, 4}, {71, true, 32}, {72, false, 0},
                        {-3, false, 0}};
  for (const Case& c : cases) {
    // An unlisted code must leave this value untouched.
    double mi = -99.0;
    EXPECT_EQ(fn_HB_mi_of_Rock_Type(c.code, mi), c.listed) << c.code;
    EXPECT_EQ(mi, c.listed ? c.mi : -99.0) << c.code;
  }
}

TEST(HoekBrownRockTypes, RockTypeLinesOfTheReport) {
  EXPECT_EQ(Rock_Type_Line(35),
            "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32");
  EXPECT_EQ(Rock_Type_Line(13),
            "   The rock type is (sedimentary) crystalline limestones, Hoek-Brown Material "
            "Constant mi = 12");
  EXPECT_EQ(Rock_Type_Line(50),
            "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11");
  EXPECT_EQ(Rock_Type_Line(72), "");
}

}  // namespace
}  // namespace tarvo
