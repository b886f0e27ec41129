// Preloaded into a tarvo process by the host's tests, to place a signal at an
// exact moment of a run: just before the library opens an output, or just
// after it closes one. TARVO_TEST_SIGNAL_AT is "open SUFFIX" or "close SUFFIX";
// the output is the first one the library opens (the open(2) that may make a
// file but not only make it) whose name ends in SUFFIX, and the signal is
// SIGTERM.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "open_interposer.h"

namespace {

struct Moment {
  bool at_open = false;
  const char* suffix = nullptr;
};

Moment Asked() {
  Moment moment;
  const char* at = std::getenv("TARVO_TEST_SIGNAL_AT");
  if (!at) return moment;
  if (std::strncmp(at, "open ", 5) == 0) {
    moment.at_open = true;
    moment.suffix = at + 5;
  } else if (std::strncmp(at, "close ", 6) == 0) {
    moment.suffix = at + 6;
  }
  return moment;
}

bool Ends_With(const char* text, const char* suffix) {
  const std::size_t n = std::strlen(text), k = std::strlen(suffix);
  return n >= k && std::strcmp(text + n - k, suffix) == 0;
}

int g_watched = -1;
bool g_done = false;

}  // namespace

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode) {
  const Moment moment = Asked();
  const bool chosen = !g_done && moment.suffix && Opens_An_Output(flags) && path &&
                      Ends_With(Known_Path(path).c_str(), moment.suffix);
  if (chosen && moment.at_open) {
    g_done = true;
    raise(SIGTERM);
  }
  const int fd = real(path, flags, mode);
  if (chosen && !moment.at_open) {
    g_done = true;
    g_watched = fd;
  }
  return fd;
}

extern "C" __attribute__((visibility("default"))) int fclose(std::FILE* file) {
  using Close = int (*)(std::FILE*);
  static const Close real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
  const bool watched = file != nullptr && g_watched >= 0 && fileno(file) == g_watched;
  const int result = real(file);
  if (watched) {
    g_watched = -1;
    raise(SIGTERM);
  }
  return result;
}
