#pragma once
// A working folder of the host's own for one run of LGO: a fresh folder under
// $TMPDIR (or /tmp) holding only the run's NAMES.DAT. The library runs there,
// so it never reads a NAMES.DAT of the user's, and that NAMES.DAT names the
// files the host checked and holds open (see library_run.h):
// no file of the user's is renamed, replaced or locked by the library, and
// runs in one folder never meet.
//
// The folder is made under $TMPDIR when it is set, else under /tmp. It is
// removed when the object goes, and also when a signal ends the process
// meanwhile, while an Interruption_Watch lives (see interruption.h). SIGKILL
// leaves the folder behind: it holds only NAMES.DAT, never a file of the
// user's. One such folder exists at a time in a process.
#include <string>

namespace tarvo::cli {

class Private_Folder {
 public:
  Private_Folder() = default;
  ~Private_Folder();
  Private_Folder(const Private_Folder&) = delete;
  Private_Folder& operator=(const Private_Folder&) = delete;

  // Makes the folder; false, with the reason in `error`, when it cannot.
  bool Make(std::string& error);
  // Writes NAMES.DAT holding `text`.
  bool Write_Names(const std::string& text, std::string& error);
  // The folder's absolute path.
  std::string Path() const;
  // Removes the folder and everything the object put in it.
  void Remove();
};

}  // namespace tarvo::cli
