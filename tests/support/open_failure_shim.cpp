// Preloaded into a tarvo process by the host's tests, to make one open of an
// output fail as a file system would make it fail. TARVO_TEST_FAIL_OPEN is
// "STEP SUFFIX ERRNO": the first such open of a file whose name ends in SUFFIX
// fails with the error number ERRNO. STEP is "open" (the host's open(2) of an
// existing file for writing), "create" (the host's open(2) that makes a file)
// or "fopen" (the library's opening of an output, the one open(2) that may make
// a file but not only make it; the step keeps the name of the call it once was). With
// TARVO_TEST_ROUND_DATES set, a file's times set before 1980 are kept as
// 1 January 1980, as a FAT file system keeps them.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "open_interposer.h"

namespace {

bool g_done = false;

// The error number to fail an open of `path` in `step` with, or 0.
int Failure(const char* step, const char* path) {
  const char* asked = std::getenv("TARVO_TEST_FAIL_OPEN");
  if (g_done || !asked || !path) return 0;
  const std::size_t n = std::strlen(step);
  if (std::strncmp(asked, step, n) != 0 || asked[n] != ' ') return 0;
  const char* suffix = asked + n + 1;
  const char* end = std::strchr(suffix, ' ');
  if (!end) return 0;
  const std::string known = Known_Path(path);
  const std::size_t k = static_cast<std::size_t>(end - suffix), size = known.size();
  if (size < k || std::strncmp(known.c_str() + size - k, suffix, k) != 0) return 0;
  g_done = true;
  return std::atoi(end + 1);
}

int Failure_Of_Open(const char* path, int flags) {
  if ((flags & O_ACCMODE) == O_RDONLY) return 0;
  if (Opens_An_Output(flags)) return Failure("fopen", path);
  return Failure((flags & O_CREAT) ? "create" : "open", path);
}

template <typename Open>
Open Real(const char* name) {
  return reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode) {
  if (const int error = Failure_Of_Open(path, flags)) {
    errno = error;
    return -1;
  }
  return real(path, flags, mode);
}

extern "C" {

// What a fortified build calls for an open without a mode.
__attribute__((visibility("default"))) int __open_2(const char* path, int flags) {
  using Open = int (*)(const char*, int);
  static const Open real = Real<Open>("__open_2");
  if (const int error = Failure_Of_Open(path, flags)) {
    errno = error;
    return -1;
  }
  return real(path, flags);
}

__attribute__((visibility("default"))) int futimens(int fd, const timespec times[2]) {
  using Set = int (*)(int, const timespec*);
  static const Set real = Real<Set>("futimens");
  // 1 January 1980, the earliest date of a FAT file system.
  constexpr time_t kEarliest = 315532800;
  if (!times || !std::getenv("TARVO_TEST_ROUND_DATES")) return real(fd, times);
  timespec kept[2] = {times[0], times[1]};
  for (timespec& t : kept) {
    if (t.tv_nsec != UTIME_NOW && t.tv_nsec != UTIME_OMIT && t.tv_sec < kEarliest)
      t = {kEarliest, 0};
  }
  return real(fd, kept);
}

}  // extern "C"
