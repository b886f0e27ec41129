#pragma once
// A working folder of the host's own for one run of LGO: a fresh folder under
// $TMPDIR (or /tmp) holding the run's NAMES.DAT and symbolic links, named like
// the user's files, that lead to them. The library finds its NAMES.DAT there and
// reaches the user's files only through the links, so no file of the user's is
// renamed, replaced or locked, runs in one folder never meet, and the names the
// library reads stay short whatever the paths.
//
// The folder is made under $TMPDIR when it is set, else under /tmp. It is
// removed when the object goes, and also when a signal ends the process
// meanwhile, while an Interruption_Watch lives (see interruption.h). SIGKILL
// leaves the folder behind: it holds only NAMES.DAT and links, never a file of
// the user's. One such folder exists at a time in a process.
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
  // Adds the link `name` leading to `target` (an absolute path).
  bool Add_Link(const std::string& name, const std::string& target, std::string& error);
  // Writes NAMES.DAT holding `text`.
  bool Write_Names(const std::string& text, std::string& error);
  // The folder's absolute path.
  std::string Path() const;
  // Removes the folder and everything the object put in it.
  void Remove();
};

}  // namespace tarvo::cli
