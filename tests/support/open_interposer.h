#pragma once
// The open(2) entries of a shim preloaded into a tarvo process, for a shim that
// watches or fails opens by name: each calls Shim_Open, which the shim defines,
// with the real entry and the call's arguments (the mode only with O_CREAT).
// Include it in one file of the shim.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <cstdarg>

using Mode_Open = int (*)(const char*, int, ...);

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode);

// The library's open of an output: it may make the file, but not only make it
// (the host makes an output to lock it with O_EXCL, and opens one that exists
// without O_CREAT).
inline bool Opens_An_Output(int flags) { return (flags & (O_CREAT | O_EXCL)) == O_CREAT; }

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
