#include "cli/output_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tarvo::cli {

namespace {

enum class Lock_Result { locked, held, missing, failed };

// Files that another process makes, removes or replaces under a name while a
// run looks at it: a few tries, then the name is taken as one that cannot be
// locked.
constexpr int kTries = 8;

// File systems that cannot lock leave the run as it was before locks: it
// goes on without one.
bool Cannot_Lock_Here(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Locks the file `path` leads to. An output that does not exist is made only
// when `make` is set (else: missing).
Lock_Result Lock_One(const std::string& path, bool make, int& fd_out, std::string& made,
                     int& error) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Destination to = Find_Destination(path);
    int fd = -1;
    bool making = false;
    if (to.exists) {
      // Opened as the library opens it, but without cutting it: a lock that
      // file systems emulate (NFS) needs a file open for writing.
      fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) continue;  // removed meanwhile
    } else if (!make) {
      return Lock_Result::missing;
    } else if (to.created.empty()) {
      error = to.error;
      return Lock_Result::failed;
    } else {
      // Made as the library's open makes it; O_EXCL tells a file made meanwhile
      // by someone else, which is then locked as an existing one.
      fd = open(to.created.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      making = true;
    }
    if (fd < 0) {
      error = errno;
      return Lock_Result::failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && !Cannot_Lock_Here(errno)) {
      // A file this run made and another run locked first is that run's
      // output now: it is left to it.
      const int reason = errno;
      close(fd);
      if (reason == EWOULDBLOCK) return Lock_Result::held;
      if (making) unlink(to.created.c_str());
      error = reason;
      return Lock_Result::failed;
    }
    // The lock must be on the file the name leads to now, not on one that was
    // removed or replaced between finding it and locking it.
    struct stat locked {}, now {};
    if (fstat(fd, &locked) == 0 && stat(path.c_str(), &now) == 0 && Same_Inode(locked, now)) {
      fd_out = fd;
      if (making) made = to.created;
      return Lock_Result::locked;
    }
    close(fd);
  }
  error = EAGAIN;
  return Lock_Result::failed;
}

}  // namespace

Output_Locks::~Output_Locks() { Release(); }

void Output_Locks::Keep() { keep_ = true; }

std::string Output_Locks::Made(std::size_t i) const {
  if (i >= held_.size() || held_[i].made.empty()) return {};
  char whole[PATH_MAX];
  return realpath(held_[i].made.c_str(), whole) ? std::string(whole) : std::string();
}

void Output_Locks::Release() {
  for (Held& h : held_) {
    if (h.fd < 0) continue;
    // Removed while still locked, so that no other run locks it on its way out.
    if (!keep_ && !h.made.empty()) {
      struct stat locked {}, now {};
      if (fstat(h.fd, &locked) == 0 && stat(h.made.c_str(), &now) == 0 &&
          Same_Inode(locked, now))
        unlink(h.made.c_str());
    }
    close(h.fd);
    h = Held{};
  }
}

std::optional<Refusal> Output_Locks::Lock(const Run_Files& files) {
  const std::array<Output, 3> outputs = Outputs(files);
  // Existing outputs first: a run that finds one held then has made nothing.
  for (const bool make : {false, true}) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      if (held_[i].fd >= 0) continue;
      int error = 0;
      const Lock_Result result =
          Lock_One(*outputs[i].path, make, held_[i].fd, held_[i].made, error);
      if (result == Lock_Result::locked || result == Lock_Result::missing) continue;
      Release();
      const std::string what = std::string("the ") + outputs[i].what + " " + Shown(*outputs[i].path);
      if (result == Lock_Result::held) {
        return Refusal{what +
                           " is being written by another run, which holds its lock; run again "
                           "when that run has ended; nothing was written",
                       3};
      }
      return Refusal{"cannot lock " + what + ": " + std::strerror(error), 2};
    }
  }
  return std::nullopt;
}

}  // namespace tarvo::cli
