#include "cli/output_locks.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "cli/interruption.h"

namespace tarvo::cli {

namespace {

// Files that another process makes, removes or replaces under a name while a
// run looks at it: a few tries, then the name is taken as one that cannot be
// locked.
constexpr int kTries = 8;

// The times a file made to be locked carries until the library opens it, where
// the file system keeps them: a mark for whoever finds such a file after a
// SIGKILL. The host itself knows the file by its device and inode.
constexpr timespec kNeverOpened[2] = {{0, 0}, {0, 0}};

// File systems that cannot lock leave the run as it was before locks: it
// goes on without one.
bool Cannot_Lock_Here(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

bool Same_Time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

// What a failed lock could not do, for its refusal.
enum class Output_Locks::Failed_Step { open, create, lock };

Output_Locks::~Output_Locks() { Release(); }

Output_Locks::Lock_Result Output_Locks::Lock_One(std::size_t index, const std::string& path,
                                                 bool make, Failed_Step& step, int& error,
                                                 mode_t& kind, std::size_t& same_as) {
  Held& h = held_[index];
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Destination to = Find_Destination(path);
    int fd = -1;
    bool making = false;
    struct stat opened {};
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
      // by someone else, which is then locked as an existing one. A signal
      // from the making on removes it again.
      Interruptions_Held held;
      fd = open(to.created.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      step = Failed_Step::create;
      making = true;
      if (fd >= 0) {
        futimens(fd, kNeverOpened);
        if (fstat(fd, &opened) == 0) Made_To_Lock(index, h.name, to.created, opened);
      }
    }
    if (fd < 0) {
      error = errno;
      return Lock_Result::failed;
    }
    const auto drop_made = [&] {
      Interruptions_Held held;
      unlink(to.created.c_str());
      Made_Gone(index);
    };
    if (!making && fstat(fd, &opened) != 0) {
      error = errno;
      close(fd);
      return Lock_Result::failed;
    }
    // Two names of the run that lead to one file: a lock of the host's own
    // would hold the second off as if another run held it.
    for (std::size_t other = 0; other < held_.size(); ++other) {
      struct stat locked {};
      if (other == index || held_[other].fd < 0 || fstat(held_[other].fd, &locked) != 0 ||
          !Same_Inode(locked, opened))
        continue;
      close(fd);
      same_as = other;
      return Lock_Result::same_file;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 && !Cannot_Lock_Here(errno)) {
      // A file this run made and another run locked first is that run's
      // output now: it is left to it.
      const int reason = errno;
      close(fd);
      if (reason == EWOULDBLOCK) {
        if (making) {
          Interruptions_Held held;
          Made_Gone(index);
        }
        return Lock_Result::held;
      }
      if (making) drop_made();
      step = Failed_Step::lock;
      error = reason;
      return Lock_Result::failed;
    }
    // The lock must be on the file the name leads to now, not on one that was
    // removed or replaced between finding it and locking it.
    struct stat now {};
    if (stat(path.c_str(), &now) == 0 && Same_Inode(opened, now)) {
      h.fd = fd;
      if (making) {
        h.made = to.created;
        h.made_info = opened;
      }
      return Lock_Result::locked;
    }
    close(fd);
    if (making) {
      Interruptions_Held held;
      Made_Gone(index);
    }
  }
  step = Failed_Step::lock;
  error = EAGAIN;
  return Lock_Result::failed;
}

// Whether the file made to be locked, open as `fd`, is still as it was made:
// the one its name leads to, empty, and untouched since (the library empties
// each output it opens, which changes its times).
bool Output_Locks::Never_Opened(const Held& h) {
  struct stat locked {}, now {};
  return fstat(h.fd, &locked) == 0 && stat(h.made.c_str(), &now) == 0 &&
         Same_Inode(locked, now) && Same_Inode(locked, h.made_info) && locked.st_size == 0 &&
         Same_Time(locked.st_mtim, h.made_info.st_mtim) &&
         Same_Time(locked.st_ctim, h.made_info.st_ctim);
}

void Output_Locks::Remove_Unopened() {
  for (std::size_t i = 0; i < held_.size(); ++i) {
    Held& h = held_[i];
    if (h.fd < 0 || h.made.empty()) continue;
    // Removed while still locked, so that no other run locks it on its way out.
    Interruptions_Held held;
    if (Never_Opened(h) && unlink(h.made.c_str()) != 0) {
      unremoved_.push_back("cannot remove the " + std::string(h.what) + " " + Shown(h.name) +
                           ", made empty to lock it: " + std::strerror(errno));
    }
    Made_Gone(i);
    h.made.clear();
  }
}

std::vector<std::string> Output_Locks::Take_Unremoved() { return std::exchange(unremoved_, {}); }

std::vector<std::string> Output_Locks::Changed_During_Run() const {
  std::vector<std::string> lines;
  for (const Held& h : held_) {
    struct stat locked {};
    if (h.fd < 0 || fstat(h.fd, &locked) != 0) continue;
    // As a signal's line tells it (see interruption.h).
    const Name_Leads leads = Where_Name_Leads(h.name.c_str(), locked);
    if (leads == Name_Leads::to_held) continue;
    lines.push_back("the " + std::string(h.what) + " " + Shown(h.name) +
                    (leads == Name_Leads::elsewhere ? kReplacedWords : kRemovedWords) +
                    ": what the run wrote is not there, or not all of it; run again");
  }
  return lines;
}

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
      if (!h.made.empty()) {
        Interruptions_Held held;
        Made_Gone(i);
      }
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

std::optional<Refusal> Output_Locks::Look_After_Waits(const Run_Files& files, bool& settled,
                                                      int& input_fd) {
  settled = false;
  input_fd = -1;
  const std::array<Output, 3> outputs = Outputs(files);
  // Each output's name still leads to the file locked for it; one that leads
  // elsewhere now is locked again in the next round.
  struct stat locked[3] = {};
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    struct stat now {};
    if (held_[i].fd < 0 || fstat(held_[i].fd, &locked[i]) != 0 ||
        stat(outputs[i].path->c_str(), &now) != 0 || !Same_Inode(now, locked[i]))
      return std::nullopt;
  }
  for (std::size_t j = 1; j < outputs.size(); ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if (!Same_Inode(locked[i], locked[j])) continue;
      Release();
      return Outputs_Are_One(outputs[j], outputs[i]);
    }
  }
  mode_t kind = 0;
  const int fd = Open_Without_Waiting(files.input, O_RDONLY, kind);
  if (fd < 0) {
    const int error = errno;
    // A lease taken on the input since its last wait: waited for in the next round.
    if (kind == 0 && error == EWOULDBLOCK) return std::nullopt;
    Release();
    return Unreadable("the input data file " + Shown(files.input), kind, error);
  }
  struct stat input {}, now {};
  if (fstat(fd, &input) != 0 || stat(files.input.c_str(), &now) != 0 || !Same_Inode(input, now)) {
    close(fd);
    return std::nullopt;
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!Same_Inode(locked[i], input)) continue;
    close(fd);
    Release();
    return Input_Is_Output(files, outputs[i]);
  }
  input_fd = fd;
  settled = true;
  return std::nullopt;
}

bool Output_Locks::Holds(const struct stat& file) const {
  for (const Held& h : held_) {
    struct stat locked {};
    if (h.fd >= 0 && fstat(h.fd, &locked) == 0 && Same_Inode(locked, file)) return true;
  }
  return false;
}

std::optional<Refusal> Output_Locks::Lock(const Run_Files& files, bool make) {
  const std::array<Output, 3> outputs = Outputs(files);
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (held_[i].fd >= 0) continue;
    Failed_Step step = Failed_Step::lock;
    int error = 0;
    mode_t kind = 0;
    std::size_t same_as = 0;
    held_[i].name = *outputs[i].path;
    held_[i].what = outputs[i].what;
    const Lock_Result result = Lock_One(i, *outputs[i].path, make, step, error, kind, same_as);
    if (result == Lock_Result::locked || result == Lock_Result::missing) continue;
    Release();
    if (result == Lock_Result::same_file)
      return Outputs_Are_One(outputs[std::max(i, same_as)], outputs[std::min(i, same_as)]);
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
