// The example input data files under examples/ read to "END" without error, and
// their soil profile, load cases and thrust lists hold what the files say.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "02_input/convert_input_units.h"
#include "02_input/list_directed.h"
#include "02_input/read_input_data.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Example_Path;

// Reads an example as the run driver does: header word, then the sections.
void Read_Example(Model& m, const std::string& name) {
  // A failed ASSERT in gtest returns from the enclosing void function only, so a load that fails
  // ends this helper and the calling test goes on with its next statement.
  ASSERT_TRUE(test::Load_Input_File_At(m, Example_Path(name))) << name;
  std::string header;
  // The header word has to be taken off first: Read_Input_Data starts at the current line and
  // expects a section keyword there.
  ASSERT_TRUE(Read_Line(m, header));
  ASSERT_EQ(header, "TARVOP11");
  Read_Input_Data(m);
}

// A zero field leaves no trace in the dump, so a field filled by mistake shows up as an extra
// label and breaks the comparison.
void Put(std::ostringstream& out, const char* label, double v) {
  if (v != 0.0) out << ' ' << label << '=' << v;
}

// The soil profile, the unit weights, the load cases and the thrust list as text;
// property fields are listed only when not zero.
std::string Dump(const Model& m) {
  // Default stream formatting gives six significant digits: a load of 1000000 prints as 1e+06, and
  // differences beyond the sixth digit do not show.
  std::ostringstream out;
  out << "layers " << m.i_Number_of_Layers << " points " << m.Num_Layer_Points << " head "
      << m.HeadAboveGround << '\n';
  // Layers, points, cases and thrusts are all counted from 1, hence the loops up to and including
  // the count.
  for (int i = 1; i <= m.i_Number_of_Layers; ++i) {
    out << "layer " << i << " type " << m.i_SoilLayer_py_Type[i] << " from " << m.XLayerTop[i]
        << " to " << m.XLayerBottom[i];
    Put(out, "kTop", m.SubgradeKTop[i]);
    Put(out, "kBottom", m.SubgradeKBottom[i]);
    out << '\n';
  }
  // Each layer owns two points, its top and its bottom, so a boundary depth appears twice. In
  // softclay_us.inp point 2 closes layer 1 at x=20 with e50=0.02 and point 3 opens layer 2 at the
  // same depth with e50=0.01.
  for (int k = 1; k <= m.Num_Layer_Points; ++k) {
    out << "point " << k << " x=" << m.XLayerPoint[k];
    Put(out, "c", m.UndrainedCohesion[k]);
    Put(out, "phi", m.FrictionAngle[k]);
    Put(out, "e50", m.Epsilon50[k]);
    Put(out, "J", m.JFactor[k]);
    Put(out, "RQD", m.RQD[k]);
    Put(out, "krm", m.k_rm[k]);
    Put(out, "ks", m.ElasticSubgradeK[k]);
    Put(out, "qu", m.RockQu[k]);
    out << '\n';
  }
  out << "unit weights " << m.Num_Unit_Weight_Points << ':';
  for (int k = 1; k <= m.Num_Unit_Weight_Points; ++k) {
    out << " (" << m.XUnitWeight[k] << ", " << m.EffUnitWeight[k] << ')';
  }
  out << "\ncases " << m.NumLoadCases << '\n';
  for (int c = 1; c <= m.NumLoadCases; ++c) {
    out << "case " << c << " type " << m.i_LoadType[c] << " " << m.Load1[c] << " " << m.Load2[c]
        << " thrust " << m.AxialThrust[c] << " topY " << m.b_ComputeTopYvsLength[c] << " run "
        << m.b_RunAnalysis[c] << '\n';
  }
  out << "thrusts " << m.EI_Thrust_List.Num << ':';
  // The expected lists are ascending and free of duplicates: the softclay cases carry 50000,
  // 100000 and 50000, which become "50 100" after division by 1000.
  for (int k = 1; k <= m.EI_Thrust_List.Num; ++k) out << ' ' << m.EI_Thrust_List.Thrust[k];
  out << '\n';
  return out.str();
}

// An example file with the exact text Dump must give for it. A change to the format in Dump means
// changing these strings too.
struct ExampleCase {
  const char* file;
  const char* dump;
};

// Reviewed by hand against the files: US thrusts in kips, SI in kN; the
// pushover thrust (200 kN) and the buckling loads (0 to 400 kips in 5 steps)
// join the load cases' thrusts.
const ExampleCase kExamples[] = {
    {"softclay_us.inp",
     "layers 2 points 4 head 0\n"
     "layer 1 type 1 from 0 to 20\n"
     "layer 2 type 1 from 20 to 70\n"
     "point 1 x=0 c=400 e50=0.02\n"
     "point 2 x=20 c=600 e50=0.02\n"
     "point 3 x=20 c=600 e50=0.01\n"
     "point 4 x=70 c=1100 e50=0.01\n"
     "unit weights 4: (0, 110) (20, 110) (20, 50) (70, 55)\n"
     "cases 3\n"
     "case 1 type 1 10000 0 thrust 50000 topY 1 run 1\n"
     "case 2 type 1 20000 0 thrust 100000 topY 1 run 1\n"
     "case 3 type 1 30000 0 thrust 50000 topY 0 run 1\n"
     "thrusts 2: 50 100\n"},
    {"sand_shaft_si.inp",
     "layers 2 points 4 head 0\n"
     "layer 1 type 6 from 0 to 6 kTop=24400 kBottom=24400\n"
     "layer 2 type 7 from 6 to 25 kTop=33900 kBottom=33900\n"
     "point 1 x=0 phi=36\n"
     "point 2 x=6 phi=36\n"
     "point 3 x=6 phi=34\n"
     "point 4 x=25 phi=35\n"
     "unit weights 4: (0, 18) (6, 18) (6, 10) (25, 10.5)\n"
     "cases 2\n"
     "case 1 type 1 300 0 thrust 100 topY 1 run 1\n"
     "case 2 type 1 600 0 thrust 300 topY 1 run 1\n"
     "thrusts 3: 100 200 300\n"},
    {"rc_shaft_stiffclay_rock_us.inp",
     "layers 2 points 4 head 0\n"
     "layer 1 type 4 from 0 to 15\n"
     "layer 2 type 10 from 15 to 50 kTop=100000 kBottom=120000\n"
     "point 1 x=0 c=2000 e50=0.005\n"
     "point 2 x=15 c=3000 e50=0.004\n"
     "point 3 x=15 c=400 RQD=50 krm=0.0001\n"
     "point 4 x=50 c=500 RQD=60 krm=0.0001\n"
     "unit weights 4: (0, 120) (15, 125) (15, 140) (50, 145)\n"
     "cases 2\n"
     "case 1 type 1 50000 0 thrust 100000 topY 1 run 1\n"
     "case 2 type 1 80000 1e+06 thrust 200000 topY 1 run 1\n"
     "thrusts 5: 0 100 200 300 400\n"},
    {"elastic_subgrade_si.inp",
     "layers 1 points 2 head 0\n"
     "layer 1 type 16 from 0 to 30\n"
     "point 1 x=0 ks=20000\n"
     "point 2 x=30 ks=20000\n"
     "unit weights 2: (0, 18) (30, 18)\n"
     "cases 1\n"
     "case 1 type 1 100 0 thrust 0 topY 1 run 1\n"
     "thrusts 1: 0\n"},
};

TEST(ReadExampleInputs, ReadToEndWithTheirTablesFilled) {
  for (const auto& e : kExamples) {
    SCOPED_TRACE(e.file);
    auto mp = Make_Model();
    Model& m = *mp;
    // Attached before the read, so that the report and messages are there to print if the error
    // check below fails.
    CapturedSinks sinks(m);
    Read_Example(m, e.file);
    ASSERT_EQ(m.i_Error_Code, 0) << sinks.report() << sinks.messages();
    // Input.next is the index of the next unread line, counted from 0, so it equals the number of
    // lines once the last one is taken.
    EXPECT_EQ(m.Input.next, m.Input.lines.size());  // "END" is the last line
    EXPECT_EQ(Dump(m), e.dump);
  }
}

// Covers tables that Dump leaves out. Their first index is 0 here, while the points along the
// second index count from 1.
TEST(ReadExampleInputs, SoilMovementsAndDistributedLoadsOfTheExamples) {
  auto sand = Make_Model();
  CapturedSinks sand_sinks(*sand);
  Read_Example(*sand, "sand_shaft_si.inp");
  ASSERT_EQ(sand->i_Error_Code, 0);
  EXPECT_EQ(sand->Num_SoilMove_Points[0], 3);
  EXPECT_EQ(sand->XSoilMove[0][2], 5.0);
  // The movement is already in metres after reading. The comparison allows a few units in the last
  // place because 0.025 comes out of a conversion.
  EXPECT_DOUBLE_EQ(sand->SoilMovement[0][1], 0.025);  // 25 mm

  auto rc = Make_Model();
  CapturedSinks rc_sinks(*rc);
  Read_Example(*rc, "rc_shaft_stiffclay_rock_us.inp");
  ASSERT_EQ(rc->i_Error_Code, 0);
  EXPECT_EQ(rc->NumDistPoints[0], 2);
  // This depth is in inches straight after reading, unlike the layer depths, which stay in feet
  // until Convert_Input_Units_USCS runs.
  EXPECT_EQ(rc->XDistLoad[0][2], 120.0);  // 10 ft
  EXPECT_EQ(rc->DistLoad[0][1], 100.0);
}

constexpr double kRoundOff = 1e-12;  // one exact-factor conversion

// Runs the unit conversion twice on each example. US values must change by one factor only, and SI
// values must not change at all.
TEST(ReadExampleInputs, UsExamplesConvertOnceAndSiExamplesStayAsRead) {
  for (const auto& e : kExamples) {
    SCOPED_TRACE(e.file);
    auto mp = Make_Model();
    Model& m = *mp;
    CapturedSinks sinks(m);
    Read_Example(m, e.file);
    ASSERT_EQ(m.i_Error_Code, 0);
    // Copies just the SoilLayerData part of the model, as the state before conversion to compare
    // with.
    const SoilLayerData as_read = m;
    const double pile_length = m.PileLength;
    const bool us = m.IUNITS == i_Units_USCS;
    m.b_Units_Converted = !us;  // as the run driver sets it
    // The second call must do nothing. If it converted again, a layer depth of 20 ft would end as
    // 2880 instead of 240 in.
    for (int call = 1; call <= 2; ++call) {
      if (us) {
        Convert_Input_Units_USCS(m);
      } else {
        Convert_Input_Units_SI(m);
      }
    }
    if (!us) {
      // Compares the whole soil data at once, so a change in a field that has no check of its own
      // is caught as well.
      EXPECT_TRUE(static_cast<const SoilLayerData&>(m) == as_read);
      EXPECT_EQ(m.PileLength, pile_length);
      continue;
    }
    EXPECT_EQ(m.PileLength, 12.0 * pile_length);
    for (int k = 1; k <= m.Num_Layer_Points; ++k) {
      // Exact equality works because the expected value is the same single multiplication by 12.
      // The divisions below, by 12 cubed = 1728 and 12 squared = 144, get a tolerance instead.
      EXPECT_EQ(m.XLayerPoint[k], 12.0 * as_read.XLayerPoint[k]);
      EXPECT_NEAR(m.EffUnitWeight[k], as_read.EffUnitWeight[k] / 1728.0, kRoundOff);
      // Maps a point to its layer by integer division: points 1 and 2 give layer 1, points 3 and 4
      // give layer 2. In a layer of type 10 the cohesion field must stay as read, so the 400 of
      // point 3 in the rock example remains 400.
      const bool rock = m.i_SoilLayer_py_Type[(k + 1) / 2] == 10;
      // The tolerance scales with the value read: for c=400 it is 4e-10 around the expected
      // 2.7777...
      EXPECT_NEAR(m.UndrainedCohesion[k],
                  rock ? as_read.UndrainedCohesion[k] : as_read.UndrainedCohesion[k] / 144.0,
                  kRoundOff * as_read.UndrainedCohesion[k]);
    }
  }
}

}  // namespace
}  // namespace tarvo
