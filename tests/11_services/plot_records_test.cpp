// Plot records: values from column 1, the label from column 120, decimal points
// whatever the report's mode.
#include "11_services/plot_records.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

// A record as worked by hand: the values, blanks up to column 119, the label.
std::string Record(const std::string& values, const std::string& label) {
  // The pad length is an unsigned subtraction, so values may hold at most 119 characters; a longer
  // text would wrap round to a huge count. A 5-column count gets 114 blanks, which puts the label
  // at index 119.
  return values + std::string(119 - values.size(), ' ') + label + "\n";
}

TEST(PlotRecords, LabelStartsAtColumn120) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  std::string values;
  Append_Plot_I5(values, 3);
  Append_Plot_ES(values, -1.5);
  Append_Plot_ES(values, 2.0e-120);
  // One field of 5 columns and two of 15 make 35. The three-digit exponent drops its E, so the
  // last number takes 13 characters and gets two blanks in front.
  EXPECT_EQ(values, "    3 -1.5000000E+00  2.0000000-120");
  Write_Plot_Record(m, values, "Line X: label");
  const std::string plot = sinks.plot();
  EXPECT_EQ(plot, Record(values, "Line X: label"));
  // find counts from zero, so index 119 is column 120.
  EXPECT_EQ(plot.find("Line X"), 119u);
}

TEST(PlotRecords, InlineLabelFollowsTheValues) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  std::string values;
  for (double v : {1.0, 2.0}) Append_Plot_ES(values, v);
  // No padding is added here: the two blanks before the label belong to the label text itself.
  Write_Plot_Record_Inline(m, values, "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  EXPECT_EQ(sinks.plot(), "  1.0000000E+00  2.0000000E+00  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n");
}

// Eight ES15.7 values (120 columns) reach past column 119: the values stay whole.
TEST(PlotRecords, ValuesPastColumn119AreKeptWhole) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  std::string values;
  for (int i = 1; i <= 8; ++i) Append_Plot_ES(values, i);
  Write_Plot_Record(m, values, "L");
  // Written out by hand because Record cannot pad values longer than 119 columns. With no room
  // left for blanks, the label follows directly in column 121.
  EXPECT_EQ(sinks.plot(), values + "L\n");
  EXPECT_EQ(values.size(), 120u);
}

TEST(PlotRecords, CommaModeLeavesPlotFileWithPoints) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // Both other sinks are switched to commas, so a plot value that followed either one's mode would
  // show up as a comma below.
  m.Report.comma = true;
  m.Messages.comma = true;
  std::string values;
  Append_Plot_ES(values, 0.0);
  Append_Plot_ES(values, -12345.678);
  Write_Plot_Record(m, values, "Line 13: x");
  EXPECT_EQ(sinks.plot(), Record("  0.0000000E+00 -1.2345678E+04", "Line 13: x"));
}

TEST(PlotRecords, Line1IsFifteenColumnsWithoutLabel) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // Three different values, so two fields written in the wrong order would change the record.
  m.i_Analysis_Type = 3;
  m.IUNITS = 2;
  m.ib_ComputeKmatrix_1T0F = 1;
  Write_Plot_Line1(m);
  m.i_Analysis_Type = 0;
  m.IUNITS = 1;
  m.ib_ComputeKmatrix_1T0F = 0;
  Write_Plot_Line1(m);
  EXPECT_EQ(sinks.plot(), "    3    2    1\n    0    1    0\n");
}

TEST(PlotRecords, DriverRecordsAndPlaceholders) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  m.Num_Pile_Sections = 4;
  Write_Plot_Line2(m);
  Write_Plot_Empty_Line6(m);
  Write_Plot_Empty_Line11(m, 7);
  m.b_UseLRFD = true;
  Write_Plot_Empty_Line11(m, 12);
  Write_Plot_Empty_Line16(m);
  Write_Plot_Empty_Line18(m);
  EXPECT_EQ(sinks.plot(),
            Record("    4", "Line 2 : Total number of sections") +
                Record("    0", "Line 6 : number of output p-y curves") +
                Record("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 7") +
                Record("    0", "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 12") +
                Record("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type") +
                Record("    0  0.0000000E+00  0.0000000E+00",
                       "Line 18: Number of buckling points computed, Vtop, Mtop"));
}

TEST(PlotRecords, OpenReportLineIsUntouched) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // Leaves a report line half built. A plot record written in the meantime must neither end that
  // line nor add to it.
  Sink_Put(m.Report, "cell");
  Write_Plot_Empty_Line6(m);
  EXPECT_TRUE(m.Report.line_open);
  EXPECT_EQ(m.Report.line, "cell");
  // The plot record ended its own line, so the next one starts at column 1.
  EXPECT_FALSE(m.Plot.line_open);
}

}  // namespace
}  // namespace tarvo
