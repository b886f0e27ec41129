#include "cli/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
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

// What the signal handler removes. Plain data: the handler may touch nothing
// that allocates, and every change is made with the signals held.
struct Folder_State {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  char path[PATH_MAX] = {};  // whole, as made
  bool names_made = false;
};
Folder_State g_folder;

// Async-signal-safe: removes the folder `path` leads to when it is the one
// held, and empty by now.
bool Remove_If_Held(const char* path) {
  struct stat info {};
  if (lstat(path, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_dev != g_folder.device ||
      info.st_ino != g_folder.inode)
    return false;
  return rmdir(path) == 0;
}

// Async-signal-safe: where the held folder is now, as the system tells it,
// into `path` (PATH_MAX bytes); false where it cannot.
bool Held_Folder_Now(char* path) {
  char link[32] = "/proc/self/fd/";
  std::size_t at = 14;
  char digits[16];
  int n = 0;
  for (unsigned value = static_cast<unsigned>(g_folder.fd); n == 0 || value > 0; value /= 10)
    digits[n++] = static_cast<char>('0' + value % 10);
  while (n > 0) link[at++] = digits[--n];
  link[at] = '\0';
  const ssize_t size = readlink(link, path, PATH_MAX - 1);
  if (size <= 0 || path[0] != '/') return false;
  path[size] = '\0';
  return true;
}

// Whether the folder open as `fd` holds nothing.
bool Is_Empty(int fd) {
  const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return false;
  DIR* dir = fdopendir(copy);
  if (!dir) {
    close(copy);
    return false;
  }
  bool empty = true;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) empty = false;
  }
  closedir(dir);
  return empty;
}

}  // namespace

void Remove_Private_Folder_Now() {
  if (g_folder.fd < 0) return;
  if (g_folder.names_made) unlinkat(g_folder.fd, "NAMES.DAT", 0);
  // Never what the name leads to by now, unless it is the folder made: a
  // folder renamed away is removed where it went, where the system can tell.
  if (!Remove_If_Held(g_folder.path)) {
    char now[PATH_MAX];
    if (Held_Folder_Now(now)) Remove_If_Held(now);
  }
  close(g_folder.fd);
  g_folder.fd = -1;
  g_folder.names_made = false;
}

Private_Folder::~Private_Folder() { Remove(); }

bool Private_Folder::Make(std::string& error) {
  Interruptions_Held held;
  Set_Interruption_Cleanup(Remove_Private_Folder_Now);
  // A TMPDIR the user set is the one used: another folder in its place would
  // be a surprise, and the user can name a working one.
  const char* tmpdir = std::getenv("TMPDIR");
  const bool set = tmpdir && *tmpdir;
  const std::string base = set ? tmpdir : "/tmp";
  const std::string where = std::string(set ? "TMPDIR " : "") + Shown(base);
  // Whole from the start: the process is in the folder itself when a signal
  // removes it.
  char resolved[PATH_MAX];
  std::string pattern;
  bool found = realpath(base.c_str(), resolved) != nullptr;
  if (found) {
    pattern = std::string(std::strcmp(resolved, "/") == 0 ? "" : resolved) + "/tarvo-XXXXXX";
    found = pattern.size() < PATH_MAX;
    if (!found) errno = ENAMETOOLONG;
  }
  if (!found || !mkdtemp(pattern.data())) {
    const int failure = errno;
    error = "cannot make a private working folder in " + where + ": " + std::strerror(failure) +
            Hint(failure);
    return false;
  }
  // The folder made, seen at once, then held: what the name leads to when it
  // is opened must still be that folder, the user's own, 0700 and empty, or
  // another process that may write TMPDIR has put its own in its place.
  struct stat made {}, opened {};
  const bool seen = lstat(pattern.c_str(), &made) == 0;
  const int fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno != ELOOP && errno != ENOTDIR) {
    // The folder could not be opened, as any file may not be (a limit): it
    // goes again while its name still leads to it.
    const int failure = errno;
    struct stat now {};
    if (seen && lstat(pattern.c_str(), &now) == 0 && Same_Inode(made, now)) rmdir(pattern.c_str());
    error = "cannot make a private working folder in " + where + ": " + std::strerror(failure) +
            Hint(failure);
    return false;
  }
  if (!seen || fd < 0 || fstat(fd, &opened) != 0 || !S_ISDIR(opened.st_mode) ||
      !Same_Inode(made, opened) || opened.st_uid != geteuid() ||
      (opened.st_mode & 07777) != 0700 || !Is_Empty(fd)) {
    if (fd >= 0) close(fd);
    // The folder made is wherever the other process put it: nothing of the
    // user's is in it, and nothing is removed by a name another process leads.
    struct stat folder {};
    const bool shared = stat(resolved, &folder) == 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) &&
                        !(folder.st_mode & S_ISVTX);
    error = "the private working folder " + Shown(pattern) +
            " was renamed or replaced by another process as it was made, in " + where +
            (shared ? ", where other users may rename what is in it (it may be written by them, "
                      "without the sticky bit); set TMPDIR to a folder only you may write"
                    : "; run again") +
            "; nothing was written";
    return false;
  }
  std::memcpy(g_folder.path, pattern.c_str(), pattern.size() + 1);
  g_folder.device = opened.st_dev;
  g_folder.inode = opened.st_ino;
  g_folder.names_made = false;
  g_folder.fd = fd;
  return true;
}

bool Private_Folder::Write_Names(const std::string& text, std::string& error) {
  int fd = -1;
  {
    Interruptions_Held held;
    // A new file of the folder held, never one that was there (or a link).
    fd = openat(g_folder.fd, "NAMES.DAT", O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                0600);
    if (fd >= 0) g_folder.names_made = true;
  }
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

int Private_Folder::Fd() const { return g_folder.fd; }

void Private_Folder::Remove() {
  Interruptions_Held held;
  Remove_Private_Folder_Now();
}

}  // namespace tarvo::cli
