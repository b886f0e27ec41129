#include "cli/output_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tarvo::cli {

namespace {

enum class Lock_Result { locked, held, missing, not_regular, failed };

// What a failed lock could not do, for its refusal.
enum class Failed_Step { open, create, lock };

// Files that another process makes, removes or replaces under a name while a
// run looks at it: a few tries, then the name is taken as one that cannot be
// locked.
constexpr int kTries = 8;

// The times a file made to be locked carries until the library opens it: any
// open that truncates it sets them to the present, so that an output the run
// never opened is told from one it opened, however soon after the making.
constexpr timespec kNeverOpened[2] = {{0, 0}, {0, 0}};

// File systems that cannot lock leave the run as it was before locks: it
// goes on without one.
bool Cannot_Lock_Here(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Locks the file `path` leads to. An output that does not exist is made only
// when `make` is set (else: missing). One that is no longer a regular file
// (replaced since it was checked) sets `kind` to its type.
Lock_Result Lock_One(const std::string& path, bool make, int& fd_out, std::string& made,
                     Failed_Step& step, int& error, mode_t& kind) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Destination to = Find_Destination(path);
    int fd = -1;
    bool making = false;
    if (to.exists) {
      // Opened as the library opens it, but without cutting it: a lock that
      // file systems emulate (NFS) needs a file open for writing.
      fd = Open_Checked_File(path, O_RDWR, kind);
      if (fd < 0 && kind != 0) return Lock_Result::not_regular;
      if (fd < 0 && errno == ENOENT) continue;  // removed meanwhile
      step = Failed_Step::open;
    } else if (!make) {
      return Lock_Result::missing;
    } else if (to.created.empty()) {
      step = Failed_Step::open;
      error = to.error;
      return Lock_Result::failed;
    } else {
      // Made as the library's open makes it; O_EXCL tells a file made meanwhile
      // by someone else, which is then locked as an existing one.
      fd = open(to.created.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      step = Failed_Step::create;
      making = true;
    }
    if (fd < 0) {
      error = errno;
      return Lock_Result::failed;
    }
    if (making) futimens(fd, kNeverOpened);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && !Cannot_Lock_Here(errno)) {
      // A file this run made and another run locked first is that run's
      // output now: it is left to it.
      const int reason = errno;
      close(fd);
      if (reason == EWOULDBLOCK) return Lock_Result::held;
      if (making) unlink(to.created.c_str());
      step = Failed_Step::lock;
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
  step = Failed_Step::lock;
  error = EAGAIN;
  return Lock_Result::failed;
}

// Whether the file made to be locked, open as `fd`, is still as it was made:
// empty, never opened by the library, and the one its name leads to.
bool Never_Opened(int fd, const std::string& made) {
  struct stat locked {}, now {};
  return fstat(fd, &locked) == 0 && stat(made.c_str(), &now) == 0 && Same_Inode(locked, now) &&
         locked.st_size == 0 && locked.st_mtim.tv_sec == kNeverOpened[1].tv_sec &&
         locked.st_mtim.tv_nsec == kNeverOpened[1].tv_nsec;
}

}  // namespace

Output_Locks::~Output_Locks() { Release(); }

std::string Output_Locks::Made(std::size_t i) const {
  if (i >= held_.size() || held_[i].made.empty()) return {};
  char whole[PATH_MAX];
  return realpath(held_[i].made.c_str(), whole) ? std::string(whole) : std::string();
}

std::vector<std::size_t> Output_Locks::Remove_Unopened() {
  std::vector<std::size_t> removed;
  for (std::size_t i = 0; i < held_.size(); ++i) {
    Held& h = held_[i];
    if (h.fd < 0 || h.made.empty()) continue;
    // Removed while still locked, so that no other run locks it on its way out.
    if (Never_Opened(h.fd, h.made)) {
      if (unlink(h.made.c_str()) == 0) {
        removed.push_back(i);
      } else {
        unremoved_.push_back("cannot remove the " + std::string(h.what) + " " + Shown(h.name) +
                             ", made empty to lock it: " + std::strerror(errno));
      }
    }
    h.made.clear();
  }
  return removed;
}

std::vector<std::string> Output_Locks::Take_Unremoved() { return std::exchange(unremoved_, {}); }

void Output_Locks::Release() {
  Remove_Unopened();
  for (Held& h : held_) {
    if (h.fd >= 0) close(h.fd);
    h = Held{};
  }
}

std::optional<Refusal> Output_Locks::Lock_Existing(const Run_Files& files) {
  return Lock(files, false);
}

std::optional<Refusal> Output_Locks::Lock_Missing(const Run_Files& files) {
  return Lock(files, true);
}

std::optional<Refusal> Output_Locks::Confirm_Existing(const Run_Files& files) {
  const std::array<Output, 3> outputs = Outputs(files);
  std::size_t replaced = 0;
  for (int attempt = 0; attempt <= kTries; ++attempt) {
    bool all = true;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      Held& h = held_[i];
      struct stat locked {}, now {};
      if (h.fd < 0 || (fstat(h.fd, &locked) == 0 && stat(outputs[i].path->c_str(), &now) == 0 &&
                       Same_Inode(locked, now)))
        continue;
      close(h.fd);
      h = Held{};
      if (all) replaced = i;
      all = false;
    }
    if (all) return std::nullopt;
    if (attempt == kTries) break;
    if (auto refusal = Lock(files, false)) return refusal;
  }
  Release();
  return Refusal{"cannot lock the " + std::string(outputs[replaced].what) + " " +
                     Shown(*outputs[replaced].path) + ": " + std::strerror(EAGAIN),
                 2};
}

std::optional<Refusal> Output_Locks::Lock(const Run_Files& files, bool make) {
  const std::array<Output, 3> outputs = Outputs(files);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (held_[i].fd >= 0) continue;
    Failed_Step step = Failed_Step::lock;
    int error = 0;
    mode_t kind = 0;
    const Lock_Result result =
        Lock_One(*outputs[i].path, make, held_[i].fd, held_[i].made, step, error, kind);
    held_[i].name = *outputs[i].path;
    held_[i].what = outputs[i].what;
    if (result == Lock_Result::locked || result == Lock_Result::missing) continue;
    Release();
    const std::string what = std::string("the ") + outputs[i].what + " " + Shown(*outputs[i].path);
    if (result == Lock_Result::held) {
      return Refusal{what +
                         " is being written by another run, which holds its lock; run again "
                         "when that run has ended; nothing was written",
                     3};
    }
    if (result == Lock_Result::not_regular)
      return Refusal{"cannot write " + what + ": " + Not_Regular_Reason(kind), 2};
    const std::string reason = std::string(": ") + std::strerror(error);
    switch (step) {
      case Failed_Step::open: return Refusal{"cannot open " + what + " for writing" + reason, 2};
      case Failed_Step::create: return Refusal{"cannot create " + what + reason, 2};
      case Failed_Step::lock: break;
    }
    return Refusal{"cannot lock " + what + reason, 2};
  }
  return std::nullopt;
}

}  // namespace tarvo::cli
