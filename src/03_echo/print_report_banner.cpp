/*
 * Writes the opening of the report, a framed program title followed by the files of the run, and
 * repeats the file list in the message file. Split_Path takes each path apart; the directory shown
 * comes from the input file, and the four files are listed by name and extension. A narrow report
 * uses longer labels and wraps long names at 80 columns, while the wide one prints each name on
 * one line.
 */
#include "03_echo/print_report_banner.h"

#include <array>
#include <cctype>
#include <string>

#include "03_echo/echo_lines.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Longest path or name taken into account; characters beyond it are cut off.
constexpr std::size_t kNameLength = 256;

struct File_Labels {
  std::array<std::string_view, 4> report;
  std::array<std::string_view, 4> messages;
};

// The report and the message file have always labelled the report file with
// one blank fewer in the message file.
constexpr File_Labels kWideLabels = {
    {"Name of input data file:      ", "Name of output report file:   ",
     "Name of plot output file:     ", "Name of runtime message file: "},
    {"Name of input data file:      ", "Name of output report file:  ",
     "Name of plot output file:     ", "Name of runtime message file: "}};
constexpr File_Labels kNarrowLabels = {
    {"Name of the input data file:      ", "Name of the output report file:   ",
     "Name of the plot output file:     ", "Name of the runtime message file: "},
    {"Name of the input data file:      ", "Name of the output report file:  ",
     "Name of the plot output file:     ", "Name of the runtime message file: "}};

std::string File_Name(const Path_Parts& p) { return Trimmed_Text(p.base) + Trimmed_Text(p.extension); }

void Print_Frame(Model& m) {
  const std::string frame(80, '=');
  const std::string version = Trimmed_Text(m.Program_Version);
  const int L = static_cast<int>(version.size());
  std::string line;
  // Centres the title in the 80-column frame. The fixed text has 27 characters, so a version of 6
  // gives 41 - 33 / 2 = 25 with integer division. A changed title text needs a changed 27.
  Pad_To_Column(line, 41 - (L + 27) / 2);
  line += "Tarvo for Windows, Version " + version;
  std::string title1, title2;
  Pad_To_Column(title1, 18);
  title1 += "Analysis of Individual Piles and Drilled Shafts";
  Pad_To_Column(title2, 17);
  title2 += "Subjected to Lateral Loading Using the p-y Method";
  Write_Report_Lines(m, {frame, "", line, "", title1, title2, "", frame, ""});
}

}  // namespace

// Splits a path so that its parts joined in order give back its first 256 characters.
// "C:\jobs\a.b.report" becomes "C:", "\jobs\", "a.b" and ".report"; a part that is absent stays
// empty.
Path_Parts Split_Path(std::string_view path) {
  Path_Parts p;
  std::string_view rest = path.substr(0, std::min(path.size(), kNameLength));
  // The cast matters because isalpha is undefined for negative char values, which characters
  // outside ASCII can have.
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    p.drive = std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
  }
  // The directory comes off before the dot is looked for; otherwise "jobs.v2/pile" would get the
  // extension ".v2/pile". Both kinds of slash count, and the last one stays with the directory.
  const std::size_t slash = rest.find_last_of("/\\");
  std::string_view name = rest;
  if (slash != std::string_view::npos) {
    p.directory = std::string(rest.substr(0, slash + 1));
    name = rest.substr(slash + 1);
  }
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string_view::npos) {
    // Whole: the block must name the file that was written (".report", not ".repo").
    p.extension = std::string(name.substr(dot));
    name = name.substr(0, dot);
  }
  p.base = std::string(name);
  return p;
}

void Write_Wrapped_Name_Lines(Model& m, std::string_view text) {
  std::string padded = Trimmed_Text(text.substr(0, std::min(text.size(), kNameLength)));
  // Filling up to 256 lets the pieces below start at 80, 160 and 240 whatever the text length;
  // substr throws when the start lies beyond the end.
  padded.resize(kNameLength, ' ');
  const auto blank = [](std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; };
  const std::string_view all(padded);
  // The first line is written even for an empty text, and later pieces only if they hold
  // something. A name of 170 characters takes three lines; the fourth piece has at most 16
  // characters.
  Write_String(m, all.substr(0, 80));
  if (!blank(all.substr(80, 80))) Write_String(m, all.substr(80, 80));
  if (!blank(all.substr(160, 80))) Write_String(m, all.substr(160, 80));
  if (!blank(all.substr(240))) Write_String(m, Trimmed_Text(all.substr(240)));
}

void Print_Report_Banner(Model& m) {
  Print_Frame(m);
  const auto& names = m.Run_File_Names;
  // The order input, report, plot, message must match the label arrays, as one index serves both.
  const std::array<const std::string*, 4> paths = {&names.Input, &names.Report, &names.Plot,
                                                   &names.Message};
  const Path_Parts input = Split_Path(names.Input);
  const bool narrow = m.b_PrintNarrowReport;
  const File_Labels& labels = narrow ? kNarrowLabels : kWideLabels;

  Print_Centered_Heading(m, "Files Used for Analysis");
  if (narrow) {
    Write_Message(m, "File Path and Names Used for Analysis:");
    Write_String(m, "Path to file locations on this computer:");
    Write_Wrapped_Name_Lines(m, input.directory);
    Write_String(m, "");
    for (std::size_t f = 0; f < paths.size(); ++f) {
      Write_String(m, labels.report[f]);
      Write_Wrapped_Name_Lines(m, File_Name(Split_Path(*paths[f])));
      // Blank lines separate the entries, so none follows the last one.
      if (f + 1 < paths.size()) Write_String(m, "");
    }
  } else {
    Write_String(m, "Path to file locations:");
    Write_String(m, Trimmed_Text(input.directory));
    for (std::size_t f = 0; f < paths.size(); ++f) {
      Write_Report_Lines(m, {"", labels.report[f], File_Name(Split_Path(*paths[f]))});
    }
    Write_Empty_Lines(m, 2);
    // Same message heading as in the narrow branch; both write it before the message lines below.
    Write_Message(m, "File Path and Names Used for Analysis:");
  }

  Write_Message(m, "");
  Write_Message(m, narrow ? "Path to file locations on this computer:       "
                          : "Path to file locations:       ");
  // Drive and directory are joined again here: "C:" and "\jobs\" give "C:\jobs\".
  Write_Message(m, Trimmed_Text(input.drive) + Trimmed_Text(input.directory));
  for (std::size_t f = 0; f < paths.size(); ++f) {
    Write_Message(m, "");
    Write_Message(m, labels.messages[f]);
    Write_Message(m, File_Name(Split_Path(*paths[f])));
  }
  Write_Message(m, "");
  Write_Message(m, "");
}

}  // namespace tarvo
