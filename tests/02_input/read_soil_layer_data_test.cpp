/*
 * Checks how Read_Soil_Layer_Data turns layer text into the model's arrays. The text starts with
 * the layer count; a layer then gives a header with soil type, top and bottom, followed by
 * property lines for its top and its bottom. Reader loads such a text into a fresh model and runs
 * the read in its constructor, so the tests only inspect the model and the captured output
 * afterwards. They cover the accepted layouts, values at the edges of their ranges, and input that
 * must be refused with an error number and a problem block.
 */
#include "02_input/read_soil_layer_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Load_Input_Text;

// One layer of every readable soil type: its property lines and the fields
// those lines must land in (layer i, top point 2i - 1, bottom point 2i).
struct LayoutCase {
  // Written into the header of the layer and later compared with the stored type, so one entry
  // drives both the input and the check.
  int type;
  const char* top_line;
  const char* bottom_line;
  // Called after the whole profile has been read. It gets both kinds of index because some
  // properties are stored by layer and others by point.
  std::function<void(const Model&, int i, int kt, int kb)> check;
};

// The position in this table is also the layer number in the test that uses it: entry 0 becomes
// layer 1, from depth 0 to 10. The top and bottom lines of an entry differ, so that values landing
// at the wrong end of the layer show up.
const LayoutCase kLayouts[] = {
    {1, "110 400 0.02", "111 410 0.021",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.EffUnitWeight[kt], 110);
       EXPECT_EQ(m.UndrainedCohesion[kt], 400);
       EXPECT_EQ(m.Epsilon50[kt], 0.02);
       EXPECT_EQ(m.EffUnitWeight[kb], 111);
       EXPECT_EQ(m.UndrainedCohesion[kb], 410);
       EXPECT_EQ(m.Epsilon50[kb], 0.021);
     }},
    {2, "112 420 0.01 0.25", "113 430 0.011 0.5",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.UndrainedCohesion[kt], 420);
       EXPECT_EQ(m.JFactor[kt], 0.25);
       EXPECT_EQ(m.Epsilon50[kb], 0.011);
       EXPECT_EQ(m.JFactor[kb], 0.5);
     }},
    {3, "120 2000 0.005 500", "121 2100 0.004 1000",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.UndrainedCohesion[kt], 2000);
       EXPECT_EQ(m.Epsilon50[kb], 0.004);
       // The fourth value is stored by layer, in separate top and bottom arrays, whereas cohesion
       // and strain share one array indexed by point. For layer 3 this is SubgradeKTop[3] against
       // UndrainedCohesion[5].
       EXPECT_EQ(m.SubgradeKTop[i], 500);
       EXPECT_EQ(m.SubgradeKBottom[i], 1000);
     }},
    {4, "122 2200 0.006", "123 2300 0.007",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.EffUnitWeight[kt], 122);
       EXPECT_EQ(m.UndrainedCohesion[kb], 2300);
       EXPECT_EQ(m.Epsilon50[kb], 0.007);
     }},
    {5, "124 2400 0.008 600", "125 2500 0.009 700",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.UndrainedCohesion[kt], 2400);
       EXPECT_EQ(m.Epsilon50[kb], 0.009);
       EXPECT_EQ(m.SubgradeKTop[i], 600);
       EXPECT_EQ(m.SubgradeKBottom[i], 700);
     }},
    {6, "115 32 90", "116 33 95",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.FrictionAngle[kt], 32);
       EXPECT_EQ(m.FrictionAngle[kb], 33);
       EXPECT_EQ(m.SubgradeKTop[i], 90);
       EXPECT_EQ(m.SubgradeKBottom[i], 95);
     }},
    {7, "117 34 100", "118 35 125",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.EffUnitWeight[kb], 118);
       EXPECT_EQ(m.FrictionAngle[kt], 34);
       EXPECT_EQ(m.SubgradeKTop[i], 100);
       EXPECT_EQ(m.SubgradeKBottom[i], 125);
     }},
    {8, "60", "61",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.EffUnitWeight[kt], 60);
       EXPECT_EQ(m.EffUnitWeight[kb], 61);
     }},
    {9, "62 12 300 0.05", "63 14 320 0.06",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.SPTBlowcount[kt], 12);
       EXPECT_EQ(m.ResidualStrength[kt], 300);
       EXPECT_EQ(m.Epsilon50[kt], 0.05);
       EXPECT_EQ(m.SPTBlowcount[kb], 14);
       EXPECT_EQ(m.ResidualStrength[kb], 320);
       EXPECT_EQ(m.Epsilon50[kb], 0.06);
     }},
    {10, "140 1000 100000 50 0.0005", "141 1100 110000 60 0.0004",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.UndrainedCohesion[kt], 1000);
       EXPECT_EQ(m.UndrainedCohesion[kb], 1100);
       // For weak rock these two arrays hold the initial modulus Eir, the third value of the line,
       // and not a soil subgrade constant.
       EXPECT_EQ(m.SubgradeKTop[i], 100000);
       EXPECT_EQ(m.SubgradeKBottom[i], 110000);
       EXPECT_EQ(m.RQD[kt], 50);
       EXPECT_EQ(m.RQD[kb], 60);
       EXPECT_EQ(m.k_rm[kt], 0.0005);
       EXPECT_EQ(m.k_rm[kb], 0.0004);
     }},
    {11, "142 1500", "143 1600",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.UndrainedCohesion[kt], 1500);
       EXPECT_EQ(m.UndrainedCohesion[kb], 1600);
     }},
    {12, "125 2 20 150 3000 4000", "126 2 21 160 3100 4100",
     [](const Model& m, int, int kt, int kb) {
       // Both lines carry test type 2 because the two ends of such a layer have to agree; a layer
       // with 1 at the top and 2 at the bottom is among the refused cases below.
       EXPECT_EQ(m.i_FieldTestType[kt], 2);
       EXPECT_EQ(m.SPTBlowcount[kt], 20);
       EXPECT_EQ(m.ConeTipResistance[kt], 150);
       EXPECT_EQ(m.DilatometerModulus[kt], 3000);
       EXPECT_EQ(m.PressuremeterModulus[kt], 4000);
       EXPECT_EQ(m.i_FieldTestType[kb], 2);
       EXPECT_EQ(m.PressuremeterModulus[kb], 4100);
     }},
    {13, "150 5000 3 0.25 60 2000000 1000000", "151 6000 7 0.3 80 2100000 1100000",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.RockQu[kt], 5000);
       EXPECT_EQ(m.RockQu[kb], 6000);
       EXPECT_EQ(m.PoissonRatio[kb], 0.3);
       EXPECT_EQ(m.IntactRockModulus[kb], 2100000);
       EXPECT_EQ(m.RockMassModulus[kt], 1000000);
       // Rock type and GSI of the bottom line give way to the top line's.
       EXPECT_EQ(m.i_HB_RockType[kt], 3);
       EXPECT_EQ(m.i_HB_RockType[kb], 3);
       EXPECT_EQ(m.GSI[kt], 60);
       EXPECT_EQ(m.GSI[kb], 60);
       EXPECT_EQ(m.UndrainedCohesion[kt], 0);  // qu goes into RockQu only
     }},
    {14, "100 40", "101 45",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.ConeTipResistance[kt], 40);
       EXPECT_EQ(m.ConeTipResistance[kb], 45);
     }},
    {15, "115 300 30 0.007 400", "116 310 31 0.008 450",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.UndrainedCohesion[kt], 300);
       EXPECT_EQ(m.FrictionAngle[kt], 30);
       EXPECT_EQ(m.Epsilon50[kb], 0.008);
       EXPECT_EQ(m.SubgradeKTop[i], 400);
       EXPECT_EQ(m.SubgradeKBottom[i], 450);
     }},
    {16, "119 250", "120 350",
     [](const Model& m, int, int kt, int kb) {
       EXPECT_EQ(m.ElasticSubgradeK[kt], 250);
       EXPECT_EQ(m.ElasticSubgradeK[kb], 350);
     }},
    {17, "105 2\n1 0.0 0.0\n2 1.0 100.0", "106 3\n0.0 0.0\n0.5 60.0\n2.0 150.0",
     [](const Model& m, int i, int kt, int kb) {
       EXPECT_EQ(m.EffUnitWeight[kt], 105);
       EXPECT_EQ(m.EffUnitWeight[kb], 106);
       // A user curve has no depth of its own in the text; it takes the depth of the layer end it
       // belongs to. Only depths and point counts are checked here, and the curve values have
       // their own test below.
       EXPECT_EQ(m.UserPYDepth[kt], m.XLayerTop[i]);
       EXPECT_EQ(m.UserPYDepth[kb], m.XLayerBottom[i]);
       EXPECT_EQ(m.Num_UserPY_Points[kt], 2);
       EXPECT_EQ(m.Num_UserPY_Points[kb], 3);
     }},
};

// Building a Reader performs the read. A refused input does not throw; it leaves its code in
// i_Error_Code, so a test has to look there before it relies on the arrays.
struct Reader {
  // The order of these members matters, as they are initialized from top to bottom: m refers to
  // the model owned by mp, and sinks needs m. Since the constructor body runs last, the sinks are
  // in place before the read writes its first message.
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks{m};
  explicit Reader(const std::string& text) {
    Load_Input_Text(m, text);
    Read_Soil_Layer_Data(m);
  }
};

TEST(ReadSoilLayerData, EveryLayoutLandsInItsFieldsAndPointsFollowTheLayers) {
  // Layer i spans 10(i - 1) to 10 i; one layer per soil type 1..17.
  const int n = static_cast<int>(std::size(kLayouts));
  // Builds one text for all the layouts. For i = 2 the header is "2 10.0 20.0", followed by the
  // top line "112 420 0.01 0.25" and the bottom line "113 430 0.011 0.5". A layout that takes one
  // line too many or too few would upset the layers after it.
  std::string text = std::to_string(n) + "\n";
  for (int i = 1; i <= n; ++i) {
    const auto& c = kLayouts[i - 1];
    text += std::to_string(c.type) + " " + std::to_string(10 * (i - 1)) + ".0 " +
            std::to_string(10 * i) + ".0\n" + c.top_line + "\n" + c.bottom_line + "\n";
  }
  text += "END\n";
  Reader r(text);
  const Model& m = r.m;
  // Stops here on an error, because the checks below would otherwise report a failure for field
  // after field of a half-read profile.
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");  // every property line consumed, no more
  EXPECT_EQ(m.i_Number_of_Layers, n);
  // A boundary between two layers is stored twice, once as the bottom of the upper layer and once
  // as the top of the lower one: points 2 and 3 both lie at depth 10. Seventeen layers therefore
  // give 34 points.
  EXPECT_EQ(m.Num_Layer_Points, 2 * n);
  EXPECT_EQ(m.Num_Unit_Weight_Points, 2 * n);
  // The first layer starts at depth 0, so the pile head is level with the ground surface.
  EXPECT_EQ(m.HeadAboveGround, 0.0);
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE("soil type " + std::to_string(kLayouts[i - 1].type));
    // Arrays count from 1. Layer 1 owns points 1 and 2, layer 2 owns points 3 and 4, and layer 17
    // owns points 33 and 34.
    const int kt = 2 * i - 1;
    const int kb = 2 * i;
    EXPECT_EQ(m.i_SoilLayer_py_Type[i], kLayouts[i - 1].type);
    EXPECT_EQ(m.XLayerTop[i], 10.0 * (i - 1));
    EXPECT_EQ(m.XLayerBottom[i], 10.0 * i);
    EXPECT_EQ(m.XLayerPoint[kt], m.XLayerTop[i]);
    EXPECT_EQ(m.XLayerPoint[kb], m.XLayerBottom[i]);
    EXPECT_EQ(m.XUnitWeight[kt], m.XLayerTop[i]);
    EXPECT_EQ(m.XUnitWeight[kb], m.XLayerBottom[i]);
    kLayouts[i - 1].check(m, i, kt, kb);
  }
}

// The curves have 3 and 4 points, so mixing up their counts or running from one curve into the
// next would show. The first index of the curve tables is the layer point (1 for the top, 2 for
// the bottom) and the second is the position within the curve.
TEST(ReadSoilLayerData, UserCurvesTakeTheirPointsInOrderAtTheLayerEnds) {
  Reader r(
      "1\n"
      "17 2.0 8.0\n"
      "105 3\n0.0 0.0\n0.5 60.0\n2.0 150.0\n"
      "106 4\n0.0 0.0\n0.4 70.0\n1.0 120.0\n3.0 200.0\n"
      "END\n");
  const Model& m = r.m;
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.UserPYDepth[1], 2.0);
  EXPECT_EQ(m.UserPYDepth[2], 8.0);
  // The counts are asserted first because the loops below compare exactly 3 and 4 points.
  ASSERT_EQ(m.Num_UserPY_Points[1], 3);
  ASSERT_EQ(m.Num_UserPY_Points[2], 4);
  const double y_top[] = {0.0, 0.5, 2.0}, p_top[] = {0.0, 60.0, 150.0};
  const double y_bot[] = {0.0, 0.4, 1.0, 3.0}, p_bot[] = {0.0, 70.0, 120.0, 200.0};
  for (int j = 1; j <= 3; ++j) {
    // The model tables start at 1 and the expected arrays at 0, hence j - 1.
    EXPECT_EQ(m.UserPY_y[1][j], y_top[j - 1]);
    EXPECT_EQ(m.UserPY_p[1][j], p_top[j - 1]);
  }
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(m.UserPY_y[2][j], y_bot[j - 1]);
    EXPECT_EQ(m.UserPY_p[2][j], p_bot[j - 1]);
  }
  EXPECT_EQ(m.HeadAboveGround, 2.0);  // ground surface below the pile head
  EXPECT_EQ(r.sinks.messages(), "Reading soil layering data\n");
}

TEST(ReadSoilLayerData, SurplusValuesIgnoredAndZeroCountReadsNothing) {
  {
    // The top line has two values more than its layout needs. If they were carried over, 999 would
    // be taken as the unit weight of the bottom point; the cohesion of 500 at point 2 shows that
    // the read went on with a new line.
    Reader r("1\n1 0 10\n110 400 0.02 999 888\n111 500 0.01\nEND\n");
    EXPECT_EQ(r.m.i_Error_Code, 0);
    EXPECT_EQ(r.m.UndrainedCohesion[2], 500);
    EXPECT_EQ(r.m.Input.lines[r.m.Input.next], "END");
  }
  {
    // A count of zero is accepted as an empty profile, not refused: one line is consumed and the
    // next one is left for the caller.
    Reader r("0\nEND\n");
    EXPECT_EQ(r.m.i_Error_Code, 0);
    EXPECT_EQ(r.m.i_Number_of_Layers, 0);
    EXPECT_EQ(r.m.Num_Layer_Points, 0);
    EXPECT_EQ(r.m.Input.lines[r.m.Input.next], "END");
  }
}

// Input the tables cannot hold, or that no criterion can use, is refused with
// its error number and a block naming the problem.
struct RefusalCase {
  const char* name;
  // Owned by the case, since some texts are built by the helpers below. A plain pointer into their
  // temporary result would dangle before the loop used it.
  std::string text;
  // The value expected in i_Error_Code, which is 100 more than the number printed in the message.
  int error;
  const char* problem;  // a line of the block
};

// Gives n touching layers of type 1, each one unit thick: layer 1 spans 0 to 1 and layer 41 spans
// 40 to 41. The layers are acceptable in themselves, so only their number can cause a refusal.
std::string Soft_Clay_Layers(int n) {
  std::string text = std::to_string(n) + "\n";
  for (int i = 1; i <= n; ++i) {
    text += "1 " + std::to_string(i - 1) + " " + std::to_string(i) + "\n110 400 0.02\n110 400 0.02\n";
  }
  return text;
}

// Gives one layer of type 17 whose top curve has the requested number of points. The bottom curve
// has a valid count of two, so a refusal can only concern the top. With 0 points the loop adds
// nothing and the bottom line follows directly.
std::string User_Curve_Layer(int top_points) {
  std::string text = "1\n17 0 10\n105 " + std::to_string(top_points) + "\n";
  for (int j = 1; j <= top_points; ++j) text += std::to_string(j) + ".0 10.0\n";
  return text + "105 2\n0 0\n1 10\n";
}

TEST(ReadSoilLayerData, RefusesWhatTheTablesOrCriteriaCannotTake) {
  // Several texts end right after the header with the bad soil type, which means the type has to
  // be refused before property lines are asked for. Where the bad layer comes second, the message
  // must name layer 2, so a fixed layer number would fail. Weak rock values are printed with four
  // decimals and an exponent: -110000 appears as -1.1000E+05.
  const RefusalCase cases[] = {
      {"41 layers", Soft_Clay_Layers(41), 190,
       "Problem:  The number of soil layers = 41 exceeds the maximum of 40."},
      {"undefined type 19", "2\n1 0 5\n110 400 0.02\n110 400 0.02\n19 5 10\n", 192,
       "Problem:  The soil type index of soil layer 2 = 19 is outside the valid range of 1 to 17."},
      {"undefined type 20 first", "1\n20 0 5\n", 192,
       "Problem:  The soil type index of soil layer 1 = 20 is outside the valid range of 1 to 17."},
      {"type 0", "1\n0 0 5\n", 192,
       "Problem:  The soil type index of soil layer 1 = 0 is outside the valid range of 1 to 17."},
      {"type 21", "1\n21 0 5\n", 192,
       "Problem:  The soil type index of soil layer 1 = 21 is outside the valid range of 1 to 17."},
      {"frozen soil", "1\n18 0 5\n", 192, "Frozen soil layers are not supported."},
      // A Piedmont layer of another test type had no resistance and a short echo row.
      {"Piedmont test type 5", "1\n12 0 5\n110 5 20 0 0 0\n110 1 20 0 0 0\n", 192,
       "Problem:  The field test type of soil layer 1 (Piedmont residual soil) = 5 at the top of "
       "the layer is not 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT)."},
      {"Piedmont test type 0 at the bottom",
       "2\n1 0 5\n110 400 0.02\n110 400 0.02\n12 5 10\n110 3 0 0 900 0\n110 0 0 0 900 0\n", 192,
       "Problem:  The field test type of soil layer 2 (Piedmont residual soil) = 0 at the bottom of "
       "the layer is not 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT)."},
      {"Piedmont SPT at the top, CPT at the bottom", "1\n12 0 5\n110 1 20 0 0 0\n110 2 0 150 0 0\n",
       192,
       "Problem:  The field test type of soil layer 1 (Piedmont residual soil) = 1 at the top and 2 "
       "at the bottom of the layer."},
      {"user curve of 1 point", User_Curve_Layer(1), 192,
       "Problem:  The user-input p-y curve at the top of soil layer 1 has 1 points."},
      {"user curve of 0 points", User_Curve_Layer(0), 192,
       "Problem:  The user-input p-y curve at the top of soil layer 1 has 0 points."},
      {"user curve of 51 points", User_Curve_Layer(51), 190,
       "Problem:  The number of points of a user-input p-y curve = 51 exceeds the maximum of 50."},
      {"weak rock with a negative Eir at its top",
       "2\n1 0 5\n110 400 0.02\n110 400 0.02\n10 5 10\n140 1000 -2.5 50 0.0005\n141 1100 110000 60 0.0004\n",
       192,
       "Problem:  The initial modulus of rock Eir at the top of soil layer 2 = -2.5000E+00 is outside its valid "
       "range (above 0)."},
      {"weak rock with a negative Eir at its bottom",
       "1\n10 0 5\n140 1000 100000 50 0.0005\n141 1100 -110000 60 0.0004\n", 192,
       "Problem:  The initial modulus of rock Eir at the bottom of soil layer 1 = -1.1000E+05 is outside its "
       "valid range (above 0)."},
      // Weak rock has no default Eir: a zero one is refused like a negative one.
      {"weak rock with a zero Eir at its top", "1\n10 0 5\n140 1000 0 50 0.0005\n141 1100 110000 60 0.0004\n",
       192,
       "Problem:  The initial modulus of rock Eir at the top of soil layer 1 = 0.0000E+00 is outside its valid "
       "range (above 0)."},
      {"weak rock with a zero Eir at its bottom",
       "2\n1 0 5\n110 400 0.02\n110 400 0.02\n10 5 10\n140 1000 100000 50 0.0005\n141 1100 0 60 0.0004\n", 192,
       "Problem:  The initial modulus of rock Eir at the bottom of soil layer 2 = 0.0000E+00 is outside its "
       "valid range (above 0)."},
      {"massive rock type 72", "1\n13 0 5\n150 5000 72 0.25 60 2000000 1000000\n151 6000 72 0.3 80 2100000 1100000\n",
       192, "Problem:  The rock type code of massive rock layer 1 = 72 is outside the Hoek-Brown table of 1 to 71."},
      {"massive rock type 0", "1\n13 0 5\n150 5000 0 0.25 60 2000000 1000000\n151 6000 3 0.3 80 2100000 1100000\n",
       192, "Problem:  The rock type code of massive rock layer 1 = 0 is outside the Hoek-Brown table of 1 to 71."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reader r(c.text);
    EXPECT_EQ(r.m.i_Error_Code, c.error);
    // Code 190 is printed as error 90 and code 192 as error 92. The ending "INP000" below
    // completes to INP00090 or INP00092, which works for two-digit numbers only.
    const int n = c.error - 100;
    const std::string title = "**** Input Data Error No. " + std::to_string(n) + " ****";
    const std::string report = r.sinks.report();
    const std::string messages = r.sinks.messages();
    EXPECT_TRUE(Contains(report, title + "\n\n")) << report;
    // The added line break ties the expected text to the end of its line, so anything printed
    // after it on that line fails the test.
    EXPECT_TRUE(Contains(report, std::string(c.problem) + "\n")) << report;
    EXPECT_TRUE(Contains(report, "Tarvo ended prematurely due to input error number INP000" +
                                     std::to_string(n)));
    // The block must reach both outputs, the report and the messages; the closing sentence about
    // the premature end is looked for in the report only.
    EXPECT_TRUE(Contains(messages, title + "\n\n")) << messages;
    EXPECT_TRUE(Contains(messages, std::string(c.problem) + "\n")) << messages;
  }
}

TEST(ReadSoilLayerData, RockValuesAtTheEdgesOfTheirRangesAreAccepted) {
  // The first and last Hoek-Brown rock types; a bottom line's rock type is not
  // looked at (the top one replaces it); a small positive initial modulus of
  // weak rock.
  for (const char* text :
       {"1\n13 0 5\n150 5000 1 0.25 60 2000000 1000000\n151 6000 99 0.3 80 2100000 1100000\n",
        "1\n13 0 5\n150 5000 71 0.25 60 2000000 1000000\n151 6000 0 0.3 80 2100000 1100000\n",
        "1\n10 0 5\n140 1000 0.001 50 0.0005\n141 1100 0.001 60 0.0004\n"}) {
    Reader r(text);
    // The bottom rock types 99 and 0 in these texts would be refused in a top line, so code 0 here
    // shows that the range check covers the top line alone.
    EXPECT_EQ(r.m.i_Error_Code, 0) << text;
    EXPECT_EQ(r.m.i_Number_of_Layers, 1) << text;
  }
}

TEST(ReadSoilLayerData, RefusedCountsStoreNothing) {
  // The earlier profile survives a refused count untouched.
  Reader r(Soft_Clay_Layers(41));
  EXPECT_EQ(r.m.i_Number_of_Layers, 0);
  // The refused text starts with a layer of type 1, so a layer stored before the count was checked
  // would leave 1 here and not 0.
  EXPECT_EQ(r.m.i_SoilLayer_py_Type[1], 0);
  Reader u(User_Curve_Layer(51));
  EXPECT_EQ(u.m.Num_UserPY_Points[1], 0);
  // The first row of the refused curve is "1.0 10.0"; a point stored before the check would show
  // as 1.0.
  EXPECT_EQ(u.m.UserPY_y[1][1], 0.0);
}

}  // namespace
}  // namespace tarvo
