#include "cli/interruption.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/run_files.h"

namespace tarvo::cli {

namespace {

// Every signal whose default action ends the process, but SIGKILL. Faults
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL) are among them: their handler, too, only
// removes, writes and re-raises.
constexpr int kNamedSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// What the handler reads. Plain data: the handler may touch nothing that
// allocates, and every change is made with the signals held.
bool g_handled[NSIG] = {};
void (*g_cleanup)() = nullptr;
volatile sig_atomic_t g_interrupted = 0;

// The folder the process started in, held open while the watch lives: the
// outputs' names are resolved from it whatever folder the process is in, and
// however long its path (AT_FDCWD where it could not be opened; the names are
// then whole paths, the only ones that could reach the files).
int g_start_fd = -1;

int Start_Folder() { return g_start_fd >= 0 ? g_start_fd : AT_FDCWD; }

// The outputs as they were when the run began.
constexpr int kMaxOutputs = 3;
struct Output_Before {
  char name[PATH_MAX] = {};  // as the user gave it, when a path can carry it
  bool named = false;
  const char* shown = "";
  std::size_t shown_size = 0;
  int held = -1;  // the host's descriptor of it, until the run has ended
  struct stat info {};
  std::size_t index = 0;  // its place among the outputs the watch was given
};
Output_Before g_outputs[kMaxOutputs];
int g_output_count = 0;

// The files the host made, empty, to lock the outputs, by the output's index:
// from their making on, a signal removes them while they are still the file
// made and empty, and the run has not opened them. Their paths are from the
// folder the process started in.
struct Made_File {
  bool active = false;
  char path[PATH_MAX] = {};
  const char* shown = "";
  std::size_t shown_size = 0;
  dev_t device = 0;
  ino_t inode = 0;
};
Made_File g_made[kMaxOutputs];
// Their names as shown, changed only with the signals held.
std::string g_made_shown[kMaxOutputs];

// The run's files take the lowest free descriptors, and it holds only a few at
// once: those below g_fd_bound that were not open when the run began are the
// run's.
constexpr int kFdScan = 4096;
constexpr int kRunFds = 16;
bool g_fd_was_open[kFdScan] = {};
int g_fd_bound = 0;

// The handler runs on a stack of its own, so that even a stack overflow
// removes the folder.
alignas(16) char g_handler_stack[64 * 1024];
stack_t g_previous_stack{};
bool g_stack_set = false;

template <typename Each>
void For_Each_Signal(Each each) {
  for (int s : kNamedSignals) each(s);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) each(s);
}

// Set once a write of the line found no room: the rest of the line is given
// up, so that a full pipe never keeps the process from ending.
bool g_line_given_up = false;

// Async-signal-safe. The handler makes the stream non-blocking first.
void Write_Error(const char* text, std::size_t size) {
  while (size > 0 && !g_line_given_up) {
    const ssize_t n = write(STDERR_FILENO, text, size);
    if (n <= 0) {
      g_line_given_up = true;
      return;
    }
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

std::size_t Length(const char* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

void Write_Text(const char* text) { Write_Error(text, Length(text)); }

bool Same_Time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Async-signal-safe: whether the run holds the file open.
bool Held_By_Run(const struct stat& file) {
  for (int fd = 0; fd < g_fd_bound; ++fd) {
    struct stat info {};
    if (g_fd_was_open[fd] || fstat(fd, &info) != 0) continue;
    if (info.st_dev == file.st_dev && info.st_ino == file.st_ino) return true;
  }
  return false;
}

enum class Output_State { kNotWritten, kIncomplete, kComplete, kReplaced, kRemoved };

// What became of the outputs once the run has ended, while the host held
// them: a signal after that tells this, the descriptors being gone by then.
Output_State g_states_at_end[kMaxOutputs];
bool g_ended = false;

// Async-signal-safe. A file truncated or written since the run began shows a
// new size or time stamp; one the run opened but has not changed yet is still
// held. What the run wrote counts only where the user's name still leads.
Output_State State_Of(const Output_Before& before) {
  struct stat now {};
  if (before.held < 0 || fstat(before.held, &now) != 0) return Output_State::kNotWritten;
  const struct stat& was = before.info;
  const bool same = now.st_size == was.st_size && Same_Time(now.st_mtim, was.st_mtim) &&
                    Same_Time(now.st_ctim, was.st_ctim);
  const bool held = Held_By_Run(now);
  if (same && !held) return Output_State::kNotWritten;
  if (before.named) {
    switch (Where_Name_Leads(before.name, now)) {
      case Name_Leads::to_held: break;
      case Name_Leads::elsewhere: return Output_State::kReplaced;
      case Name_Leads::nowhere: return Output_State::kRemoved;
    }
  }
  return held ? Output_State::kIncomplete : Output_State::kComplete;
}

void States_Now(Output_State states[]) {
  for (int i = 0; i < g_output_count; ++i)
    states[i] = g_ended ? g_states_at_end[i] : State_Of(g_outputs[i]);
}

// "; 'a', 'b' and 'c' are complete", naming the outputs in `state`, through
// `put(text, size)`; nothing when there are none. Returns how many it named.
// Async-signal-safe when `put` is.
template <typename Put>
int Put_Outputs_In(Put put, const Output_State states[], Output_State state, const char* one,
                   const char* many) {
  int count = 0;
  for (int i = 0; i < g_output_count; ++i) count += states[i] == state;
  int named = 0;
  for (int i = 0; i < g_output_count; ++i) {
    if (states[i] != state) continue;
    const char* separator = named == 0 ? "; " : named + 1 == count ? " and " : ", ";
    put(separator, Length(separator));
    put(g_outputs[i].shown, g_outputs[i].shown_size);
    ++named;
  }
  if (count > 0) {
    const char* tail = count == 1 ? one : many;
    put(tail, Length(tail));
  }
  return count;
}

// Every state of the outputs the run wrote, in the line's order, with its
// words for one output and for more.
struct State_Words {
  Output_State state;
  const char* one;
  const char* many;
};
constexpr State_Words kStateWords[] = {
    {Output_State::kIncomplete, " is incomplete", " are incomplete"},
    {Output_State::kComplete, " is complete", " are complete"},
    {Output_State::kReplaced, kReplacedWords,
     " were replaced by other files while the run went on"},
    {Output_State::kRemoved, kRemovedWords, " were removed or renamed while the run went on"},
};

// Names the outputs by their states; returns how many it named.
template <typename Put>
int Put_Outputs(Put put, const Output_State states[]) {
  int named = 0;
  for (const State_Words& words : kStateWords)
    named += Put_Outputs_In(put, states, words.state, words.one, words.many);
  return named;
}

// Async-signal-safe: whether the file made to lock an output is still the
// one made, empty, and not held by the run: no byte of the run is in it.
bool Still_As_Made(const Made_File& made) {
  struct stat now {};
  return made.active &&
         fstatat(Start_Folder(), made.path, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         now.st_dev == made.device && now.st_ino == made.inode && now.st_size == 0 &&
         !Held_By_Run(now);
}

// Async-signal-safe: what became of the outputs.
void Write_Outputs_State() {
  Output_State states[kMaxOutputs];
  States_Now(states);
  bool written[kMaxOutputs] = {};
  for (int i = 0; i < g_output_count; ++i) {
    if (g_outputs[i].index < kMaxOutputs)
      written[g_outputs[i].index] = states[i] != Output_State::kNotWritten;
  }
  // An output the host made only to lock it, and the run never wrote, goes
  // again: the folder is left as it was. One that cannot go (an append-only
  // folder) is named.
  bool left_empty[kMaxOutputs] = {};
  for (int k = 0; k < kMaxOutputs; ++k) {
    if (!written[k] && Still_As_Made(g_made[k]) &&
        unlinkat(Start_Folder(), g_made[k].path, 0) != 0)
      left_empty[k] = true;
  }
  if (Put_Outputs(Write_Error, states) == 0) Write_Text("; nothing was written");
  int count = 0;
  for (const bool left : left_empty) count += left;
  int told = 0;
  for (int k = 0; k < kMaxOutputs; ++k) {
    if (!left_empty[k]) continue;
    Write_Text(told == 0 ? "; " : told + 1 == count ? " and " : ", ");
    Write_Error(g_made[k].shown, g_made[k].shown_size);
    ++told;
  }
  if (count > 0) {
    Write_Text(count == 1 ? " was made empty to lock it and cannot be removed"
                          : " were made empty to lock them and cannot be removed");
  }
}

// Async-signal-safe: whether a SIGPIPE comes from the process's own write to
// a pipe (or socket) whose reader is gone, which the kernel sends as the
// process sending it to itself, rather than from a kill by anyone.
bool Raised_By_Own_Write(int signal_number, const siginfo_t* info) {
  return signal_number == SIGPIPE && info != nullptr && info->si_code == SI_USER &&
         info->si_pid == getpid();
}

// Async-signal-safe: ends the process as `signal_number` would have, the
// handler no longer in its way. Every other signal stays held back, as it was
// during the handler, so that none ends the process in its stead.
[[noreturn]] void End_By(int signal_number) {
  signal(signal_number, SIG_DFL);
  raise(signal_number);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  // Not reached: the signal, pending and now let through, has ended the process.
  _exit(128 + signal_number);
}

// Async-signal-safe: back in the folder the process started in, so that a
// name through it (/proc/self/cwd/...) is read as the user meant it.
void Back_In_Start_Folder() {
  if (g_start_fd >= 0) static_cast<void>(fchdir(g_start_fd));
}

extern "C" void On_Interruption(int signal_number, siginfo_t* info, void*) {
  // The write that raised it fails with EPIPE, as when SIGPIPE is ignored,
  // and tells its caller so.
  if (Raised_By_Own_Write(signal_number, info)) return;
  // Every other signal is held while this runs (the action's mask): one that
  // comes meanwhile waits, and the process ends by this one. Only a fault of
  // the handler itself could come back here.
  if (!g_interrupted) {
    g_interrupted = 1;
    if (g_cleanup) g_cleanup();
    Back_In_Start_Folder();
    // A standard error stream whose reader is gone must not end the process
    // with SIGPIPE in place of this signal.
    if (signal_number != SIGPIPE) signal(SIGPIPE, SIG_IGN);
    char number[16];
    int at = sizeof number;
    unsigned value = static_cast<unsigned>(signal_number);
    do {
      number[--at] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0 && at > 0);
    // The line never waits: a standard error stream that cannot take it now
    // (a full pipe) loses it, or what is left of it. The stream's own mode
    // comes back before the process ends, for whoever shares it.
    const int flags = fcntl(STDERR_FILENO, F_GETFL);
    const bool made_non_blocking =
        flags >= 0 && !(flags & O_NONBLOCK) &&
        fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
    const char* head = "tarvo: interrupted by signal ";
    Write_Error(head, Length(head));
    Write_Error(number + at, sizeof number - static_cast<std::size_t>(at));
    Write_Outputs_State();
    Write_Error("\n", 1);
    if (made_non_blocking) fcntl(STDERR_FILENO, F_SETFL, flags);
  }
  End_By(signal_number);
}

const char* g_failure_name = nullptr;

// Async-signal-safe: `name` in single quotes, line breaks and other control
// characters as escapes, as Shown writes it.
void Write_Quoted(const char* name) {
  Write_Text("'");
  for (const char* c = name; *c; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (u == '\n') {
      Write_Text("\\n");
    } else if (u == '\r') {
      Write_Text("\\r");
    } else if (u == '\t') {
      Write_Text("\\t");
    } else if (u < 0x20 || u == 0x7f) {
      const char hex[] = "0123456789abcdef";
      const char escape[4] = {'\\', 'x', hex[u >> 4], hex[u & 0xf]};
      Write_Error(escape, sizeof escape);
    } else {
      Write_Error(c, 1);
    }
  }
  Write_Text("'");
}

}  // namespace

void Set_Failure_Name(const char* input) { g_failure_name = input; }

void End_After_Internal_Failure() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  if (g_cleanup) g_cleanup();
  Back_In_Start_Folder();
  signal(SIGPIPE, SIG_IGN);
  const int flags = fcntl(STDERR_FILENO, F_GETFL);
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
  Write_Text("tarvo: ");
  if (g_failure_name) {
    Write_Quoted(g_failure_name);
  } else {
    Write_Text("the run");
  }
  Write_Text(" ended with an internal failure, such as memory exhausted");
  Write_Outputs_State();
  Write_Text("\n");
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(STDERR_FILENO, F_SETFL, flags);
  _exit(3);
}

Interruptions_Held::Interruptions_Held() {
  sigset_t set;
  sigemptyset(&set);
  For_Each_Signal([&](int s) { sigaddset(&set, s); });
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

Interruptions_Held::~Interruptions_Held() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void Set_Interruption_Cleanup(void (*cleanup)()) { g_cleanup = cleanup; }

Name_Leads Where_Name_Leads(const char* name, const struct stat& held) {
  struct stat now {};
  if (fstatat(Start_Folder(), name, &now, 0) != 0) return Name_Leads::nowhere;
  return now.st_dev == held.st_dev && now.st_ino == held.st_ino ? Name_Leads::to_held
                                                                  : Name_Leads::elsewhere;
}

Interruption_Watch::Interruption_Watch() {
  Interruptions_Held held;
  g_output_count = 0;
  g_ended = false;
  g_start_fd = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t own{};
    own.ss_sp = g_handler_stack;
    own.ss_size = sizeof g_handler_stack;
    g_stack_set = sigaltstack(&own, &g_previous_stack) == 0;
  }
  For_Each_Signal([](int s) {
    struct sigaction current {};
    // Ignored, or someone else's: left as it is.
    if (sigaction(s, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_sigaction = On_Interruption;
    // Every signal is held while the handler runs, and the handler stays in
    // place: with SA_RESETHAND, a second signal that came between the kernel
    // taking the first and holding the others found the default action, and
    // ended the process before the removal and the line.
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    g_handled[s] = sigaction(s, &action, nullptr) == 0;
  });
}

Interruption_Watch::~Interruption_Watch() {
  Interruptions_Held held;
  For_Each_Signal([](int s) {
    if (!g_handled[s]) return;
    signal(s, SIG_DFL);
    g_handled[s] = false;
  });
  if (g_stack_set) sigaltstack(&g_previous_stack, nullptr);
  g_stack_set = false;
  g_output_count = 0;
  g_ended = false;
  if (g_start_fd >= 0) close(g_start_fd);
  g_start_fd = -1;
}

void Interruption_Watch::Writing(const std::vector<Output>& outputs) {
  std::vector<std::string> shown;
  for (const Output& output : outputs) shown.push_back(Shown(output.name));
  Interruptions_Held held;
  shown_ = std::move(shown);
  g_output_count = 0;
  g_ended = false;
  for (std::size_t i = 0; i < outputs.size() && g_output_count < kMaxOutputs; ++i) {
    const std::string& name = outputs[i].name;
    Output_Before& before = g_outputs[g_output_count];
    if (outputs[i].held < 0 || fstat(outputs[i].held, &before.info) != 0) continue;
    ++g_output_count;
    before.held = outputs[i].held;
    before.named = name.size() < PATH_MAX;
    if (before.named) std::memcpy(before.name, name.c_str(), name.size() + 1);
    before.index = i;
    before.shown = shown_[i].c_str();
    before.shown_size = shown_[i].size();
  }
  int highest = -1;
  for (int fd = 0; fd < kFdScan; ++fd) {
    g_fd_was_open[fd] = fcntl(fd, F_GETFD) != -1;
    if (g_fd_was_open[fd]) highest = fd;
  }
  g_fd_bound = highest + 1 + kRunFds < kFdScan ? highest + 1 + kRunFds : kFdScan;
}

void Made_To_Lock(std::size_t index, const std::string& name, const std::string& made,
                  const struct stat& info) {
  if (index >= kMaxOutputs) return;
  std::string shown = Shown(name);
  Interruptions_Held held;
  Made_File& file = g_made[index];
  file.active = false;
  if (made.size() >= PATH_MAX) return;
  g_made_shown[index].swap(shown);
  std::memcpy(file.path, made.c_str(), made.size() + 1);
  file.shown = g_made_shown[index].c_str();
  file.shown_size = g_made_shown[index].size();
  file.device = info.st_dev;
  file.inode = info.st_ino;
  file.active = true;
}

void Made_Gone(std::size_t index) {
  if (index >= kMaxOutputs) return;
  Interruptions_Held held;
  g_made[index].active = false;
}

std::string Interruption_Watch::Outputs_State() const {
  Output_State states[kMaxOutputs];
  {
    Interruptions_Held held;
    States_Now(states);
  }
  std::string text;
  const auto put = [&text](const char* part, std::size_t size) { text.append(part, size); };
  if (Put_Outputs(put, states) == 0) return "nothing was written";
  return text.substr(2);  // without the leading "; "
}

void Interruption_Watch::Run_Ended() {
  Interruptions_Held held;
  // Read while the files the library may have left open still count as the
  // run's: those are incomplete.
  for (int i = 0; i < g_output_count; ++i) g_states_at_end[i] = State_Of(g_outputs[i]);
  g_ended = true;
  g_fd_bound = 0;
}

}  // namespace tarvo::cli
