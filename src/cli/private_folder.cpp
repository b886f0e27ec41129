#include "cli/private_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tarvo::cli {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
// NAMES.DAT, the input and the three outputs.
constexpr int kMaxEntries = 5;

// What the signal handler removes. Plain arrays: the handler may touch nothing
// that allocates, and every change is made with the signals blocked.
struct Folder_State {
  int fd = -1;
  char path[PATH_MAX] = {};
  char entries[kMaxEntries][NAME_MAX + 1] = {};
  int count = 0;
};
Folder_State g_folder;
bool g_handled[kSignalCount] = {};

// Only async-signal-safe calls: the signal handler runs this.
void Remove_Now() {
  if (g_folder.fd < 0) return;
  for (int i = 0; i < g_folder.count; ++i) unlinkat(g_folder.fd, g_folder.entries[i], 0);
  rmdir(g_folder.path);
  close(g_folder.fd);
  g_folder.fd = -1;
  g_folder.count = 0;
}

extern "C" void Remove_On_Signal(int signal_number) {
  Remove_Now();
  // The handler was reset to the default on entry: once it returns, the signal
  // ends the process as it would have without the folder.
  raise(signal_number);
}

// Holds the handled signals back while the folder's state changes.
class Signals_Held {
 public:
  Signals_Held() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~Signals_Held() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  Signals_Held(const Signals_Held&) = delete;
  Signals_Held& operator=(const Signals_Held&) = delete;

 private:
  sigset_t previous_;
};

void Handle_Signals() {
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction current {};
    sigaction(kSignals[i], nullptr, &current);
    if (current.sa_handler != SIG_DFL) continue;  // ignored, or someone else's
    struct sigaction action {};
    action.sa_handler = Remove_On_Signal;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    g_handled[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

void Release_Signals() {
  for (int i = 0; i < kSignalCount; ++i) {
    if (!g_handled[i]) continue;
    signal(kSignals[i], SIG_DFL);
    g_handled[i] = false;
  }
}

bool Register(const std::string& name, std::string& error) {
  if (g_folder.count == kMaxEntries || name.size() > NAME_MAX) {
    error = "cannot name " + name + " in the private working folder";
    return false;
  }
  std::memcpy(g_folder.entries[g_folder.count], name.c_str(), name.size() + 1);
  ++g_folder.count;
  return true;
}

}  // namespace

Private_Folder::~Private_Folder() { Remove(); }

bool Private_Folder::Make(std::string& error) {
  Signals_Held held;
  Handle_Signals();
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string candidates[] = {tmpdir ? tmpdir : "", "/tmp"};
  std::string base = "/tmp";
  for (const std::string& candidate : candidates) {
    if (candidate.empty()) continue;
    base = candidate;
    std::string pattern = candidate + "/tarvo-XXXXXX";
    if (!mkdtemp(pattern.data())) continue;
    char resolved[PATH_MAX];
    const int fd = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !realpath(pattern.c_str(), resolved)) {
      if (fd >= 0) close(fd);
      rmdir(pattern.c_str());
      continue;
    }
    std::memcpy(g_folder.path, resolved, std::strlen(resolved) + 1);
    g_folder.fd = fd;
    g_folder.count = 0;
    return true;
  }
  error = "cannot make a private working folder in " + base + ": " + std::strerror(errno);
  Release_Signals();
  return false;
}

bool Private_Folder::Add_Link(const std::string& name, const std::string& target,
                              std::string& error) {
  Signals_Held held;
  if (!Register(name, error)) return false;
  if (symlinkat(target.c_str(), g_folder.fd, name.c_str()) != 0) {
    error =
        "cannot make a link in the private working folder " + Path() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool Private_Folder::Write_Names(const std::string& text, std::string& error) {
  Signals_Held held;
  if (!Register("NAMES.DAT", error)) return false;
  const int fd = openat(g_folder.fd, "NAMES.DAT", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  bool written =
      fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const int saved = errno;
  if (fd >= 0) written = close(fd) == 0 && written;
  if (!written) {
    error = "cannot write NAMES.DAT in the private working folder " + Path() + ": " +
            std::strerror(fd >= 0 ? saved : errno);
  }
  return written;
}

std::string Private_Folder::Path() const { return g_folder.path; }

void Private_Folder::Remove() {
  Signals_Held held;
  Remove_Now();
  Release_Signals();
}

}  // namespace tarvo::cli
