// The plot output file of a whole run: records in their order, values in their
// columns, labels from column 120, and the decimal point whatever the mode.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

// A newline at the very end of the text adds no empty last element, so records.back() in the tests
// below is the last record written; an empty line in the middle would stay as an empty record.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Column 120 is index 119. A record that ends before it gives an empty label instead of making
// substr throw, and the check for the "Line " prefix then reports it.
std::string Label(const std::string& record) { return record.size() > 119 ? record.substr(119) : ""; }

// Every value field: I5 fields are blanks then digits; ES15.7 fields hold one
// digit, the point, seven digits and a two-digit exponent.
bool Is_ES15_7(const std::string& field) {
  if (field.size() != 15) return false;
  const std::string body = field.substr(field.find_first_not_of(' '));
  const bool negative = body[0] == '-';
  const std::string s = negative ? body.substr(1) : body;
  // Without its sign a value such as 1.2345678E-05 has 13 characters: a digit, the point at 1,
  // seven digits at 2 to 8, the E at 9, the exponent's sign at 10 and its digits at 11 and 12. The
  // length is tested first, which keeps every index here and in the loop below within the string.
  if (s.size() != 13 || s[1] != '.' || s[9] != 'E' || (s[10] != '+' && s[10] != '-')) return false;
  for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 11, 12})
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

TEST(PlotFileOfARun, RecordsInOrderWithLabelsFromColumn120) {
  auto m = Make_Model();
  const auto run =
      test::Run_Input(*m, test::Read_File(test::Example_Path("elastic_subgrade_si.inp")));
  ASSERT_EQ(run.status, 0) << run.messages;
  const auto records = Lines(run.plot);
  ASSERT_GT(records.size(), 10u);

  EXPECT_EQ(records[0], "    0    2    0");  // elastic lateral run, SI, no stiffness matrix
  std::vector<std::string> order;
  int nodes = 0;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::string label = Label(records[r]);
    ASSERT_EQ(label.rfind("Line ", 0), 0u) << "record " << r << ": " << records[r];
    // The search runs backwards from index 118 and gives npos when columns 1 to 119 are all blank,
    // so this holds just when some value stands before the label.
    ASSERT_EQ(records[r].find_last_not_of(' ', 118) < 119, true);
    const std::string name = label.substr(0, label.find_first_of(":("));
    if (name == "Line 10") {
      ++nodes;
      char expected[32];  // room for any int, though the label holds three digits
      std::snprintf(expected, sizeof expected, "Line 10(%3d) : ", nodes);
      EXPECT_EQ(label.substr(0, 15), expected);
      EXPECT_EQ(label.substr(15),
                "nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
      // Seven fields of 15 fill indexes 0 to 104; the hinge flag takes 105 to 107, and blanks must
      // follow up to the label at 119.
      for (int f = 0; f < 7; ++f) EXPECT_TRUE(Is_ES15_7(records[r].substr(f * 15, 15))) << records[r];
      const std::string hinge = records[r].substr(105, 3);
      EXPECT_TRUE(hinge == "  0" || hinge == "  1") << hinge;
      EXPECT_EQ(records[r].find_first_not_of(' ', 108), 119u);
    }
    // Repeats in a row collapse into one entry, so all the node records count once, while a kind
    // that came back after another would appear twice and fail the comparison.
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  const std::vector<std::string> expected_order = {"Line 2 ",   "Line 6 ",  "Line 9",
                                                   "Line 9a",   "Line 10",  "Line 11a",
                                                   "Line 12",   "Line 13",  "Line 16",
                                                   "Line 18"};
  EXPECT_EQ(order, expected_order);
  EXPECT_EQ(nodes, 201);
  EXPECT_EQ(Label(records[1]), "Line 2 : Total number of sections");
  EXPECT_EQ(records[1].substr(0, 5), "    1");
  EXPECT_EQ(Label(records[2]), "Line 6 : number of output p-y curves");
  EXPECT_EQ(records[3].substr(0, 15), "    1  201    2");
  // The values take 5 + 15 + 15 = 35 columns, and 84 blanks bring the record to 119, just before
  // the label.
  EXPECT_EQ(records.back(),
            "    0  0.0000000E+00  0.0000000E+00" + std::string(84, ' ') +
                "Line 18: Number of buckling points computed, Vtop, Mtop");
}

TEST(PlotFileOfARun, CommaModeChangesTheReportButNotThePlotFile) {
  const std::string input = test::Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  auto point_model = Make_Model();
  auto comma_model = Make_Model();
  const auto point = test::Run_Input(*point_model, input, 1);
  const auto comma = test::Run_Input(*comma_model, input, 2);
  ASSERT_EQ(point.status, 0);
  ASSERT_EQ(comma.status, 0);
  EXPECT_EQ(point.plot, comma.plot);
  EXPECT_TRUE(test::Contains(point.report, "Pile-head deflection             =     0.00589851 meters"));
  EXPECT_TRUE(test::Contains(comma.report, "Pile-head deflection             =     0,00589851 meters"));
  // The text stops at the comma because the digits after it are a measured time, which differs
  // from run to run.
  EXPECT_TRUE(test::Contains(comma.messages, "Total runtime for analysis               = 0,"));
  // Labels contain commas of their own, as in "nodal depth(m), y(m)", so the search is limited to
  // the value columns.
  for (const auto& record : Lines(comma.plot))
    EXPECT_EQ(record.substr(0, 119).find(','), std::string::npos) << record;
}

}  // namespace
}  // namespace tarvo
