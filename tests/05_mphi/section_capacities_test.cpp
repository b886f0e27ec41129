/*
 * Checks hand-worked answers for three routines that read their inputs from one shared Model and
 * leave results in its fields and in a text report: confinement of a concrete core, prestressing
 * of a section cut into strips, and the rebar position listing. The tests follow one order: make a
 * model, attach the capturing sinks, fill in the inputs, call the routine, then compare fields and
 * report text. The sinks accumulate text, so a repeated call that should stay silent is checked by
 * comparing the report with an earlier copy. Inputs such as Fc and the yield stress are in psi,
 * while the expected stresses are in ksi.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "05_mphi/calc_bending_strains_due_to_prestressing.h"
#include "05_mphi/compute_confinement_properties.h"
#include "05_mphi/print_rebar_positions.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// Absolute, not relative. Near 270, the largest value it is used on, it still leaves room for
// about 17 steps of double precision.
constexpr double kRoundOff = 1e-12;

TEST(ConfinementProperties, SpiralTooSparseToConfineLeavesTheUnconfinedStrength) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.IUNITS = 1;
  m.i_CurrentSection = 1;
  Section_Record& r = m.Pile_Sections[1];
  r.Section_Type_Code = kSectionDrilledShaft;
  r.SectionDiameter = 36.0;
  r.CoverRebar = 3.0;
  r.DiaTransverse = 0.5;
  r.AreaTransverse = 0.2;
  r.FyTransverse = 60000.0;
  r.i_TransverseBarsPerSpacing = 1;
  r.Transverse_Steel_Type = 1;
  r.Fc = 4000.0;
  const double ds = 36.0 - 6.0 + 0.5;
  // With ds = 30.5 the spacing is 61.5, so the clear spacing is 61 and half of it is 30.5. That
  // brings ke to zero, and with no confining pressure the strength stays at 4.0 ksi.
  r.SpacingTransverse = 2.0 * ds + 0.5;  // half clear spacing equal to the core diameter
  Compute_Confinement_Properties(m);
  EXPECT_NEAR(m.ConfinedStrength, 4.0, kRoundOff);
  EXPECT_NEAR(m.ConfinedPeakStrain, 0.002, kRoundOff);
  // The hoop steel ratio still counts although ke is zero: the ultimate strain has no ke factor,
  // so it rises from 0.004 to about 0.0048.
  const double rho_s = 4.0 * 0.2 / (ds * r.SpacingTransverse);
  EXPECT_NEAR(m.ConfinedUltimateStrain, 0.004 + 1.4 * rho_s * 60.0 * 0.09 / 4.0, kRoundOff);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nke                                                     =       0.0000\n"));
  EXPECT_TRUE(Contains(report, "\nf'cc                                                   = "));
}

TEST(ConfinementProperties, RectangularHoopsWithTwoLegsEachWay) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.IUNITS = 1;
  m.i_CurrentSection = 1;
  m.NumBars = 4;
  for (int b = 1; b <= 4; ++b) m.BarArea[b] = 1.0;
  Section_Record& r = m.Pile_Sections[1];
  r.Section_Type_Code = kSectionRectangularConcrete;
  r.SectionWidth = 20.0;
  r.SectionDepth = 30.0;
  r.CoverRebar = 2.0;
  r.DiaTransverse = 0.5;
  r.AreaTransverse = 0.2;
  r.FyTransverse = 60000.0;
  r.SpacingTransverse = 6.0;
  r.i_TransverseBarsPerSpacing = 1;
  // Two legs each way enter the steel ratio below as 2 / bc + 2 / dc.
  r.i_TieLegsWidth = r.i_TieLegsDepth = 2;
  r.Fc = 5000.0;
  r.b_StrainHardening = true;
  // This limit replaces the 0.09 expected in the tests that leave it unset, and so scales the
  // ultimate strain.
  r.EpsUltimate = 0.12;
  Compute_Confinement_Properties(m);
  // Core sides are the outer size less both covers plus one hoop diameter: 20 - 4 + 0.5 and 30 - 4
  // + 0.5. Half the clear hoop spacing, h, is 2.75.
  const double bc = 16.5, dc = 26.5, h = (6.0 - 0.5) / 2.0;
  const double ke = (2.0 / 3.0) * (1 - h / bc) * (1 - h / dc) / (1 - 4.0 / (bc * dc));
  const double rho_s = 0.2 * (2.0 / bc + 2.0 / dc) / 6.0;
  const double fl = 0.5 * 60.0 * rho_s * ke;
  // Worked through, ke is about 0.503, the lateral pressure about 0.099 ksi and the confined
  // strength about 5.65 ksi.
  const double fcc = 5.0 * (2.254 * std::sqrt(1 + 7.94 * fl / 5.0) - 1.254 - 2 * fl / 5.0);
  EXPECT_NEAR(m.ConfinedStrength, fcc, kRoundOff);
  EXPECT_GT(m.ConfinedStrength, 5.0);
  EXPECT_NEAR(m.ConfinedUltimateStrain, 0.004 + 1.4 * rho_s * 60.0 * 0.12 / fcc, kRoundOff);
  const double ec = 57.0 * std::sqrt(5000.0);
  // Uses the peak strain the model itself computed, so this checks that exponent and strain agree,
  // not the strain's own value.
  EXPECT_NEAR(m.ConfinedCurveExponent, ec / (ec - fcc / m.ConfinedPeakStrain), 1e-9);
  EXPECT_TRUE(m.b_BarStrainHardening);
  EXPECT_EQ(m.TotalBarArea, 4.0);
}

// Bars whose area reaches the core's leave no concrete to confine: the reader
// refuses such a section, and the computation itself gives ke = 0 and the
// unconfined strength, never a value that is not a number.
TEST(ConfinementProperties, BarsFillingTheCoreConfineNothing) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.IUNITS = 1;
  m.i_CurrentSection = 1;
  // Gives 18.1, hence the core area of 257.3 that the bars exceed.
  const double ds = 23.6 - 6.0 + 0.5;
  m.NumBars = 18;
  for (int b = 1; b <= 18; ++b) m.BarArea[b] = 16.3;  // 293.4 in^2 in a core of 257.3 in^2
  Section_Record& r = m.Pile_Sections[1];
  r.Section_Type_Code = kSectionDrilledShaft;
  r.SectionDiameter = 23.6;
  r.CoverRebar = 3.0;
  r.DiaTransverse = 0.5;
  r.AreaTransverse = 0.2;
  r.FyTransverse = 60000.0;
  r.SpacingTransverse = 6.0;
  r.i_TransverseBarsPerSpacing = 1;
  r.Transverse_Steel_Type = 1;
  r.Fc = 4000.0;
  Compute_Confinement_Properties(m);
  EXPECT_EQ(m.ConfinedStrength, 4.0);
  EXPECT_EQ(m.ConfinedPeakStrain, 0.002);
  const double rho_s = 4.0 * 0.2 / (ds * 6.0);
  EXPECT_NEAR(m.ConfinedUltimateStrain, 0.004 + 1.4 * rho_s * 60.0 * 0.09 / 4.0, kRoundOff);
  const double ec = 57.0 * std::sqrt(4000.0);
  // The 2000 is 4.0 / 0.002, strength over peak strain, giving an exponent of about 2.25.
  EXPECT_NEAR(m.ConfinedCurveExponent, ec / (ec - 2000.0), 1e-12);
  EXPECT_TRUE(Contains(sinks.report(), "\nke                                                     =       0.0000\n"));
}

// A prestressed section of 100 strips: Ac = 100 in^2, As = 1 in^2.
void Prestressed_Strips(Model& m, double loss) {
  m.IUNITS = 1;
  m.SectionUnitsCode = 1;
  m.i_CurrentSection = 1;
  m.Pile_Sections[1].Section_Type_Code = 7;
  m.Section_Type_Group = 8;
  m.NumSlices = 100;
  for (int i = 1; i <= 100; ++i) {
    m.ConcreteSliceArea[i] = 1.0;
    m.RebarSliceArea[i] = 0.01;
  }
  m.ConcreteStrength = 6.0;
  m.ConcreteSecantModulus = 4000.0;
  // Tension is negative here, as in the capacities and thrusts checked below.
  m.ConcreteCrackingStrain = -0.0001;
  m.RebarModulus = 28500.0;
  m.RebarYieldStress = 270.0;
  m.InitialPrestressForce = 100000.0;  // lbs
  m.PrestressLossFraction = loss;
  m.rd_Depth = 10.0;
  m.SectionForceLabel = "kips";
  m.SectionStressLabel = "ksi";
  m.SectionLengthLabel = "in";
  m.UnitLabelMoment8 = "in-kip  ";
}

TEST(Prestressing, StrainsCapacitiesAndMomentEstimateOfASquarePile) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Prestressed_Strips(m, 0.2);
  Calc_Bending_Strains_Due_To_Prestressing(m);
  // Stops at once on an error, since the later checks would only compare results that were never
  // completed.
  ASSERT_EQ(m.i_Error_Code, 0);
  const double p = 80.0;  // kips after losses
  EXPECT_NEAR(m.PrestressingStrainInConcrete, p / (100.0 * 4000.0), kRoundOff);
  EXPECT_NEAR(m.PrestressingStrainInSteel, -p / (1.0 * 28500.0), kRoundOff);
  const double fpc = p / 100.0;
  // The 101 is concrete plus steel area, so the capacity is (5.1 - 0.48) * 101 = 466.62 kips.
  EXPECT_NEAR(m.AxialCompressionCapacity, (0.85 * 6.0 - 0.6 * fpc) * 101.0, 1e-9);
  EXPECT_NEAR(m.AxialTensionCapacity, -270.0, kRoundOff);
  // Concrete gives -40 kips; the strands give -2.85 from the cracking strain and -80 from the
  // prestress, -122.85 in all.
  EXPECT_NEAR(m.ConcreteCrackingThrust,
              100.0 * 4000.0 * -0.0001 + (-0.0001 + m.PrestressingStrainInSteel) * 28500.0, 1e-9);
  EXPECT_NEAR(m.PrestressNominalMoment, 0.37 * 10.0 * 270.0, 1e-9);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nComputation of Loss of Prestress:\n---------------------------------\n\n"));
  EXPECT_TRUE(Contains(report, "\nEffective Prestressing Force After Losses              =       80.000 kips\n"));
  EXPECT_TRUE(Contains(report, "\nArea of Concrete, Ac                                   =      100.000 sq. in\n"));
  EXPECT_TRUE(Contains(report, "\nNom. Moment Capacity, Mn = 0.37 D As fpu               =      999.000 in-kip\n"));
  EXPECT_TRUE(m.b_PrestressReportDone);

  // A second set-up of the same section writes no second block.
  Calc_Bending_Strains_Due_To_Prestressing(m);
  EXPECT_EQ(sinks.report(), report);
}

TEST(Prestressing, FullLossAndMissingStrands) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Prestressed_Strips(m, 1.0);
  Calc_Bending_Strains_Due_To_Prestressing(m);
  EXPECT_EQ(m.PrestressingStrainInConcrete, 0.0);
  EXPECT_EQ(m.PrestressingStrainInSteel, 0.0);
  // Without prestress the thrust falls to -42.85 kips, the two cracking terms alone.
  EXPECT_NEAR(m.ConcreteCrackingThrust, 100.0 * 4000.0 * -0.0001 + -0.0001 * 28500.0, 1e-9);

  // Only the steel is removed. The steel strain divides by this area, so zero must end in an error
  // rather than a division.
  for (int i = 1; i <= 100; ++i) m.RebarSliceArea[i] = 0.0;
  Calc_Bending_Strains_Due_To_Prestressing(m);
  EXPECT_EQ(m.i_Error_Code, 215);
  EXPECT_TRUE(Contains(sinks.report(),
                       "**** Runtime Error No. 15 ****\n\nAn error occurred in the computation of stresses due to prestressing.\n"
                       "The computed area of steel in the section is less than 0.0.\nThe computed value is 0.00000\n"));
}

TEST(RebarPositions, UserBarsWithTheirClearSpacing) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.SectionUnitsCode = 1;
  m.NumBars = 2;
  m.BarDiameter[1] = m.BarDiameter[2] = 1.0;
  m.BarArea[1] = m.BarArea[2] = 0.79;
  m.BarY[1] = 5.0;
  m.BarY[2] = -5.0;
  m.MaxAggregateSize = 0.75;
  Print_Rebar_Positions(m);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "     0.00000   "));  // x = 0 as a plain zero
  EXPECT_TRUE(Contains(report, "\n\n\nNOTE: The positions of the above rebars were input by the user\n\n"));
  // Centres are 10 apart, less one diameter of 1 leaves 9, and 9 / 0.75 gives the ratio of 12.
  EXPECT_TRUE(Contains(report, "\nMinimum spacing between any two bars not equal to zero =  9.000 inches\nbetween bars 1 and 2.\n\n"));
  EXPECT_TRUE(Contains(report, "\nRatio of bar spacing to maximum aggregate size = 12.00\n\n"));

  // No bars: nothing.
  m.NumBars = 0;
  Print_Rebar_Positions(m);
  EXPECT_EQ(sinks.report(), report);
}

// Bars placed far apart in a wide shaft: a clear spacing too large for the
// field's decimals prints with fewer decimals, the number still read back.
TEST(RebarPositions, WideClearSpacingsPrintAsNumbers) {
  struct Case {
    int units;
    double half_spacing, diameter;  // bar centres at +-half_spacing each way
    std::string line;
  };
  // Clear spacing = centre distance less one bar diameter (equal bars).
  const Case cases[] = {
      // SI, 2.4384 m shaft, four 25.4 mm bars 1.5 m apart: 1474.6 mm, beyond F6.2.
      {2, 0.75, 0.0254, "Minimum spacing between any two bars not equal to zero = 1474.6 millimeters"},
      // US, 96 in shaft, four 1 in bars 120 in apart: 119 in, beyond F6.3.
      {1, 60.0, 1.0, "Minimum spacing between any two bars not equal to zero = 119.00 inches"},
      // Spacings that fit keep F6.2 and F6.3.
      {2, 0.25, 0.0254, "Minimum spacing between any two bars not equal to zero = 474.60 millimeters"},
      {1, 50.0, 1.0, "Minimum spacing between any two bars not equal to zero = 99.000 inches"},
  };
  for (const Case& c : cases) {
    // A fresh model and report for each case, so a line from an earlier case cannot satisfy a
    // later check.
    auto mp = Make_Model();
    Model& m = *mp;
    CapturedSinks sinks(m);
    m.SectionUnitsCode = c.units;
    m.NumBars = 4;
    // Corner signs for a square. These arrays start at 0 while the bars start at 1, hence b - 1.
    const double sx[] = {1, -1, -1, 1}, sy[] = {1, 1, -1, -1};
    for (int b = 1; b <= 4; ++b) {
      m.BarDiameter[b] = c.diameter;
      m.BarArea[b] = 0.25 * 3.141592653589793 * c.diameter * c.diameter;
      m.BarX[b] = sx[b - 1] * c.half_spacing;
      m.BarY[b] = sy[b - 1] * c.half_spacing;
    }
    Print_Rebar_Positions(m);
    // The line breaks on both sides pin the whole line, so an extra digit fails. The bar numbers
    // are left open because four sides tie for the minimum; the diagonals are longer.
    EXPECT_TRUE(Contains(sinks.report(), "\n" + c.line + "\nbetween bars ")) << sinks.report();
  }
}

}  // namespace
}  // namespace tarvo
