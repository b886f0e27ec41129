#pragma once
// The open(2) entries of a shim preloaded into a tarvo process, for a shim that
// watches or fails opens by name: each calls Shim_Open, which the shim defines,
// with the real entry and the call's arguments (the mode only with O_CREAT).
// Include it in one file of the shim.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <unistd.h>

#include <cstdarg>
#include <cstring>
#include <string>

using Mode_Open = int (*)(const char*, int, ...);

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode);

// The library's open of an output: it may make the file, but not only make it
// (the host makes an output to lock it with O_EXCL, and opens one that exists
// without O_CREAT).
inline bool Opens_An_Output(int flags) { return (flags & (O_CREAT | O_EXCL)) == O_CREAT; }

// The path an open is known by: where the library opens a file through a
// descriptor the host holds (/proc/self/fd/N), the path of the file itself, so
// that a shim knows an output by its name whichever way it is opened.
inline std::string Known_Path(const char* path) {
  constexpr char kHeld[] = "/proc/self/fd/";
  if (!path || std::strncmp(path, kHeld, sizeof kHeld - 1) != 0) return path ? path : "";
  char target[4096];
  const ssize_t n = readlink(path, target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string(path);
}

namespace shim_detail {

inline Mode_Open Real_Open(const char* name) { return reinterpret_cast<Mode_Open>(dlsym(RTLD_NEXT, name)); }

}  // namespace shim_detail

extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
  static const Mode_Open real = shim_detail::Real_Open("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & O_CREAT) ? va_arg(args, mode_t) : 0;
  va_end(args);
  return Shim_Open(real, path, flags, mode);
}

extern "C" __attribute__((visibility("default"))) int open64(const char* path, int flags, ...) {
  static const Mode_Open real = shim_detail::Real_Open("open64");
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & O_CREAT) ? va_arg(args, mode_t) : 0;
  va_end(args);
  return Shim_Open(real, path, flags, mode);
}
