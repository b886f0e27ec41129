#include "12_model/text_sink.h"

#include <unistd.h>

namespace tarvo {

namespace {
void Emit(TextSink& sink) {
  std::FILE* out = sink.file ? sink.file : stderr;
  std::fwrite(sink.line.data(), 1, sink.line.size(), out);
  std::fputc('\n', out);
  sink.line.clear();
  sink.line_open = false;
}
}  // namespace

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
  std::fflush(sink.file);
  std::rewind(sink.file);
  if (ftruncate(fileno(sink.file), 0) != 0) {
    // A file that cannot be truncated keeps its earlier text; the run goes on.
  }
}

void Sink_Close(TextSink& sink) {
  if (sink.line_open) Emit(sink);
  if (sink.file) {
    std::fclose(sink.file);
    sink.file = nullptr;
  }
}

}  // namespace tarvo
