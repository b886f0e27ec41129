// The whole input echo of a small US customary input and a small SI input,
// read by the input reader, against reviewed report and message text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "02_input/read_input_data.h"
#include "03_echo/print_input_data.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Root of the "inputs" and "golden" folders. It lies in the source tree, so regenerating golden
// text changes the files kept there.
const fs::path kEchoTests = fs::path(TARVO_SOURCE_DIR) / "tests" / "03_echo";

// A constant time keeps the date and time lines of the report equal from run to run; with a moving
// clock the text comparison would fail.
Calendar_Time Fixed_Clock() { return {2026, 12, 31, 23, 5, 7}; }

void Fill_Soil_Type_Codes(Model& m) {
  const char* const codes[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",
                                 "Sand",     "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock",
                                 "Vuggy LS", "Piedmont", "MassRock", "KS Loess", "Cem Silt",
                                 "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  // The table is filled from index 1 while the array starts at 0. Codes are padded with blanks to
  // 10 characters, so "Sand" is stored with six blanks after it.
  for (int i = 1; i <= 20; ++i) {
    std::string code = codes[i - 1];
    code.resize(10, ' ');
    m.Soil_Type_Code_Table[i] = code;
  }
}

struct Echo {
  int status = 0;
  std::string report, messages;
};

// Reads the input as the run driver does and echoes it.
Echo Echo_Input(const std::string& input_name) {
  auto mp = Make_Model();
  Model& m = *mp;
  Fill_Soil_Type_Codes(m);
  m.Program_Version = "2019-11.002";
  m.Run_File_Names.Input = "/home/engineer/piles/" + input_name;
  m.Run_File_Names.Report = "/home/engineer/piles/run.out";
  m.Run_File_Names.Plot = "/home/engineer/piles/run.plt";
  m.Run_File_Names.Message = "/home/engineer/piles/run.msg";
  m.Read_Analysis_Clock = Fixed_Clock;
  std::string text = test::Read_File(kEchoTests / "inputs" / input_name);
  // Without a newline, find gives npos, npos + 1 wraps to 0 and the whole text is kept.
  text = text.substr(text.find('\n') + 1);  // the reader starts after the header word
  test::CapturedSinks sinks(m);
  test::Load_Input_Text(m, text);
  Read_Input_Data(m);
  EXPECT_EQ(m.i_Error_Code, 0) << sinks.report();
  Set_Unit_Labels(m, m.IUNITS);
  Sink_Rewind(m.Report);
  Sink_Rewind(m.Messages);
  // Layer tops come from the bottoms of the layers above: bottoms at 10 and 30 put the tops of
  // layers 2 and 3 at 10 and 30. The top of layer 1 has no layer above it and takes the ground
  // surface depth.
  for (int i = 1; i < m.i_Number_of_Layers; ++i) m.XLayerTop[i + 1] = m.XLayerBottom[i];
  m.XLayerTop[1] = m.HeadAboveGround;
  Print_Input_Data(m);
  return {m.i_Error_Code, sinks.report(), sinks.messages()};
}

void Expect_Golden(const std::string& actual, const std::string& golden_name) {
  const fs::path golden = kEchoTests / "golden" / golden_name;
  // When the variable is set, even to an empty value, the file is overwritten first and then
  // compared with itself, so such a run proves nothing until the new text has been read.
  if (std::getenv("TARVO_WRITE_GOLDEN")) test::Write_File(golden, actual);
  EXPECT_EQ(actual, test::Read_File(golden)) << golden_name;
}

TEST(PrintInputDataGolden, UsCustomaryPipePileInClayOverSand) {
  const Echo e = Echo_Input("us_pipe_clay_sand.inp");
  EXPECT_EQ(e.status, 0);
  Expect_Golden(e.report, "us_pipe_clay_sand.report");
  Expect_Golden(e.messages, "us_pipe_clay_sand.messages");
}

TEST(PrintInputDataGolden, SiDrilledShaftWithSoilMovementAndPushover) {
  const Echo e = Echo_Input("si_shaft_sand_movement.inp");
  EXPECT_EQ(e.status, 0);
  Expect_Golden(e.report, "si_shaft_sand_movement.report");
  Expect_Golden(e.messages, "si_shaft_sand_movement.messages");
}

}  // namespace
}  // namespace tarvo
