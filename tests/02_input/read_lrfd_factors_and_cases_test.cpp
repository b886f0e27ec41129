/*
 * Checks how Read_LRFD_Factors_And_Cases reads load combinations: a count, then for each
 * combination a line of factors and a line with its name. A Reader loads the text, runs the
 * function and keeps model and captured output for the assertions. The tests cover defaults for
 * the resistance factors, the valid range of the count, and the rule that bad factor sums are
 * collected over all combinations while other errors stop the reading.
 */
#include "02_input/read_lrfd_factors_and_cases.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Load_Input_Text;

const std::string kPremature = "\n\nTarvo ended prematurely due to input error number ";

// Does the whole read in its constructor, so a test can assert right away. The order of the
// members matters: m refers to the model owned by mp, and the sinks attach to m, so each needs the
// one declared before it.
struct Reader {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks{m};
  Reader(void (*read)(Model&), const std::string& text) {
    Load_Input_Text(m, text);
    read(m);
  }
};

// Puts one factor line together: combination number, 13 load factors, then the resistance factors
// for moment and shear.
std::string Factor_Line(int c, const std::string& factors, const std::string& phis) {
  return std::to_string(c) + " " + factors + " " + phis + "\n";
}

TEST(ReadLRFDFactorsAndCases, FactorsDefaultsAndNamesTakenWhole) {
  Reader r(Read_LRFD_Factors_And_Cases,
           "2\n" +
               Factor_Line(1, "1.25 1.75 0 0 0 0 0 0 0 0 0 0 0", "0.9 0.85") +
               "Strength I, max dead\n" +
               Factor_Line(2, "0.9 0 0 0 0 0 0 0 0 0 0 0 1.0", "0 -1") + "  Service 2\nEND\n");
  const Model& m = r.m;
  ASSERT_EQ(m.i_Error_Code, 0);
  // The reader stops in front of the next keyword and leaves it for its caller.
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.Num_LRFD_Combinations, 2);
  EXPECT_EQ(m.LRFD_LoadFactor[1][1], 1.25);
  EXPECT_EQ(m.LRFD_LoadFactor[1][2], 1.75);
  EXPECT_EQ(m.LRFD_LoadFactor[2][13], 1.0);
  EXPECT_EQ(m.LRFD_MomentResistanceFactor[1], 0.9);
  EXPECT_EQ(m.LRFD_ShearResistanceFactor[1], 0.85);
  EXPECT_EQ(m.LRFD_MomentResistanceFactor[2], 0.75);  // 0 given
  EXPECT_EQ(m.LRFD_ShearResistanceFactor[2], 0.75);   // -1 given
  // The name is a line of its own taken as text, so the comma does not split it and leading blanks
  // are kept.
  EXPECT_EQ(m.LRFD_CombinationName[1], "Strength I, max dead");
  EXPECT_EQ(m.LRFD_CombinationName[2], "  Service 2");
  EXPECT_EQ(r.sinks.messages(), "Reading LRFD load and resistance factor data \n");
}

std::string Block_72(int c) {
  return "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are "
         "zero.\n\nThe number of the LRFD load combination in error is " +
         std::to_string(c) + "\n\n\n" + kPremature + "INP00072\n";
}

// The sum of the factors decides, not the single values: 1.25 - 1.25 = 0 is reported though
// neither is zero, and so is a lone -0.5.
TEST(ReadLRFDFactorsAndCases, EveryCombinationWithoutPositiveFactorSumIsReported) {
  Reader r(Read_LRFD_Factors_And_Cases,
           "4\n" + Factor_Line(1, "0 0 0 0 0 0 0 0 0 0 0 0 0", "1 1") + "all zero\n" +
               Factor_Line(2, "1 0 0 0 0 0 0 0 0 0 0 0 0", "1 1") + "fine\n" +
               Factor_Line(3, "1.25 -1.25 0 0 0 0 0 0 0 0 0 0 0", "1 1") + "sum zero\n" +
               Factor_Line(4, "0 0 0 0 0 0 0 0 0 0 0 0 -0.5", "1 1") + "negative\nEND\n");
  EXPECT_EQ(r.m.i_Error_Code, 172);
  EXPECT_EQ(r.m.Input.lines[r.m.Input.next], "END");  // every combination read
  EXPECT_EQ(r.m.LRFD_CombinationName[4], "negative");
  // Each bad combination adds a full block with its own closing notice, in the order of reading;
  // combination 2 with sum 1 adds none.
  EXPECT_EQ(r.sinks.report(), Block_72(1) + Block_72(3) + Block_72(4));
}

// Tests both sides of the range 1 to 100. The text ends at the count, so going on to read a
// combination would give error 91 instead.
TEST(ReadLRFDFactorsAndCases, CombinationCountOutsideOneToHundredIsError94) {
  for (int n : {0, 101, -1}) {
    SCOPED_TRACE(n);
    Reader r(Read_LRFD_Factors_And_Cases, std::to_string(n) + "\n");
    EXPECT_EQ(r.m.i_Error_Code, 194);
    EXPECT_EQ(r.sinks.report(),
              "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations "
              "outside of the valid range of 1 to 100.\n\nNumber of LRFD load combinations input "
              "is " + std::to_string(n) + "\n\n\n" + kPremature + "INP00094\n");
  }
}

TEST(ReadLRFDFactorsAndCases, FileEndingBeforeTheNameIsError91) {
  Reader r(Read_LRFD_Factors_And_Cases, "1\n" + Factor_Line(1, "1 0 0 0 0 0 0 0 0 0 0 0 0", "1 1"));
  EXPECT_EQ(r.m.i_Error_Code, 191);
}

}  // namespace
}  // namespace tarvo
