// Preloaded into a tarvo process by the host's tests, to place a signal at an
// exact moment of a run: just before the library opens an output, or just
// after it closes one. TARVO_TEST_SIGNAL_AT is "open SUFFIX" or "close SUFFIX";
// the output is the first one opened for writing whose name ends in SUFFIX, and
// the signal is SIGTERM.
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

std::FILE* g_watched = nullptr;
bool g_done = false;

}  // namespace

extern "C" __attribute__((visibility("default"))) std::FILE* fopen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
  const Moment moment = Asked();
  const bool chosen = !g_done && moment.suffix && mode[0] == 'w' && Ends_With(path, moment.suffix);
  if (chosen && moment.at_open) {
    g_done = true;
    raise(SIGTERM);
  }
  std::FILE* file = real(path, mode);
  if (chosen && !moment.at_open) {
    g_done = true;
    g_watched = file;
  }
  return file;
}

extern "C" __attribute__((visibility("default"))) int fclose(std::FILE* file) {
  using Close = int (*)(std::FILE*);
  static const Close real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
  const bool watched = file != nullptr && file == g_watched;
  const int result = real(file);
  if (watched) {
    g_watched = nullptr;
    raise(SIGTERM);
  }
  return result;
}
