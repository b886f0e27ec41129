// The section driver: type mapping, the working set, the dimensions-and-
// properties block of every family and the sections that end early.
#include "04_section/compute_section_properties_and_ei.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "04_section/map_section_type_to_kind.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

// Feeds hand-filled section records to the section driver and checks its two results: the report
// text and the working set it leaves in the Model. A driver test builds a Section_Run, fills its
// record r and, where needed, the model m, then calls Go, which runs the driver and keeps the
// captured text. Inputs must be set before Go, because the text is taken only there. Printed
// numbers are read back by label through Value_Of, while exact layout is matched as literal text
// built with Pad55. The mapping test skips the driver and calls Map_Section_Type_To_Kind directly.
constexpr double kPi = std::numbers::pi;
// Rounding to six decimals moves a value by at most 5e-7, so this leaves a tenfold margin.
constexpr double kPrinted = 5e-6;  // six decimals of the report's value field
// Rounding to a whole number moves a value by at most 0.5.
constexpr double kWholeUnits = 0.5;  // values above 1000 print without decimals

// Builds the fixed start of a report line: 55 columns of label, then "= ", so the value field
// begins at index 57. Trailing blanks in a label make no difference, and a label longer than 55
// characters is cut.
std::string Pad55(const std::string& label) {
  std::string s = label;
  s.resize(55, ' ');
  return s + "= ";
}

// Blank lines inside the text are kept as empty strings. A newline at the very end adds no extra
// entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The value printed on the first line of `label`, or NaN when no line has it.
double Value_Of(const std::string& report, const std::string& label) {
  for (const std::string& line : Lines(report)) {
    // The label must start the line, since rfind from position 0 can match only there. 57 is the
    // 55 label columns plus "= ". stod skips the leading blanks and stops at the unit, so "
    // 66.166667in^3" gives 66.166667; it throws when no number follows.
    if (line.rfind(Pad55(label), 0) == 0) return std::stod(line.substr(57));
  }
  // NaN fails every EXPECT_NEAR, so a missing line cannot pass as a match.
  return std::nan("");
}

// Works through the NaN of Value_Of, so the label counts as present only with a number after it,
// and a printed zero still counts.
bool Has_Label(const std::string& report, const std::string& label) {
  return !std::isnan(Value_Of(report, label));
}

// One model with a single section, plus the text its run produced. The members initialise in the
// order declared, so mp must stay ahead of the references m and r, which point into the model it
// owns.
struct Section_Run {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  // Sections count from 1; this is the record that the constructor makes current.
  Section_Record& r = m.Pile_Sections[1];
  std::string report, plot;
  explicit Section_Run(int units) {
    m.IUNITS = units;
    Set_Unit_Labels(m, units);
    m.Num_Pile_Sections = 1;
    m.i_CurrentSection = 1;
  }
  void Go() {
    // The sinks must exist before the driver writes. They end with this function, so both texts
    // are copied out into the members.
    CapturedSinks sinks(m);
    Compute_Section_Properties_And_EI(m);
    report = sinks.report();
    plot = sinks.plot();
  }
};

TEST(MapSectionTypeToKind, EveryInputType) {
  // One row: the record fields that steer the mapping, then the expected group and kind. The row
  // {3, false, 0, 4, true, 12, 4, 7} shows a pipe core winning over core kind 4, and family 12
  // leaving type 3 alone. The same family moves types 17 and 18 to group 5, kind 9. Without a
  // chamfer type 7 drops from kind 10 to 1 and type 8 from 11 to 2, while types 9 and 10 need
  // none.
  struct Case {
    int type;
    bool confined = false;
    double chamfer = 0.0;
    int core_kind = 0;
    bool pipe_core = false;
    int family = 0;
    int group, kind;
  } cases[] = {
      {0, false, 0, 0, false, 0, 1, 1},   {0, true, 0, 0, false, 0, 1, 12},
      {1, false, 0, 0, false, 0, 2, 3},   {1, true, 0, 0, false, 0, 2, 13},
      {2, false, 0, 0, false, 0, 3, 6},   {3, false, 0, 0, true, 0, 4, 7},
      {3, false, 0, 1, false, 0, 4, 14},  {3, false, 0, 3, false, 0, 4, 14},
      {3, false, 0, 2, false, 0, 4, 15},  {3, false, 0, 4, false, 0, 4, 15},
      {3, false, 0, 4, true, 12, 4, 7},   {4, false, 0, 0, false, 0, 5, 9},
      {5, false, 0, 0, false, 0, 6, 3},   {6, false, 0, 0, false, 0, 7, 5},
      {7, false, 0.5, 0, false, 0, 8, 10}, {7, false, 0, 0, false, 0, 8, 1},
      {8, false, 0.5, 0, false, 0, 9, 11}, {8, false, 0, 0, false, 0, 9, 2},
      {9, false, 0, 0, false, 0, 8, 10},  {10, false, 0, 0, false, 0, 9, 11},
      {15, false, 0, 0, false, 0, 15, 16}, {16, false, 0, 0, false, 0, 16, 17},
      {17, false, 0, 0, false, 0, 15, 16}, {17, false, 0, 0, false, 12, 5, 9},
      {18, false, 0, 0, false, 0, 16, 17}, {18, false, 0, 0, false, 12, 5, 9},
  };
  auto mp = Make_Model();
  Model& m = *mp;
  for (const Case& c : cases) {
    // A new record for each row keeps the flags of one case out of the next; the model is shared
    // by all rows.
    Section_Record r;
    r.Section_Type_Code = c.type;
    r.b_Confined = c.confined;
    r.ChamferSize = c.chamfer;
    r.Core_Kind = c.core_kind;
    r.b_PipeShape = c.pipe_core;
    r.i_AISCFamily = c.family;
    Map_Section_Type_To_Kind(m, r);
    EXPECT_EQ(m.Section_Type_Group, c.group) << c.type;
    EXPECT_EQ(m.Section_Kind, c.kind) << c.type << " core " << c.core_kind;
  }
  // Types 11-14 get their group and keep the kind; a code outside 0..18 changes nothing.
  for (int type : {11, 12, 13, 14}) {
    Section_Record r;
    r.Section_Type_Code = type;
    // A known starting kind, so that the check below can tell "kept" from "set".
    m.Section_Kind = 6;
    Map_Section_Type_To_Kind(m, r);
    EXPECT_EQ(m.Section_Type_Group, type);
    EXPECT_EQ(m.Section_Kind, 6);
  }
  Section_Record r;
  r.Section_Type_Code = 19;
  Map_Section_Type_To_Kind(m, r);
  // 14 is what the last pass of the loop above left behind, so this check depends on that loop
  // ending with type 14.
  EXPECT_EQ(m.Section_Type_Group, 14);
}

TEST(ComputeSectionPropertiesAndEI, RectangularPileBlockUSCustomary) {
  Section_Run run(i_Units_USCS);
  Section_Record& r = run.r;
  r.Section_Type_Code = 0;
  // Inches in the record, feet in the report: 360 / 12 = 30.
  r.LengthOfSection = 360.0;
  r.SectionDepth = 24.0;
  r.SectionWidth = 18.0;
  r.Fc = 5000.0;
  r.FyRebar = 60000.0;
  r.ERebar = 29000000.0;
  r.NumBars = 1;
  r.BarDiameter[1] = 1.128;
  r.BarArea[1] = 1.0;
  run.Go();
  // The derived lines by hand: the modulus of rupture is -7.5 sqrt(5000) = -530.330086, the gross
  // area 24 x 18 = 432, and the steel ratio 1 / 432 = 0.231481 percent. A single bar also takes
  // the singular "bar".
  const std::string expected =
      "\n"
      "Dimensions and Properties of Rectangular Concrete Pile:\n"
      "-------------------------------------------------------\n"
      "\n" +
      Pad55("Length of Section") + "   30.000000 ft\n" +
      Pad55("Depth of Section") + "   24.000000 in\n" +
      Pad55("Width of Section") + "   18.000000 in\n" +
      Pad55("Number of Reinforcing Bars") + "           1 bar    \n" +
      Pad55("Yield Stress of Reinforcing Bars") + "      60000. psi\n" +
      Pad55("Modulus of Elasticity of Reinforcing Bars") + "   29000000. psi\n" +
      Pad55("Compressive Strength of Concrete") + "       5000. psi\n" +
      Pad55("Modulus of Rupture of Concrete") + " -530.330086 psi\n" +
      Pad55("Gross Area of Pile") + "  432.000000 sq. in.\n" +
      Pad55("Total Area of Reinforcing Steel") + "    1.000000 sq. in.\n" +
      Pad55("Area Ratio of Steel Reinforcement") + "    0.231481 percent\n";
  // Compares from the first character, so nothing may be printed ahead of the block. Text after
  // the block is not compared.
  EXPECT_EQ(run.report.substr(0, expected.size()), expected);
  EXPECT_EQ(run.m.Section_Kind, 1);
  EXPECT_EQ(run.m.ConcreteStrength, 5.0);  // ksi in the working set
  // These labels are blank-padded to eight characters, and the padding is part of the comparison.
  EXPECT_EQ(run.m.UnitLabelMoment8, "in-kip  ");
  EXPECT_EQ(run.m.UnitLabelEI8, "kip-in^2");
  EXPECT_EQ(run.m.SectionAreaLabel, "sq. in. ");
}

TEST(ComputeSectionPropertiesAndEI, ConfinedRectangleListsItsTransverseSteel) {
  Section_Run run(i_Units_USCS);
  Section_Record& r = run.r;
  r.Section_Type_Code = 0;
  r.SectionDepth = 24.0;
  r.SectionWidth = 24.0;
  r.Fc = 4000.0;
  r.b_Confined = true;
  r.Transverse_Steel_Type = 2;
  r.i_TransverseBarsPerSpacing = 4;
  r.AreaTransverse = 0.2;
  r.SpacingTransverse = 6.0;
  r.FyTransverse = 60000.0;
  run.Go();
  // With no bars the ratio prints as zero with four decimals, not the six of a section that has
  // bars. The confinement steel is 4 bars x 0.2 = 0.8 sq. in. per spacing.
  const std::string lines = Pad55("Area Ratio of Steel Reinforcement") + "      0.0000 percent\n" +
                            "Confined Section\nType: Hoop\n" +
                            Pad55("Number of Transverse Bars (per spacing)") + "           4\n" +
                            Pad55("Spacing of Transverse Bars") + "    6.000000 in\n" +
                            Pad55("Yield Stress of Transverse Bars") + "      60000. psi\n" +
                            Pad55("Total Area of Confinement Steel") + "    0.800000 sq. in.\n";
  EXPECT_TRUE(test::Contains(run.report, lines));
  EXPECT_EQ(run.m.Section_Kind, 12);
}

TEST(ComputeSectionPropertiesAndEI, DrilledShaftWithBarsOnACircleSI) {
  Section_Run run(i_Units_SI);
  Section_Record& r = run.r;
  r.Section_Type_Code = 1;
  r.LengthOfSection = 10.0;
  r.SectionDiameter = 0.9;
  r.Fc = 28000.0;
  r.MaxAggregateSize = 0.02;
  r.FyRebar = 420000.0;
  r.ERebar = 2.0e8;
  r.b_RebarInCircle = true;
  r.NumBars = 8;
  r.i_BarsPerBundle = 1;
  r.i_NumBundles = 8;
  r.DiaRebar = 0.025;
  r.AreaRebar = 0.000491;
  r.CoverRebar = 0.075;
  r.CageOffset = 0.01;
  run.Go();
  Model& m = run.m;
  // Radius of the circle through the bar centres: 0.4375 - 0.075 = 0.3625 m.
  const double R = (0.9 - 0.025) / 2.0 - 0.075;
  // Eight bars stand 45 degrees apart, so neighbouring centres are a chord of 2 R sin(22.5
  // degrees) = 0.2774 m apart. Less one bar diameter, that leaves 0.2524 m clear.
  const double spacing = 2.0 * R * std::sin(kPi / 8.0) - 0.025;
  EXPECT_NEAR(Value_Of(run.report, "Length of Section"), 10.0, kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Shaft Diameter "), 0.9, kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Yield Stress of Reinforcing Bars"), 420000.0, kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Gross Area of Shaft"), kPi / 4.0 * 0.81, kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Edge-to-Edge Bar Spacing"), spacing, kPrinted);
  // The looser tolerance suits a ratio printed with two decimals: 0.2524 / 0.02 = 12.62.
  EXPECT_NEAR(Value_Of(run.report, "Ratio of Bar Spacing to Aggregate Size"), spacing / 0.02, 0.005);
  EXPECT_NEAR(Value_Of(run.report, "Offset of Center of Rebar Cage from Center of Pile"), 0.01, kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Total Area of Reinforcing Steel"), 8 * 0.000491, kPrinted);
  // 8 x 0.000491 / 0.636173 = 0.617 percent, printed as 0.62.
  EXPECT_TRUE(test::Contains(run.report, Pad55("Area Ratio of Steel Reinforcement ") + "        0.62 percent\n"));
  EXPECT_TRUE(test::Contains(run.report, Pad55("Length of Section") + "   10.000000 m\n"));
  // Bars placed on the circle, the cage offset added to y.
  EXPECT_EQ(m.NumBars, 8);
  EXPECT_NEAR(m.BarX[1], R, 1e-12);
  EXPECT_NEAR(m.BarY[1], 0.01, 1e-12);
  // Bar 1 lies at angle 0, so bar 3 is two 45-degree steps on, at the top of the circle, where y
  // is the full radius plus the offset.
  EXPECT_NEAR(m.BarY[3], R + 0.01, 1e-12);
  EXPECT_TRUE(m.b_CageOffset);
  EXPECT_EQ(m.Section_Kind, 3);
  EXPECT_EQ(m.ConcreteStrength, 28000.0);
  EXPECT_EQ(m.UnitLabelEI8, "kN-m^2  ");

  // Without an aggregate size only the ratio line goes.
  Section_Run again(i_Units_SI);
  // Assigns through the reference into the new model's own record. The source has already been
  // through Go, so anything that run stored in it comes along.
  again.r = r;
  again.r.MaxAggregateSize = 0.0;
  again.Go();
  EXPECT_TRUE(Has_Label(again.report, "Edge-to-Edge Bar Spacing"));
  EXPECT_TRUE(Has_Label(again.report, "Maximum Concrete Aggregate Size"));
  EXPECT_FALSE(test::Contains(again.report, "Ratio of Bar Spacing"));
}

TEST(ComputeSectionPropertiesAndEI, FailedBarPlacementEndsTheSection) {
  Section_Run run(i_Units_USCS);
  Section_Record& r = run.r;
  r.Section_Type_Code = 2;
  r.SectionDiameter = 30.0;
  r.WallThickness = 0.5;
  r.b_RebarInCircle = true;
  r.NumBars = 6;
  r.i_BarsPerBundle = 1;
  // The radius formula of the shaft test would give (30 - 40) / 2 - 3 = -8 here.
  r.DiaRebar = 40.0;  // wider than the bar circle
  r.AreaRebar = 1.0;
  r.CoverRebar = 3.0;
  // A non-empty list makes the final zero meaningful: it shows that the driver stopped before
  // copying the thrusts.
  run.m.EI_Thrust_List.Num = 3;
  run.Go();
  EXPECT_EQ(run.m.i_Error_Code, 239);
  EXPECT_FALSE(test::Contains(run.report, "Dimensions and Properties"));
  EXPECT_EQ(run.m.NumMPhiThrusts, 0);
}

TEST(ComputeSectionPropertiesAndEI, CasedShaftWithVoidPipeCoreAndNoBars) {
  Section_Run run(i_Units_USCS);
  Section_Record& r = run.r;
  r.Section_Type_Code = 3;
  r.SectionDiameter = 48.0;
  r.WallThickness = 0.75;
  r.FySteel = 36000.0;
  r.ESteel = 29000000.0;
  r.Core_Kind = 0;
  r.b_PipeShape = true;
  r.CoreDiameter = 12.0;
  r.CoreWallThickness = 0.5;
  r.FyCore = 50000.0;
  r.ECore = 29000000.0;
  r.Fc = 4000.0;
  r.NumBars = 0;
  run.Go();
  Model& m = run.m;
  const double Ag = kPi / 4.0 * 48.0 * 48.0;
  // The inner diameter is 48 - 2 x 0.75 = 46.5, which gives 111.33 sq. in. of casing; the core
  // ring below works out to 18.06.
  const double Ac = kPi / 4.0 * (48.0 * 48.0 - 46.5 * 46.5);
  const double ring = kPi / 4.0 * (144.0 - 121.0);
  EXPECT_TRUE(test::Contains(run.report,
                             "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:\n" +
                                 std::string(84, '-') + "\n"));
  // About 31,077 in^4, hence the whole-unit tolerance. The core's 299.19 stays below 1000 and
  // keeps its decimals.
  EXPECT_NEAR(Value_Of(run.report, "Moment of Inertia of Steel Casing"),
              kPi / 64.0 * (std::pow(48.0, 4) - std::pow(46.5, 4)), kWholeUnits);
  EXPECT_NEAR(Value_Of(run.report, "Moment of Inertia of Steel Core/Insert"),
              kPi / 64.0 * (std::pow(12.0, 4) - std::pow(11.0, 4)), kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Yield Stress of Core/Insert"), 50000.0, kPrinted);
  EXPECT_TRUE(test::Contains(run.report, Pad55("Number of Reinforcing Bars") + "           0 bars   \n" +
                                             Pad55("Gross Area of Pile")));
  // A void core takes its whole circle from the concrete.
  EXPECT_NEAR(Value_Of(run.report, "Area of Concrete"), Ag - Ac - kPi / 4.0 * 144.0, kWholeUnits);
  EXPECT_NEAR(Value_Of(run.report, "Cross-sectional Area of Steel Core/Insert"), ring, kPrinted);
  EXPECT_NEAR(Value_Of(run.report, "Area of All Steel (Casing, Core/Insert, and Bars)"), Ac + ring, kPrinted);
  EXPECT_TRUE(test::Contains(run.report, "\nNote that the core is assumed to be void of concrete.\n"));
  EXPECT_EQ(m.Section_Kind, 7);
  EXPECT_EQ(m.CoreConcreteModel, 2);
  EXPECT_NEAR(m.CasingSteelArea, Ac, 1e-9);
  EXPECT_NEAR(m.CoreSteelArea, ring, 1e-12);
  EXPECT_EQ(m.CoreDiameter[1], 12.0);
  // 50,000 psi in the record becomes 50 ksi here.
  EXPECT_EQ(m.CoreYieldStress, 50.0);
  EXPECT_EQ(m.CoreConcreteStrength, 0.0);
}

TEST(ComputeSectionPropertiesAndEI, SteelPipeAndHPiles) {
  Section_Run pipe(i_Units_USCS);
  pipe.r.Section_Type_Code = 4;
  pipe.r.SectionDiameter = 12.0;
  pipe.r.WallThickness = 0.5;
  pipe.r.FySteel = 36000.0;
  pipe.r.ESteel = 29000000.0;
  pipe.Go();
  const double A = kPi / 4.0 * (144.0 - 121.0);
  const double I = kPi / 64.0 * (20736.0 - 14641.0);
  EXPECT_TRUE(test::Contains(pipe.report, "Dimensions and Properties of Steel Pipe Pile:\n" + std::string(45, '-')));
  // The report shows ksi, while SteelYieldStress, checked below, keeps the 36,000 of the record.
  EXPECT_NEAR(Value_Of(pipe.report, "Yield Stress of Pipe"), 36.0, kPrinted);
  EXPECT_NEAR(Value_Of(pipe.report, "Cross-sectional Area"), A, kPrinted);
  EXPECT_NEAR(Value_Of(pipe.report, "Moment of Inertia"), I, kPrinted);
  EXPECT_NEAR(Value_Of(pipe.report, "Elastic Bending Stiffness"), 29000.0 * I, 0.5);
  EXPECT_TRUE(test::Contains(pipe.report, " kip-in^2\n"));
  // Z = (12^3 - 11^3) / 6 = 66.166667, and 36 ksi times that is 2382. Both units follow the number
  // without a blank, so the exact text is matched.
  EXPECT_TRUE(test::Contains(pipe.report, Pad55("Plastic Modulus, Z") + "   66.166667in^3\n"));
  EXPECT_TRUE(test::Contains(pipe.report, Pad55("Plastic Moment Capacity = Fy Z") + "       2382.in-kip\n"));
  EXPECT_NEAR(pipe.m.SteelSectionArea, A, 1e-12);
  EXPECT_EQ(pipe.m.SteelFibreDistance, 6.0);
  EXPECT_EQ(pipe.m.SteelYieldStress, 36000.0);  // the record's units
  EXPECT_EQ(pipe.m.Section_Material_Class, 1);
  EXPECT_EQ(pipe.m.ConcreteModel, 1);

  // H piles: b 12, d 12, tf 0.5, tw 0.5 (h = 11).
  struct Case {
    int type;
    double I, Z, fibre;
    int kind;
  } cases[] = {
      {15, 12.0 * 1728.0 / 12.0 - 11.5 * 1331.0 / 12.0, 12.0 * 0.5 * 11.5 + 0.5 * 121.0 / 4.0, 6.0, 16},
      {16, 2.0 * 0.5 * 1728.0 / 12.0 + 11.0 * 0.125 / 12.0, 0.5 * 144.0 / 2.0 + 11.0 * 0.25 / 4.0, 6.0, 17},
  };
  for (const Case& c : cases) {
    Section_Run h(i_Units_SI);
    h.r.Section_Type_Code = c.type;
    h.r.SectionWidth = 12.0;
    h.r.SectionDepth = 12.0;
    h.r.FlangeThickness = 0.5;
    h.r.WebThickness = 0.5;
    h.r.FySteel = 250000.0;
    h.r.ESteel = 2.0e8;
    h.Go();
    // The area is 12 + 5.5 = 17.5 for both types, since the bending axis does not affect it.
    EXPECT_NEAR(Value_Of(h.report, "Cross-sectional Area"), 2 * 12 * 0.5 + 11 * 0.5, kPrinted) << c.type;
    EXPECT_NEAR(Value_Of(h.report, "Moment of Inertia"), c.I, kPrinted) << c.type;
    EXPECT_NEAR(Value_Of(h.report, "Plastic Modulus, Z"), c.Z, kPrinted) << c.type;
    EXPECT_NEAR(Value_Of(h.report, "Flange Width       "), 12.0, kPrinted);
    EXPECT_EQ(h.m.Section_Kind, c.kind);
    EXPECT_EQ(h.m.SteelFibreDistance, c.fibre);
    EXPECT_TRUE(test::Contains(h.report, " m^4\n"));
  }

  // An AISC pipe is a pipe for both axes; its area, inertia and modulus are the record's.
  Section_Run aisc(i_Units_USCS);
  aisc.r.Section_Type_Code = 18;
  aisc.r.i_AISCFamily = 12;
  aisc.r.SectionDiameter = 10.75;
  aisc.r.WallThickness = 0.365;
  aisc.r.AreaTop = 11.9;
  // The diameter and wall alone would give about 160.7, so finding 161 in the report proves that
  // the record's value is used.
  aisc.r.InertiaTop = 161.0;
  aisc.r.SectionModulus = 39.4;
  aisc.r.FySteel = 35000.0;
  aisc.r.ESteel = 29000000.0;
  aisc.Go();
  EXPECT_TRUE(test::Contains(aisc.report, "Dimensions and Properties of Steel AISC Pipe:\n"));
  EXPECT_NEAR(Value_Of(aisc.report, "Outer Diameter of Pipe"), 10.75, kPrinted);
  EXPECT_NEAR(Value_Of(aisc.report, "Moment of Inertia"), 161.0, kPrinted);
  EXPECT_EQ(aisc.m.Section_Kind, 9);
  EXPECT_EQ(aisc.m.Section_Type_Group, 5);
  EXPECT_EQ(aisc.m.SteelShapeArea, 11.9);
}

TEST(ComputeSectionPropertiesAndEI, PrestressedOutlinesAndBlocks) {
  Section_Run square(i_Units_USCS);
  square.r.Section_Type_Code = 7;
  square.r.LengthOfSection = 480.0;
  square.r.SectionDiameter = 14.0;
  square.r.ChamferSize = 0.5;
  square.r.i_NumStrands = 2;
  // Strands share the bar arrays, but their count comes from i_NumStrands.
  square.r.BarArea[1] = square.r.BarArea[2] = 0.153;
  square.r.BarY[2] = 4.0;
  square.Go();
  Model& m = square.m;
  EXPECT_EQ(m.Section_Kind, 10);
  EXPECT_EQ(m.NumOutlineVertices, 8);
  // The first vertex is on the bottom edge where the chamfer begins: x = 14 / 2 - 0.5 = 6.5, y =
  // -7. Cutting four corners makes the eight vertices.
  EXPECT_EQ(m.ConcreteOutlineSource.x[1], 6.5);
  EXPECT_EQ(m.ConcreteOutlineSource.y[1], -7.0);
  EXPECT_EQ(m.SectionDepth, 14.0);
  EXPECT_EQ(m.SectionWidth, 14.0);
  EXPECT_EQ(m.NumCores, 0);
  EXPECT_EQ(m.NumBars, 2);  // the strands
  EXPECT_EQ(m.BarY[2], 4.0);
  // This block prints the length with four decimals (480 / 12 = 40 ft) and the other dimensions
  // with three.
  const std::string block = "\nDimensions of Square Prestressed Pile Section:\n" + std::string(46, '-') + "\n\n" +
                            Pad55("Length of Section") + "   40.0000 ft\n" + Pad55("Pile Width    ") +
                            "    14.000 in\n" + Pad55("Corner Chamfer") + "     0.500 in\n\n";
  EXPECT_EQ(square.report.substr(0, block.size()), block);

  Section_Run hollow(i_Units_SI);
  hollow.r.Section_Type_Code = 10;
  hollow.r.SectionDiameter = 0.6;
  hollow.r.VoidDiameter = 0.3;
  hollow.Go();
  EXPECT_EQ(hollow.m.Section_Kind, 11);
  EXPECT_EQ(hollow.m.NumCores, 1);
  EXPECT_EQ(hollow.m.CoreDiameter[1], 0.3);
  // The outline is a regular octagon: half a side is 0.2071 times the width across flats, here
  // 0.12426 m.
  EXPECT_NEAR(hollow.m.ConcreteOutlineSource.x[1], 0.2071 * 0.6, 1e-15);
  EXPECT_TRUE(test::Contains(hollow.report, Pad55("Inside Void Diameter") + "     0.300 m\n"));

  // Without a chamfer the hollow square pile is a square with a core.
  Section_Run plain(i_Units_USCS);
  plain.r.Section_Type_Code = 8;
  plain.r.SectionDiameter = 18.0;
  plain.r.VoidDiameter = 8.0;
  plain.Go();
  // The same type with a chamfer maps to kind 11.
  EXPECT_EQ(plain.m.Section_Kind, 2);
}

TEST(ComputeSectionPropertiesAndEI, SectionsWithoutBlockKeepZeroCapacitiesAndCopyTheThrusts) {
  for (int type : {11, 12, 14}) {
    Section_Run run(i_Units_USCS);
    run.r.Section_Type_Code = type;
    // A leftover value that the run has to reset to zero.
    run.r.AxialCapacityCompression = 99.0;
    run.m.EI_Thrust_List.Num = 2;
    run.m.EI_Thrust_List.Thrust[1] = 10.0;
    run.m.EI_Thrust_List.Thrust[2] = 50.0;
    // Lies far beyond Num = 2, so it arrives only if the whole array is copied, not just the
    // entries in use.
    run.m.EI_Thrust_List.Thrust[100] = 7.0;
    run.Go();
    EXPECT_FALSE(test::Contains(run.report, "Dimensions")) << type;
    EXPECT_EQ(run.r.AxialCapacityCompression, 0.0);
    EXPECT_EQ(run.m.NumMPhiThrusts, 2);
    EXPECT_EQ(run.m.MPhiThrust[2], 50.0);
    EXPECT_EQ(run.m.MPhiThrust[100], 7.0);  // all 100 entries travel
    EXPECT_EQ(run.m.Section_Type_Group, type);
    // Of the three types, only 12 turns the flag on.
    EXPECT_EQ(run.m.b_Elastoplastic_Curves, type == 12);
  }
  // LRFD runs take the factored thrusts, whatever EI_Thrust_List holds.
  Section_Run lrfd(i_Units_SI);
  lrfd.r.Section_Type_Code = 11;
  lrfd.m.b_UseLRFD = true;
  // The two lists differ in count and values, so the checks show which one was copied.
  lrfd.m.EI_Thrust_List.Num = 2;
  lrfd.m.EI_Thrust_List.Thrust[1] = 10.0;
  lrfd.m.NumLRFDThrusts = 3;
  lrfd.m.LRFDThrust[1] = 120.0;
  lrfd.m.LRFDThrust[3] = 360.0;
  lrfd.Go();
  EXPECT_EQ(lrfd.m.NumMPhiThrusts, 3);
  EXPECT_EQ(lrfd.m.MPhiThrust[1], 120.0);
  EXPECT_EQ(lrfd.m.MPhiThrust[3], 360.0);
}

}  // namespace
}  // namespace tarvo
