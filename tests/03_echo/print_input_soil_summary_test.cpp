/*
 * Checks the soil properties table of the input echo against its exact printed text. Summary
 * builds a small model from a list of soil types, lets the test alter it through a callback,
 * prints it and hands back the captured report. Most soil values are stored in pairs, the top of
 * layer i in slot 2i-1 and the bottom in slot 2i, and each layer prints as two rows, so the
 * expected strings show which slot reached which row. The columns depend on the soil types
 * present, which is why the tests vary the mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "03_echo/echo_test_support.h"
#include "03_echo/print_input_soil_layers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// change is a plain function pointer, so the lambdas passed in cannot capture anything. It runs
// after the defaults are in place and before printing, so a test can override whatever is set
// here.
std::string Summary(int units, const std::vector<int>& types, void (*change)(Model&)) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, units);
  test::Fill_Soil_Type_Codes(m);
  m.IUNITS = units;
  m.i_Number_of_Layers = static_cast<int>(types.size());
  // Layers count from 1 and are 5 length units thick with no gaps. For k = 1 the layer is i = 2:
  // top 5, bottom 10, unit weight in slots 3 and 4.
  for (std::size_t k = 0; k < types.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    m.i_SoilLayer_py_Type[i] = types[k];
    m.XLayerTop[i] = 5.0 * (i - 1);
    m.XLayerBottom[i] = 5.0 * i;
    m.EffUnitWeight[2 * i - 1] = m.EffUnitWeight[2 * i] = 100.0;
  }
  change(m);
  // The capture has to start before the print call, and the report is copied out while the capture
  // still exists.
  test::CapturedSinks sinks(m);
  Print_Input_Soil_Summary(m);
  return sinks.report();
}

// The title has 32 characters, so 24 blanks centre it under the rule: (80 - 32) / 2 = 24. kTitle
// is built from kRule at start-up, so kRule has to stay defined first.
const std::string kRule(80, '-');
const std::string kTitle = "\n\n" + kRule + "\n" + std::string(24, ' ') +
                           "Summary of Input Soil Properties\n" + kRule + "\n\n";

// Slot 1 of Epsilon50 is left unset and prints as the word default, while slot 2 prints its 0.02.
// With soft clay alone there is no friction or kpy column.
TEST(PrintInputSoilSummary, SoftClayProfileHasCohesionAndE50Columns) {
  const std::string report = Summary(i_Units_USCS, {test::kSoftClay}, [](Model& m) {
    m.UndrainedCohesion[1] = 400.0;
    m.UndrainedCohesion[2] = 600.0;
    m.Epsilon50[2] = 0.02;
  });
  EXPECT_EQ(report,
            kTitle +
                "Layer         Soil Type          Layer      Effective    Undrained       E50      \n"
                "Layer           Name             Depth       Unit Wt.    Cohesion        or       \n"
                " Num.     (p-y Curve Type)        ft           pcf          psf          krm      \n"
                "-----   -------------------   ----------   ----------   ----------   ----------   \n"
                "  1            Soft                 0.00     100.0000     400.0000     default    \n"
                "               Clay               5.0000     100.0000     600.0000      0.02000   \n\n");
}

// Two soil types give the union of their columns, and a cell that does not apply to a layer holds
// two dashes. Friction goes by slot, so index 3 is the top of layer 2; its unset bottom value
// prints as 0.00, not as default.
TEST(PrintInputSoilSummary, SandAddsFrictionAndKColumnsWithPlaceholders) {
  const std::string report = Summary(i_Units_SI, {test::kSoftClay, test::kSand}, [](Model& m) {
    m.Epsilon50[1] = m.Epsilon50[2] = 0.01;
    m.FrictionAngle[3] = 35.0;
    // SubgradeKTop goes by layer, not by slot: index 2 is the sand, and its value lands in the
    // upper row. The lower row has no value set and shows default.
    m.SubgradeKTop[2] = 24400.0;
  });
  EXPECT_EQ(report,
            kTitle +
                "Layer         Soil Type          Layer      Effective    Undrained    Angle of        E50                   \n"
                "Layer           Name             Depth       Unit Wt.    Cohesion     Friction        or           kpy      \n"
                " Num.     (p-y Curve Type)         m          kN/m3         kPa         deg.          krm         kN/m3     \n"
                "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   \n"
                "  1            Soft                 0.00     100.0000         0.00       --          0.01000       --       \n"
                "               Clay               5.0000     100.0000         0.00       --          0.01000       --       \n"
                "  2            Sand               5.0000     100.0000       --          35.0000       --           24400.   \n"
                "          (Reese, et al.)        10.0000     100.0000       --             0.00       --         default    \n\n");
}

// The elastic subgrade cell keeps its three blanks before the rock columns, the
// massive rock computes its modulus, and every layer shows its stored values in
// the last three columns.
TEST(PrintInputSoilSummary, RockAndElasticSubgradeColumnsStayAligned) {
  const std::string report =
      Summary(i_Units_USCS, {test::kElastSG, test::kMassRock, test::kWeakRock}, [](Model& m) {
        m.ElasticSubgradeK[1] = m.ElasticSubgradeK[2] = 500.0;
        // Layer 2 owns slots 3 and 4. Rock data goes into slot 3 alone, so the lower row shows
        // 0.00 in those columns; the modulus column instead carries one phrase split over both
        // rows.
        m.RockQu[3] = 5000.0;
        m.GSI[3] = 50.0;
        m.IntactRockModulus[3] = 1.0e6;
        m.HB_mi[3] = 11.0;
        m.PoissonRatio[3] = 0.25;
        // Slot 5 is the top of layer 3. This strength prints in the same column as RockQu of the
        // massive rock, so 800 stands below 5000 under one heading.
        m.UndrainedCohesion[5] = 800.0;  // weak rock strength
        m.RQD[5] = 60.0;
        // Prints in exponent form as 5.00E-04, while the unset slot 6 prints as 0.00.
        m.k_rm[5] = 0.0005;
        m.SubgradeKTop[3] = 150000.0;  // weak rock Eir; a stored 0 is shown as 0, not as a default
      });
  EXPECT_EQ(report,
            kTitle +
                "Layer         Soil Type          Layer      Effective    Uniaxial                     E50       Rock Mass    Geologic      Elastic     Int. Rock   Hoek-Brown                \n"
                "Layer           Name             Depth       Unit Wt.       qu          RQD %         or         Modulus     Strength     Subgrade      Modulus     Material     Poisson's   \n"
                " Num.     (p-y Curve Type)        ft           pcf          psi                       krm          psi         Index      Mod. pci        psi       Index, mi      Ratio     \n"
                "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   ----------   \n"
                "  1           Elastic               0.00     100.0000       --           --           --           --           --         500.0000         0.00         0.00         0.00\n"
                "              Subgrade            5.0000     100.0000       --           --           --           --           --         500.0000         0.00         0.00         0.00\n"
                "  2           Massive             5.0000     100.0000        5000.       --           --       Internally      50.0000       --         1000000.      11.0000       0.2500\n"
                "               Rock              10.0000     100.0000         0.00       --           --        Computed          0.00       --             0.00         0.00         0.00\n"
                "  3            Weak              10.0000     100.0000     800.0000      60.0000     5.00E-04      150000.       --           --             0.00         0.00         0.00\n"
                "               Rock              15.0000     100.0000         0.00         0.00         0.00         0.00       --           --             0.00         0.00         0.00\n\n");
}

// Field test type 2 prints as CPT, with the cone reading of the same slot beside it: 150 at the
// top, 200 at the bottom. The soft clay shows dashes in those two columns, and the residual soil
// shows them under cohesion and E50. The comparison is made at the end of the report, so the
// headings are not covered here.
TEST(PrintInputSoilSummary, InSituTestColumns) {
  const std::string report = Summary(i_Units_USCS, {test::kPiedmont, test::kSoftClay}, [](Model& m) {
    m.i_FieldTestType[1] = m.i_FieldTestType[2] = 2;
    m.ConeTipResistance[1] = 150.0;
    m.ConeTipResistance[2] = 200.0;
  });
  EXPECT_TRUE(test::Ends_With_Text(
      report,
      "  1          Piedmont               0.00     100.0000       --           --           CPT        150.0000   \n"
      "           Residual Soil          5.0000     100.0000       --           --           CPT        200.0000   \n"
      "  2            Soft               5.0000     100.0000         0.00     default        --           --       \n"
      "               Clay              10.0000     100.0000         0.00     default        --           --       \n\n"))
      << report;
}

// The narrow layout drops title, headings and rows even though a valid layer is present; a single
// newline is still written.
TEST(PrintInputSoilSummary, NarrowReportHasNoTable) {
  EXPECT_EQ(Summary(i_Units_USCS, {test::kSoftClay}, [](Model& m) { m.b_PrintNarrowReport = true; }), "\n");
}

}  // namespace
}  // namespace tarvo
