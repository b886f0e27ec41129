// Preloaded into a tarvo process by the host's tests, to let another process
// change the run's files at an exact moment:
// - TARVO_TEST_STOP_BEFORE_MAKE=SUFFIX: the first open that makes a file
//   (O_CREAT | O_EXCL, the host making an output to lock it) whose name ends
//   in SUFFIX first stops the process (SIGSTOP), so that the test can make
//   that file itself, as another program would, and then let it go on;
// - TARVO_TEST_REPLACE_AT_CLOSE="SUFFIX FROM": once the first output opened
//   for writing whose name ends in SUFFIX is closed, FROM is renamed over the
//   file it is (through the links the library opens it by).
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Ends_With(const char* text, const char* suffix, std::size_t k) {
  const std::size_t n = std::strlen(text);
  return n >= k && std::strncmp(text + n - k, suffix, k) == 0;
}

bool g_stopped = false;

void Stop_Before_Making(const char* path, int flags) {
  const char* suffix = std::getenv("TARVO_TEST_STOP_BEFORE_MAKE");
  if (g_stopped || !suffix || !path || (flags & (O_CREAT | O_EXCL)) != (O_CREAT | O_EXCL) ||
      !Ends_With(path, suffix, std::strlen(suffix)))
    return;
  g_stopped = true;
  raise(SIGSTOP);
}

using Mode_Open = int (*)(const char*, int, ...);

int Open_After_Stop(Mode_Open real, const char* path, int flags, va_list args) {
  const mode_t mode = (flags & O_CREAT) ? va_arg(args, mode_t) : 0;
  Stop_Before_Making(path, flags);
  return real(path, flags, mode);
}

std::FILE* g_watched = nullptr;
std::string g_watched_path;
bool g_replaced = false;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
  static const Mode_Open real = reinterpret_cast<Mode_Open>(dlsym(RTLD_NEXT, "open"));
  va_list args;
  va_start(args, flags);
  const int fd = Open_After_Stop(real, path, flags, args);
  va_end(args);
  return fd;
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...) {
  static const Mode_Open real = reinterpret_cast<Mode_Open>(dlsym(RTLD_NEXT, "open64"));
  va_list args;
  va_start(args, flags);
  const int fd = Open_After_Stop(real, path, flags, args);
  va_end(args);
  return fd;
}

__attribute__((visibility("default"))) std::FILE* fopen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
  std::FILE* file = real(path, mode);
  const char* asked = std::getenv("TARVO_TEST_REPLACE_AT_CLOSE");
  const char* blank = asked ? std::strchr(asked, ' ') : nullptr;
  if (file && blank && !g_replaced && !g_watched && mode[0] == 'w' &&
      Ends_With(path, asked, static_cast<std::size_t>(blank - asked))) {
    // The file itself, not the link to it that the library may open it by.
    char whole[PATH_MAX];
    if (realpath(path, whole)) {
      g_watched = file;
      g_watched_path = whole;
    }
  }
  return file;
}

__attribute__((visibility("default"))) int fclose(std::FILE* file) {
  using Close = int (*)(std::FILE*);
  static const Close real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
  const bool watched = file != nullptr && file == g_watched;
  const int result = real(file);
  if (watched) {
    g_watched = nullptr;
    g_replaced = true;
    const char* from = std::strchr(std::getenv("TARVO_TEST_REPLACE_AT_CLOSE"), ' ') + 1;
    if (std::rename(from, g_watched_path.c_str()) != 0) std::abort();
  }
  return result;
}

}  // extern "C"
