/*
 * Checks the report banner: the centred version line, the list of run files in the wide and narrow
 * layouts, and the two helpers that wrap long names and split paths. Most tests set the version or
 * file names on a model, capture the output and compare it with the full expected text. The report
 * and the message file list the same names but differ in blanks and wrapping, so their expected
 * texts are written separately. One test goes through a whole run to show that the names of that
 * run reach both outputs.
 */
#include "03_echo/print_report_banner.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

const std::string kFrame(80, '=');

// Prints the banner and cuts out its third line. The first newline ends the 80-character frame at
// position 80; adding 2 steps over it and over the newline of the empty line, so the version line
// starts at 82.
std::string Version_Line(Model& m) {
  test::CapturedSinks sinks(m);
  Print_Report_Banner(m);
  const std::string report = sinks.report();
  const auto start = report.find('\n') + 2;  // after the frame and its empty line
  return report.substr(start, report.find('\n', start) - start);
}

TEST(PrintReportBanner, VersionLineIsCentredByItsTrimmedLength) {
  auto mp = Make_Model();
  Model& m = *mp;
  // The fixed text with its last blank has 27 characters and the version 11, so the line has 38
  // and the indent is (80 - 38) / 2 = 21.
  m.Program_Version = "2019-11.002";
  EXPECT_EQ(Version_Line(m), std::string(21, ' ') + "Tarvo for Windows, Version 2019-11.002");
  // With a blank version, 26 characters remain once trailing blanks are dropped, giving (80 - 26)
  // / 2 = 27. The blank after the word Version is still written, though it is not counted.
  m.Program_Version = "           ";
  EXPECT_EQ(Version_Line(m), std::string(27, ' ') + "Tarvo for Windows, Version ");
}

// Fault mended: extensions were cut to their dot and four characters, so the
// block named pile.data and pile.lp11 while the run read pile.datafile and wrote
// pile.lp11o. Both files now name the files whole.
TEST(PrintReportBanner, WideLayoutListsTheFilesInBothFiles) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.Program_Version = "2019-11.002";
  // Order: input, report, plot, messages, and a fifth name left empty. The directory shown is that
  // of the input file; /data/out/ and /tmp/ do not appear, so those files are listed by bare name.
  m.Run_File_Names = {"/data/job 7/pile.datafile", "/data/out/pile.lp11o", "plot.txt",
                      "/tmp/messages", ""};
  test::CapturedSinks sinks(m);
  Print_Report_Banner(m);
  EXPECT_EQ(sinks.report(),
            kFrame + "\n\n" + std::string(21, ' ') + "Tarvo for Windows, Version 2019-11.002\n\n" +
                std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts\n" +
                std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method\n\n" +
                kFrame + "\n\n" + test::Heading_Block(29, "Files Used for Analysis") +
                "Path to file locations:\n/data/job 7/\n\n"
                "Name of input data file:      \npile.datafile\n\n"
                "Name of output report file:   \npile.lp11o\n\n"
                "Name of plot output file:     \nplot.txt\n\n"
                "Name of runtime message file: \nmessages\n\n\n");
  EXPECT_EQ(sinks.messages(),
            "File Path and Names Used for Analysis:\n\n"
            "Path to file locations:       \n/data/job 7/\n\n"
            "Name of input data file:      \npile.datafile\n\n"
            "Name of output report file:  \npile.lp11o\n\n"
            "Name of plot output file:     \nplot.txt\n\n"
            "Name of runtime message file: \nmessages\n\n\n");
}

// A whole run with the names a host writes (STEM.report, STEM.messages) lists
// those names, in the report and in the message file.
TEST(PrintReportBanner, WholeRunNamesTheFilesItWrote) {
  auto mp = Make_Model();
  const auto run = test::Run_Input(*mp, test::Read_File(test::Example_Path("softclay_us.inp")));
  for (const std::string* text : {&run.report, &run.messages}) {
    // The name must fill a line by itself after a label that ends in a blank, so a shortened
    // extension or a leading path would fail the search.
    for (const char* name : {"input.dat", "output.report", "output.plot", "output.messages"})
      EXPECT_TRUE(test::Contains(*text, std::string(" \n") + name + "\n")) << name << "\n" << *text;
  }
}

TEST(PrintReportBanner, NarrowLayoutWrapsLongNamesAtEightyColumns) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.b_PrintNarrowReport = true;
  const std::string long_name(196, 'n');  // 200 characters with ".dat"
  // The 200 characters break into 80, 80 and 40. In the report the last piece is padded with 40
  // blanks to the full width, and short names are padded likewise: r.out has 5 characters and gets
  // 75 blanks.
  m.Run_File_Names = {"in/" + long_name + ".dat", "r.out", "p.plt", "m.msg", ""};
  test::CapturedSinks sinks(m);
  Print_Report_Banner(m);
  const std::string report = sinks.report();
  const std::string name = long_name + ".dat";
  const std::string expected =
      test::Heading_Block(29, "Files Used for Analysis") +
      "Path to file locations on this computer:\nin/" + std::string(77, ' ') + "\n\n"
      "Name of the input data file:      \n" +
      name.substr(0, 80) + "\n" + name.substr(80, 80) + "\n" + name.substr(160) +
      std::string(40, ' ') + "\n\n"
      "Name of the output report file:   \nr.out" + std::string(75, ' ') + "\n\n"
      "Name of the plot output file:     \np.plt" + std::string(75, ' ') + "\n\n"
      "Name of the runtime message file: \nm.msg" + std::string(75, ' ') + "\n";
  EXPECT_TRUE(test::Ends_With_Text(report, expected)) << report;
  // The message file keeps the long name on one line, without wrapping or padding.
  EXPECT_EQ(sinks.messages(),
            "File Path and Names Used for Analysis:\n\n"
            "Path to file locations on this computer:       \nin/\n\n"
            "Name of the input data file:      \n" + name + "\n\n"
            "Name of the output report file:  \nr.out\n\n"
            "Name of the plot output file:     \np.plt\n\n"
            "Name of the runtime message file: \nm.msg\n\n\n");
}

// A name of exactly 80 characters must not leave an empty second line. 250 characters give three
// full lines and one of 10, and this last line ends without padding.
TEST(WriteWrappedNameLines, ExactlyEightyCharactersIsOneLineAndTheTailIsTrimmed) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Write_Wrapped_Name_Lines(m, std::string(80, 'a'));
  Write_Wrapped_Name_Lines(m, std::string(250, 'b'));
  EXPECT_EQ(sinks.report(), std::string(80, 'a') + "\n" + std::string(80, 'b') + "\n" +
                                std::string(80, 'b') + "\n" + std::string(80, 'b') + "\n" +
                                std::string(10, 'b') + "\n");
}

// The drive keeps its colon, the directory its closing separator and the extension its dot, so the
// four parts joined give the path back. The last dot of the file name starts the extension, so
// run.v2.messages has base run.v2, while a dot inside a directory such as b.c does not count.
TEST(SplitPath, DriveDirectoryBaseAndWholeExtension) {
  struct Case {
    const char* path;
    Path_Parts parts;
  } cases[] = {
      {"C:\\piles\\run1\\pile.datafile", {"C:", "\\piles\\run1\\", "pile", ".datafile"}},
      {"/home/a/b.c/input", {"", "/home/a/b.c/", "input", ""}},
      {"pile.lp11d", {"", "", "pile", ".lp11d"}},
      {"run.v2.messages", {"", "", "run.v2", ".messages"}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Path_Parts p = Split_Path(c.path);
    EXPECT_EQ(p.drive, c.parts.drive);
    EXPECT_EQ(p.directory, c.parts.directory);
    EXPECT_EQ(p.base, c.parts.base);
    EXPECT_EQ(p.extension, c.parts.extension);
  }
}

}  // namespace
}  // namespace tarvo
