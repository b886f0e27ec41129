// The tarvo host against a hostile neighbourhood: files swapped while it waits
// for a lease, files made by another program while it makes its own, and
// standard streams closed or full. Each change is made at an exact moment (a
// lease holder that changes the files when the host asks for its lease, or
// the host stopped before it makes a file), so that no test hangs on timing;
// every wait of a test is bounded.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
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

// Long enough for any run of these tests; a host that waits for the system to
// break a lease (45 s by default) or for a full pipe overruns it.
constexpr std::chrono::seconds kRunTime{20};

// The variables that stop the host before it makes the output ending in
// `suffix` (see tests/support/file_swap_shim.cpp).
std::vector<std::string> Stop_Before_Making(const std::string& suffix) {
  return {std::string("LD_PRELOAD=") + TARVO_FILE_SWAP_SHIM_PATH,
          "TARVO_TEST_STOP_BEFORE_MAKE=" + suffix, "ASAN_OPTIONS=verify_asan_link_order=0"};
}

// Puts what `make` makes at `spare` in the place of `target`, in one rename,
// from a lease holder's process: any failure ends that process, which the
// test then sees as a lease not given back.
void Swap_In(const fs::path& target, const fs::path& spare,
             const std::function<int(const char*)>& make) {
  if (make(spare.c_str()) != 0 || rename(spare.c_str(), target.c_str()) != 0) _exit(6);
}

int Make_Pipe(const char* path) { return mkfifo(path, 0644); }
int Link_To_Null(const char* path) { return symlink("/dev/null", path); }
std::function<int(const char*)> Link_To(const std::string& target) {
  return [target](const char* path) { return symlink(target.c_str(), path); };
}
std::function<int(const char*)> File_Of(const std::string& text) {
  return [text](const char* path) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
    const bool written = fd >= 0 && write(fd, text.data(), text.size()) ==
                                        static_cast<ssize_t>(text.size());
    return fd >= 0 && close(fd) == 0 && written ? 0 : -1;
  };
}

TEST_F(HostProcess, ChecksTheFilesItOpensAfterItsLastWait) {
  // A file swapped while the host waits for a lease is checked as every file
  // is before a wait: the run is refused as it would have been had the swap
  // come first, rather than overwriting the input or writing into a pipe or
  // a device and ending normally.
  const std::string input = Example("sand_shaft_si.inp");
  const std::string same_as_input =
      " is the same file as the output report 'x.report': the run would overwrite its own input; "
      "nothing was written";
  struct Case {
    std::string what;
    std::vector<std::string> args;
    std::vector<std::string> earlier;  // outputs there before the run, holding "earlier"
    std::string leased;                // leased before the run, or made by another program
    bool made_meanwhile;               // made while the host makes its own outputs
    std::string swapped;
    std::function<int(const char*)> make;
    int exit_code;
    std::string line;
    std::vector<std::string> left;  // the folder's names after the run
  };
  const Case cases[] = {
      {"the report made a link to the input while it waits for the report",
       {"x.inp"}, {"x.report"}, "x.report", false, "x.report", Link_To("x.inp"), 3,
       "the input data file 'x.inp'" + same_as_input,
       {"NAMES.DAT", "x.inp", "x.report"}},
      {"the report locked, then made a link to the input while it waits for a plot file "
       "made by another program",
       {"x.inp"}, {"x.report"}, "x.plot", true, "x.report", Link_To("x.inp"), 3,
       "the input data file 'x.inp'" + same_as_input,
       {"NAMES.DAT", "x.inp", "x.plot", "x.report"}},
      {"the report locked, then made a named pipe meanwhile",
       {"x.inp"}, {"x.report"}, "x.plot", true, "x.report", Make_Pipe, 2,
       "cannot write the output report 'x.report': it is a named pipe, not a regular file",
       {"NAMES.DAT", "x.inp", "x.plot", "x.report"}},
      {"the report locked, then made a link to /dev/null meanwhile",
       {"x.inp"}, {"x.report"}, "x.plot", true, "x.report", Link_To_Null, 2,
       "cannot write the output report 'x.report': it is a device, not a regular file",
       {"NAMES.DAT", "x.inp", "x.plot", "x.report"}},
      {"the message file locked, then made a link to /dev/null meanwhile",
       {"x.inp"}, {"x.report", "x.messages"}, "x.plot", true, "x.messages", Link_To_Null, 2,
       "cannot write the runtime message file 'x.messages': it is a device, not a regular file",
       {"NAMES.DAT", "x.inp", "x.messages", "x.plot", "x.report"}},
      {"NAMES.DAT made a named pipe while it waits for its report",
       {}, {"n.report"}, "n.report", false, "NAMES.DAT", Make_Pipe, 2,
       "NAMES.DAT in the current folder is not a regular file",
       {"NAMES.DAT", "n.report", "p.fifo", "x.inp"}},
      {"NAMES.DAT made to name a named pipe as its plot file meanwhile",
       {}, {"n.report"}, "n.report", false, "NAMES.DAT",
       File_Of("x.inp\nn.report\np.fifo\nn.messages\n"), 2,
       "cannot write the plot output file 'p.fifo': it is a named pipe, not a regular file",
       {"NAMES.DAT", "n.report", "p.fifo", "x.inp"}},
      {"NAMES.DAT made to name the input as its plot file meanwhile",
       {}, {"n.report"}, "n.report", false, "NAMES.DAT",
       File_Of("x.inp\nn.report\nx.inp\nn.messages\n"), 3,
       "the input data file 'x.inp' is the same file as the plot output file 'x.inp': the run "
       "would overwrite its own input; nothing was written",
       {"NAMES.DAT", "n.report", "p.fifo", "x.inp"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", input);
    Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\nn.plot\nn.messages\n");
    if (c.args.empty()) {
      ASSERT_EQ(mkfifo((folder_ / "p.fifo").c_str(), 0644), 0);
    }
    for (const std::string& output : c.earlier) Write_File(folder_ / output, "earlier\n");
    Call call = In_Folder(c.args);
    // A file there before the run is leased before the host starts: a host
    // that opened it first would hold it open for writing, and no lease could
    // then be taken. A file made meanwhile is leased while the host is stopped.
    std::optional<Host> host;
    if (c.made_meanwhile) {
      call.environment = Stop_Before_Making(".plot");
      host.emplace(call);
      ASSERT_TRUE(host->Stopped()) << c.what;
      Write_File(folder_ / c.leased, "another program's plot\n");
    }
    const fs::path target = folder_ / c.swapped, spare = folder_ / "spare";
    const auto make = c.make;
    Lease_Holder holder(folder_ / c.leased, F_RDLCK, [=] { Swap_In(target, spare, make); });
    ASSERT_TRUE(holder.set()) << c.what << ": no lease can be taken here";
    if (c.made_meanwhile) {
      kill(host->pid(), SIGCONT);
    } else {
      host.emplace(call);
    }
    const Outcome run = host->Wait(kRunTime);
    EXPECT_FALSE(run.hung) << c.what;
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what << ": " << run.err;
    EXPECT_EQ(run.err, "tarvo: " + c.line + "\n") << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_TRUE(holder.Given_Back()) << c.what << ": the run must have asked for the lease";
    EXPECT_EQ(Read_File(folder_ / "x.inp"), input) << c.what;
    EXPECT_EQ(Names_In(folder_), c.left) << c.what << ": what the host made goes again";
    if (c.made_meanwhile) {
      EXPECT_EQ(Read_File(folder_ / "x.plot"), "another program's plot\n") << c.what;
    }
  }
}

// The variables that rename `from` to `to` just before the library reads its
// names, after the host's last look at the files.
std::vector<std::string> Replace_At_Names(const fs::path& from, const fs::path& to) {
  return {std::string("LD_PRELOAD=") + TARVO_FILE_SWAP_SHIM_PATH,
          "TARVO_TEST_REPLACE_AT_NAMES=" + from.string() + " " + to.string(),
          "ASAN_OPTIONS=verify_asan_link_order=0"};
}

TEST_F(HostProcess, ReadsAndWritesOnlyTheFilesItChecked) {
  // After the host's last look, just before the library reads its names, one
  // name of the run is given to another file: the input to another input
  // that another process holds a lease on (no open of it could go on before
  // the system breaks the lease, 45 s), or NAMES.DAT to one that names the
  // input, or a file another run holds locked, as the report. The run reads
  // and writes the files checked all the same, as a run without the change,
  // also where /proc is not mounted.
  const std::string input = Example("sand_shaft_si.inp");
  const std::string names = "x.inp\nx.report\nx.plot\nx.messages\n";
  const std::string locked = "another run's report\n";
  struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string renamed;      // the name given to another file
    std::string replacement;  // what that file holds
    bool no_proc = false;     // no /proc to open the files the host holds through
  };
  const Case cases[] = {
      {"the input of tarvo INPUT", {"x.inp"}, "x.inp", Example("elastic_subgrade_si.inp")},
      {"the input of tarvo alone", {}, "x.inp", Example("elastic_subgrade_si.inp")},
      {"NAMES.DAT, to name the input as the report", {}, "NAMES.DAT",
       "x.inp\nx.inp\nx.plot\nx.messages\n"},
      {"NAMES.DAT, to name a file another run holds as the report", {}, "NAMES.DAT",
       "x.inp\nlocked.report\nx.plot\nx.messages\n"},
      {"the input of tarvo INPUT, without /proc", {"x.inp"}, "x.inp", Example("elastic_subgrade_si.inp"),
       true},
      {"the input of tarvo alone, without /proc", {}, "x.inp", Example("elastic_subgrade_si.inp"), true},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", input);
    Write_File(folder_ / "NAMES.DAT", names);
    Write_File(folder_ / "locked.report", locked);
    const Outcome plain = Run_Tarvo(In_Folder(c.args));
    ASSERT_EQ(plain.exit_code, 0) << c.what << ": " << plain.err;
    const std::string report = test::Without_Clock_Lines(Read_File(folder_ / "x.report"));
    const std::string messages = test::Without_Clock_Lines(Read_File(folder_ / "x.messages"));
    const int holder = open((folder_ / "locked.report").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    Write_File(folder_ / "spare", c.replacement);
    Outcome run;
    {
      Lease_Holder lease(folder_ / "spare", F_WRLCK, {}, true);
      ASSERT_TRUE(lease.set()) << c.what << ": no lease can be taken here";
      Call call = In_Folder(c.args);
      call.environment = Replace_At_Names(folder_ / "spare", folder_ / c.renamed);
      if (c.no_proc) call.environment.push_back("TARVO_TEST_NO_PROC=1");
      run = Host(call).Wait(kRunTime);
    }
    close(holder);
    EXPECT_FALSE(run.hung) << c.what;
    EXPECT_FALSE(fs::exists(folder_ / "spare")) << c.what << ": the name must have been given";
    EXPECT_EQ(Read_File(folder_ / c.renamed), c.replacement) << c.what;
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.what;
    EXPECT_EQ(run.out, plain.out) << c.what;
    EXPECT_EQ(test::Without_Clock_Lines(Read_File(folder_ / "x.report")), report) << c.what;
    EXPECT_EQ(test::Without_Clock_Lines(Read_File(folder_ / "x.messages")), messages) << c.what;
    EXPECT_EQ(Read_File(folder_ / "locked.report"), locked) << c.what;
    if (c.renamed != "x.inp") {
      EXPECT_EQ(Read_File(folder_ / "x.inp"), input) << c.what;
    }
  }
}

TEST_F(HostProcess, ReadsTheOutcomeBackFromTheFilesItHolds) {
  // Load cases without a solution are named from the message file, read back
  // once the library has closed it. By then its name leads to another file,
  // under a lease its holder never gives back: the host reads the file the run
  // wrote, which it holds, at once, and says that the name was given away.
  Write_File(folder_ / "pile.inp", Soft_Clay_With("30", "1e-6", "3000000.0"));
  Write_File(folder_ / "spare", "another program's messages\n");
  Lease_Holder lease(folder_ / "spare", F_RDLCK, {}, true);
  ASSERT_TRUE(lease.set()) << "no lease can be taken here";
  Call call = In_Folder({"pile.inp"});
  call.environment = {std::string("LD_PRELOAD=") + TARVO_FILE_SWAP_SHIM_PATH,
                      "TARVO_TEST_REPLACE_AT_CLOSE=.messages " + (folder_ / "spare").string(),
                      "ASAN_OPTIONS=verify_asan_link_order=0"};
  const Outcome run = Host(call).Wait(kRunTime);
  EXPECT_FALSE(run.hung) << "the read-back must not wait for the lease";
  EXPECT_EQ(run.exit_code, 3) << run.err;
  EXPECT_EQ(run.err,
            "tarvo: load case 2 has no solution: runtime error No. 10, the deflections did not "
            "converge within the iterations limit\n"
            "tarvo: load case 3 has no solution: runtime error No. 9, a computed deflection "
            "passed the deflection iteration limit\n"
            "tarvo: the runtime message file 'pile.messages' was replaced by another file while the "
            "run went on: what the run wrote is not there, or not all of it; run again\n");
  EXPECT_EQ(run.out, "The analysis ended with one or more load cases with no solution.\n");
  EXPECT_EQ(Read_File(folder_ / "pile.messages"), "another program's messages\n")
      << "the file must have been put in for the test to tell anything";
}

TEST_F(HostProcess, ANormalEndSaysWhatBecameOfEachOutputUnderItsName) {
  // While the run goes on, an output's name is given to another file, or to
  // none (the output, or its folder, removed or renamed): at its normal end the
  // host names each such output with the words of a signal's line for it, and
  // the exit status is 3. What the run wrote stays whole wherever it was moved.
  const std::string input = Example("elastic_subgrade_si.inp");
  const std::string other = "another program's messages\n";
  const fs::path f = folder_;
  const std::string shim = std::string("LD_PRELOAD=") + TARVO_FILE_SWAP_SHIM_PATH;
  const std::string renamed_at_open =
      "TARVO_TEST_REPLACE_AT_OPEN=.report " + (f / "x.report").string() + " " + (f / "y.report").string();
  const std::string plot_removed = "TARVO_TEST_REMOVE_AT_CLOSE=.plot";
  const std::string messages_replaced = "TARVO_TEST_REPLACE_AT_CLOSE=.messages " + (f / "spare").string();
  const std::string tail =
      " while the run went on: what the run wrote is not there, or not all of it; run again\n";
  const std::string report_gone = "tarvo: the output report 'x.report' was removed or renamed" + tail;
  const std::string plot_gone = "tarvo: the plot output file 'x.plot' was removed or renamed" + tail;
  const std::string messages_replaced_line =
      "tarvo: the runtime message file 'x.messages' was replaced by another file" + tail;
  struct Case {
    std::string what;
    std::string names;  // the NAMES.DAT of a run without arguments
    std::vector<std::string> changes;
    std::string err;
    std::vector<std::string> left;  // the names in the folder afterwards
    std::string whole_report;       // where the run's report is afterwards
  };
  const Case cases[] = {
      {"as it was", "", {}, "", {"spare", "x.inp", "x.messages", "x.plot", "x.report"}, "x.report"},
      {"report renamed as the library opens it", "", {renamed_at_open}, report_gone,
       {"spare", "x.inp", "x.messages", "x.plot", "y.report"}, "y.report"},
      {"plot removed once written", "", {plot_removed}, plot_gone,
       {"spare", "x.inp", "x.messages", "x.report"}, "x.report"},
      {"messages replaced once written", "", {messages_replaced}, messages_replaced_line,
       {"x.inp", "x.messages", "x.plot", "x.report"}, "x.report"},
      {"all three in one run", "", {renamed_at_open, plot_removed, messages_replaced},
       report_gone + plot_gone + messages_replaced_line, {"x.inp", "x.messages", "y.report"}, "y.report"},
      {"as it was, through NAMES.DAT", "x.inp\nout/r.report\nr.plot\nr.messages\n", {}, "",
       {"NAMES.DAT", "out", "r.messages", "r.plot", "spare", "x.inp"}, "out/r.report"},
      {"folder of the report renamed", "x.inp\nout/r.report\nr.plot\nr.messages\n",
       {"TARVO_TEST_REPLACE_AT_OPEN=.report " + (f / "out").string() + " " + (f / "moved").string()},
       "tarvo: the output report 'out/r.report' was removed or renamed" + tail,
       {"NAMES.DAT", "moved", "r.messages", "r.plot", "spare", "x.inp"}, "moved/r.report"},
  };
  // The report of the run as it was, for each way of running.
  std::map<std::string, std::string> plain_reports;
  for (const Case& c : cases) {
    for (const std::string& name : Names_In(folder_)) fs::remove_all(folder_ / name);
    Write_File(folder_ / "x.inp", input);
    Write_File(folder_ / "spare", other);
    if (!c.names.empty()) {
      Write_File(folder_ / "NAMES.DAT", c.names);
      fs::create_directory(folder_ / "out");
    }
    Call call = In_Folder(c.names.empty() ? std::vector<std::string>{"x.inp"} : std::vector<std::string>{});
    call.environment = {shim, "ASAN_OPTIONS=verify_asan_link_order=0"};
    call.environment.insert(call.environment.end(), c.changes.begin(), c.changes.end());
    const Outcome run = Host(call).Wait(kRunTime);
    EXPECT_FALSE(run.hung) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(run.exit_code, c.err.empty() ? 0 : 3) << c.what;
    EXPECT_EQ(run.out, "The analysis ended normally.\n") << c.what;
    EXPECT_EQ(Names_In(folder_), c.left) << c.what;
    const std::string report = test::Without_Clock_Lines(Read_File(folder_ / c.whole_report));
    const std::string& plain = plain_reports.try_emplace(c.names, report).first->second;
    EXPECT_EQ(report, plain) << c.what << ": the report the run wrote, whole";
    EXPECT_TRUE(Contains(report, "\nThe analysis ended normally. \n")) << c.what;
    if (Contains(c.err, "replaced")) {
      EXPECT_EQ(Read_File(folder_ / "x.messages"), other) << c.what;
    }
  }
}

TEST_F(HostProcess, ASignalAlwaysEndsTheRun) {
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  {
    // The standard output and error one full pipe (2>&1 into a pipe no one
    // reads): the status line waits, and the signal's line cannot be written.
    std::string probe;
    if (std::ifstream("/proc/self/syscall") >> probe) {
      Call call = In_Folder({"x.inp"});
      call.output_full = true;
      call.errors_to_output = true;
      Host host(call);
      ASSERT_EQ(Waits_To_Write(host.pid(), 1), true);
      kill(host.pid(), SIGTERM);
      const Outcome run = host.Wait(kRunTime);
      EXPECT_FALSE(run.hung) << "the signal's line must not hold the process";
      EXPECT_EQ(run.signal, SIGTERM);
      EXPECT_TRUE(Contains(Read_File(folder_ / "x.report"), "The analysis ended normally."));
    }
  }
  // While it waits for the lease on a plot file that another program made
  // after the host had looked for it, and after the host had made the report
  // to lock it. The lease's holder never gives it back.
  for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
  Call call = In_Folder({"x.inp"});
  call.environment = Stop_Before_Making(".plot");
  Host host(call);
  ASSERT_TRUE(host.Stopped());
  Write_File(folder_ / "x.plot", "another program's plot\n");
  Outcome run;
  {
    Lease_Holder holder(folder_ / "x.plot", F_RDLCK, {}, true);
    ASSERT_TRUE(holder.set()) << "no lease can be taken here";
    kill(host.pid(), SIGCONT);
    ASSERT_TRUE(holder.Asked());
    kill(host.pid(), SIGTERM);
    run = host.Wait(kRunTime);
  }
  EXPECT_FALSE(run.hung) << "a signal ends the wait for a lease";
  EXPECT_EQ(run.signal, SIGTERM);
  EXPECT_EQ(run.err,
            "tarvo: interrupted by signal " + std::to_string(SIGTERM) + "; nothing was written\n");
  EXPECT_EQ(Names_In(folder_), (std::vector<std::string>{"x.inp", "x.plot"}))
      << "the report made to lock it goes again";
  EXPECT_EQ(Read_File(folder_ / "x.plot"), "another program's plot\n");
}

TEST_F(HostProcess, StandardStreamsStartedClosedAreNoneOfTheRunsFiles) {
  // Started without a standard stream (1>&-, 2>&-), the host must not let a
  // file of the run take its descriptor: the status line or a signal's line
  // would be written over the report.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\nn.plot\nn.messages\n");
  ASSERT_EQ(Run_Tarvo(In_Folder({})).exit_code, 0);
  const std::string report = test::Without_Clock_Lines(Read_File(folder_ / "n.report"));
  struct Case {
    std::vector<int> closed;
    std::vector<std::string> environment;
    int exit_code, signal;
    std::string err;
  };
  const Case cases[] = {
      {{2}, Signal_At("close .messages"), -1, SIGTERM, ""},
      // The status line cannot be written, as to a standard output that fails.
      {{1}, {}, 3, 0,
       "tarvo: cannot write the status line to the standard output: Bad file descriptor\n"},
      {{0, 1, 2}, Signal_At("close .messages"), -1, SIGTERM, ""},
      // Where /dev/null cannot be opened (a root without /dev).
      {{2},
       {std::string("LD_PRELOAD=") + TARVO_SIGNAL_SHIM_PATH + ":" + TARVO_OPEN_FAILURE_SHIM_PATH,
        "TARVO_TEST_SIGNAL_AT=close .messages",
        "TARVO_TEST_FAIL_OPEN=open /dev/null " + std::to_string(ENOENT),
        "ASAN_OPTIONS=verify_asan_link_order=0"},
       -1, SIGTERM, ""},
  };
  for (const Case& c : cases) {
    for (const char* output : {"n.report", "n.plot", "n.messages"}) fs::remove(folder_ / output);
    Call call = In_Folder({});
    call.closed = c.closed;
    call.environment = c.environment;
    const Outcome run = Host(call).Wait(kRunTime);
    const std::string closed = ::testing::PrintToString(c.closed);
    EXPECT_EQ(run.exit_code, c.exit_code) << closed;
    EXPECT_EQ(run.signal, c.signal) << closed;
    EXPECT_EQ(run.err, c.err) << closed;
    EXPECT_EQ(test::Without_Clock_Lines(Read_File(folder_ / "n.report")), report) << closed;
  }
}

TEST_F(HostProcess, RefusesOutputsThatBecameOneFileWhileItWaited) {
  // No other run exists: the refusal says what happened to the names.
  const std::string line =
      "tarvo: the plot output file 'x.plot' is the same file as the output report 'x.report': "
      "one would overwrite the other; nothing was written\n";
  struct Case {
    const char* swapped;
    const char* to;
  };
  const Case cases[] = {{"x.plot", "x.report"}, {"x.report", "x.plot"}};
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
    for (const char* output : {"x.report", "x.plot", "x.messages"})
      Write_File(folder_ / output, std::string("earlier ") + output + "\n");
    const fs::path target = folder_ / c.swapped, spare = folder_ / "spare";
    const std::string to = c.to;
    Lease_Holder holder(folder_ / "x.plot", F_RDLCK, [=] { Swap_In(target, spare, Link_To(to)); });
    ASSERT_TRUE(holder.set()) << "no lease can be taken here";
    const Outcome run = Host(In_Folder({"x.inp"})).Wait(kRunTime);
    EXPECT_EQ(run.exit_code, 3) << c.swapped;
    EXPECT_EQ(run.err, line) << c.swapped;
    EXPECT_TRUE(holder.Given_Back()) << c.swapped << ": the run must have asked for the lease";
    EXPECT_EQ(Read_File(folder_ / c.to), std::string("earlier ") + c.to + "\n") << c.swapped;
  }
}

TEST_F(HostProcess, RefusesAPipePutInForTheInputWhileItLocksAnOutputAgain) {
  // While the host waits for the plot file, the report is replaced by a file
  // under a lease of its own; while it waits to lock that file in turn, the
  // input is replaced by a named pipe: refused by the host in its one line.
  const std::string input = Example("sand_shaft_si.inp");
  Write_File(folder_ / "x.inp", input);
  for (const char* output : {"x.report", "x.plot", "x.messages"})
    Write_File(folder_ / output, "earlier\n");
  Write_File(folder_ / "newer.report", "newer\n");
  const fs::path folder = folder_;
  Lease_Holder second(folder_ / "newer.report", F_RDLCK,
                      [=] { Swap_In(folder / "x.inp", folder / "spare", Make_Pipe); });
  Lease_Holder first(folder_ / "x.plot", F_RDLCK, [=] {
    if (rename((folder / "newer.report").c_str(), (folder / "x.report").c_str()) != 0) _exit(6);
  });
  ASSERT_TRUE(first.set() && second.set()) << "no lease can be taken here";
  const Outcome run = Host(In_Folder({"x.inp"})).Wait(kRunTime);
  EXPECT_FALSE(run.hung);
  EXPECT_EQ(run.exit_code, 2) << run.err;
  EXPECT_EQ(run.err, "tarvo: the input data file 'x.inp' is not a regular file\n");
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(first.Given_Back() && second.Given_Back()) << "both leases must have been asked for";
  EXPECT_EQ(Read_File(folder_ / "x.report"), "newer\n");
}

TEST_F(HostProcess, AnOutputReplacedByTheInputAfterItsChecksNeverTakesTheReport) {
  // The report's name is made a link to the input after the host's last look,
  // just before the library opens the report: in both ways of running, the
  // library writes the file the host checked and locked, the input is never
  // written, and the host says that the report's name no longer leads to the
  // report.
  const std::string input = Example("sand_shaft_si.inp");
  for (const bool names : {false, true}) {
    for (const char* file : {"x.report", "x.plot", "x.messages", "NAMES.DAT", "spare"}) fs::remove(folder_ / file);
    Write_File(folder_ / "x.inp", input);
    if (names) Write_File(folder_ / "NAMES.DAT", "x.inp\nx.report\nx.plot\nx.messages\n");
    fs::create_hard_link(folder_ / "x.inp", folder_ / "spare");
    Call call = In_Folder(names ? std::vector<std::string>{} : std::vector<std::string>{"x.inp"});
    call.environment = {std::string("LD_PRELOAD=") + TARVO_FILE_SWAP_SHIM_PATH,
                        "TARVO_TEST_REPLACE_AT_OPEN=.report " + (folder_ / "spare").string() + " " +
                            (folder_ / "x.report").string(),
                        "ASAN_OPTIONS=verify_asan_link_order=0"};
    const Outcome run = Host(call).Wait(kRunTime);
    EXPECT_FALSE(run.hung) << names;
    EXPECT_FALSE(fs::exists(folder_ / "spare")) << names << ": the link must have been put in";
    EXPECT_EQ(Read_File(folder_ / "x.inp"), input) << names << ": " << run.err;
    EXPECT_EQ(run.exit_code, 3) << run.err;
    EXPECT_TRUE(Contains(run.err, "tarvo: the output report 'x.report' was replaced by another file while the run "
                                  "went on: what the run wrote is not there, or not all of it; run again\n"))
        << run.err;
    EXPECT_EQ(run.out, "The analysis ended normally, with one or more warning messages (status -415).\n")
        << names;
  }
}

TEST_F(HostProcess, RemovesOutputsMadeToLockThemWhereDatesAreRounded) {
  // A file system that keeps no date before 1980 (FAT) cannot keep the date
  // the host gives an output it makes to lock it: the outputs the library
  // never opened (runtime error 18 at the plot file) go again all the same.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Call call = In_Folder({"x.inp"});
  call.environment = Open_Fails("fopen", ".plot", EACCES);
  call.environment.push_back("TARVO_TEST_ROUND_DATES=1");
  const Outcome run = Host(call).Wait(kRunTime);
  EXPECT_EQ(run.exit_code, 2) << run.err;
  EXPECT_EQ(run.out, "The analysis ended due to runtime error No. 18.\n");
  EXPECT_EQ(Names_In(folder_), (std::vector<std::string>{"x.inp", "x.report"}));
}

}  // namespace
}  // namespace tarvo
