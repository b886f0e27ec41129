// The tarvo host ended by signals: more than one signal at once (GNU timeout
// sends SIGTERM to the process and then to its group), and outputs whose names
// were given to other files, or whose folder lies deeper than any whole path,
// before the signal came. Each signal comes at an exact moment of the run (see
// tests/support/signal_at_output_shim.cpp), but for the pairs sent from
// outside, which are sent many times; every wait is bounded.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cli/host_harness.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace host_test;
using test::Contains;
using test::Read_File;
using test::Write_File;

std::string Interrupted_By(int signal_number, const std::string& tail) {
  return "tarvo: interrupted by signal " + std::to_string(signal_number) + tail + "\n";
}

// The variables that raise `first` at `moment` of the run, and send `more`
// while its handler writes its line.
std::vector<std::string> Signals_At(const std::string& moment, int first,
                                    const std::vector<int>& more = {}) {
  std::vector<std::string> environment = Signal_At(moment);
  environment.push_back("TARVO_TEST_SIGNAL=" + std::to_string(first));
  std::string list;
  for (int s : more) list += (list.empty() ? "" : " ") + std::to_string(s);
  if (!more.empty()) environment.push_back("TARVO_TEST_MORE_SIGNALS=" + list);
  return environment;
}

// Every entry under `folder`, by its path inside, folders included.
std::vector<std::string> Names_Under(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// ----- More than one signal ----------------------------------------------------------

TEST_F(HostProcess, ASecondSignalWhileTheFirstIsHandledNeverCutsItsLine) {
  // The first signal comes as the library opens the message file, the report
  // and the plot file open; the others while its handler writes the line.
  // Whatever they are, the line is whole, the private folder and the message
  // file made to lock it go, and the process ends by the first.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  struct Case {
    int first;
    std::vector<int> more;
  };
  const Case cases[] = {
      {SIGTERM, {SIGTERM}},           // as from GNU timeout: to the process, then to its group
      {SIGTERM, {SIGINT}},            // a second one of a lower number, taken first when both wait
      {SIGTERM, {SIGHUP, SIGINT}},    // a third
      {SIGINT, {SIGTERM, SIGQUIT}},   // a second one whose default action dumps core
      {SIGUSR1, {SIGPIPE, SIGALRM}},  // SIGPIPE sent, not raised by a write
  };
  for (const Case& c : cases) {
    for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
    Call call = In_Folder({"x.inp"});
    call.environment = Signals_At("open #3", c.first, c.more);
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.signal, c.first) << c.first << ": " << run.err;
    EXPECT_EQ(run.err, Interrupted_By(c.first, "; 'x.report' and 'x.plot' are incomplete"))
        << c.first;
    EXPECT_EQ(run.out, "") << c.first;
    EXPECT_EQ(Names_In(folder_), (std::vector<std::string>{"x.inp", "x.plot", "x.report"}))
        << c.first;
    EXPECT_TRUE(fs::is_empty(tmp_.path())) << c.first << ": the private folder is removed";
  }
}

TEST_F(HostProcess, SignalsSentBackToBackEndTheRunAsOneOfThemWould) {
  // Two signals sent at once from outside, many times over, so that the second
  // comes at every moment of the handling of the first: each run ends by the
  // signal its line names (the same one, for a pair of one signal), the line
  // whole and the private folder gone.
  Write_File(folder_ / "r.inp", Long_Input());
  const std::pair<int, int> pairs[] = {
      {SIGTERM, SIGTERM}, {SIGTERM, SIGINT}, {SIGINT, SIGTERM}, {SIGHUP, SIGTERM}};
  constexpr int kTimes = 15;
  for (const auto& [first, second] : pairs) {
    for (int time = 0; time < kTimes; ++time) {
      for (const char* output : {"r.report", "r.plot", "r.messages"}) fs::remove(folder_ / output);
      Host host(In_Folder({"r.inp"}));
      ASSERT_TRUE(host.Running_Once_Written(folder_ / "r.messages")) << first << " " << second;
      // Into the load cases, where the process computes rather than waits.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      kill(host.pid(), first);
      // The second one a little later each time, so that it meets the first
      // in every step of its being taken and handled.
      const auto gap = std::chrono::microseconds(20 * time);
      for (const auto from = std::chrono::steady_clock::now();
           std::chrono::steady_clock::now() - from < gap;) {
      }
      kill(host.pid(), second);
      const Outcome run = host.Wait();
      const std::string pair = std::to_string(first) + " " + std::to_string(second) + " (" +
                               std::to_string(time) + ")";
      ASSERT_FALSE(run.hung) << pair;
      EXPECT_TRUE(run.signal == first || run.signal == second) << pair << ": " << run.signal;
      EXPECT_EQ(run.err,
                Interrupted_By(run.signal, "; 'r.report', 'r.plot' and 'r.messages' are incomplete"))
          << pair;
      EXPECT_EQ(run.out, "") << pair;
      ASSERT_TRUE(fs::is_empty(tmp_.path())) << pair << ": the private folder is left";
    }
  }
}

// ----- What became of each output, under its name ------------------------------------

// Runs the host stopped (SIGSTOP) at `moment`, does `change` to the files, and
// then sends SIGTERM, as a user who renames an output while the run goes on
// and then ends it.
Outcome Stopped_Changed_Ended(Call call, const std::string& moment,
                              const std::function<void()>& change) {
  call.environment = Signals_At(moment, SIGSTOP);
  Host host(call);
  if (!host.Stopped()) return host.Wait();
  if (change) change();
  kill(host.pid(), SIGTERM);
  kill(host.pid(), SIGCONT);
  return host.Wait();
}

TEST_F(HostProcess, TheSignalsLineSaysWhatBecameOfEachOutputUnderItsName) {
  // An output is complete, or incomplete, only while the name the user gave
  // still leads to the file the run wrote; else the line says that it was
  // replaced, or removed or renamed, as a normal end names it.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  const std::string other = "another program's file\n";
  struct Case {
    std::string setting;
    std::vector<std::string> args;
    std::string names;  // the NAMES.DAT for a run without arguments
    std::string moment;
    std::function<void()> change;
    std::string tail;
    std::vector<std::string> left;  // everything in the folder afterwards
    std::string whole = {};         // an output that holds the whole report
  };
  const fs::path f = folder_;
  const auto rename_in = [f](const std::string& from, const std::string& to) {
    return [f, from, to] { fs::rename(f / from, f / to); };
  };
  const std::vector<std::string> all = {"x.inp", "x.messages", "x.plot", "x.report"};
  const Case cases[] = {
      {"as it was", {"x.inp"}, "", "close #3", {},
       "; 'x.report', 'x.plot' and 'x.messages' are complete", all},
      {"report renamed", {"x.inp"}, "", "close #3", rename_in("x.report", "y.report"),
       "; 'x.plot' and 'x.messages' are complete; 'x.report' was removed or renamed while the "
       "run went on",
       {"x.inp", "x.messages", "x.plot", "y.report"},
       "y.report"},
      {"plot replaced", {"x.inp"}, "", "close #3",
       [f, other] {
         Write_File(f / "new.plot", other);
         fs::rename(f / "new.plot", f / "x.plot");
       },
       "; 'x.report' and 'x.messages' are complete; 'x.plot' was replaced by another file while "
       "the run went on",
       all},
      {"messages and plot removed", {"x.inp"}, "", "close #3",
       [f] {
         fs::remove(f / "x.messages");
         fs::remove(f / "x.plot");
       },
       "; 'x.report' is complete; 'x.plot' and 'x.messages' were removed or renamed while the run "
       "went on",
       {"x.inp", "x.report"}},
      {"report renamed while written", {"x.inp"}, "", "open #3", rename_in("x.report", "y.report"),
       "; 'x.plot' is incomplete; 'x.report' was removed or renamed while the run went on",
       {"x.inp", "x.plot", "y.report"}},
      {"folder of the report renamed", {}, "x.inp\nout/r.report\nr.plot\nr.messages\n", "close #3",
       rename_in("out", "moved"),
       "; 'r.plot' and 'r.messages' are complete; 'out/r.report' was removed or renamed while the "
       "run went on",
       {"NAMES.DAT", "moved", "moved/r.report", "r.messages", "r.plot", "x.inp"},
       "moved/r.report"},
      {"names through the current folder", {},
       "x.inp\n/proc/self/cwd/p.report\n/proc/self/cwd/p.plot\n/proc/self/cwd/p.messages\n",
       "close #1", {},
       "; '/proc/self/cwd/p.plot' and '/proc/self/cwd/p.messages' are incomplete; "
       "'/proc/self/cwd/p.report' is complete",
       {"NAMES.DAT", "p.messages", "p.plot", "p.report", "x.inp"}},
      {"names through the current folder, none opened", {},
       "x.inp\n/proc/self/cwd/p.report\n/proc/self/cwd/p.plot\n/proc/self/cwd/p.messages\n",
       "open #1", {}, "; nothing was written", {"NAMES.DAT", "x.inp"}},
  };
  for (const Case& c : cases) {
    for (const auto& name : Names_Under(folder_)) {
      if (name != "x.inp") fs::remove_all(folder_ / name);
    }
    if (!c.names.empty()) Write_File(folder_ / "NAMES.DAT", c.names);
    if (Contains(c.names, "out/")) fs::create_directory(folder_ / "out");
    const Outcome run = Stopped_Changed_Ended(In_Folder(c.args), c.moment, c.change);
    EXPECT_EQ(run.signal, SIGTERM) << c.setting << ": " << run.err;
    EXPECT_EQ(run.err, Interrupted_By(SIGTERM, c.tail)) << c.setting;
    EXPECT_EQ(run.out, "") << c.setting;
    EXPECT_EQ(Names_Under(folder_), c.left) << c.setting;
    EXPECT_TRUE(fs::is_empty(tmp_.path())) << c.setting << ": the private folder is removed";
    // What the run wrote, under the name the user moved it to.
    if (!c.whole.empty()) {
      EXPECT_TRUE(Contains(Read_File(folder_ / c.whole), "The analysis ended normally."))
          << c.setting;
    }
  }
}

TEST_F(HostProcess, TheSignalsLineIsTrueInAFolderDeeperThanAnyPath) {
  // `tarvo` alone in a folder whose whole path passes 4,096 bytes: the line
  // tells the outputs as in any folder, and the outputs made empty to lock
  // them that the run never opened go again.
  const Deep_Folder deep(fs::canonical(folder_), 4200);
  ASSERT_GE(deep.whole().string().size(), 4200u);
  deep.Write("x.inp", Example("sand_shaft_si.inp"));
  deep.Write("NAMES.DAT", "x.inp\nx.report\nx.plot\nx.messages\n");
  struct Case {
    std::string moment;
    bool rename_report;
    std::string tail;
    std::vector<std::string> left;
  };
  const std::vector<std::string> all = {"NAMES.DAT", "x.inp", "x.messages", "x.plot", "x.report"};
  const Case cases[] = {
      {"open #1", false, "; nothing was written", {"NAMES.DAT", "x.inp"}},
      {"open #3", false, "; 'x.report' and 'x.plot' are incomplete",
       {"NAMES.DAT", "x.inp", "x.plot", "x.report"}},
      {"close #1", false, "; 'x.plot' and 'x.messages' are incomplete; 'x.report' is complete",
       all},
      {"close #3", false, "; 'x.report', 'x.plot' and 'x.messages' are complete", all},
      {"close #3", true,
       "; 'x.plot' and 'x.messages' are complete; 'x.report' was removed or renamed while the run "
       "went on",
       {"NAMES.DAT", "x.inp", "x.messages", "x.plot", "y.report"}},
  };
  for (const Case& c : cases) {
    for (const std::string& name : deep.Names()) {
      if (name != "x.inp" && name != "NAMES.DAT") deep.Remove(name);
    }
    Call call = In_Folder({});
    call.folder = deep.whole();
    const Outcome run = Stopped_Changed_Ended(call, c.moment, [&] {
      if (c.rename_report) {
        EXPECT_TRUE(deep.Rename("x.report", "y.report"));
      }
    });
    const std::string setting = c.moment + (c.rename_report ? ", report renamed" : "");
    EXPECT_EQ(run.signal, SIGTERM) << setting << ": " << run.err;
    EXPECT_EQ(run.err, Interrupted_By(SIGTERM, c.tail)) << setting;
    EXPECT_EQ(run.out, "") << setting;
    EXPECT_EQ(deep.Names(), c.left) << setting;
    EXPECT_TRUE(fs::is_empty(tmp_.path())) << setting << ": the private folder is removed";
  }
  EXPECT_TRUE(Contains(deep.Read("y.report"), "The analysis ended normally."));
}

}  // namespace
}  // namespace tarvo
