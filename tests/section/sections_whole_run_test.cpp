// A bending-properties-only run of four sections of different families: each
// gets its block in section order, its kind's curves and its capacities.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

std::size_t Find(const std::string& text, const std::string& part, std::size_t from = 0) {
  return text.find(part, from);
}

TEST(SectionsWholeRun, PipeHPileCasedShaftAndPrestressedSquare) {
  auto mp = Make_Model();
  Model& m = *mp;
  const std::string input =
      test::Read_File(std::string(TARVO_SOURCE_DIR) + "/tests/section/data/four_sections_ei_only_us.inp");
  const test::RunResult run = test::Run_Input(m, input);
  ASSERT_EQ(run.status, 0) << run.messages;
  std::size_t at = 0;
  for (const char* heading : {"Dimensions and Properties of Steel Pipe Pile:",
                              "Dimensions and Properties of Steel H Strong Axis:",
                              "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
                              "Dimensions of Square Prestressed Pile Section:"}) {
    at = Find(run.report, heading, at);
    ASSERT_NE(at, std::string::npos) << heading;
  }
  // Capacities stored in pounds: the pipe's Fy A and the H pile's.
  const double pipe_area = 0.7853981633974483 * (24.0 * 24.0 - 23.0 * 23.0);
  EXPECT_NEAR(m.Pile_Sections[1].AxialCapacityCompression, 36000.0 * pipe_area, 1e-6 * 36000.0 * pipe_area);
  EXPECT_LT(m.Pile_Sections[1].AxialCapacityTension, 0.0);
  const double h_area = 2 * 14.585 * 0.805 + (13.61 - 2 * 0.805) * 0.805;
  EXPECT_NEAR(m.Pile_Sections[2].AxialCapacityCompression, 50000.0 * h_area, 1e-6 * 50000.0 * h_area);
  // The last section's working set: the chamfered square with its eight strands.
  EXPECT_EQ(m.Section_Kind, 10);
  EXPECT_EQ(m.NumBars, 8);
  EXPECT_EQ(m.UnitLabelMoment8, "in-kip  ");
  for (int s = 1; s <= 4; ++s) EXPECT_GE(m.StoreNumPoints[s][1], 2) << s;
}

}  // namespace
}  // namespace tarvo
