#pragma once
// What a signal does to a run of the host. While an Interruption_Watch lives,
// every signal whose default action ends the process (all of them but SIGKILL,
// which cannot be caught) first removes the host's private working folder,
// then writes one line to the standard error stream saying which outputs it
// leaves incomplete, and then ends the process as it would have. A signal the
// process ignored when the watch began stays ignored, and one that someone
// else already handles is left to them.
#include <signal.h>

#include <string>
#include <vector>

namespace tarvo::cli {

class Interruption_Watch {
 public:
  Interruption_Watch();
  ~Interruption_Watch();
  Interruption_Watch(const Interruption_Watch&) = delete;
  Interruption_Watch& operator=(const Interruption_Watch&) = delete;

  // From now on the run writes these outputs (as the user named them): an
  // interruption leaves them incomplete.
  void Writing(const std::vector<std::string>& outputs);
  // The outputs are whole: an interruption now only says so.
  void Written();

 private:
  std::string tail_;
};

// Holds the watched signals back while state that their handler reads changes.
class Interruptions_Held {
 public:
  Interruptions_Held();
  ~Interruptions_Held();
  Interruptions_Held(const Interruptions_Held&) = delete;
  Interruptions_Held& operator=(const Interruptions_Held&) = delete;

 private:
  sigset_t previous_;
};

// What the handler does first, with async-signal-safe calls only (none when
// null). Set while interruptions are held.
void Set_Interruption_Cleanup(void (*cleanup)());

}  // namespace tarvo::cli
