#pragma once
// What the benchmarks share: the examples' text and a scratch directory that
// holds NAMES.DAT and the input, so that a run happens inside it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvo::bench {

inline std::string Example_Text(const std::string& name) {
  std::ifstream in(std::filesystem::path(TARVO_SOURCE_DIR) / "examples" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Enters a fresh directory holding NAMES.DAT and `input` as input.dat; leaves and
// removes it on destruction.
class Run_Directory {
 public:
  explicit Run_Directory(const std::string& input) {
    char pattern[] = "/tmp/tarvo_bench_XXXXXX";
    path_ = mkdtemp(pattern);
    std::ofstream(path_ / "NAMES.DAT") << "input.dat\noutput.report\noutput.plot\noutput.messages\n";
    std::ofstream(path_ / "input.dat") << input;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~Run_Directory() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Run_Directory(const Run_Directory&) = delete;
  Run_Directory& operator=(const Run_Directory&) = delete;

 private:
  std::filesystem::path path_, previous_;
};

}  // namespace tarvo::bench
