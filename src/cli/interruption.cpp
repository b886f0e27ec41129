#include "cli/interruption.h"

#include <signal.h>
#include <unistd.h>

#include <cstddef>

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
const char* g_tail = "";
std::size_t g_tail_size = 0;
volatile sig_atomic_t g_interrupted = 0;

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

// Async-signal-safe.
void Write_Error(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDERR_FILENO, text, size);
    if (n <= 0) return;
    text += n;
    size -= static_cast<std::size_t>(n);
  }
}

std::size_t Length(const char* text) {
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

extern "C" void On_Interruption(int signal_number) {
  // A second signal caught meanwhile only ends the process.
  if (!g_interrupted) {
    g_interrupted = 1;
    if (g_cleanup) g_cleanup();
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
    const char* head = "tarvo: interrupted by signal ";
    Write_Error(head, Length(head));
    Write_Error(number + at, sizeof number - static_cast<std::size_t>(at));
    Write_Error(g_tail, g_tail_size);
    Write_Error("\n", 1);
  }
  // The handler was reset to the default on entry, and the signal is held
  // until the handler returns: then it ends the process as it would have.
  raise(signal_number);
}

void Set_Tail(const std::string& tail) {
  g_tail = tail.c_str();
  g_tail_size = tail.size();
}

}  // namespace

Interruptions_Held::Interruptions_Held() {
  sigset_t set;
  sigemptyset(&set);
  For_Each_Signal([&](int s) { sigaddset(&set, s); });
  sigprocmask(SIG_BLOCK, &set, &previous_);
}

Interruptions_Held::~Interruptions_Held() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void Set_Interruption_Cleanup(void (*cleanup)()) { g_cleanup = cleanup; }

Interruption_Watch::Interruption_Watch() : tail_("; nothing was written") {
  Interruptions_Held held;
  Set_Tail(tail_);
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
    action.sa_handler = On_Interruption;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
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
  g_tail = "";
  g_tail_size = 0;
}

void Interruption_Watch::Writing(const std::vector<std::string>& outputs) {
  std::string tail;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    tail += i == 0 ? "; " : i + 1 == outputs.size() ? " and " : ", ";
    tail += Shown(outputs[i]);
  }
  if (!outputs.empty()) tail += outputs.size() == 1 ? " is incomplete" : " are incomplete";
  Interruptions_Held held;
  tail_ = std::move(tail);
  Set_Tail(tail_);
}

void Interruption_Watch::Written() {
  Interruptions_Held held;
  tail_.clear();
  Set_Tail(tail_);
}

}  // namespace tarvo::cli
