#include "cli/private_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/interruption.h"
#include "cli/run_files.h"

namespace tarvo::cli {

namespace {

// What the user can do about a failure in the folder. It lies under TMPDIR:
// what goes wrong there, the user mends there, but for a file-size limit of
// the process, which no other folder escapes.
const char* Hint(int error) {
  if (error == EFBIG) return "; raise the limit on the size of a file (ulimit -f)";
  if (error == EMFILE) return "; raise the limit on open files (ulimit -n)";
  return "; set TMPDIR to a writable folder";
}

// NAMES.DAT.
constexpr int kMaxEntries = 1;

// What the signal handler removes. Plain arrays: the handler may touch nothing
// that allocates, and every change is made with the signals held.
struct Folder_State {
  int fd = -1;
  char path[PATH_MAX] = {};
  char entries[kMaxEntries][NAME_MAX + 1] = {};
  int count = 0;
};
Folder_State g_folder;

// Only async-signal-safe calls: the signal handler runs this.
void Remove_Now() {
  if (g_folder.fd < 0) return;
  for (int i = 0; i < g_folder.count; ++i) unlinkat(g_folder.fd, g_folder.entries[i], 0);
  rmdir(g_folder.path);
  close(g_folder.fd);
  g_folder.fd = -1;
  g_folder.count = 0;
}

bool Register(const std::string& name, std::string& error) {
  if (g_folder.count == kMaxEntries || name.size() > NAME_MAX) {
    error = "cannot name " + Shown(name) + " in the private working folder";
    return false;
  }
  std::memcpy(g_folder.entries[g_folder.count], name.c_str(), name.size() + 1);
  ++g_folder.count;
  return true;
}

}  // namespace

Private_Folder::~Private_Folder() { Remove(); }

bool Private_Folder::Make(std::string& error) {
  Interruptions_Held held;
  Set_Interruption_Cleanup(Remove_Now);
  // A TMPDIR the user set is the one used: another folder in its place would
  // be a surprise, and the user can name a working one.
  const char* tmpdir = std::getenv("TMPDIR");
  const bool set = tmpdir && *tmpdir;
  const std::string base = set ? tmpdir : "/tmp";
  std::string pattern = base + "/tarvo-XXXXXX";
  char resolved[PATH_MAX];
  int fd = -1;
  if (mkdtemp(pattern.data())) {
    fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && realpath(pattern.c_str(), resolved)) {
      std::memcpy(g_folder.path, resolved, std::strlen(resolved) + 1);
      g_folder.fd = fd;
      g_folder.count = 0;
      return true;
    }
    const int saved = errno;
    if (fd >= 0) close(fd);
    rmdir(pattern.c_str());
    errno = saved;
  }
  const int failure = errno;
  error = "cannot make a private working folder in " + std::string(set ? "TMPDIR " : "") +
          Shown(base) + ": " + std::strerror(failure) + Hint(failure);
  return false;
}

bool Private_Folder::Write_Names(const std::string& text, std::string& error) {
  Interruptions_Held held;
  if (!Register("NAMES.DAT", error)) return false;
  const int fd = openat(g_folder.fd, "NAMES.DAT", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  int failure = fd < 0 ? errno : 0;
  // A write may take part of the text (up to a file-size limit or the end of
  // the space): the next one then fails with the reason.
  for (std::size_t done = 0; failure == 0 && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      failure = errno;
    } else if (n == 0) {
      failure = EIO;
    }
  }
  if (fd >= 0 && close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) {
    error = "cannot write NAMES.DAT in the private working folder " + Shown(Path()) + ": " +
            std::strerror(failure) + Hint(failure);
  }
  return failure == 0;
}

std::string Private_Folder::Path() const { return g_folder.path; }

void Private_Folder::Remove() {
  Interruptions_Held held;
  Remove_Now();
}

}  // namespace tarvo::cli
