#pragma once
// Exclusive locks on the three outputs of one run, held for the whole run, so
// that two runs that would write the same files (`tarvo x.inp` and `tarvo
// x.dat` in one folder, or a NAMES.DAT naming another run's outputs) never
// write them at once: the one that comes second is refused at once instead of
// splicing its text into the other's. Runs with other outputs never meet.
//
// The lock is flock(2) on the file an output leads to, through its links. It
// lives on an open file description of the host's own, so the library's own
// opening and closing of the file leave it in place. An output that does not
// exist yet has no file to lock: it is made, empty, as the library's open would
// make it, but only once every existing output is locked, so that a run that
// finds them held makes nothing. No lock file is made anywhere.
#include <sys/stat.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/run_files.h"

namespace tarvo::cli {

class Output_Locks {
 public:
  Output_Locks() = default;
  // Releases the locks. An output made only to be locked that the run never
  // opened is removed again, however the run ended: a refused run, or one
  // whose library could not open its outputs, leaves the folder as it was
  // (what cannot be removed is told by Take_Unremoved).
  ~Output_Locks();
  Output_Locks(const Output_Locks&) = delete;
  Output_Locks& operator=(const Output_Locks&) = delete;

  // Locks the outputs of `files` (paths from the current directory) that
  // exist, then makes and locks those that do not. None when all three are
  // held; otherwise what stopped it, with nothing held or made: exit code 3
  // for an output another run holds, naming it, or for one that is the file
  // of another output held (two names made one while the run waited), naming
  // both; 2 for an output that cannot be opened, made or locked, or that is
  // no longer a regular file when it is opened (a named pipe, a device or a
  // link to one put in its place since it was checked). An existing output is
  // opened as any open would: one under another process's lease waits until
  // the lease is given back or the system breaks it, and a signal ends the
  // wait; so does an output that another program makes just before the run
  // would make it. Nothing is made before every existing output is held, so
  // that a run that finds one held, or that a signal ends while it waits, has
  // made nothing; what is made is removed by a signal from its making on.
  std::optional<Refusal> Lock_Existing(const Run_Files& files);
  std::optional<Refusal> Lock_Missing(const Run_Files& files);

  // After Lock_Existing, and any wait in it or after it: every output held
  // must still be the file its name leads to. One given another file meanwhile
  // is locked again in its new file, or refused as Lock_Existing refuses it (a
  // named pipe or a device put in its place: exit code 2, naming it).
  std::optional<Refusal> Confirm_Existing(const Run_Files& files);

  // After the last wait, without waiting: the files the run is about to open
  // are the ones locked and checked. `settled` when every output's name still
  // leads to the file locked for it and the input's can be opened at once,
  // which is then left open as `input_fd`; otherwise a later round waits for
  // what changed. A refusal, with nothing held, for what no round can mend:
  // two outputs that are one file, or one that is the input (exit code 3,
  // worded as before any wait), or an input that is no longer a readable
  // regular file (exit code 2).
  std::optional<Refusal> Look_After_Waits(const Run_Files& files, bool& settled, int& input_fd);

  // The descriptor output `index` (report, plot, messages) is held open by,
  // or -1.
  int Fd(std::size_t index) const { return index < held_.size() ? held_[index].fd : -1; }

  // Whether `file` is one of the outputs locked.
  bool Holds(const struct stat& file) const;

  // After the run: a line for each output held whose name, from the folder
  // the process started in, no longer leads to the file held for it, naming
  // it and saying which happened (another file put in its place while the run
  // went on, or none: the output, or its folder, removed or renamed), for the
  // standard error stream. While an Interruption_Watch lives.
  std::vector<std::string> Changed_During_Run() const;

  // Removes the outputs made only to be locked that the run never opened,
  // keeping every lock: done as soon as the run has ended, before anything
  // that can block. A file made is known by its device and inode, empty and
  // untouched since it was made, not by a date a file system may round.
  void Remove_Unopened();

  // Releases the locks, as the destructor does.
  void Release();

  // What could not be removed, whenever that was tried (an append-only
  // folder): one line per output, naming it, for the standard error stream.
  std::vector<std::string> Take_Unremoved();

 private:
  struct Held {
    int fd = -1;
    std::string made;         // the path it was made by, when the lock made it
    struct stat made_info {};  // the file as it was made
    std::string name;         // the output's name as the user gave it
    const char* what = "";
  };
  enum class Lock_Result { locked, held, missing, not_regular, same_file, failed };
  enum class Failed_Step;
  std::optional<Refusal> Lock(const Run_Files& files, bool make);
  // Locks output `index` at `path`, the file it leads to. One that does not
  // exist is made only when `make` is set (else: missing); one that is no
  // longer a regular file sets `kind` to its type; one that is the file of
  // another output held sets `same_as` to that output.
  Lock_Result Lock_One(std::size_t index, const std::string& path, bool make, Failed_Step& step,
                       int& error, mode_t& kind, std::size_t& same_as);
  static bool Never_Opened(const Held& h);

  std::array<Held, 3> held_;
  std::vector<std::string> unremoved_;
};

}  // namespace tarvo::cli
