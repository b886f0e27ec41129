#pragma once
// A working folder of the host's own for one run of LGO: a fresh folder under
// $TMPDIR (or /tmp) named tarvo-XXXXXX, holding only the run's NAMES.DAT. The
// library runs there, so it never reads a NAMES.DAT of the user's, and that
// NAMES.DAT names the files the host checked and holds open (see
// library_run.h): no file of the user's is renamed, replaced or locked by the
// library, and runs in one folder never meet.
//
// The folder is held by a descriptor from its making on, and used only
// through it: it is entered by that descriptor and NAMES.DAT is made in it
// through that descriptor, so that whatever its name leads to by then (a
// TMPDIR that other users may write, without the sticky bit, lets them rename
// it and put a folder of theirs in its place) the library reads only the
// NAMES.DAT the host wrote. A folder that is not the one made by the time it
// is opened (of another owner, not 0700, not empty) is refused.
//
// It is removed when the object goes, and also when a signal ends the process
// meanwhile, while an Interruption_Watch lives (see interruption.h): the
// NAMES.DAT through the descriptor, then the folder by its name only while
// that name still leads to the folder made (wherever another user renamed it
// to, where the system can tell). SIGKILL leaves the folder behind: it holds
// only NAMES.DAT, never a file of the user's. One such folder exists at a time
// in a process.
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
  // Writes NAMES.DAT holding `text`, as a new file of the folder held.
  bool Write_Names(const std::string& text, std::string& error);
  // The folder's absolute path as made, for messages: it may lead elsewhere by now.
  std::string Path() const;
  // The descriptor the folder is held by (-1 before it is made).
  int Fd() const;
  // Removes the folder and everything the object put in it.
  void Remove();
};

// Removes the private folder of the process, as Private_Folder::Remove does,
// with async-signal-safe calls only: what a signal's handler calls (it is the
// cleanup Make sets, see Set_Interruption_Cleanup).
void Remove_Private_Folder_Now();

}  // namespace tarvo::cli
