#pragma once
// What the host's whole-process tests share: a real tarvo process started in
// a folder of the user's as a shell would start it, the folder as its user
// sees it, and other processes that meet the host's files (a lease holder).
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

extern char** environ;

namespace tarvo::host_test {

namespace fs = std::filesystem;
using test::Read_File;
using test::ScratchDir;

// A folder as its user sees it, everything in it by its path inside: a file
// with its bytes, a link with its target, a folder with a mark.
using Folder_View = std::map<std::string, std::string>;

inline Folder_View View(const fs::path& folder, const fs::path& inside = {}) {
  Folder_View view;
  // Entry by entry, without following links: a link may lead in a circle.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path name = inside / entry.path().filename();
    const fs::file_status own = entry.symlink_status();
    if (fs::is_symlink(own)) {
      view[name.string()] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_directory(own)) {
      view[name.string()] = "folder";
      view.merge(View(entry.path(), name));
    } else if (fs::is_regular_file(own)) {
      view[name.string()] = Read_File(entry.path());
    } else {
      view[name.string()] = "special file";
    }
  }
  return view;
}

// The view without the outputs of the input stem: what the run must not touch.
inline Folder_View Without_Outputs(Folder_View view, const std::string& stem) {
  for (const char* extension : {".report", ".plot", ".messages"}) view.erase(stem + extension);
  return view;
}

inline int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

inline std::string Example(const std::string& name) { return Read_File(test::Example_Path(name)); }

// The soft clay example with its iterations limit and convergence tolerance set.
inline std::string Soft_Clay_With(const std::string& iterations, const std::string& tolerance,
                           const std::string& third_case_shear) {
  std::string text = Example("softclay_us.inp");
  const auto set_after = [&](const std::string& keyword, const std::string& old_value,
                             const std::string& value) {
    const std::string key = keyword + "\n" + old_value + "\n";
    text.replace(text.find(key), key.size(), keyword + "\n" + value + "\n");
  };
  set_after("IterationsLimit", "100", iterations);
  set_after("ConvergenceTolerance", "0.00001", tolerance);
  const std::string third = "3 1 30000.0 ";
  text.replace(text.find(third), third.size(), "3 1 " + third_case_shear + " ");
  return text;
}

// A run that lasts long enough to be interrupted: 100 load cases on 500
// increments, each with its deflection against pile length.
inline std::string Long_Input() {
  std::string text = Example("softclay_us.inp");
  const std::string increments = "NumberPileIncrements\n100\n";
  text.replace(text.find(increments), increments.size(), "NumberPileIncrements\n500\n");
  text.erase(text.find("LOADING\n"));
  text += "LOADING\n100\n";
  for (int c = 1; c <= 100; ++c)
    text += std::to_string(c) + " 1 " + std::to_string(10000 + 100 * c) + ".0 0.0 50000.0 1 1\n";
  return text + "END\n";
}

// How the host is started: its folder, arguments and temporary folder, and
// whether it runs as a user other than the owner of the test's files (nobody,
// when the tests run as root, whom permissions do not stop).
struct Call {
  fs::path folder;
  std::vector<std::string> args;
  fs::path tmpdir;
  bool as_other_user = false;
  fs::path standard_output = {};          // a file of the test's own when empty
  fs::path standard_error = {};           // a file of the test's own when empty
  std::vector<int> ignored_signals = {};  // ignored from the start, as a shell's nohup does
  bool close_folder = false;              // the folder shut to everyone once the host is in it
  bool reader_gone = false;               // the standard output a pipe nobody reads any more
  bool errors_to_output = false;          // the standard error stream where the output goes (2>&1)
  bool streams_appended = false;          // the streams' files appended to (>>), not emptied
  bool output_full = false;  // the standard output a pipe that is full, whose reader reads nothing
  std::vector<std::string> environment = {};  // more variables, NAME=VALUE
  rlim_t address_space = 0;                   // a limit on it in bytes (ulimit -v), when not 0
  rlim_t open_files = 0;                      // a limit on open files (ulimit -n), when not 0
  std::vector<int> closed = {};               // standard descriptors it is started without (2>&-)
};

// Enters `folder`, component by component when its whole path is too long for
// one call.
inline bool Enter(const fs::path& folder) {
  if (chdir(folder.c_str()) == 0) return true;
  if (errno != ENAMETOOLONG || !folder.is_absolute()) return false;
  for (const fs::path& part : folder) {
    if (chdir(part.c_str()) != 0) return false;
  }
  return true;
}

// Makes the standard output a pipe as small as the system allows, full, whose
// reading end stays open in the process and is never read: a write to it
// waits for good.
inline bool Fill_Output_Pipe() {
  int ends[2];
  if (pipe(ends) != 0) return false;
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  if (fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) return false;
  const char block[512] = {};
  while (write(ends[1], block, sizeof block) > 0) {
  }
  while (write(ends[1], block, 1) > 0) {
  }
  if (errno != EAGAIN || fcntl(ends[1], F_SETFL, 0) != 0) return false;
  return dup2(ends[1], 1) >= 0;
}

struct Outcome {
  int exit_code = -1;  // -1 when a signal ended the host
  int signal = 0;
  bool hung = false;  // killed after its time (a minute), so that a hang fails instead of waiting
  std::string out, err;
};

class Host {
 public:
  explicit Host(const Call& call) {
    const fs::path out = capture_ / "out", err = capture_ / "err";
    std::vector<std::string> args = {TARVO_CLI_PATH};
    args.insert(args.end(), call.args.begin(), call.args.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.push_back(*e);
    }
    env.push_back("TMPDIR=" + call.tmpdir.string());
    env.insert(env.end(), call.environment.begin(), call.environment.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const bool drop_root = call.as_other_user && geteuid() == 0;
    const fs::path standard_output = call.standard_output.empty() ? out : call.standard_output;
    const fs::path standard_error = call.standard_error.empty() ? err : call.standard_error;
    pid_ = fork();
    if (pid_ == 0) {
      for (int s : call.ignored_signals) signal(s, SIG_IGN);
      const int kept = call.streams_appended ? O_APPEND : O_TRUNC;
      const int o = open(standard_output.c_str(), O_WRONLY | O_CREAT | kept, 0644);
      const int e = open(standard_error.c_str(), O_WRONLY | O_CREAT | kept, 0644);
      const rlimit no_core{0, 0};
      if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || !Enter(call.folder) ||
          (call.close_folder && chmod(".", 0) != 0) || setrlimit(RLIMIT_CORE, &no_core) != 0)
        _exit(125);
      int pipe_ends[2];
      if (call.reader_gone && (pipe(pipe_ends) != 0 || close(pipe_ends[0]) != 0 ||
                               dup2(pipe_ends[1], 1) < 0 || signal(SIGPIPE, SIG_DFL) == SIG_ERR))
        _exit(125);
      if (call.output_full && !Fill_Output_Pipe()) _exit(125);
      if (call.errors_to_output && dup2(1, 2) < 0) _exit(125);
      const rlimit address_space{call.address_space, call.address_space};
      if (call.address_space != 0 && setrlimit(RLIMIT_AS, &address_space) != 0) _exit(125);
      const rlimit open_files{call.open_files, call.open_files};
      if (call.open_files != 0 && setrlimit(RLIMIT_NOFILE, &open_files) != 0) _exit(125);
      if (drop_root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        _exit(126);
      for (const int fd : call.closed) close(fd);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  ~Host() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  pid_t pid() const { return pid_; }

  // Whether the host is still running after `file` has some bytes.
  bool Running_Once_Written(const fs::path& file) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) {
        waited_ = true;
        raw_ = raw;
        return false;
      }
      std::error_code ec;
      if (fs::file_size(file, ec) > 0 && !ec) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Whether the host stops itself (SIGSTOP) within 30 s.
  bool Stopped() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
      int raw = 0;
      const pid_t changed = waitpid(pid_, &raw, WNOHANG | WUNTRACED);
      if (changed == pid_ && WIFSTOPPED(raw)) return true;
      if (changed == pid_) {
        waited_ = true;
        raw_ = raw;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  Outcome Wait(std::chrono::seconds time = std::chrono::minutes(1)) {
    Outcome outcome;
    const auto give_up = std::chrono::steady_clock::now() + time;
    while (!waited_) {
      if (waitpid(pid_, &raw_, WNOHANG) == pid_) {
        waited_ = true;
      } else if (std::chrono::steady_clock::now() > give_up) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &raw_, 0);
        waited_ = true;
        outcome.hung = true;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    if (WIFEXITED(raw_)) outcome.exit_code = WEXITSTATUS(raw_);
    if (WIFSIGNALED(raw_)) outcome.signal = WTERMSIG(raw_);
    outcome.out = Read_File(capture_ / "out");
    outcome.err = Read_File(capture_ / "err");
    return outcome;
  }

 private:
  ScratchDir capture_;
  pid_t pid_ = -1;
  bool waited_ = false;
  int raw_ = 0;
};

inline Outcome Run_Tarvo(const Call& call) { return Host(call).Wait(); }

// A user's folder and a temporary folder for the host, both open to another
// user for the runs that need one.
class HostProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const fs::path& p : {root_.path(), tmp_.path()})
      fs::permissions(p, fs::perms::all, fs::perm_options::replace);
    fs::create_directory(folder_);
  }
  void TearDown() override {
    // The temporary folder is left as it was found: empty.
    EXPECT_TRUE(fs::is_empty(tmp_.path())) << "a private working folder was left behind";
    // Whatever a test made read-only goes back, so the scratch folders can go.
    for (const auto& entry : fs::recursive_directory_iterator(root_.path())) {
      std::error_code ec;
      if (!entry.is_symlink())
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
  }
  Call In_Folder(std::vector<std::string> args) const {
    return {folder_, std::move(args), tmp_.path()};
  }

  ScratchDir root_, tmp_;
  const fs::path folder_ = root_ / "user";
};

// The names in a folder, without what the files hold: what a refused run must
// not add to, while another run writes its outputs.
inline std::vector<std::string> Names_In(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A process of the test's own that holds a lease (F_RDLCK or F_WRLCK) on a
// file, opened read-only as a lease needs. When the kernel tells it that an
// open wants the file (SIGIO), it does `on_break` (in its own process), then
// gives the lease back, or, when `keep` is set, keeps it until it is ended, as
// a holder that never answers (the system breaks such a lease only after its
// lease break time, 45 s by default).
class Lease_Holder {
 public:
  Lease_Holder(const fs::path& file, int type, const std::function<void()>& on_break = {},
               bool keep = false) {
    int ready[2], asked[2];
    if (pipe(ready) != 0) return;
    if (pipe(asked) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(asked[0]);
      sigset_t breaking;
      sigemptyset(&breaking);
      sigaddset(&breaking, SIGIO);
      sigprocmask(SIG_BLOCK, &breaking, nullptr);
      const int fd = open(file.c_str(), O_RDONLY);
      const char set = fd >= 0 && fcntl(fd, F_SETLEASE, type) == 0 ? 1 : 0;
      if (write(ready[1], &set, 1) != 1 || !set) _exit(2);
      const timespec limit{30, 0};
      if (sigtimedwait(&breaking, nullptr, &limit) != SIGIO) _exit(3);
      if (on_break) on_break();
      if (write(asked[1], &set, 1) != 1) _exit(5);
      if (keep) pause();
      _exit(fcntl(fd, F_SETLEASE, F_UNLCK) == 0 ? 0 : 4);
    }
    close(ready[1]);
    close(asked[1]);
    char set = 0;
    set_ = pid_ > 0 && read(ready[0], &set, 1) == 1 && set == 1;
    close(ready[0]);
    asked_ = asked[0];
  }
  ~Lease_Holder() {
    if (asked_ >= 0) close(asked_);
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Lease_Holder(const Lease_Holder&) = delete;
  Lease_Holder& operator=(const Lease_Holder&) = delete;

  bool set() const { return set_; }
  // Whether it was asked for the lease (and did `on_break`) within 30 s.
  bool Asked() {
    char byte = 0;
    return asked_ >= 0 && read(asked_, &byte, 1) == 1;
  }
  // Whether it was asked for the lease and gave it back.
  bool Given_Back() {
    int raw = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (waitpid(pid_, &raw, WNOHANG) != pid_) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    waited_ = true;
    return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
  }

 private:
  pid_t pid_ = -1;
  int asked_ = -1;
  bool set_ = false, waited_ = false;
};

// The variables that make the first open of `step` ("open", "create" or
// "fopen", see tests/support/open_failure_shim.cpp) of a file ending in
// `suffix` fail with `error`.
inline std::vector<std::string> Open_Fails(const std::string& step, const std::string& suffix,
                                    int error) {
  return {std::string("LD_PRELOAD=") + TARVO_OPEN_FAILURE_SHIM_PATH,
          "TARVO_TEST_FAIL_OPEN=" + step + " " + suffix + " " + std::to_string(error),
          "ASAN_OPTIONS=verify_asan_link_order=0"};
}

// The variables that make a run raise SIGTERM at `moment` (see
// tests/support/signal_at_output_shim.cpp). A sanitized host checks that its
// runtime comes first among the preloaded libraries; the shim's order is safe.
inline std::vector<std::string> Signal_At(const std::string& moment) {
  return {std::string("LD_PRELOAD=") + TARVO_SIGNAL_SHIM_PATH, "TARVO_TEST_SIGNAL_AT=" + moment,
          "ASAN_OPTIONS=verify_asan_link_order=0"};
}

// Whether process `pid` waits in a write to its descriptor `fd`, within 30 s;
// none where the system does not tell what a process waits in.
inline std::optional<bool> Waits_To_Write(pid_t pid, int fd) {
  const fs::path syscall_file = "/proc/" + std::to_string(pid) + "/syscall";
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < give_up) {
    std::ifstream in(syscall_file);
    std::string number, first;
    if (!(in >> number)) return std::nullopt;
    if (number != "running" && number != "-1" && in >> first &&
        std::stol(number) == SYS_write && std::stol(first, nullptr, 16) == fd)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A folder whose whole path passes the PATH_MAX of a system call: made, filled,
// read and removed through folder descriptors, since no whole path reaches it.
class Deep_Folder {
 public:
  // Under `base`, folders of 200 bytes down to a whole path of at least `size`.
  Deep_Folder(const fs::path& base, std::size_t size) : whole_(base) {
    fds_.push_back(open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (whole_.string().size() < size) {
      const std::string part(200, 'd');
      if (mkdirat(fds_.back(), part.c_str(), 0755) != 0) break;
      fds_.push_back(openat(fds_.back(), part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      relative_ /= part;
      whole_ /= part;
    }
  }
  ~Deep_Folder() {
    for (const std::string& name : Names()) unlinkat(fds_.back(), name.c_str(), 0);
    for (std::size_t i = fds_.size() - 1; i > 0; --i) {
      close(fds_[i]);
      unlinkat(fds_[i - 1], std::string(200, 'd').c_str(), AT_REMOVEDIR);
    }
    close(fds_[0]);
  }
  Deep_Folder(const Deep_Folder&) = delete;
  Deep_Folder& operator=(const Deep_Folder&) = delete;

  const fs::path& whole() const { return whole_; }        // from the root
  const fs::path& relative() const { return relative_; }  // from the base
  void Write(const std::string& name, const std::string& text) const {
    const int fd = openat(fds_.back(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
  }
  std::string Read(const std::string& name) const {
    std::string text;
    const int fd = openat(fds_.back(), name.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    if (fd >= 0) close(fd);
    return text;
  }
  bool Remove(const std::string& name) const { return unlinkat(fds_.back(), name.c_str(), 0) == 0; }
  // Renames `from` to `to`, both in the folder, as another program would.
  bool Rename(const std::string& from, const std::string& to) const {
    return renameat(fds_.back(), from.c_str(), fds_.back(), to.c_str()) == 0;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    DIR* dir = fdopendir(dup(fds_.back()));
    if (!dir) return names;
    rewinddir(dir);  // the copy shares the folder's offset with every other
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::vector<int> fds_;
  fs::path whole_, relative_;
};

}  // namespace tarvo::host_test
