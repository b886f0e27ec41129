// Preloaded into a tarvo process by the host's tests, to make the memory run
// out in the middle of a run: once the library has opened an output whose name
// ends in TARVO_TEST_FAIL_ALLOCATION_AFTER (see Opens_An_Output), the next
// operator new throws std::bad_alloc, as it does when the memory is
// exhausted. Every other allocation is served as usual.
#include <dlfcn.h>
#include <fcntl.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "open_interposer.h"

namespace {

bool g_armed = false;
bool g_done = false;

bool Ends_With(const char* text, const char* suffix) {
  const std::size_t n = std::strlen(text), k = std::strlen(suffix);
  return n >= k && std::strcmp(text + n - k, suffix) == 0;
}

}  // namespace

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode) {
  const int fd = real(path, flags, mode);
  const char* suffix = std::getenv("TARVO_TEST_FAIL_ALLOCATION_AFTER");
  if (fd >= 0 && !g_done && suffix && Opens_An_Output(flags) && path && Ends_With(Known_Path(path).c_str(), suffix))
    g_armed = true;
  return fd;
}

__attribute__((visibility("default"))) void* operator new(std::size_t size) {
  if (g_armed && !g_done) {
    g_done = true;
    throw std::bad_alloc();
  }
  using New = void* (*)(std::size_t);
  static const New real = reinterpret_cast<New>(dlsym(RTLD_NEXT, "_Znwm"));
  return real(size);
}
