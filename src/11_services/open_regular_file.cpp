#include "11_services/open_regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarvo {

namespace {

// Closes `fd`, keeping errno as it was.
void Close_Keeping_Error(int fd) {
  const int error = errno;
  close(fd);
  errno = error;
}

// A non-blocking open that a lease refused: the file the name leads to now is
// taken by a descriptor that opens nothing, looked at, and, when it is a regular
// file, opened through that descriptor, which waits for the lease to be given up.
int Open_After_Lease(const std::string& path, int flags) {
  const int found = open(path.c_str(), O_PATH | O_CLOEXEC);
  if (found < 0) return -1;
  struct stat info {};
  if (fstat(found, &info) != 0 || !S_ISREG(info.st_mode)) return found;  // refused by the caller
  char again[32];
  std::snprintf(again, sizeof again, "/proc/self/fd/%d", found);
  const int fd = open(again, flags, 0666);
  Close_Keeping_Error(found);
  return fd;
}

}  // namespace

int Open_Regular_File(const std::string& path, int flags, struct stat& info) {
  flags |= O_CLOEXEC | O_NOCTTY;
  int fd = open(path.c_str(), flags | O_NONBLOCK, 0666);
  if (fd < 0 && errno == EWOULDBLOCK) fd = Open_After_Lease(path, flags);
  if (fd < 0) {
    // A socket cannot be opened at all: it is refused as what it is.
    struct stat found {};
    if (errno == ENXIO && stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) errno = 0;
    return -1;
  }
  if (fstat(fd, &info) != 0) {
    Close_Keeping_Error(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    errno = 0;
    return -1;
  }
  const int status = fcntl(fd, F_GETFL);
  if (status < 0 || ((status & O_NONBLOCK) != 0 && fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)) {
    Close_Keeping_Error(fd);
    return -1;
  }
  return fd;
}

bool Read_Whole_File(int fd, std::string& text) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      return false;
    }
  }
}

}  // namespace tarvo
