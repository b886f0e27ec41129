/*
 * Checks how Read_LRFD_Load_Data reads a list of loads, each of which may be followed directly by
 * its distributed load points. As each Reader is built it loads a text and runs the function, and
 * the tests then compare stored tables, error codes and exact report blocks. Loads and points must
 * be numbered 1, 2, 3 and so on without gaps, and numbers, types and counts outside their limits
 * end the reading with an error.
 */
#include "02_input/read_lrfd_load_data.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Load_Input_Text;

const std::string kPremature = "\n\nTarvo ended prematurely due to input error number ";

// Constructing it performs the read. mp must be declared before m and m before sinks, because each
// is initialised from the one above.
struct Reader {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks{m};
  Reader(void (*read)(Model&), const std::string& text) {
    Load_Input_Text(m, text);
    read(m);
  }
};

// Makes n point lines numbered from 1 with depth equal to the number, so point 50 is "50 50.0 1.5"
// and the stored depth tells which point was kept.
std::string Dist_Points(int n) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += std::to_string(k) + " " + std::to_string(k) + ".0 1.5\n";
  return text;
}

// A load line holds number, type, horizontal force, moment, vertical force and number of points.
// Load 2 announces two points, which must be taken before load 3 can be read.
TEST(ReadLRFDLoadData, LoadsAndTheirPointsStoredAsRead) {
  Reader r(Read_LRFD_Load_Data,
           "3\n"
           "1 1 1000 2000 -300000 0\n"
           "2 5 400 0 0 2\n1 0.0 10\n2 20.0 0\n"
           "3 13 1 2 3 0\n"
           "END\n");
  const Model& m = r.m;
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.Num_LRFD_Loads, 3);
  EXPECT_EQ(m.i_LRFD_LoadType[1], 1);
  EXPECT_EQ(m.LRFD_HForce[1], 1000.0);
  EXPECT_EQ(m.LRFD_Moment[1], 2000.0);
  // The sign of the vertical force is kept as given.
  EXPECT_EQ(m.LRFD_VForce[1], -300000.0);
  EXPECT_EQ(m.Num_LRFD_DistPoints[1], 0);
  EXPECT_EQ(m.Num_LRFD_DistPoints[2], 2);
  EXPECT_EQ(m.XLRFDDistLoad[2][2], 20.0);  // no unit change
  EXPECT_EQ(m.LRFDDistLoad[2][1], 10.0);
  EXPECT_EQ(m.i_LRFD_LoadType[3], 13);
  EXPECT_EQ(r.sinks.messages(), "Reading LRFD load data\n");
}

// Report-only blocks of the LRFD load errors, byte for byte.
TEST(ReadLRFDLoadData, ErrorBlocks) {
  // Each text is valid up to the one value that breaks a rule. The numbering cases name both the
  // number found and the one expected, for example load 2 where load 1 is due. A single point is
  // refused like a negative count: the valid counts are 0 or at least 2.
  const struct {
    const char* name;
    std::string text;
    int error;
    std::string block;
  } cases[] = {
      {"no loads", "0\n", 198,
       "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
       "This is outside of the valid range to 1 to 100\n\n\n"},
      {"101 loads", "101\n", 198,
       "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 101\n"
       "This is outside of the valid range to 1 to 100\n\n\n"},
      {"load out of order", "2\n2 1 0 0 0 0\n", 197,
       "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD "
       "loading\n\nInput load number is 2 and the expected load number is 1\n\n\n"},
      {"one point", "1\n1 1 0 0 0 1\n1 0 0\n", 195,
       "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD "
       "load number 1 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of "
       "distributed load points is 1\n\n\n"},
      {"negative points", "2\n1 1 0 0 0 0\n2 1 0 0 0 -2\n", 195,
       "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD "
       "load number 2 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of "
       "distributed load points is -2\n\n\n"},
      {"101 points", "1\n1 1 0 0 0 101\n", 195,
       "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD "
       "load number 1 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of "
       "distributed load points is 101\n\n\n"},
      {"point out of order", "1\n1 1 0 0 0 2\n1 0 0\n3 1 0\n", 196,
       "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD "
       "distributed load 1\n\nInput distributed load point is 3\n and the expected point number "
       "is 2\n\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reader r(Read_LRFD_Load_Data, c.text);
    EXPECT_EQ(r.m.i_Error_Code, c.error);
    // The code in the closing notice comes from the error code less 100, so 198 gives INP00098.
    // The fixed "INP000" works because these numbers all have two digits.
    EXPECT_EQ(r.sinks.report(), c.block + kPremature + "INP000" + std::to_string(c.error - 100) +
                                    "\n");
    EXPECT_EQ(r.sinks.messages(), "Reading LRFD load data\n");  // report only
  }
}

// Loads of types 1 to 13 have a factor column each; any other type is refused
// instead of being dropped from every combination.
TEST(ReadLRFDLoadData, LoadTypeOutsideOneToThirteenIsRefused) {
  // 0 and 14 are the nearest types outside the range. The faulty type sits on the second load,
  // after a valid first one, so the message must name the right load.
  for (const char* type : {"0", "14", "-3"}) {
    SCOPED_TRACE(type);
    Reader r(Read_LRFD_Load_Data, std::string("2\n1 1 0 0 0 0\n2 ") + type + " 5 0 0 0\nEND\n");
    EXPECT_EQ(r.m.i_Error_Code, 192);
    EXPECT_TRUE(test::Contains(r.sinks.report(), std::string("The load type of LRFD load 2 = ") +
                                                     type + " is outside the valid range of 1 to 13."))
        << r.sinks.report();
  }
}

// Two limits apply to the number of points. Counts above 100 fail the range test with error 95,
// while 51 to 100 pass that test but exceed the 50 places of the table and give error 90.
TEST(ReadLRFDLoadData, FiftyPointsFitAndMoreAreRefusedBeforeStoring) {
  Reader fits(Read_LRFD_Load_Data, "1\n1 1 0 0 0 50\n" + Dist_Points(50) + "END\n");
  EXPECT_EQ(fits.m.i_Error_Code, 0);
  EXPECT_EQ(fits.m.XLRFDDistLoad[1][50], 50.0);
  EXPECT_EQ(fits.m.Input.lines[fits.m.Input.next], "END");

  for (int n : {51, 100}) {
    SCOPED_TRACE(n);
    Reader r(Read_LRFD_Load_Data, "1\n1 1 0 0 0 " + std::to_string(n) + "\n" + Dist_Points(n));
    EXPECT_EQ(r.m.i_Error_Code, 190);
    // Neither the count nor the first point may reach the model, although the text supplies every
    // point announced.
    EXPECT_EQ(r.m.Num_LRFD_DistPoints[1], 0);
    EXPECT_EQ(r.m.XLRFDDistLoad[1][1], 0.0);
    EXPECT_TRUE(test::Contains(
        r.sinks.report(),
        "**** Input Data Error No. 90 ****\n\nProblem:  The number of distributed load points of "
        "an LRFD load = " + std::to_string(n) + " exceeds the maximum of 50.\n"));
  }
}

}  // namespace
}  // namespace tarvo
