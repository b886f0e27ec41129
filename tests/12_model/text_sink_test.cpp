// An output file of a run: the first write that fails is kept with the
// system's reason, and the file takes nothing after it, so that what it holds
// is always the run's text up to a point, never that text with a gap.
#include "12_model/text_sink.h"

#include <gtest/gtest.h>

#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace tarvo {
namespace {

// A disk that refuses the write that would pass `room` bytes, with ENOSPC, and
// takes every later write again, as one does once space is freed.
struct Flaky_Disk {
  std::size_t room;
  std::string written;
  int refused = 0;
};

ssize_t Flaky_Write(void* cookie, const char* data, std::size_t size) {
  auto* disk = static_cast<Flaky_Disk*>(cookie);
  if (disk->refused == 0 && disk->written.size() + size > disk->room) {
    ++disk->refused;
    errno = ENOSPC;
    return -1;
  }
  disk->written.append(data, size);
  return static_cast<ssize_t>(size);
}

std::FILE* Open_Flaky(Flaky_Disk& disk) {
  std::FILE* file = fopencookie(&disk, "w", {nullptr, Flaky_Write, nullptr, nullptr});
  static char buffer[256];
  setvbuf(file, buffer, _IOFBF, sizeof buffer);
  return file;
}

std::string Numbered_Line(int i) { return "line " + std::to_string(i) + std::string(40, '.'); }

TEST(TextSink, AFailedWriteEndsTheFileWhereItFailed) {
  Flaky_Disk disk{1000, {}, 0};
  TextSink sink;
  sink.file = Open_Flaky(disk);
  ASSERT_NE(sink.file, nullptr);
  std::string all;
  for (int i = 1; i <= 100; ++i) {
    const std::string line = Numbered_Line(i);
    all += line + "\n";
    Sink_Put(sink, line.substr(0, 10));
    Sink_Write_Line(sink, line.substr(10));
  }
  Sink_Close(sink);
  EXPECT_EQ(disk.refused, 1);
  EXPECT_EQ(sink.error, ENOSPC);
  EXPECT_FALSE(Sink_Takes_Lines(sink));
  EXPECT_FALSE(Sink_Writes_To_Stderr(sink));
  // What reached the disk is the text from its start, and nothing was written
  // after the refusal although the disk took writes again.
  EXPECT_LE(disk.written.size(), disk.room);
  EXPECT_GT(disk.written.size(), 0u);
  EXPECT_EQ(all.substr(0, disk.written.size()), disk.written);
}

// Lines held in the buffer of a file that cannot take them: the failure shows
// when the buffer is handed over, by a flush, the end of the run or a rewind.
TEST(TextSink, AFailureOfBufferedLinesIsKept) {
  struct Case {
    const char* step;
    void (*take)(TextSink&);
  };
  const Case cases[] = {
      {"flush", Sink_Flush},
      {"close", Sink_Close},
      {"rewind", Sink_Rewind},
  };
  for (const Case& c : cases) {
    TextSink sink;
    sink.file = std::fopen("/dev/full", "w");
    ASSERT_NE(sink.file, nullptr);
    Sink_Write_Line(sink, "a line the buffer holds");
    EXPECT_EQ(sink.error, 0) << c.step;
    c.take(sink);
    EXPECT_EQ(sink.error, ENOSPC) << c.step;
    EXPECT_EQ(sink.file, nullptr) << c.step;
    EXPECT_FALSE(Sink_Takes_Lines(sink)) << c.step;
    // Later lines go nowhere, and the first reason stays.
    Sink_Write_Line(sink, "a later line");
    Sink_Close(sink);
    EXPECT_EQ(sink.error, ENOSPC) << c.step;
  }
}

TEST(TextSink, LinesGoToTheStandardErrorStreamOnlyBeforeAFileIsOpen) {
  TextSink sink;
  EXPECT_TRUE(Sink_Writes_To_Stderr(sink));
  sink.file = std::fopen("/dev/null", "w");
  ASSERT_NE(sink.file, nullptr);
  EXPECT_FALSE(Sink_Writes_To_Stderr(sink));
  EXPECT_TRUE(Sink_Takes_Lines(sink));
  // A device holds no earlier text to cut: rewinding it is no failure.
  Sink_Write_Line(sink, "read back");
  Sink_Rewind(sink);
  EXPECT_EQ(sink.error, 0);
  Sink_Close(sink);
  EXPECT_EQ(sink.error, 0);
  EXPECT_FALSE(Sink_Takes_Lines(sink));
  EXPECT_FALSE(Sink_Writes_To_Stderr(sink));
  // A file opened on it again takes lines.
  sink.file = std::fopen("/dev/null", "w");
  ASSERT_NE(sink.file, nullptr);
  EXPECT_TRUE(Sink_Takes_Lines(sink));
  Sink_Close(sink);
}

}  // namespace
}  // namespace tarvo
