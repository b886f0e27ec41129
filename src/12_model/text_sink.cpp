#include "12_model/text_sink.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarvo {

namespace {

// Records the failure (errno of the failed call) and lets the file go: what its
// buffer still holds is dropped, so no later flush writes it after a gap.
void Fail(TextSink& sink, int error_number) {
  if (sink.error == 0) sink.error = error_number != 0 ? error_number : EIO;
  if (sink.file) {
    __fpurge(sink.file);
    std::fclose(sink.file);
    sink.file = nullptr;
  }
}

void Emit(TextSink& sink) {
  if (sink.held) {
    sink.held->append(sink.line);
    sink.held->push_back('\n');
  } else if (Sink_Takes_Lines(sink)) {
    std::FILE* out = sink.file ? sink.file : stderr;
    errno = 0;
    const bool written = std::fwrite(sink.line.data(), 1, sink.line.size(), out) ==
                             sink.line.size() &&
                         std::fputc('\n', out) != EOF;
    if (!written && sink.file) Fail(sink, errno);
  }
  sink.line.clear();
  sink.line_open = false;
}

}  // namespace

// A sink closed at the end of a run takes lines again once a file is opened on it.
bool Sink_Takes_Lines(const TextSink& sink) {
  return sink.error == 0 && (sink.file || !sink.closed);
}

bool Sink_Writes_To_Stderr(const TextSink& sink) {
  return sink.error == 0 && !sink.file && !sink.closed;
}

void Sink_Put(TextSink& sink, std::string_view text) {
  sink.line.append(text);
  sink.line_open = true;
}

void Sink_End_Line(TextSink& sink) { Emit(sink); }

void Sink_Write_Line(TextSink& sink, std::string_view text) {
  sink.line.append(text);
  Emit(sink);
}

void Sink_Rewind(TextSink& sink) {
  sink.line.clear();
  sink.line_open = false;
  if (!sink.file) return;
  errno = 0;
  if (std::fflush(sink.file) != 0) {
    Fail(sink, errno);
    return;
  }
  std::rewind(sink.file);
  if (ftruncate(fileno(sink.file), 0) != 0) {
    // Only a regular file keeps earlier text that later lines would not cover;
    // a device or a pipe has nothing to cut.
    const int error_number = errno;
    struct stat info {};
    if (fstat(fileno(sink.file), &info) == 0 && S_ISREG(info.st_mode)) Fail(sink, error_number);
  }
}

void Sink_Flush(TextSink& sink) {
  if (!sink.file) return;
  errno = 0;
  if (std::fflush(sink.file) != 0) Fail(sink, errno);
}

void Sink_Close(TextSink& sink) {
  if (sink.line_open) Emit(sink);
  Sink_Flush(sink);
  if (sink.file) {
    errno = 0;
    const int closed = std::fclose(sink.file);
    sink.file = nullptr;
    if (closed != 0) Fail(sink, errno);
  }
  sink.closed = true;
}

}  // namespace tarvo
