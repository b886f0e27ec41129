#pragma once
// The opening of a run's own files by name: NAMES.DAT, the input data file and
// the outputs. Whatever the name leads to when it is opened (a named pipe put in
// its place a moment before included), the open never waits on it, and only a
// regular file is kept.
#include <sys/stat.h>

#include <string>

namespace tarvo {

// Opens `path` with `flags` (and 0666 less the umask for a file it makes) without
// blocking, then looks at the file opened itself. Returns its descriptor, in
// blocking mode, with its status in `info`; or -1 with errno set by the call
// that failed, or with errno 0 when the file opened is not a regular file.
// An open that must wait for another process's lease on the file waits for it,
// on the file found, never on what the name leads to afterwards.
int Open_Regular_File(const std::string& path, int flags, struct stat& info);

// Reads what is left of the file `fd` into `text`; false (errno set) on a failed read.
bool Read_Whole_File(int fd, std::string& text);

}  // namespace tarvo
