// Preloaded into a tarvo process by the host's tests, to place a signal at an
// exact moment of a run: just before the library opens an output, or just
// after it closes one.
// - TARVO_TEST_SIGNAL_AT is "open OUTPUT" or "close OUTPUT"; the output is the
//   first one the library opens (the open(2) that may make a file but not only
//   make it) whose name ends in OUTPUT, or, for "#N", the Nth output it opens
//   (1 the report, 2 the plot file, 3 the message file), whatever its name.
// - TARVO_TEST_SIGNAL is the signal's number, SIGTERM when not set; SIGSTOP
//   stops the process there, so that the test can change the files before it
//   sends the signal it means.
// - TARVO_TEST_MORE_SIGNALS="N M ...": while the first signal is handled, at
//   the handler's first write of its line, these signals are sent to the
//   process, in this order, as a second and third sender would.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "open_interposer.h"

namespace {

struct Moment {
  bool at_open = false;
  const char* output = nullptr;
  int ordinal = 0;  // the Nth output opened, when the output is "#N"
};

Moment Asked() {
  Moment moment;
  const char* at = std::getenv("TARVO_TEST_SIGNAL_AT");
  if (!at) return moment;
  if (std::strncmp(at, "open ", 5) == 0) {
    moment.at_open = true;
    moment.output = at + 5;
  } else if (std::strncmp(at, "close ", 6) == 0) {
    moment.output = at + 6;
  }
  if (moment.output && moment.output[0] == '#') moment.ordinal = std::atoi(moment.output + 1);
  return moment;
}

int Asked_Signal() {
  const char* number = std::getenv("TARVO_TEST_SIGNAL");
  return number ? std::atoi(number) : SIGTERM;
}

bool Ends_With(const char* text, const char* suffix) {
  const std::size_t n = std::strlen(text), k = std::strlen(suffix);
  return n >= k && std::strcmp(text + n - k, suffix) == 0;
}

int g_watched = -1;
bool g_done = false;
int g_outputs_opened = 0;

}  // namespace

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode) {
  const Moment moment = Asked();
  bool chosen = false;
  if (!g_done && moment.output && Opens_An_Output(flags) && path) {
    ++g_outputs_opened;
    chosen = moment.ordinal > 0 ? g_outputs_opened == moment.ordinal
                                : Ends_With(Known_Path(path).c_str(), moment.output);
  }
  if (chosen && moment.at_open) {
    g_done = true;
    raise(Asked_Signal());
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
    raise(Asked_Signal());
  }
  return result;
}

// The handler's line begins with this, written in one call.
extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* data,
                                                                size_t size) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  static bool sent = false;
  constexpr char kLine[] = "tarvo: interrupted by signal ";
  const char* more = std::getenv("TARVO_TEST_MORE_SIGNALS");
  if (!sent && more && fd == STDERR_FILENO && size >= sizeof kLine - 1 &&
      std::memcmp(data, kLine, sizeof kLine - 1) == 0) {
    sent = true;
    for (char* end = nullptr;; more = end) {
      const long number = std::strtol(more, &end, 10);
      if (end == more) break;
      kill(getpid(), static_cast<int>(number));
    }
  }
  return real(fd, data, size);
}
