// libFuzzer target: every input is written as the input data file of one whole
// run, LGO(11002, 1, 0), in a private folder, one run after another in one
// process as a front end would call the library. A crash, a sanitizer report
// or a run longer than the time limit is a finding.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tarvo/lgo.h"

namespace {

bool Write_Whole(const char* path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

// The private folder with its NAMES.DAT, made once.
const std::string& Private_Folder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvo-fuzz-XXXXXX";
    if (!mkdtemp(dir.data())) std::abort();
    const std::string names = "input.dat\noutput.report\noutput.plot\noutput.messages\n";
    if (!Write_Whole((dir + "/NAMES.DAT").c_str(), reinterpret_cast<const uint8_t*>(names.data()),
                     names.size()))
      std::abort();
    return dir;
  }();
  return folder;
}

}  // namespace

// The run happens in the private folder; the fuzzer's own folder is the current
// one again afterwards, so that relative corpus paths keep working.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int home = open(".", O_RDONLY | O_DIRECTORY);
  if (home < 0 || chdir(Private_Folder().c_str()) != 0) std::abort();
  if (!Write_Whole("input.dat", data, size)) std::abort();
  LGO(11002, 1, 0);
  if (fchdir(home) != 0) std::abort();
  close(home);
  return 0;
}
