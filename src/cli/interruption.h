#pragma once
// What a signal does to a run of the host. While an Interruption_Watch lives,
// every signal whose default action ends the process (all of them but SIGKILL,
// which cannot be caught) first removes the host's private working folder,
// then writes one line to the standard error stream saying what became of the
// outputs, and then ends the process as it would have. Every other such signal
// is held back from the moment the first is taken until the process ends by
// that first one: a second signal (GNU timeout sends SIGTERM to the process
// and then to its group) never cuts the removal or the line, nor ends the
// process in the first one's stead. The line never waits: a standard error
// stream that cannot take it at once (a full pipe) loses it.
// A signal the process ignored when the watch began stays ignored, and one
// that someone else already handles is left to them. A SIGPIPE that the
// process's own write to a pipe without a reader raises is no interruption:
// the write fails (EPIPE) and the run goes on; only one sent to the process
// ends it.
//
// What became of each output is read off the file the host holds for it when
// the signal comes: one the run still holds open is incomplete; one changed
// since the run began and no longer held is complete; one neither held nor
// changed was not written. One the run wrote is complete or incomplete only
// while the name the user gave still leads to that file, resolved from the
// folder the process started in, as at a normal end; else the line says that
// it was replaced by another file, or removed or renamed. So a signal before
// the library opens the outputs says that nothing was written, and one after
// its last write says that they are complete, at any depth of folder.
#include <signal.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace tarvo::cli {

class Interruption_Watch {
 public:
  Interruption_Watch();
  ~Interruption_Watch();
  Interruption_Watch(const Interruption_Watch&) = delete;
  Interruption_Watch& operator=(const Interruption_Watch&) = delete;

  // An output of the run: its name as the user gave it, from the folder the
  // process started in, and the descriptor the host holds it open by until
  // the run has ended.
  struct Output {
    std::string name;
    int held;
  };
  // The run is about to open these outputs: their state now is what an
  // interruption compares with. Every file the host itself opens must be open
  // by then: only files opened later count as the run's.
  void Writing(const std::vector<Output>& outputs);

  // What became of the outputs so far, as the line of an interruption says it
  // ("'a' and 'b' are incomplete; 'c' is complete", "nothing was written"):
  // for a run whose library has returned without closing them. Call before
  // Run_Ended, and before the host opens any file of its own.
  std::string Outputs_State() const;

  // The library has returned: what became of the outputs is settled now, and
  // a later signal tells it so (the host reading them back, or letting them
  // go, changes nothing of it). Call while the host still holds them.
  void Run_Ended();

 private:
  std::vector<std::string> shown_;
};

// Where the name `name` of an output leads now, from the folder the process
// started in (held open from the watch's start), links followed: to the file
// `held`, to another file, or nowhere. Async-signal-safe.
enum class Name_Leads { to_held, elsewhere, nowhere };
Name_Leads Where_Name_Leads(const char* name, const struct stat& held);

// The words that follow an output's name when it leads elsewhere or nowhere,
// on a signal's line and at a normal end alike.
inline constexpr const char kReplacedWords[] = " was replaced by another file while the run went on";
inline constexpr const char kRemovedWords[] = " was removed or renamed while the run went on";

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

// The host has made, empty, the file `made` (a path from the folder the
// process started in, which it is in) to lock output `index` (0 report, 1
// plot, 2 messages, the order given to Writing), named `name` by the user;
// `info` is the file made. From now on a signal removes it again, while it is
// still that file, empty, and the run neither holds it nor changed it. Call
// with interruptions held, together with the making, so that no signal comes
// between them.
void Made_To_Lock(std::size_t index, const std::string& name, const std::string& made,
                  const struct stat& info);
// The host has removed that file, or left it to the run: call with
// interruptions held, together with the removal.
void Made_Gone(std::size_t index);

// What the handler does first, with async-signal-safe calls only (none when
// null). Set while interruptions are held.
void Set_Interruption_Cleanup(void (*cleanup)());

// For a failure nothing else can report, such as an exception that cannot even
// be made once the memory is exhausted (std::set_terminate): removes what a
// signal removes (the private folder, the outputs made to lock them that the
// run did not write), writes one line naming the input `input` (set before,
// null for "the run"), saying so and what became of the outputs, and ends the
// process with exit status 3. Async-signal-safe calls only: nothing is
// allocated.
void Set_Failure_Name(const char* input);
[[noreturn]] void End_After_Internal_Failure();

}  // namespace tarvo::cli
