/*
 * Checks the conversion of input lengths, unit weights and strengths to the units of the
 * computation. A shared helper reads a four-layer profile into the model and sets further values
 * by hand; each test then sets the converted flag, calls a conversion routine and compares the
 * fields. US input must be converted exactly once, with the flag guarding against a second pass,
 * while SI input must keep its values through either routine.
 */
#include "02_input/convert_input_units.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/read_soil_layer_data.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Load_Input_Text;

// A profile of soft clay over weak rock, vuggy limestone and massive rock, as
// read, with a soil movement profile, an output depth, a p-y modifier row, a
// user curve depth and one pile section.
void Fill_Input(Model& m, int units) {
  CapturedSinks sinks(m);
  m.IUNITS = units;
  Load_Input_Text(m,
                  "4\n"
                  "1 0.0 10.0\n120 500 0.02\n120 500 0.02\n"
                  "10 10.0 20.0\n130 1000 50000 40 0.0005\n130 1200 50000 40 0.0005\n"
                  "11 20.0 30.0\n135 1500\n135 1500\n"
                  "13 30.0 40.0\n140 5000 3 0.25 60 2000000 0\n140 5000 3 0.25 60 2000000 0\n");
  Read_Soil_Layer_Data(m);
  // ASSERT_EQ leaves the enclosing function on failure, which is why this helper has to return
  // void.
  ASSERT_EQ(m.i_Error_Code, 0);
  m.ResidualStrength[1] = 288.0;
  m.Num_SoilMove_Points[0] = 2;
  m.XSoilMove[0][2] = 15.0;
  // Lies far beyond the two points declared above, so the test also shows that conversion covers
  // slots past the count in use.
  m.XSoilMove[100][100] = 1.0;
  m.Num_PY_Output_Depths = 1;
  m.XOutputDepth[1] = 5.0;
  m.XPYModifier[1] = 2.0;
  m.UserPYDepth[80] = 3.0;
  m.Num_Pile_Sections = 1;
  // Starts at 0 so that the count of 2 expected after conversion, the top and bottom of the single
  // section, must come from the conversion itself.
  m.Num_Section_Points = 0;
  m.PileLength = 35.0;
  m.XSectionPoint[2] = 35.0;
  m.Pile_Sections[1].LengthOfSection = 35.0;
  m.Pile_Sections[1].XSectionTop = 0.5;
  m.Pile_Sections[1].XSectionBottom = 35.0;
}

constexpr double kRoundOff = 1e-12;  // one division or multiplication by an exact factor

TEST(ConvertInputUnitsUSCS, FeetPcfAndPsfBecomeInchesPciAndPsiOnce) {
  auto mp = Make_Model();
  Model& m = *mp;
  Fill_Input(m, i_Units_USCS);
  m.b_Units_Converted = false;

  Convert_Input_Units_USCS(m);
  EXPECT_TRUE(m.b_Units_Converted);

  EXPECT_EQ(m.XLayerTop[1], 0.0);
  EXPECT_EQ(m.XLayerBottom[1], 120.0);
  EXPECT_EQ(m.XLayerPoint[2], 120.0);
  // Each layer owns two points, top then bottom, so point 8 is the bottom of layer 4: 40 ft x 12 =
  // 480 in. Rock values below follow the same numbering, with weak rock at points 3 and 4.
  EXPECT_EQ(m.XUnitWeight[8], 480.0);
  // Cubic feet to cubic inches is 12 x 12 x 12 = 1728 and square feet to square inches is 144, so
  // the 288 psf residual strength becomes 2 psi. These quotients need a tolerance; the lengths are
  // exact products.
  EXPECT_NEAR(m.EffUnitWeight[1], 120.0 / 1728.0, kRoundOff);
  EXPECT_NEAR(m.UndrainedCohesion[1], 500.0 / 144.0, kRoundOff);
  EXPECT_NEAR(m.ResidualStrength[1], 2.0, kRoundOff);
  // Rock strengths are given in psi and stay as read.
  EXPECT_NEAR(m.UndrainedCohesion[3], 1000.0, kRoundOff);  // weak rock
  EXPECT_NEAR(m.UndrainedCohesion[4], 1200.0, kRoundOff);
  EXPECT_NEAR(m.UndrainedCohesion[5], 1500.0, kRoundOff);  // vuggy limestone
  EXPECT_EQ(m.RockQu[7], 5000.0);                          // massive rock
  EXPECT_EQ(m.SubgradeKTop[2], 50000.0);                   // moduli stay as read
  EXPECT_EQ(m.XSoilMove[0][2], 180.0);
  EXPECT_EQ(m.XSoilMove[100][100], 12.0);
  EXPECT_EQ(m.XOutputDepth[1], 60.0);
  EXPECT_EQ(m.XPYModifier[1], 24.0);
  EXPECT_EQ(m.UserPYDepth[80], 36.0);
  EXPECT_EQ(m.PileLength, 420.0);
  EXPECT_EQ(m.HeadAboveGround, 0.0);
  EXPECT_EQ(m.XSectionPoint[2], 420.0);
  EXPECT_EQ(m.Pile_Sections[1].LengthOfSection, 420.0);
  EXPECT_EQ(m.Pile_Sections[1].XSectionTop, 6.0);
  EXPECT_EQ(m.Pile_Sections[1].XSectionBottom, 420.0);
  EXPECT_EQ(m.Num_Section_Points, 2);

  // A second call changes nothing.
  const SoilLayerData soil = m;
  const double pile_length = m.PileLength;
  const double output_depth = m.XOutputDepth[1];
  Convert_Input_Units_USCS(m);
  EXPECT_TRUE(static_cast<const SoilLayerData&>(m) == soil);
  EXPECT_EQ(m.PileLength, pile_length);
  EXPECT_EQ(m.XOutputDepth[1], output_depth);
}

TEST(ConvertInputUnitsUSCS, HeadAboveGroundInInches) {
  auto mp = Make_Model();
  Model& m = *mp;
  Fill_Input(m, i_Units_USCS);
  m.HeadAboveGround = 2.5;
  m.b_Units_Converted = false;
  Convert_Input_Units_USCS(m);
  EXPECT_EQ(m.HeadAboveGround, 30.0);
}

TEST(ConvertInputUnitsSI, SiInputIsUsedAsRead) {
  for (bool through_uscs_routine : {false, true}) {
    SCOPED_TRACE(through_uscs_routine);
    auto mp = Make_Model();
    Model& m = *mp;
    Fill_Input(m, i_Units_SI);
    // The US routine has to set the flag itself even though it converts nothing here; the SI
    // routine starts with it set and must leave it so.
    m.b_Units_Converted = through_uscs_routine ? false : true;
    // Copies just the soil layer base part of the model, so one comparison after the call covers
    // that whole part.
    const SoilLayerData soil = m;
    if (through_uscs_routine) {
      Convert_Input_Units_USCS(m);  // converts only US customary input
    } else {
      Convert_Input_Units_SI(m);
    }
    EXPECT_TRUE(m.b_Units_Converted);
    EXPECT_TRUE(static_cast<const SoilLayerData&>(m) == soil);
    EXPECT_EQ(m.XSoilMove[0][2], 15.0);
    EXPECT_EQ(m.XOutputDepth[1], 5.0);
    EXPECT_EQ(m.PileLength, 35.0);
    EXPECT_EQ(m.Pile_Sections[1].LengthOfSection, 35.0);
  }
}

}  // namespace
}  // namespace tarvo
