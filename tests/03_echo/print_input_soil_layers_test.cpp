/*
 * Checks the echo of the soil and rock layers by Print_Input_Soil_Layers: the block of values per
 * layer, the notes and warnings that depend on those values, and the final check of unit weights.
 * Echo_Layers turns a short list of layers into a model, lets the test adjust it, and returns the
 * captured texts with one warning counter. Layer i owns two points in the per-point arrays, 2i - 1
 * at its top and 2i at its bottom, and the tests use these indices throughout. One test builds its
 * model directly, because it must read values that the call writes back.
 */
#include "03_echo/print_input_soil_layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// Filled by position in the tests: type, top, bottom, then the unit weights at top and bottom, in
// the units of the run. Depths are measured from the pile top.
struct Layer {
  int type;
  double top, bottom, weight_top, weight_bottom;
};

// Holds copies of what a call produced, so it stays valid after the model and the sinks are gone.
struct Echo {
  std::string report, messages;
  int warnings354 = 0;
};

// The change runs after the layers are stored and before printing, so it can add strengths or
// override a value from the list. The pile is 10 long unless a test says otherwise, which decides
// the line on how far the profile extends below the tip.
template <class Change>
Echo Echo_Layers(int units, const std::vector<Layer>& layers, Change change, double pile = 10.0) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, units);
  test::Fill_Soil_Type_Codes(m);
  m.IUNITS = units;
  m.PileLength = pile;
  m.i_Number_of_Layers = static_cast<int>(layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) {
    // Layers count from 1 in the model but from 0 in the list.
    const int i = static_cast<int>(k) + 1;
    m.i_SoilLayer_py_Type[i] = layers[k].type;
    m.XLayerTop[i] = layers[k].top;
    m.XLayerBottom[i] = layers[k].bottom;
    // Layer 1 uses points 1 and 2, layer 2 uses points 3 and 4, and so on.
    m.EffUnitWeight[2 * i - 1] = layers[k].weight_top;
    m.EffUnitWeight[2 * i] = layers[k].weight_bottom;
  }
  change(m);
  test::CapturedSinks sinks(m);
  Print_Input_Soil_Layers(m);
  // Fills Echo in member order. The counter at 354 is the one for the depth warning of liquefied
  // sand.
  return {sinks.report(), sinks.messages(), m.Warning_Count[354]};
}

// For tests whose layers need no further values.
Echo Echo_Layers(int units, const std::vector<Layer>& layers) {
  return Echo_Layers(units, layers, [](Model&) {});
}

// Builds one expected line with the equals sign in column 56. The caller supplies the number
// already padded to 12 characters and the unit with its leading blank, or an empty unit for a pure
// number. A label longer than 55 characters would be cut.
std::string Value_Line(const std::string& label, const std::string& field12, const std::string& unit) {
  std::string line = label;
  line.resize(55, ' ');
  return line + "= " + field12 + unit + "\n";
}

// The layer has no Epsilon-50 at its top but 0.01 at its bottom, and the note on default values
// still appears. The profile ends at 12 ft under a 10 ft pile, hence the extension of 2.000 ft.
TEST(PrintInputSoilLayers, SoftClayBlockWithDefaultEpsilon50Note) {
  const Echo e = Echo_Layers(i_Units_USCS, {{test::kSoftClay, 0.0, 12.0, 110.0, 115.0}},
                             [](Model& m) {
                               m.UndrainedCohesion[1] = 400.0;
                               m.UndrainedCohesion[2] = 600.0;
                               m.Epsilon50[2] = 0.01;  // only the top decides the note
                             });
  const std::string rule(80, '-');
  // Compares everything before the closing line about the lowest layer, so the blank lines around
  // the note are checked too.
  EXPECT_EQ(e.report.substr(0, e.report.find(" (Depth")),
            rule + "\n" + std::string(23, ' ') + "Soil and Rock Layering Information\n" + rule +
                "\n\nThe soil profile is modelled using 1 layers\n\n"
                "Layer 1 is soft clay, p-y criteria by Matlock, 1970\n\n" +
                Value_Line("   Distance from top of pile to top of layer", "      0.0000", " ft") +
                Value_Line("   Distance from top of pile to bottom of layer", "   12.000000", " ft") +
                Value_Line("   Effective unit weight at top of layer", "  110.000000", " pcf") +
                Value_Line("   Effective unit weight at bottom of layer", "  115.000000", " pcf") +
                Value_Line("   Undrained cohesion at top of layer", "  400.000000", " psf") +
                Value_Line("   Undrained cohesion at bottom of layer", "  600.000000", " psf") +
                Value_Line("   Epsilon-50 at top of layer", "      0.0000", "") +
                Value_Line("   Epsilon-50 at bottom of layer", "    0.010000", "") +
                "\n   NOTE: Default values for Epsilon-50 will be computed for this layer.\n\n\n");
  EXPECT_TRUE(Contains(e.report, " (Depth of the lowest soil layer extends 2.000 ft below the pile tip)\n\n"));
  EXPECT_EQ(e.messages, "");
}

TEST(PrintInputSoilLayers, NotesFollowTheTopValuesOnly) {
  // The three layers cover a value at the top only, a value at the bottom only, and no value at
  // all. Only the first must go without a note.
  const Echo e = Echo_Layers(i_Units_USCS,
                             {{test::kSoftClay, 0.0, 5.0, 110.0, 110.0},
                              {test::kStfClyAK, 5.0, 10.0, 110.0, 110.0},
                              {test::kSand, 10.0, 20.0, 110.0, 110.0}},
                             [](Model& m) {
                               m.Epsilon50[1] = 0.01;  // top given, bottom 0: no note
                               // k given at the bottom only: the top asks for the default
                               m.SubgradeKBottom[2] = 50.0;
                             });
  EXPECT_FALSE(Contains(e.report, "Default values for Epsilon-50 will be computed for this layer.\n\n\nLayer 2"));
  const auto clay = e.report.find("Layer 1 is");
  const auto stiff = e.report.find("Layer 2 is stiff clay with user-defined k-value");
  const auto sand = e.report.find("Layer 3 is sand");
  // The positions cut the report into one piece per layer below. With npos the pieces would have
  // the wrong extent, and substr would throw for the sand.
  ASSERT_NE(stiff, std::string::npos);
  ASSERT_NE(sand, std::string::npos);
  EXPECT_FALSE(Contains(e.report.substr(clay, stiff - clay), "NOTE"));
  EXPECT_NE(e.report.substr(stiff, sand - stiff).find("NOTE: Default values for subgrade k"),
            std::string::npos);
  EXPECT_TRUE(Contains(e.report.substr(sand),
                       " deg.\n" +
                           Value_Line("   Subgrade k at top of layer", "      0.0000", " pci") +
                           Value_Line("   Subgrade k at bottom of layer", "      0.0000", " pci") +
                           "\n   NOTE: Default values for subgrade k will be computed for this layer.\n\n"));
}

// The limit is 6 m and is itself allowed. In feet it is 6 / 0.3048 = 19.685, so 19.68 passes and
// 19.69 warns.
TEST(PrintInputSoilLayers, LiquefiedSandWarnsOnlyBelowSixMetres) {
  struct Case {
    int units;
    double bottom;
    int warnings;
  } cases[] = {{i_Units_SI, 6.0, 0},
               {i_Units_SI, 6.01, 1},
               {i_Units_USCS, 19.68, 0},
               {i_Units_USCS, 19.69, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom);
    // A weight inside the limits for either unit system, which keeps the unit-weight warning out
    // of this test.
    const double weight = c.units == i_Units_SI ? 10.0 : 60.0;
    const Echo e = Echo_Layers(c.units, {{test::kLiqSand, 0.0, c.bottom, weight, weight}},
                               [](Model&) {}, 5.0);
    // The counter and the printed text must agree, so a warning that is counted but not printed,
    // or the reverse, fails.
    EXPECT_EQ(e.warnings354, c.warnings);
    EXPECT_EQ(Contains(e.report, "   Warning : The depth of this layer is deeper"), c.warnings == 1);
  }
  // The bottom is 8 m below the head and 7 m below the ground, beyond 6 m by either measure. This
  // case checks the full wording and the blank lines around it.
  const Echo si = Echo_Layers(i_Units_SI, {{test::kLiqSand, 1.0, 8.0, 10.0, 10.0}},
                              [](Model& m) { m.HeadAboveGround = 1.0; }, 5.0);
  EXPECT_TRUE(Contains(si.report,
                       " kN/m3\n\n"
                       "   Warning : The depth of this layer is deeper than the recommended depth \n"
                       "             limit for using the p-y criteria for liquefied sand.\n\n"
                       "   Please consult the Tarvo Technical Manual for additional background \n"
                       "   information regarding limitations on the use of the liquefied sand \n"
                       "   criteria.\n\n\n (Depth"));
}

// The block shows either blow counts, residual strength or both, depending on which values are
// nonzero. The three echoes take these cases in turn.
TEST(PrintInputSoilLayers, HybridLiquefiedSandChoosesItsLinesAndNotes) {
  const std::vector<Layer> layer = {{test::kHyLiqSnd, 0.0, 5.0, 60.0, 60.0}};
  // With neither value given, the blow count lines are printed as zeros with a note, and the
  // residual strength lines are left out.
  const Echo zero = Echo_Layers(i_Units_USCS, layer);
  EXPECT_TRUE(Contains(zero.report, Value_Line("   SPT (N1)60-cs at top of layer", "      0.0000", " blows/ft")));
  EXPECT_TRUE(Contains(zero.report,
                       "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.\n"));
  EXPECT_FALSE(Contains(zero.report, "Residual Strength"));

  // Index 2 is the bottom of layer 1. One nonzero residual strength is enough to print those lines
  // and to drop the blow counts.
  const Echo residual = Echo_Layers(i_Units_USCS, layer, [](Model& m) { m.ResidualStrength[2] = 200.0; });
  EXPECT_TRUE(Contains(residual.report,
                       Value_Line("   Residual Strength at bottom of layer", "  200.000000", " psf")));
  EXPECT_FALSE(Contains(residual.report, "SPT (N1)60-cs at top"));

  // Both kinds of value are given, so the report has to say that residual strength takes
  // precedence. Epsilon-50 is set at the top only, which already brings its own note; its bottom
  // prints as 0.0000.
  const Echo all = Echo_Layers(i_Units_SI, {{test::kHyLiqSnd, 0.0, 5.0, 10.0, 10.0}}, [](Model& m) {
    m.SPTBlowcount[1] = m.SPTBlowcount[2] = 8.0;
    m.ResidualStrength[1] = m.ResidualStrength[2] = 10.0;
    m.Epsilon50[1] = 0.02;
  });
  EXPECT_TRUE(Contains(all.report,
                       Value_Line("   Epsilon-50 at bottom of layer", "      0.0000", "") +
                           "\n"
                           "   Note:  Non-zero values were input for both SPT blowcount and residual \n"
                           "          shear strength. In this case, the input values for residual shear \n"
                           "          will be used in lieu of the values of SPT blowcount in computation \n"
                           "          of the hybrid p-y curves for the liquefied sand. \n\n"
                           "   Note:  Non-zero values were input for epsilon-50. In this case, the input \n"
                           "          values of epsilon-50 will be used in lieu of SPT blowcount when \n"
                           "          computing the hybrid p-y curves for liquefied sand. \n\n\n"));
}

// Frozen soil prints no block of its own, but the next layer is still called 3, so the number
// comes from the position in the profile and not from a count of printed blocks.
TEST(PrintInputSoilLayers, LayerWithoutABlockKeepsTheNumbering) {
  const Echo e = Echo_Layers(i_Units_USCS,
                             {{test::kSoftClay, 0.0, 4.0, 110.0, 110.0},
                              {test::kFrzSoil, 4.0, 6.0, 300.0, 300.0},
                              {test::kStfClyAW, 6.0, 12.0, 110.0, 110.0}},
                             [](Model& m) { m.Epsilon50[1] = m.Epsilon50[5] = 0.01; });
  // The capital L matters: the unit-weight warning does name the layer, as "layer   2", and must
  // not trip this check.
  EXPECT_FALSE(Contains(e.report, "Layer 2"));
  EXPECT_TRUE(Contains(e.report, "\n\nLayer 3 is stiff clay without free water\n\n"));
  // The frozen soil layer counts as soil in the unit-weight check.
  EXPECT_TRUE(Contains(e.report,
                       "The maximum input value, in layer   2, for effective unit weight = 300.00 pcf\n"));
}

TEST(PrintInputSoilLayers, MassiveRockOptionRockTypeAndMi) {
  // The rock mass modulus stays 0, which selects option 1. Rock type 50 brings its own mi of 11,
  // and that replaces the 99 given here before the line is printed.
  const Echo e = Echo_Layers(i_Units_SI, {{test::kMassRock, 0.0, 10.0, 20.0, 20.0}}, [](Model& m) {
    m.RockQu[1] = m.RockQu[2] = 5000.0;
    m.i_HB_RockType[1] = 50;
    m.HB_mi[1] = 99.0;
  });
  EXPECT_TRUE(Contains(e.report,
                       Value_Line("             Rock mass modulus at bottom of layer", "      0.0000", " kPa") +
                           "   Option 1 will be used to compute values of rock mass modulus for the p-y curve \n"
                           "            in massive rock.\n"
                           "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11\n\n\n"));
}

// Layer 1 has a known rock type and layer 2 an unknown one, to show both ways in which mi reaches
// the bottom point. The model is built here so that the arrays can be read after the call.
TEST(PrintInputSoilLayers, MassiveRockSetsMiOfBothPoints) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  test::Fill_Soil_Type_Codes(m);
  m.IUNITS = i_Units_USCS;
  m.i_Number_of_Layers = 2;
  m.i_SoilLayer_py_Type[1] = m.i_SoilLayer_py_Type[2] = test::kMassRock;
  // Only bottoms are given. The call has to derive the tops from them.
  m.XLayerBottom[1] = 5.0;
  m.XLayerBottom[2] = 12.0;
  m.i_HB_RockType[1] = 50;
  m.i_HB_RockType[3] = 99;  // no such type: keeps its mi
  m.HB_mi[3] = 7.5;
  // Point 3 is the top of layer 2. A nonzero modulus there selects option 2 for that layer.
  m.RockMassModulus[3] = 1.0e6;
  test::CapturedSinks sinks(m);
  Print_Input_Soil_Layers(m);
  // Type 50 writes 11 to points 1 and 2 of the first layer.
  EXPECT_EQ(m.HB_mi[1], 11.0);
  EXPECT_EQ(m.HB_mi[2], 11.0);
  EXPECT_EQ(m.HB_mi[3], 7.5);
  // Point 4 was never set: the bottom of layer 2 receives the 7.5 of its top, even though type 99
  // is unknown.
  EXPECT_EQ(m.HB_mi[4], 7.5);
  // The top of a layer is the bottom of the one above. This is also written for one layer past the
  // last, so XLayerTop needs room for entry 3 with only two layers.
  EXPECT_EQ(m.XLayerTop[2], 5.0);
  EXPECT_EQ(m.XLayerTop[3], 12.0);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report,
                       "   Option 2 will use the input value of rock mass modulus to compute the p-y curve \n"
                       "            in massive rock.\n\n\n"));
}

// Curves use the point numbering, so curve 1 is the top and curve 2 the bottom of layer 1. Their
// lengths may differ: one point at the top, two at the bottom. Points within a curve also count
// from 1.
TEST(PrintInputSoilLayers, UserCurvesAreTabulatedAtTopAndBottom) {
  const Echo e = Echo_Layers(i_Units_SI, {{test::kUserPY, 0.0, 5.0, 10.0, 10.0}}, [](Model& m) {
    m.UserPYDepth[1] = 0.0;
    m.UserPYDepth[2] = 5.0;
    m.Num_UserPY_Points[1] = 1;
    m.Num_UserPY_Points[2] = 2;
    // Sets the second point of the bottom curve. Its first point is left alone and prints as
    // zeros.
    m.UserPY_y[2][2] = 0.01;
    m.UserPY_p[2][2] = 50.0;
  });
  // Printed once per curve, so the expected text below uses it twice.
  const std::string header =
      "Point                y                     p     \n"
      " No.              meters                  kN/m   \n"
      "-----          ------------          ------------\n";
  EXPECT_TRUE(Contains(e.report,
                       " kN/m3\n\n\n\nUser-specified p-y curve at top of layer 1 at depth = 0.0000 m \n\n" +
                           header + "  1" + std::string(12, ' ') + "      0.0000" + std::string(10, ' ') +
                           "      0.0000\n\nUser-specified p-y curve at bottom of layer 1 at depth = 5.0000 m \n\n" +
                           header + "  1" + std::string(12, ' ') + "      0.0000" + std::string(10, ' ') +
                           "      0.0000\n  2" + std::string(12, ' ') + "    0.010000" +
                           std::string(10, ' ') + "   50.000000\n\n\n (Depth"))
      << e.report;
}

// The extension is the bottom of the profile less the pile length, 35 - 40 = -5. It is printed
// with its sign and the same wording, with no special case for a profile that ends too high.
TEST(PrintInputSoilLayers, ProfileEndingAbovePileTipPrintsNegativeExtension) {
  const Echo e = Echo_Layers(i_Units_USCS, {{test::kSand, 0.0, 35.0, 60.0, 60.0}}, [](Model&) {}, 40.0);
  EXPECT_TRUE(Contains(e.report, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)\n\n"));
}

// Covers the soil limits, the rock limits and the SI limits. The report names the extreme value
// and its layer, while the messages text gives only the general warning.
TEST(PrintInputSoilLayers, UnitWeightWarningsNameTheirLayers) {
  // The largest weight, 140 at the bottom of layer 3, equals the upper limit and already causes
  // the warning. The smallest, 60, is inside the limits, so no line for the minimum appears.
  const Echo soil = Echo_Layers(i_Units_USCS,
                                {{test::kSand, 0.0, 5.0, 60.0, 70.0},
                                 {test::kSand, 5.0, 8.0, 100.0, 120.0},
                                 {test::kSand, 8.0, 12.0, 130.0, 140.0}});
  // Compared apart from the report because the wording differs: "20 pcf or 140 pcf" here, "20 pcf
  // to 140 pcf" there.
  EXPECT_EQ(soil.messages,
            "\n**** Warning - Possible Input Data Error ****\n\n"
            "Values entered for effective unit weights of soil were outside the limits of \n"
            "20 pcf or 140 pcf.\n\n"
            "This data may be erroneous. Please check your data.\n\n");
  EXPECT_TRUE(Contains(soil.report,
                       " below the pile tip)\n\n"
                       "\n**** Warning - Possible Input Data Error ****\n\n"
                       "Values entered for effective unit weights of soil were outside the limits of \n"
                       "20 pcf to 140 pcf.\n\n"
                       "The maximum input value, in layer   3, for effective unit weight = 140.00 pcf\n\n"
                       "This data may be erroneous. Please check your data.\n\n"));

  // Rock layers are checked against 50 to 150 pcf. The lowest value, 40 in layer 2, falls below
  // that, whereas it would pass the soil limit of 20.
  const Echo rock = Echo_Layers(i_Units_USCS,
                                {{test::kWeakRock, 0.0, 5.0, 60.0, 70.0},
                                 {test::kVuggyLS, 5.0, 12.0, 40.0, 45.0}});
  EXPECT_TRUE(Contains(rock.report,
                       "50 pcf to 150 pcf.\n\n"
                       "The minimum input value, in layer   2, for effective unit weight = 40.00 pcf\n\n"
                       "This data may be erroneous. Please check your data.\n\n"));
  // The largest rock weight is 70, inside the limits, so only the offending end of the range is
  // reported.
  EXPECT_FALSE(Contains(rock.report, "The maximum input value"));

  // One layer breaks both limits, 3 below 3.15 and 23 above 22, so both lines name layer 1.
  const Echo si = Echo_Layers(i_Units_SI, {{test::kSand, 0.0, 12.0, 3.0, 23.0}});
  EXPECT_EQ(si.messages,
            "\n**** Warning - Possible Input Data Error ****\n\n"
            "Values entered for effective unit weight of soil were outside the limits of \n"
            "3.15 kN/m3 to 22 kN/m3.\n"
            "The input data may be erroneous. Please check your data.\n\n");
  // In SI the request to check the data comes before the two values, while in US customary units
  // it follows them.
  EXPECT_TRUE(Contains(si.report,
                       "Values entered for effective unit weights of soil were outside the limits of \n"
                       "3.15 kN/m3 to 22 kN/m3.\n"
                       "The input data may be erroneous. Please check your data.\n\n"
                       "The minimum input value, in layer   1, for effective unit weight = 3.00 kN/m3\n\n"
                       "The maximum input value, in layer   1, for effective unit weight = 23.00 kN/m3\n\n"));
}

}  // namespace
}  // namespace tarvo
