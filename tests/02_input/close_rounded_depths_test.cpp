// Whole runs of depths that are written twice and differ by a rounding: the top
// of a layer against the bottom of the layer above, the soil against the summed
// section lengths, p-multiplier and output depths against the ground surface and
// the pile tip. Within the depth tolerance the run is, byte for byte, the run of
// the exact depths, wherever the nodes fall; beyond it the input is refused with
// input error 92 naming both layers and both depths.
#include "02_input/close_rounded_depths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

// A free-head elastic pile of circular sections, 600 mm (24 in) across, loaded
// by a shear at its head; the soil layers and the optional tables as given.
struct Pile {
  bool si = true;
  std::vector<std::string> sections{"25.0"};
  int increments = 100;
  std::string layers;         // the lines after SOIL LAYERS
  std::string multipliers;    // the lines after GROUP EFFECT FACTORS; none when empty
  std::string output_depths;  // the lines after DEPTHS OF PRINTED P-Y CURVES; none when empty
  std::string head_shear;     // in kN or lbs; 100 kN when empty
};

std::string Input(const Pile& p) {
  std::string t = "TARVOP11\nTITLE\nElastic pile\n\n\n\n\nOPTIONS\n";
  t += p.si ? "Units SI\n" : "Units USCS\n";
  t += "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n";
  t += p.multipliers.empty() ? "UsePYModifiers NO\n" : "UsePYModifiers YES\n";
  t += "UseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n" +
       std::to_string(p.increments) +
       "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1e-07\n";
  t += p.output_depths.empty() ? "PrintPYCurves NO\n" : "PrintPYCurves YES\n";
  t += "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";
  t += "SECTIONS\n" + std::to_string(p.sections.size()) + "\n";
  const std::string shape = p.si ? "2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n"
                                   "6361725123.5\n6361725123.5\n"
                                 : "2\n4351132.0\n23.622\n23.622\n438.2463\n438.2463\n"
                                   "15284.15\n15284.15\n";
  for (std::size_t s = 0; s < p.sections.size(); ++s)
    t += std::to_string(s + 1) + "\n11\n" + p.sections[s] + "\n" + shape;
  t += "SOIL LAYERS\n" + p.layers;
  if (!p.multipliers.empty()) t += "GROUP EFFECT FACTORS\n" + p.multipliers;
  if (!p.output_depths.empty()) t += "DEPTHS OF PRINTED P-Y CURVES\n" + p.output_depths;
  t += "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n";
  const std::string shear = !p.head_shear.empty() ? p.head_shear : p.si ? "100.0" : "22480.9";
  t += "1 1 " + shear + " 0.0 0.0 1 1\n";
  return t + "END\n";
}

// A soft clay layer (its strength calls find the layer boundaries), strength
// growing with depth.
std::string Clay(bool si, const std::string& top, const std::string& bottom) {
  return "1 " + top + " " + bottom + "\n" +
         (si ? "8.0 20.0 0.02\n8.0 45.0 0.02\n" : "50.0 400.0 0.02\n50.0 900.0 0.02\n");
}

// A sand layer (its friction angle is read at the depth of every node).
std::string Sand(bool si, const std::string& top, const std::string& bottom) {
  return "6 " + top + " " + bottom + "\n" +
         (si ? "9.0 32.0 16000.0\n9.0 34.0 16000.0\n" : "57.0 32.0 60.0\n57.0 34.0 60.0\n");
}

std::string Two(const std::string& a, const std::string& b) { return "2\n" + a + b; }

test::RunResult Run_Pile(const Pile& p) {
  auto m = Make_Model();
  return test::Run_Input(*m, Input(p));
}

constexpr const char* kNormalEnd = "The analysis ended normally.";

void Expect_Normal_End(const test::RunResult& run) {
  EXPECT_EQ(run.status, 0) << run.messages;
  EXPECT_TRUE(test::Contains(run.messages, kNormalEnd)) << run.messages;
  EXPECT_TRUE(test::Contains(run.report, kNormalEnd));
}

// The run of `rounded` is the run of `exact`: same status, report, plot file
// and message file, clock lines aside.
void Expect_Same_Run(const Pile& rounded, const Pile& exact) {
  const test::RunResult a = Run_Pile(rounded), b = Run_Pile(exact);
  Expect_Normal_End(a);
  Expect_Normal_End(b);
  EXPECT_EQ(test::Without_Clock_Lines(a.report), test::Without_Clock_Lines(b.report));
  EXPECT_EQ(a.plot, b.plot);
  EXPECT_EQ(test::Without_Clock_Lines(a.messages), test::Without_Clock_Lines(b.messages));
}

// The pile is 25 m (or 82 ft) long: cut into 100 increments its depth tolerance
// is a quarter of the 0.25 m increment, 62.5 mm (0.205 ft); cut into 500, the
// pile length / 2000 = 12.5 mm (0.041 ft). The upper layer ends at `above`, the
// lower one starts at `below`.
struct Boundary {
  const char* name;
  bool si;
  const char* above;
  const char* below;
};

Pile Two_Clay_Layers(bool si, const std::string& above, const std::string& below) {
  Pile p;
  p.si = si;
  p.sections = {si ? "25.0" : "82.0"};
  p.layers = Two(Clay(si, "0.0", above), Clay(si, below, si ? "30.0" : "98.4"));
  return p;
}

TEST(CloseRoundedDepths, LayerTopsOneRoundingFromTheBottomAboveRunAsTouchingLayers) {
  const Boundary cases[] = {
      {"9.9999999 m under 10.0 m", true, "10.0", "9.9999999"},
      {"6.095 m under 6.096 m (20 ft written in meters)", true, "6.096", "6.095"},
      {"19.99672 ft (6.095 m) under 20.0 ft", false, "20.0", "19.99672"},
      {"a gap of 10 mm", true, "10.0", "10.01"},
      {"an overlap of 0.04 ft", false, "33.0", "32.96"},
      {"an overlap of 21 mm, within a quarter increment", true, "6.096", "6.075"},
      {"an overlap of 0.0689 ft, within a quarter increment", false, "20.0", "19.9311"},
  };
  for (const Boundary& c : cases) {
    SCOPED_TRACE(c.name);
    Expect_Same_Run(Two_Clay_Layers(c.si, c.above, c.below), Two_Clay_Layers(c.si, c.above, c.above));
  }
}

// With 100 increments a node lies at 10.0 m, the lower layer's own top, inside
// the gap the joining closes; with 101 increments none does. Either way the run
// is the run of the layers joined at 9.99 m.
TEST(CloseRoundedDepths, AGapWithinTheToleranceRunsAlikeWhereverTheNodesFall) {
  for (int increments : {100, 101}) {
    SCOPED_TRACE(increments);
    Pile gap = Two_Clay_Layers(true, "9.99", "10.0");
    Pile joined = Two_Clay_Layers(true, "9.99", "9.99");
    gap.increments = joined.increments = increments;
    Expect_Same_Run(gap, joined);
  }
}

// Short piles: a 1.5 m embedded pole and a 5 ft post, cut into 100 increments
// and loaded by 10 kN, whose soil depths are rounded to 1 mm (0.01 ft), more
// than the pile length / 2000 (0.75 mm, 0.0025 ft) but within a quarter
// increment (3.75 mm, 0.0125 ft).
Pile Short_Pile(bool si, const std::string& layers) {
  Pile p;
  p.si = si;
  p.sections = {si ? "1.5" : "5.0"};
  p.layers = layers;
  p.head_shear = si ? "10.0" : "2248.09";
  return p;
}

TEST(CloseRoundedDepths, ShortPilesRunWithDepthsRoundedWithinAQuarterIncrement) {
  struct Case {
    const char* name;
    Pile rounded, exact;
  };
  const Case cases[] = {
      {"1.5 m pole, layer 2 from 0.751 m under layer 1 to 0.75 m",
       Short_Pile(true, Two(Clay(true, "0.0", "0.75"), Clay(true, "0.751", "3.0"))),
       Short_Pile(true, Two(Clay(true, "0.0", "0.75"), Clay(true, "0.75", "3.0")))},
      {"1.5 m pole, soil to 1.499 m", Short_Pile(true, "1\n" + Sand(true, "0.0", "1.499")),
       Short_Pile(true, "1\n" + Sand(true, "0.0", "1.5"))},
      {"5 ft post, layer 2 from 2.49 ft under layer 1 to 2.5 ft",
       Short_Pile(false, Two(Clay(false, "0.0", "2.5"), Clay(false, "2.49", "10.0"))),
       Short_Pile(false, Two(Clay(false, "0.0", "2.5"), Clay(false, "2.5", "10.0")))},
      {"5 ft post, soil to 4.99 ft", Short_Pile(false, "1\n" + Sand(false, "0.0", "4.99")),
       Short_Pile(false, "1\n" + Sand(false, "0.0", "5.0"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Expect_Same_Run(c.rounded, c.exact);
  }
}

struct Refused {
  const char* name;
  Pile pile;
  std::vector<std::string> lines;  // in the report and the message file
};

Pile With_Increments(Pile p, int increments) {
  p.increments = increments;
  return p;
}

// Beyond the tolerance the same boundaries are refused, in either unit system
// alike (each depth in the meters or feet of its input) and whether or not a
// node falls in the gap.
TEST(CloseRoundedDepths, GapsAndOverlapsBeyondTheToleranceNameBothLayersAndDepths) {
  const std::string gap_8_10 =
      "Problem:  The top of soil layer 2 at 1.0000000E+01 m is below the bottom of soil layer 1 at "
      "8.0000000E+00 m:";
  const std::string gap_of_2 =
      "          the layers leave a gap of 2.0000000E+00 m, more than the depth tolerance of "
      "6.2500000E-02 m (the larger of the pile length / 2000 and a quarter of the pile increment, "
      "the pile length / 100).";
  const Refused cases[] = {
      {"layer 1 from 0 to 8 m, layer 2 from 10 m, a node at 10 m",
       Two_Clay_Layers(true, "8.0", "10.0"), {gap_8_10, gap_of_2}},
      {"the same gap, no node at 10 m", With_Increments(Two_Clay_Layers(true, "8.0", "10.0"), 101),
       {gap_8_10,
        "          the layers leave a gap of 2.0000000E+00 m, more than the depth tolerance of "
        "6.1881188E-02 m (the larger of the pile length / 2000 and a quarter of the pile increment, "
        "the pile length / 101)."}},
      {"6.075 m under 6.096 m, 500 increments",
       With_Increments(Two_Clay_Layers(true, "6.096", "6.075"), 500),
       {"Problem:  The top of soil layer 2 at 6.0750000E+00 m is above the bottom of soil layer 1 at "
        "6.0960000E+00 m:",
        "          the layers overlap by 2.1000000E-02 m, more than the depth tolerance of "
        "1.2500000E-02 m (the larger of the pile length / 2000 and a quarter of the pile increment, "
        "the pile length / 500)."}},
      {"19.93110 ft (6.075 m) under 20.0 ft, 500 increments",
       With_Increments(Two_Clay_Layers(false, "20.0", "19.9311"), 500),
       {"Problem:  The top of soil layer 2 at 1.9931100E+01 ft is above the bottom of soil layer 1 at "
        "2.0000000E+01 ft:",
        "          the layers overlap by 6.8900000E-02 ft, more than the depth tolerance of "
        "4.1000000E-02 ft (the larger of the pile length / 2000 and a quarter of the pile increment, "
        "the pile length / 500)."}},
      {"1.5 m pole cut into 500 increments, a gap of 1 mm",
       With_Increments(Short_Pile(true, Two(Clay(true, "0.0", "0.75"), Clay(true, "0.751", "3.0"))),
                       500),
       {"Problem:  The top of soil layer 2 at 7.5100000E-01 m is below the bottom of soil layer 1 at "
        "7.5000000E-01 m:",
        "          the layers leave a gap of 1.0000000E-03 m, more than the depth tolerance of "
        "7.5000000E-04 m (the larger of the pile length / 2000 and a quarter of the pile increment, "
        "the pile length / 500)."}},
      {"1.5 m pole, a gap of 4 mm",
       Short_Pile(true, Two(Clay(true, "0.0", "0.75"), Clay(true, "0.754", "3.0"))),
       {"Problem:  The top of soil layer 2 at 7.5400000E-01 m is below the bottom of soil layer 1 at "
        "7.5000000E-01 m:",
        "          the layers leave a gap of 4.0000000E-03 m, more than the depth tolerance of "
        "3.7500000E-03 m (the larger of the pile length / 2000 and a quarter of the pile increment, "
        "the pile length / 100)."}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const test::RunResult run = Run_Pile(c.pile);
    test::Expect_Input_Error_92_Lines(run, c.lines);
  }
}

// Three sections of 20.1 ft add up to 60.300000000000004 ft, below soil that
// ends at 60.3 ft; three of 10.1 ft to 30.299999999999997 ft, above an output
// depth of 30.3 ft. Each runs as the input that writes the sum itself.
TEST(CloseRoundedDepths, SectionLengthsThatAddUpWithARoundingMeetTheSoilAndTheOutputDepths) {
  struct Case {
    const char* name;
    std::string layers, output_depths, layers_exact, output_depths_exact;
    std::vector<std::string> sections;
  };
  const std::vector<std::string> three_20_1{"20.1", "20.1", "20.1"};
  const std::vector<std::string> three_10_1{"10.1", "10.1", "10.1"};
  const std::string exact = "60.300000000000004";
  const Case cases[] = {
      {"soft clay to 60.3 ft", "1\n" + Clay(false, "0.0", "60.3"), "",
       "1\n" + Clay(false, "0.0", exact), "", three_20_1},
      {"sand to 60.3 ft", "1\n" + Sand(false, "0.0", "60.3"), "", "1\n" + Sand(false, "0.0", exact),
       "", three_20_1},
      {"clay to 20.1 ft over sand to 60.3 ft",
       Two(Clay(false, "0.0", "20.1"), Sand(false, "20.1", "60.3")), "",
       Two(Clay(false, "0.0", "20.1"), Sand(false, "20.1", exact)), "", three_20_1},
      {"p-y curve printed at 30.3 ft", "1\n" + Sand(false, "0.0", "40.0"), "2\n1 15.0\n2 30.3\n",
       "1\n" + Sand(false, "0.0", "40.0"), "2\n1 15.0\n2 30.299999999999997\n", three_10_1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pile rounded, written;
    rounded.si = written.si = false;
    rounded.sections = written.sections = c.sections;
    rounded.layers = c.layers;
    rounded.output_depths = c.output_depths;
    written.layers = c.layers_exact;
    written.output_depths = c.output_depths_exact;
    Expect_Same_Run(rounded, written);
  }
}

// A p-multiplier depth or an output depth a rounding above the ground surface
// (here the pile head) is taken at the ground surface.
TEST(CloseRoundedDepths, DepthsOneRoundingAboveTheGroundSurfaceStartAtIt) {
  Pile multipliers = Two_Clay_Layers(true, "10.0", "10.0");
  Pile multipliers_exact = multipliers;
  multipliers.multipliers = "2\n1 -0.0000001 0.8 1.0\n2 10.0 1.0 1.0\n";
  multipliers_exact.multipliers = "2\n1 0.0 0.8 1.0\n2 10.0 1.0 1.0\n";
  Pile output = Two_Clay_Layers(true, "10.0", "10.0");
  Pile output_exact = output;
  output.output_depths = "2\n1 -0.0000001\n2 5.0\n";
  output_exact.output_depths = "2\n1 0.0\n2 5.0\n";
  {
    SCOPED_TRACE("p-multipliers");
    Expect_Same_Run(multipliers, multipliers_exact);
  }
  {
    SCOPED_TRACE("output depths");
    Expect_Same_Run(output, output_exact);
  }
}

}  // namespace
}  // namespace tarvo
