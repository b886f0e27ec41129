// Timing of a whole `tarvo` process (start, run, exit) on the elastic example,
// beside the same run through the entry of a library that is already loaded.
// The difference is what a process start costs: loading, the model's memory
// and the exit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "01_run/lgo.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A scratch directory holding the example and a NAMES.DAT naming it and its outputs.
class Example_Directory {
 public:
  explicit Example_Directory(const std::string& name) {
    char pattern[] = "/tmp/tarvo_host_bench_XXXXXX";
    path_ = mkdtemp(pattern);
    fs::copy_file(fs::path(TARVO_SOURCE_DIR) / "examples" / name, path_ / name);
    std::ofstream(path_ / "NAMES.DAT") << name << "\nout.report\nout.plot\nout.messages\n";
    input_ = path_ / name;
  }
  ~Example_Directory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  const fs::path& input() const { return input_; }

 private:
  fs::path path_, input_;
};

void BM_HostProcessOnElasticExample(benchmark::State& state) {
  Example_Directory dir("elastic_subgrade_si.inp");
  std::string program = TARVO_CLI_PATH, input = dir.input().string();
  char* argv[] = {program.data(), input.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  double child_cpu = 0.0;
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the tarvo host");
      break;
    }
    int raw = 0;
    rusage usage{};
    wait4(child, &raw, 0, &usage);
    child_cpu += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                 1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0) {
      state.SkipWithError("the tarvo host did not end normally");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  // The processor time of the process itself, which a loaded machine distorts less.
  state.counters["process_cpu_ms"] =
      benchmark::Counter(1e3 * child_cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HostProcessOnElasticExample)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadedLibraryOnElasticExample(benchmark::State& state) {
  Example_Directory dir("elastic_subgrade_si.inp");
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  for (auto _ : state) {
    if (tarvo::Run_LGO(tarvo::kInterfaceNumber, 1, 0) != 0) {
      state.SkipWithError("the run did not end normally");
      break;
    }
  }
  getrusage(RUSAGE_SELF, &after);
  fs::current_path(previous);
  // Pages first touched per run: the model's pages the run uses, since every call
  // starts on a fresh model.
  state.counters["page_faults"] = benchmark::Counter(
      static_cast<double>(after.ru_minflt - before.ru_minflt), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadedLibraryOnElasticExample)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
