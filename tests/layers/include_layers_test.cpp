// The layering of src/, read from the include lines of its sources: a numbered
// folder includes only itself and the folders with a higher number; the exported
// entry, lgo_export.cpp, only the public header and the run driver it exports;
// the host, cli/, only itself and the public header, since it reaches the engine
// through the shared library alone. Every other source file has no place in the
// tree. The real tree is checked, and a small tree shows that each kind of
// violation is caught and named by its file, line and include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

// Where a file sits in the layering.
struct Place {
  enum Kind { kNumbered, kCli, kExport, kPublicHeader, kNowhere } kind = kNowhere;
  int number = 0;    // of a numbered folder
  std::string name;  // "08_soil", "cli/", "lgo_export.cpp", "the public header", or the path
};

bool Inside(const fs::path& dir, const fs::path& p) {
  const auto rel = p.lexically_relative(dir);
  return !rel.empty() && *rel.begin() != "..";
}

Place Place_Of(const fs::path& root, const fs::path& file) {
  const fs::path src = root / "src";
  Place place;
  place.name = file.lexically_relative(root).generic_string();
  if (Inside(root / "include" / "tarvo", file)) {
    place.kind = Place::kPublicHeader;
    place.name = "the public header";
  } else if (Inside(src, file)) {
    const fs::path rel = file.lexically_relative(src);
    const std::string first = rel.begin()->string();
    auto digit = [&](std::size_t i) { return first[i] >= '0' && first[i] <= '9'; };
    const bool numbered = first.size() > 3 && digit(0) && digit(1) && first[2] == '_';
    if (rel == "lgo_export.cpp") {
      place.kind = Place::kExport;
      place.name = "lgo_export.cpp";
    } else if (std::distance(rel.begin(), rel.end()) < 2) {
      // A file directly in src/ other than the exported entry.
    } else if (first == "cli") {
      place.kind = Place::kCli;
      place.name = "cli/";
    } else if (numbered) {
      place.kind = Place::kNumbered;
      place.number = std::stoi(first.substr(0, 2));
      place.name = first;
    }
  }
  return place;
}

// Empty when `from` may include `to`, else why not.
std::string Refusal(const Place& from, const Place& to) {
  switch (from.kind) {
    case Place::kNumbered:
      if (to.kind == Place::kNumbered && to.number >= from.number) return "";
      if (to.kind == Place::kNumbered) return from.name + " includes " + to.name + ", a folder above it";
      return from.name + " includes " + to.name + ", outside the numbered folders";
    case Place::kExport:
      if (to.kind == Place::kPublicHeader || (to.kind == Place::kNumbered && to.number == 1)) return "";
      return "lgo_export.cpp includes " + to.name + "; it may include only the public header and 01_run";
    case Place::kCli:
      if (to.kind == Place::kCli || to.kind == Place::kPublicHeader) return "";
      return "cli/ includes " + to.name + "; the host may include only cli/ and the public header";
    default:
      return "a file outside the numbered folders, cli/ and lgo_export.cpp";
  }
}

// The file an include line names: the including file's folder first for a
// quoted include, then the include directories of the build (src/, include/).
// An angle include that names no file of the project is a system header.
std::optional<fs::path> Resolve(const fs::path& root, const fs::path& file, char opening,
                                const std::string& target) {
  std::vector<fs::path> candidates;
  if (opening == '"') candidates.push_back(file.parent_path() / target);
  candidates.push_back(root / "src" / target);
  candidates.push_back(root / "include" / target);
  for (const fs::path& c : candidates)
    if (fs::is_regular_file(c)) return c.lexically_normal();
  return std::nullopt;
}

// The opening character and the name of a line `#include "name"` or
// `#include <name>`, blanks allowed before and after the '#'; nothing for any
// other line.
std::optional<std::pair<char, std::string>> Include_Of(const std::string& line) {
  const char* const blanks = " \t";
  auto at = line.find_first_not_of(blanks);
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(blanks, at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(blanks, at + 7);
  if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
  const auto end = line.find(line[at] == '"' ? '"' : '>', at + 1);
  if (end == std::string::npos) return std::nullopt;
  return std::pair{line[at], line.substr(at + 1, end - at - 1)};
}

bool Is_Source(const fs::path& p) {
  static const std::vector<std::string> extensions = {".h", ".hpp", ".inl", ".cpp", ".cc", ".cxx"};
  return std::find(extensions.begin(), extensions.end(), p.extension().string()) != extensions.end();
}

struct Scan {
  std::vector<std::string> violations;  // "file:line: include line (reason)"
  int files = 0;
  int project_includes = 0;
  std::vector<std::string> folders;  // the places that were seen
};

Scan Scan_Sources(const fs::path& root) {
  Scan scan;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
    if (entry.is_regular_file() && Is_Source(entry.path())) files.push_back(entry.path().lexically_normal());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++scan.files;
    const Place from = Place_Of(root, file);
    const std::string shown = file.lexically_relative(root).generic_string();
    if (from.kind == Place::kNowhere) {
      scan.violations.push_back(shown + ": " + Refusal(from, from));
      continue;
    }
    if (std::find(scan.folders.begin(), scan.folders.end(), from.name) == scan.folders.end())
      scan.folders.push_back(from.name);
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const auto include = Include_Of(line);
      if (!include) continue;
      const auto& [opening, target] = *include;
      const auto resolved = Resolve(root, file, opening, target);
      std::string why;
      if (!resolved && opening == '"') why = "it names no file of the project";
      else if (!resolved) continue;
      else why = Refusal(from, Place_Of(root, *resolved));
      ++scan.project_includes;
      if (!why.empty())
        scan.violations.push_back(shown + ":" + std::to_string(number) + ": " + line + "  (" + why + ")");
    }
  }
  return scan;
}

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(IncludeLayers, EveryFolderOfSrcIncludesOnlyFoldersBelowIt) {
  const Scan scan = Scan_Sources(TARVO_SOURCE_DIR);
  EXPECT_TRUE(scan.violations.empty()) << Listed(scan.violations);
  // The scan saw the whole tree: the twelve numbered folders, the host and the
  // exported entry, and their project include lines.
  EXPECT_EQ(scan.folders.size(), 14u) << Listed(scan.folders);
  EXPECT_GT(scan.files, 100);
  EXPECT_GT(scan.project_includes, scan.files);
}

TEST(IncludeLayers, EachViolationIsNamedByFileLineAndInclude) {
  struct Case {
    const char* what;
    const char* file;  // under the small tree's src/
    const char* text;
    const char* violation;  // "" when the file keeps the layering
  };
  const Case cases[] = {
      {"own folder, lower folders, own file by its name, system headers", "08_soil/x.cpp",
       "#include \"08_soil/c.h\"\n#include \"12_model/m.h\"\n#include \"c.h\"\n#include <vector>\n", ""},
      {"a folder above", "08_soil/x.cpp", "// soil\n\n#include \"06_analyses/b.h\"\n",
       "src/08_soil/x.cpp:3: #include \"06_analyses/b.h\"  (08_soil includes 06_analyses, a folder above it)"},
      {"a folder above by a relative path", "08_soil/x.cpp", "#include \"../01_run/a.h\"\n",
       "src/08_soil/x.cpp:1: #include \"../01_run/a.h\"  (08_soil includes 01_run, a folder above it)"},
      {"a folder above in angle brackets", "08_soil/x.h", "#pragma once\n  #  include <06_analyses/b.h>\n",
       "src/08_soil/x.h:2:   #  include <06_analyses/b.h>  (08_soil includes 06_analyses, a folder above it)"},
      {"the core including the public header", "12_model/x.h", "#include \"tarvo/lgo.h\"\n",
       "src/12_model/x.h:1: #include \"tarvo/lgo.h\"  (12_model includes the public header, outside the "
       "numbered folders)"},
      {"the core including the host", "01_run/x.cpp", "#include \"cli/host.h\"\n",
       "src/01_run/x.cpp:1: #include \"cli/host.h\"  (01_run includes cli/, outside the numbered folders)"},
      {"a file outside the project", "08_soil/x.cpp", "#include \"../../outside.h\"\n",
       "src/08_soil/x.cpp:1: #include \"../../outside.h\"  (08_soil includes outside.h, outside the numbered "
       "folders)"},
      {"a quoted include of no file", "08_soil/x.cpp", "#include \"08_soil/none.h\"\n",
       "src/08_soil/x.cpp:1: #include \"08_soil/none.h\"  (it names no file of the project)"},
      {"the host: itself and the public header", "cli/x.cpp", "#include \"cli/host.h\"\n#include \"tarvo/lgo.h\"\n",
       ""},
      {"the host including the core", "cli/x.cpp", "#include \"12_model/m.h\"\n",
       "src/cli/x.cpp:1: #include \"12_model/m.h\"  (cli/ includes 12_model; the host may include only cli/ and "
       "the public header)"},
      {"the exported entry: the public header and the run driver", "lgo_export.cpp",
       "#include \"tarvo/lgo.h\"\n#include \"01_run/a.h\"\n", ""},
      {"the exported entry including a lower folder", "lgo_export.cpp", "#include \"06_analyses/b.h\"\n",
       "src/lgo_export.cpp:1: #include \"06_analyses/b.h\"  (lgo_export.cpp includes 06_analyses; it may include "
       "only the public header and 01_run)"},
      {"a source file directly in src/", "stray.cpp", "",
       "src/stray.cpp: a file outside the numbered folders, cli/ and lgo_export.cpp"},
  };
  for (const Case& c : cases) {
    test::ScratchDir root;
    for (const char* folder : {"src/01_run", "src/06_analyses", "src/08_soil", "src/12_model", "src/cli",
                               "include/tarvo"})
      fs::create_directories(root / folder);
    for (const char* header : {"src/01_run/a.h", "src/06_analyses/b.h", "src/08_soil/c.h", "src/12_model/m.h",
                               "src/cli/host.h", "include/tarvo/lgo.h", "outside.h"})
      test::Write_File(root / header, "#pragma once\n");
    test::Write_File(root / "src" / c.file, c.text);
    const Scan scan = Scan_Sources(root.path());
    const std::vector<std::string> expected =
        *c.violation ? std::vector<std::string>{c.violation} : std::vector<std::string>{};
    EXPECT_EQ(scan.violations, expected) << c.what;
  }
}

}  // namespace
}  // namespace tarvo
