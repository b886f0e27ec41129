// Preloaded into a tarvo process by the host's tests, to let another process
// change the run's files at an exact moment:
// - TARVO_TEST_STOP_BEFORE_MAKE=SUFFIX: the first open that makes a file
//   (O_CREAT | O_EXCL, the host making an output to lock it) whose name ends
//   in SUFFIX first stops the process (SIGSTOP), so that the test can make
//   that file itself, as another program would, and then let it go on;
// - TARVO_TEST_REPLACE_AT_OPEN="SUFFIX FROM TO": just before the library opens
//   the first output whose name ends in SUFFIX, FROM is renamed to TO (the
//   user's path of that output, which the host has checked and locked);
// - TARVO_TEST_REPLACE_AT_NAMES="FROM TO": just before the library opens its
//   NAMES.DAT (the first open of "NAMES.DAT" from a folder other than the one
//   the process started in), FROM is renamed to TO: after the host's last look
//   at the user's files, before the library reads a name;
// - TARVO_TEST_REPLACE_AT_CLOSE="SUFFIX FROM": once the first output opened
//   for writing whose name ends in SUFFIX is closed, FROM is renamed over the
//   file it is (through the links the library opens it by);
// - TARVO_TEST_REMOVE_AT_CLOSE=SUFFIX: likewise, that file is removed;
// - TARVO_TEST_NO_PROC set: an open of a path under /proc finds nothing, as
//   where /proc is not mounted;
// - TARVO_TEST_SWAP_FOLDER="MOMENT FOLDER": at MOMENT, the host's private
//   folder (the folder mkdtemp made) is renamed to its name with "-moved"
//   added, and FOLDER (another user's, say) is renamed to its name, as
//   another user who may write TMPDIR would: MOMENT is "make" (as soon as
//   mkdtemp has made it), "enter" (just before the process enters a folder,
//   by chdir or fchdir, for the first time) or "remove" (just before the
//   host removes its NAMES.DAT, at the run's end or on a signal).
#include <fcntl.h>
#include <sys/stat.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "open_interposer.h"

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

// An output watched from the library's open of it until its stream is closed,
// when FROM (none: the file is removed) is put in its place.
struct Close_Watch {
  const char* variable;
  int fd = -1;
  std::string path = {};  // the file itself, not the link the library may open it by
  std::string from = {};
  bool done = false;
};
Close_Watch g_close_watches[] = {{"TARVO_TEST_REPLACE_AT_CLOSE"}, {"TARVO_TEST_REMOVE_AT_CLOSE"}};

// The library opens each output once (see Opens_An_Output): watch the first
// such open of the file named, by its descriptor, until its stream is closed.
void Watch_Output(const char* path, int flags, int fd) {
  for (Close_Watch& w : g_close_watches) {
    const char* asked = std::getenv(w.variable);
    if (fd < 0 || !asked || w.done || w.fd >= 0 || !Opens_An_Output(flags) || !path) continue;
    const char* blank = std::strchr(asked, ' ');
    const std::size_t suffix = blank ? static_cast<std::size_t>(blank - asked) : std::strlen(asked);
    if (!Ends_With(path, asked, suffix)) continue;
    char whole[PATH_MAX];
    if (!realpath(path, whole)) continue;
    w.fd = fd;
    w.path = whole;
    w.from = blank ? blank + 1 : "";
  }
}

bool g_replaced_at_open = false;

// The folder the process started in.
std::string Starting_Folder() {
  static const std::string folder = [] {
    char here[PATH_MAX];
    return std::string(getcwd(here, sizeof here) ? here : "");
  }();
  return folder;
}
// Taken as the shim is loaded, before the process moves anywhere.
__attribute__((constructor)) void Note_Starting_Folder() { Starting_Folder(); }

bool g_replaced_at_names = false;

void Replace_Before_Reading_Names(const char* path) {
  const char* asked = std::getenv("TARVO_TEST_REPLACE_AT_NAMES");
  const char* to = asked ? std::strchr(asked, ' ') : nullptr;
  if (g_replaced_at_names || !to || !path || std::strcmp(path, "NAMES.DAT") != 0) return;
  char here[PATH_MAX];
  if (!getcwd(here, sizeof here) || Starting_Folder() == here) return;
  g_replaced_at_names = true;
  const std::string source(asked, to);
  if (std::rename(source.c_str(), to + 1) != 0) std::abort();
}

void Replace_Before_Opening(const char* path, int flags) {
  const char* asked = std::getenv("TARVO_TEST_REPLACE_AT_OPEN");
  const char* from = asked ? std::strchr(asked, ' ') : nullptr;
  const char* to = from ? std::strchr(from + 1, ' ') : nullptr;
  if (g_replaced_at_open || !to || !path || !Opens_An_Output(flags) ||
      !Ends_With(path, asked, static_cast<std::size_t>(from - asked)))
    return;
  g_replaced_at_open = true;
  const std::string source(from + 1, to);
  if (std::rename(source.c_str(), to + 1) != 0) std::abort();
}

std::string g_private_folder;
bool g_swapped = false;

// Plays the other user at `moment`, once.
void Swap_Folder_At(const char* moment) {
  const char* asked = std::getenv("TARVO_TEST_SWAP_FOLDER");
  const char* folder = asked ? std::strchr(asked, ' ') : nullptr;
  if (g_swapped || !folder || g_private_folder.empty() ||
      std::string(asked, folder) != moment)
    return;
  g_swapped = true;
  if (std::rename(g_private_folder.c_str(), (g_private_folder + "-moved").c_str()) != 0 ||
      std::rename(folder + 1, g_private_folder.c_str()) != 0)
    std::abort();
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) char* mkdtemp(char* pattern) {
  using Make = char* (*)(char*);
  static const Make real = reinterpret_cast<Make>(dlsym(RTLD_NEXT, "mkdtemp"));
  char* made = real(pattern);
  if (made && g_private_folder.empty()) {
    g_private_folder = made;
    Swap_Folder_At("make");
  }
  return made;
}

__attribute__((visibility("default"))) int chdir(const char* path) {
  using Enter = int (*)(const char*);
  static const Enter real = reinterpret_cast<Enter>(dlsym(RTLD_NEXT, "chdir"));
  Swap_Folder_At("enter");
  return real(path);
}

__attribute__((visibility("default"))) int fchdir(int fd) {
  using Enter = int (*)(int);
  static const Enter real = reinterpret_cast<Enter>(dlsym(RTLD_NEXT, "fchdir"));
  Swap_Folder_At("enter");
  return real(fd);
}

__attribute__((visibility("default"))) int unlinkat(int folder, const char* name, int flags) {
  using Remove = int (*)(int, const char*, int);
  static const Remove real = reinterpret_cast<Remove>(dlsym(RTLD_NEXT, "unlinkat"));
  if (std::strcmp(name, "NAMES.DAT") == 0) Swap_Folder_At("remove");
  return real(folder, name, flags);
}

}  // extern "C"

int Shim_Open(Mode_Open real, const char* path, int flags, mode_t mode) {
  Stop_Before_Making(path, flags);
  Replace_Before_Opening(Known_Path(path).c_str(), flags);
  Replace_Before_Reading_Names(path);
  if (std::getenv("TARVO_TEST_NO_PROC") && path && std::strncmp(path, "/proc/", 6) == 0) {
    errno = ENOENT;
    return -1;
  }
  const int fd = real(path, flags, mode);
  Watch_Output(Known_Path(path).c_str(), flags, fd);
  return fd;
}

extern "C" {

__attribute__((visibility("default"))) int fclose(std::FILE* file) {
  using Close = int (*)(std::FILE*);
  static const Close real = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"));
  const int fd = file != nullptr ? fileno(file) : -1;
  const int result = real(file);
  for (Close_Watch& w : g_close_watches) {
    if (fd < 0 || w.fd != fd) continue;
    w.fd = -1;
    w.done = true;
    const bool put = w.from.empty() ? std::remove(w.path.c_str()) == 0
                                    : std::rename(w.from.c_str(), w.path.c_str()) == 0;
    if (!put) std::abort();
  }
  return result;
}

}  // extern "C"
