// A whole run of the elastic-subgrade example with every special analysis asked
// for: deflection against length, p-y curves at output depths, stiffness matrix,
// pushover and buckling, in the order of the plot file, ending normally.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Run_Input;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SpecialAnalysesRun, EveryAnalysisOfTheElasticSubgradeExample) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input = Replaced(input, "ComputePushover NO", "ComputePushover YES");
  input = Replaced(input, "ComputePileBuckling NO", "ComputePileBuckling YES");
  input = Replaced(input, "PrintPYCurves NO", "PrintPYCurves YES");
  // The sixth value 0 asks for deflection against length (1 turns it off).
  input.erase(input.rfind("\nEND"));  // the data sections go before the closing END
  input += std::string(
                   "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1  2.0\n2  5.0\n"
                   "FOUNDATION STIFFNESS\n0\n3\n1\n"
                   "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.03\n0.01\n0.0\n"
                   "DATA PILE BUCKLING ANALYSIS\n0\n4\n100.0\n0.0\n0.0\n0.0\n0.0\n20000.0\nEND\n");
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_TRUE(Contains(run.messages, "The analysis ended normally.")) << run.messages;
  const std::string& plot = run.plot;
  const char* const order[] = {"Line 6 ", "Line 11a", "Line 12", "Line 13", "Line 14", "Line 15",
                               "Line 16po", "Line 9po", "Line 10po", "Line 16:", "Line 17:", "Line 17a",
                               "Line 18: axial"};
  std::size_t at = 0;
  for (const char* label : order) {
    const auto found = plot.find(label, at);
    ASSERT_NE(found, std::string::npos) << label;
    at = found;
  }
  EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
  EXPECT_TRUE(Contains(run.report, "Computed Pile-head Stiffness Matrix Values"));
  EXPECT_TRUE(Contains(run.report, "Results of Push-over Analysis"));
  EXPECT_TRUE(Contains(run.report, "Results of Pile Buckling Analysis"));
  EXPECT_TRUE(Contains(run.report, "p-y Curves Reported for Specified Depths"));
}

}  // namespace
}  // namespace tarvo
