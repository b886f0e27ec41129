// The tarvo host as a user meets it: a real process run in a folder of the
// user's, whose files are compared byte for byte before and after, whether the
// run ends, is refused or is killed.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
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
using test::ScratchDir;
using test::Write_File;

// ----- An input that is one of its own outputs -------------------------------

TEST_F(HostProcess, RefusesAnInputThatIsOneOfItsOutputs) {
  const std::string input = Example("softclay_us.inp");
  struct Case {
    const char* what;
    void (*set_up)(const fs::path& folder, const std::string& input);
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"named like its report",
       [](const fs::path& f, const std::string& in) {
         fs::create_directory(f / "x");
         Write_File(f / "x" / "in.report", in);
       },
       {"x/in.report"}},
      {"named like its messages, through another spelling",
       [](const fs::path& f, const std::string& in) {
         fs::create_directory(f / "x");
         Write_File(f / "x" / "in.messages", in);
       },
       {"./x/../x/in.messages"}},
      {"a hard link of its plot file",
       [](const fs::path& f, const std::string& in) {
         Write_File(f / "pile.inp", in);
         fs::create_hard_link(f / "pile.inp", f / "pile.plot");
       },
       {"pile.inp"}},
      {"a link whose report is its target",
       [](const fs::path& f, const std::string& in) {
         Write_File(f / "pile.report", in);
         fs::create_symlink("pile.report", f / "pile.inp");
       },
       {"pile.inp"}},
      {"the same file twice in NAMES.DAT",
       [](const fs::path& f, const std::string& in) {
         Write_File(f / "pile.dat", in);
         Write_File(f / "NAMES.DAT", "pile.dat\nout.report\npile.dat\nout.messages\n");
       },
       {}},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    c.set_up(folder_, input);
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder(c.args));
    EXPECT_EQ(run.exit_code, 3) << c.what;
    EXPECT_EQ(Lines(run.err), 1) << c.what << ": " << run.err;
    EXPECT_TRUE(Contains(run.err, "is the same file as the")) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(View(folder_), before) << c.what;
  }
}

TEST_F(HostProcess, RefusesToRunAPreviousReportOverItself) {
  Write_File(folder_ / "softclay_us.inp", Example("softclay_us.inp"));
  ASSERT_EQ(Run_Tarvo(In_Folder({"softclay_us.inp"})).exit_code, 0);
  const Folder_View done = View(folder_);
  ASSERT_GT(done.at("softclay_us.report").size(), 50000u);
  for (const char* output : {"softclay_us.report", "softclay_us.plot", "softclay_us.messages"}) {
    const Outcome run = Run_Tarvo(In_Folder({output}));
    EXPECT_EQ(run.exit_code, 3) << output;
    EXPECT_TRUE(Contains(run.err, std::string("'") + output + "' is the same file as the"))
        << run.err;
    EXPECT_EQ(View(folder_), done) << output;
  }
}

// ----- Outputs that cannot be written whole, or that are one file --------------

// A socket file at `path`, as a server leaves one.
void Make_Socket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

TEST_F(HostProcess, RefusesOutputsThatCannotHoldAReport) {
  struct Case {
    const char* what;
    void (*set_up)(const fs::path& folder);
    std::string reason;
  };
  const Case cases[] = {
      {"a link to a file in a missing folder",
       [](const fs::path& f) { fs::create_symlink("nowhere/x.messages", f / "x.messages"); },
       "cannot write the runtime message file 'x.messages', a link to 'nowhere/x.messages', in "
       "the folder 'nowhere': No such file or directory"},
      {"a link to a link to a missing folder",
       [](const fs::path& f) {
         fs::create_symlink("x.plot", f / "x.report");
         fs::create_symlink("gone/x.plot", f / "x.plot");
       },
       "cannot write the output report 'x.report', a link to 'x.plot', in the folder 'gone': No "
       "such file or directory"},
      {"a link that leads round in a circle",
       [](const fs::path& f) {
         fs::create_symlink("x.plot", f / "x.report");
         fs::create_symlink("x.report", f / "x.plot");
       },
       "cannot write the output report 'x.report': Too many levels of symbolic links"},
      {"a named pipe", [](const fs::path& f) { mkfifo((f / "x.plot").c_str(), 0644); },
       "cannot write the plot output file 'x.plot': it is a named pipe, not a regular file"},
      {"a device", [](const fs::path& f) { fs::create_symlink("/dev/null", f / "x.report"); },
       "cannot write the output report 'x.report': it is a device, not a regular file"},
      {"a socket", [](const fs::path& f) { Make_Socket(f / "x.messages"); },
       "cannot write the runtime message file 'x.messages': it is a socket, not a regular file"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
    c.set_up(folder_);
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder({"x.inp"}));
    EXPECT_FALSE(run.hung) << c.what;
    EXPECT_EQ(run.exit_code, 2) << c.what;
    EXPECT_EQ(run.err, "tarvo: " + c.reason + "\n") << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(View(folder_), before) << c.what;
  }
}

TEST_F(HostProcess, RefusesAnOutputItMayWriteButNotRead) {
  // The library opens each output to read and write, in the order report,
  // plot, messages: one the user may only write would fail only after the
  // outputs before it were emptied. Run by another user when the tests run as
  // root, whom permissions do not stop; the earlier outputs are open to all.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  ASSERT_EQ(Run_Tarvo(In_Folder({"x.inp"})).exit_code, 0);
  Write_File(folder_ / "NAMES.DAT", "x.inp\nx.report\nx.plot\nx.messages\n");
  const fs::perms open_to_all = fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read | fs::perms::group_write |
                                fs::perms::others_read | fs::perms::others_write;
  const fs::perms write_only =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  for (const char* output : {"x.report", "x.plot", "x.messages"})
    fs::permissions(folder_ / output, open_to_all, fs::perm_options::replace);
  const Folder_View before = View(folder_);
  struct Case {
    std::vector<std::string> args;
    std::string output, reason;
  };
  const Case cases[] = {
      {{"x.inp"}, "x.report", "the output report 'x.report'"},
      {{"x.inp"}, "x.plot", "the plot output file 'x.plot'"},
      {{"x.inp"}, "x.messages", "the runtime message file 'x.messages'"},
      {{}, "x.messages", "the runtime message file 'x.messages'"},
  };
  for (const Case& c : cases) {
    fs::permissions(folder_ / c.output, write_only, fs::perm_options::replace);
    Call call = In_Folder(c.args);
    call.as_other_user = true;
    const Outcome run = Run_Tarvo(call);
    fs::permissions(folder_ / c.output, open_to_all, fs::perm_options::replace);
    EXPECT_EQ(run.exit_code, 2) << c.output;
    EXPECT_EQ(run.err, "tarvo: cannot open " + c.reason +
                           " to read and write, as a run opens its outputs: Permission denied\n");
    EXPECT_EQ(run.out, "") << c.output;
    EXPECT_EQ(View(folder_), before) << c.output;
  }
  // Outputs the user may read and write are written.
  Call call = In_Folder({"x.inp"});
  call.as_other_user = true;
  const Outcome run = Run_Tarvo(call);
  EXPECT_EQ(run.exit_code, 0) << run.err;
}

TEST_F(HostProcess, RefusesOutputsThatAreOneFile) {
  struct Case {
    const char* what;
    void (*set_up)(const fs::path& folder);
    std::vector<std::string> args;
    std::string reason;
  };
  const std::string one_file = "' is the same file as the ";
  const Case cases[] = {
      {"a plot file that is a link to the report",
       [](const fs::path& f) {
         Write_File(f / "x.report", "an older report\n");
         fs::create_symlink("x.report", f / "x.plot");
       },
       {"x.inp"},
       "the plot output file 'x.plot' is the same file as the output report 'x.report'"},
      {"a plot file that is a link to a report not yet written",
       [](const fs::path& f) { fs::create_symlink("x.report", f / "x.plot"); },
       {"x.inp"},
       "the plot output file 'x.plot' is the same file as the output report 'x.report'"},
      {"a message file that is a second name of the plot file",
       [](const fs::path& f) {
         Write_File(f / "x.plot", "an older plot\n");
         fs::create_hard_link(f / "x.plot", f / "x.messages");
       },
       {"x.inp"},
       "the runtime message file 'x.messages' is the same file as the plot output file 'x.plot'"},
      {"two lines of NAMES.DAT naming one new file",
       [](const fs::path& f) {
         Write_File(f / "NAMES.DAT", "x.inp\nout.report\nout.report\nout.messages\n");
       },
       {},
       "the plot output file 'out.report' is the same file as the output report 'out.report'"},
      {"two lines of NAMES.DAT naming one new file in two spellings",
       [](const fs::path& f) {
         fs::create_directory(f / "sub");
         Write_File(f / "NAMES.DAT", "x.inp\nout.report\nout.plot\n./sub/../out.report\n");
       },
       {},
       "the runtime message file './sub/../out.report' is the same file as the output report "
       "'out.report'"},
      {"a report line naming NAMES.DAT",
       [](const fs::path& f) {
         Write_File(f / "NAMES.DAT", "x.inp\nNAMES.DAT\nx.plot\nx.messages\n");
       },
       {},
       "the output report 'NAMES.DAT' is NAMES.DAT itself: the run would overwrite the names of "
       "its own files"},
      {"a message line naming NAMES.DAT in another spelling",
       [](const fs::path& f) {
         Write_File(f / "NAMES.DAT", "x.inp\nx.report\nx.plot\n./NAMES.DAT\n");
       },
       {},
       "the runtime message file './NAMES.DAT' is NAMES.DAT itself: the run would overwrite the "
       "names of its own files"},
      {"an input line naming NAMES.DAT",
       [](const fs::path& f) {
         Write_File(f / "NAMES.DAT", "NAMES.DAT\nx.report\nx.plot\nx.messages\n");
       },
       {},
       "the input data file 'NAMES.DAT' is NAMES.DAT itself, which names the files of a run and "
       "is not an input data file"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
    c.set_up(folder_);
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder(c.args));
    EXPECT_EQ(run.exit_code, 3) << c.what;
    EXPECT_EQ(Lines(run.err), 1) << c.what << ": " << run.err;
    EXPECT_TRUE(Contains(run.err, "tarvo: " + c.reason)) << c.what << ": " << run.err;
    EXPECT_TRUE(Contains(run.err, "; nothing was written\n")) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(View(folder_), before) << c.what;
  }
}

TEST_F(HostProcess, WritesAnOutputInPlaceThroughItsLinks) {
  // A report that is a link, and a plot file with a second name: the files they
  // lead to get the outputs, and the links stay links.
  fs::create_directory(folder_ / "kept");
  Write_File(folder_ / "kept" / "x.report", "an older report\n");
  fs::create_symlink("kept/x.report", folder_ / "x.report");
  Write_File(folder_ / "x.plot", "an older plot\n");
  fs::create_hard_link(folder_ / "x.plot", folder_ / "kept" / "plot copy");
  // A link to a file not yet written: the file is made where it leads.
  fs::create_symlink("kept/new.messages", folder_ / "x.messages");
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  const Outcome run = Run_Tarvo(In_Folder({"x.inp"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(folder_ / "x.report"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "x.messages"));
  EXPECT_TRUE(Contains(Read_File(folder_ / "kept" / "x.report"), "The analysis ended normally."));
  EXPECT_TRUE(
      Contains(Read_File(folder_ / "kept" / "new.messages"), "The analysis ended normally."));
  EXPECT_EQ(Read_File(folder_ / "kept" / "plot copy"), Read_File(folder_ / "x.plot"));
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.plot"), "Line 1"));
}

// ----- Runs that would write the same outputs -----------------------------------

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(HostProcess, ARunWhoseOutputsAnotherRunWritesIsRefusedAtOnce) {
  Write_File(folder_ / "r.inp", Long_Input());
  Write_File(folder_ / "r.dat", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "s.inp", Example("sand_shaft_si.inp"));
  // A run on the user's NAMES.DAT that shares only the message file, through a
  // link: its report and plot file are not made when it is refused.
  Write_File(folder_ / "NAMES.DAT", "s.inp\nother.report\nother.plot\nalias.messages\n");
  fs::create_symlink("r.messages", folder_ / "alias.messages");
  Host first(In_Folder({"r.inp"}));
  ASSERT_TRUE(first.Running_Once_Written(folder_ / "r.messages"));
  // Stopped, it holds its locks for as long as the checks take, however
  // loaded the machine is.
  ASSERT_EQ(kill(first.pid(), SIGSTOP), 0);
  const std::vector<std::string> names = Names_In(folder_);
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"r.dat"}, "the output report 'r.report'"},
      {{}, "the runtime message file 'alias.messages'"},
  };
  for (const auto& [args, held] : cases) {
    const Outcome run = Run_Tarvo(In_Folder(args));
    EXPECT_FALSE(run.hung) << held << ": a refused run does not wait";
    EXPECT_EQ(run.exit_code, 3) << held;
    EXPECT_EQ(run.err, "tarvo: " + held +
                           " is being written by another run, which holds its lock; run again "
                           "when that run has ended; nothing was written\n");
    EXPECT_EQ(run.out, "") << held;
    EXPECT_EQ(Names_In(folder_), names) << held << ": nothing made, no lock file left";
  }
  // A run of another stem goes on beside it, and ends first.
  const Outcome other = Run_Tarvo(In_Folder({"s.inp"}));
  EXPECT_EQ(other.exit_code, 0) << other.err;
  EXPECT_TRUE(first.Running_Once_Written(folder_ / "r.messages"))
      << "the long run must still be running for the test to tell anything";
  ASSERT_EQ(kill(first.pid(), SIGCONT), 0);
  const Outcome done = first.Wait();
  EXPECT_EQ(done.exit_code, 0) << done.err;
  for (const char* output : {"r.report", "r.messages"})
    EXPECT_EQ(Count(Read_File(folder_ / output), "The analysis ended normally."), 1) << output;
  EXPECT_EQ(Count(Read_File(folder_ / "r.report"), "Version "), 1) << "one run's banner";
  // Once it has ended, its outputs are free again.
  const Outcome after = Run_Tarvo(In_Folder({"r.dat"}));
  EXPECT_EQ(after.exit_code, 0) << after.err;
}

TEST_F(HostProcess, RunsOfOneStemStartedTogetherNeverSplice) {
  Write_File(folder_ / "x.inp", Example("softclay_us.inp"));
  Write_File(folder_ / "x.dat", Example("softclay_us.inp"));
  for (int attempt = 0; attempt < 10; ++attempt) {
    for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
    Host a(In_Folder({"x.inp"})), b(In_Folder({"x.dat"}));
    const Outcome runs[] = {a.Wait(), b.Wait()};
    int normal = 0;
    for (const Outcome& run : runs) {
      if (run.exit_code == 0) {
        ++normal;
        // The example's series of deflection against pile length stop early.
        EXPECT_EQ(run.out, "The analysis ended normally, with one or more warning messages (status -415).\n");
      } else {
        EXPECT_EQ(run.exit_code, 3) << run.err;
        EXPECT_TRUE(Contains(run.err, " is being written by another run")) << run.err;
        EXPECT_EQ(run.out, "");
      }
    }
    EXPECT_GE(normal, 1) << attempt;
    for (const char* output : {"x.report", "x.messages"}) {
      const std::string text = Read_File(folder_ / output);
      EXPECT_EQ(Count(text, "The analysis ended normally."), 1) << attempt << " " << output;
      EXPECT_EQ(Count(text, "Name of input data file"), 1) << attempt << " " << output;
    }
  }
  EXPECT_EQ(Names_In(folder_), (std::vector<std::string>{"x.dat", "x.inp", "x.messages",
                                                          "x.plot", "x.report"}));
}

TEST_F(HostProcess, WaitsForALeaseOnItsFilesToBeGivenBack) {
  // A file server's oplocks and delegations are leases too: the run waits for
  // them as any open does, instead of being refused.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\nn.plot\nn.messages\n");
  struct Case {
    const char* file;
    int lease;
    std::vector<std::string> args;
    const char* report;
  };
  const Case cases[] = {
      {"x.report", F_RDLCK, {"x.inp"}, "x.report"},
      {"x.inp", F_WRLCK, {"x.inp"}, "x.report"},
      {"n.messages", F_RDLCK, {}, "n.report"},
  };
  for (const Case& c : cases) {
    fs::remove(folder_ / c.report);
    Write_File(folder_ / c.file, c.lease == F_WRLCK ? Example("sand_shaft_si.inp") : "earlier\n");
    Lease_Holder holder(folder_ / c.file, c.lease);
    ASSERT_TRUE(holder.set()) << c.file << ": no lease can be taken here";
    const Outcome run = Run_Tarvo(In_Folder(c.args));
    EXPECT_EQ(run.exit_code, 0) << c.file << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.file;
    // The example's series of deflection against pile length stops early.
    EXPECT_EQ(run.out, "The analysis ended normally, with one or more warning messages (status -415).\n") << c.file;
    EXPECT_TRUE(holder.Given_Back()) << c.file << ": the run must have asked for the lease";
    EXPECT_TRUE(Contains(Read_File(folder_ / c.report), "The analysis ended normally.")) << c.file;
  }
}

TEST_F(HostProcess, RefusesAFileGivenAPipeOrADeviceWhileItWaitsForALease) {
  // A lease wait leaves time to put a named pipe, a device or a link to one
  // in the place of a file the run checked before it: the file opened is what
  // counts. A named pipe would hold the run for good; a device would swallow
  // an output and the run would end "normally".
  struct Case {
    const char* leased;
    int lease;
    std::string swapped;  // what is put in the place of this file when the lease is asked for
    bool pipe;            // a named pipe, else a link to /dev/null
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {"x.report", F_RDLCK, "x.report", true, {"x.inp"},
       "cannot write the output report 'x.report': it is a named pipe, not a regular file"},
      {"x.plot", F_RDLCK, "x.plot", false, {"x.inp"},
       "cannot write the plot output file 'x.plot': it is a device, not a regular file"},
      {"x.inp", F_WRLCK, "x.inp", true, {"x.inp"},
       "the input data file 'x.inp' is not a regular file"},
      {"x.inp", F_WRLCK, "x.inp", false, {"x.inp"},
       "the input data file 'x.inp' is not a regular file"},
      // While a later output waits: the report was locked, and the input
      // checked, before it.
      {"x.plot", F_RDLCK, "x.report", true, {"x.inp"},
       "cannot write the output report 'x.report': it is a named pipe, not a regular file"},
      {"x.messages", F_RDLCK, "x.inp", true, {"x.inp"},
       "the input data file 'x.inp' is not a regular file"},
      // On a NAMES.DAT of the user's.
      {"n.messages", F_RDLCK, "n.messages", false, {},
       "cannot write the runtime message file 'n.messages': it is a device, not a regular file"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
    Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\nn.plot\nn.messages\n");
    for (const char* output : {"x.report", "x.plot", "x.messages", "n.report", "n.plot", "n.messages"})
      Write_File(folder_ / output, "earlier\n");
    Folder_View expected = View(folder_);
    expected[c.swapped] = c.pipe ? "special file" : "link to /dev/null";
    const fs::path spare = folder_ / "spare", target = folder_ / c.swapped;
    const bool pipe = c.pipe;
    Lease_Holder holder(folder_ / c.leased, c.lease, [spare, target, pipe] {
      const int made = pipe ? mkfifo(spare.c_str(), 0644) : symlink("/dev/null", spare.c_str());
      if (made != 0 || rename(spare.c_str(), target.c_str()) != 0) _exit(6);
    });
    ASSERT_TRUE(holder.set()) << c.leased << ": no lease can be taken here";
    const Outcome run = Run_Tarvo(In_Folder(c.args));
    EXPECT_FALSE(run.hung) << c.line;
    EXPECT_EQ(run.exit_code, 2) << c.line;
    EXPECT_EQ(run.err, "tarvo: " + c.line + "\n");
    EXPECT_EQ(run.out, "") << c.line;
    EXPECT_TRUE(holder.Given_Back()) << c.line << ": the run must have asked for the lease";
    EXPECT_EQ(View(folder_), expected) << c.line << ": nothing written, nothing made";
  }
}

// An append-only file (chattr +a), which no open for writing without
// O_APPEND may take; false where the file system or the user cannot make one.
bool Make_Append_Only(const fs::path& file, bool on) {
  const int fd = open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

TEST_F(HostProcess, NamesAnOutputItCannotOpenOrMakeAsSuch) {
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "x.messages", "earlier messages\n");
  struct Case {
    std::vector<std::string> environment;
    std::string line;
  };
  const Case cases[] = {
      {Open_Fails("open", ".messages", EPERM),
       "cannot open the runtime message file 'x.messages' for writing: Operation not permitted"},
      {Open_Fails("create", ".plot", ENOSPC),
       "cannot create the plot output file 'x.plot': No space left on device"},
  };
  const Folder_View before = View(folder_);
  for (const Case& c : cases) {
    Call call = In_Folder({"x.inp"});
    call.environment = c.environment;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 2) << c.line;
    EXPECT_EQ(run.err, "tarvo: " + c.line + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(View(folder_), before) << c.line << ": a report made to be locked goes again";
  }
  // The same, made by the file system itself where it can be.
  if (Make_Append_Only(folder_ / "x.messages", true)) {
    const Outcome run = Run_Tarvo(In_Folder({"x.inp"}));
    ASSERT_TRUE(Make_Append_Only(folder_ / "x.messages", false));
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err,
              "tarvo: cannot open the runtime message file 'x.messages' for writing: Operation not "
              "permitted\n");
    EXPECT_EQ(View(folder_), before);
  }
}

TEST_F(HostProcess, RemovesTheOutputsItMadeWhenTheLibraryCannotOpenThem) {
  // Runtime error 18 at the library's open: the outputs made only to be
  // locked that the library never opened go again; an earlier one stays.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  struct Case {
    std::string suffix;
    std::map<std::string, std::string> earlier;
    std::vector<std::string> left;  // the outputs there after the run
  };
  const Case cases[] = {
      {".report", {}, {}},
      {".plot", {}, {"x.report"}},
      {".plot", {{"x.messages", "earlier messages\n"}}, {"x.messages", "x.report"}},
  };
  for (const Case& c : cases) {
    for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
    for (const auto& [name, text] : c.earlier) Write_File(folder_ / name, text);
    Call call = In_Folder({"x.inp"});
    call.environment = Open_Fails("fopen", c.suffix, EACCES);
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 2) << c.suffix << ": " << run.err;
    EXPECT_EQ(run.out, "The analysis ended due to runtime error No. 18.\n") << c.suffix;
    EXPECT_TRUE(Contains(run.err, "x" + c.suffix + " could not be opened: Permission denied."))
        << run.err;
    std::vector<std::string> left;
    for (const std::string& name : Names_In(folder_))
      if (name != "x.inp") left.push_back(name);
    EXPECT_EQ(left, c.left) << c.suffix;
    for (const auto& [name, text] : c.earlier) EXPECT_EQ(Read_File(folder_ / name), text);
  }
  // The report the library opened holds its block.
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.report"), "could not be opened: Permission denied."));
}

// ----- Nothing of the user's but the outputs, however the run ends ------------

TEST_F(HostProcess, WritesOnlyTheOutputsOfItsInput) {
  // The user's own NAMES.DAT (CRLF, a fifth line), a note and a previous report
  // of another input stay as they are, whether the run ends normally, with an
  // input error or with load cases that have no solution.
  Write_File(folder_ / "NAMES.DAT", "mine.dat\r\nmine.report\nmine.plot\nmine.msg\nextra\n");
  Write_File(folder_ / "notes.txt", "pile P-7, loads from the 2019 survey\n");
  Write_File(folder_ / "other.report", "an older report\n");
  const std::pair<std::string, int> inputs[] = {
      {Example("softclay_us.inp"), 0},
      {"TARVOP11\nTITLE\nnot finished\n", 2},
      {Soft_Clay_With("100", "0.00001", "3000000.0"), 1},
  };
  for (const auto& [text, exit_code] : inputs) {
    Write_File(folder_ / "pile.inp", text);
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder({"pile.inp"}));
    EXPECT_EQ(run.exit_code, exit_code) << run.err;
    EXPECT_EQ(Without_Outputs(View(folder_), "pile"), Without_Outputs(before, "pile"));
    EXPECT_TRUE(Contains(Read_File(folder_ / "pile.messages"), "Total runtime for analysis"));
  }
}

TEST_F(HostProcess, ReportShowsTheInputFolderWhenANamesLineHoldsIt) {
  Write_File(folder_ / "pile.inp", Example("elastic_subgrade_si.inp"));
  fs::path deep = folder_;
  while (deep.string().size() < 300) deep /= std::string(40, 'd');
  fs::create_directories(deep);
  Write_File(deep / "pile.inp", Example("elastic_subgrade_si.inp"));
  const std::string path_line = "Path to file locations:\n";
  const std::string short_folder = fs::canonical(folder_).string() + "/";
  ASSERT_EQ(Run_Tarvo(In_Folder({"pile.inp"})).exit_code, 0);
  EXPECT_TRUE(Contains(Read_File(folder_ / "pile.report"), path_line + short_folder + "\n"));
  EXPECT_TRUE(Contains(Read_File(folder_ / "pile.messages"),
                       "Path to file locations:       \n" + short_folder + "\n"));
  // A path longer than a line of NAMES.DAT is reached through a short name: the
  // folder is not shown, rather than a folder cut short.
  ASSERT_EQ(Run_Tarvo(In_Folder({(deep / "pile.inp").string()})).exit_code, 0);
  EXPECT_TRUE(
      Contains(Read_File(deep / "pile.report"), path_line + "\n\nName of input data file:"));
}

#if defined(__SANITIZE_ADDRESS__)
#define TARVO_HOST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVO_HOST_SANITIZED 1
#endif
#endif

// Every signal whose default action ends a process, but SIGKILL. A host built
// with AddressSanitizer leaves the faults to the sanitizer's own handler, as
// it leaves any handler it finds.
std::vector<int> Ending_Signals() {
  std::vector<int> signals = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGUSR1,
                              SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                              SIGABRT, SIGILL,  SIGTRAP,   SIGSYS};
#ifndef TARVO_HOST_SANITIZED
  signals.insert(signals.end(), {SIGSEGV, SIGBUS, SIGFPE});
#endif
#ifdef SIGIO
  signals.push_back(SIGIO);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
  signals.push_back(SIGRTMIN);
  signals.push_back(SIGRTMAX);
  return signals;
}

TEST_F(HostProcess, SignalEndsTheRunSaysSoAndLeavesTheUsersFilesAlone) {
  const std::string names = "mine.dat\nmine.report\nmine.plot\nmine.msg\n";
  Write_File(folder_ / "NAMES.DAT", names);
  Write_File(folder_ / "mine.dat", Example("elastic_subgrade_si.inp"));
  Write_File(folder_ / "r.inp", Long_Input());
  const Folder_View before = View(folder_);
  for (int signal_number : Ending_Signals()) {
    for (const char* output : {"r.report", "r.plot", "r.messages"}) fs::remove(folder_ / output);
    Host host(In_Folder({"r.inp"}));
    ASSERT_TRUE(host.Running_Once_Written(folder_ / "r.messages")) << signal_number;
    kill(host.pid(), signal_number);
    const Outcome run = host.Wait();
    EXPECT_EQ(run.signal, signal_number) << "the signal ends the host as it would any program";
    EXPECT_EQ(run.err, "tarvo: interrupted by signal " + std::to_string(signal_number) +
                           "; 'r.report', 'r.plot' and 'r.messages' are incomplete\n");
    EXPECT_EQ(run.out, "") << signal_number;
    EXPECT_EQ(Without_Outputs(View(folder_), "r"), before) << signal_number;
    EXPECT_TRUE(fs::is_empty(tmp_.path())) << signal_number << ": the private folder is removed";
  }
}

TEST_F(HostProcess, SignalEndsARunOnTheUsersNamesFileAndSaysSo) {
  Write_File(folder_ / "NAMES.DAT", "r.inp\nout/r.report\nr.plot\nr.messages\n");
  fs::create_directory(folder_ / "out");
  Write_File(folder_ / "r.inp", Long_Input());
  Host host(In_Folder({}));
  ASSERT_TRUE(host.Running_Once_Written(folder_ / "r.messages"));
  kill(host.pid(), SIGTERM);
  const Outcome run = host.Wait();
  EXPECT_EQ(run.signal, SIGTERM);
  EXPECT_EQ(run.err, "tarvo: interrupted by signal " + std::to_string(SIGTERM) +
                         "; 'out/r.report', 'r.plot' and 'r.messages' are incomplete\n");
}

TEST_F(HostProcess, SignalSaysWhatBecameOfEachOutput) {
  // Earlier outputs of the input's stem: what the run has not opened keeps them.
  const std::map<std::string, std::string> earlier = {{"x.report", "an earlier report\n"},
                                                      {"x.plot", "an earlier plot\n"},
                                                      {"x.messages", "earlier messages\n"}};
  struct Case {
    std::string moment, tail;
    std::vector<std::string> kept;  // the outputs that must still hold the earlier text
  };
  const Case cases[] = {
      {"open .report", "; nothing was written", {"x.report", "x.plot", "x.messages"}},
      {"open .messages", "; 'x.report' and 'x.plot' are incomplete", {"x.messages"}},
      {"close .report", "; 'x.plot' and 'x.messages' are incomplete; 'x.report' is complete", {}},
      {"close .messages", "; 'x.report', 'x.plot' and 'x.messages' are complete", {}},
  };
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  for (const Case& c : cases) {
    for (const auto& [name, text] : earlier) Write_File(folder_ / name, text);
    Call call = In_Folder({"x.inp"});
    call.environment = Signal_At(c.moment);
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.signal, SIGTERM) << c.moment << ": " << run.err;
    EXPECT_EQ(run.err, "tarvo: interrupted by signal " + std::to_string(SIGTERM) + c.tail + "\n")
        << c.moment;
    EXPECT_EQ(run.out, "") << c.moment;
    for (const auto& [name, text] : earlier) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), name) != c.kept.end();
      EXPECT_EQ(Read_File(folder_ / name) == text, kept) << c.moment << ": " << name;
    }
  }
  // Closed, the outputs are whole.
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.report"), "The analysis ended normally."));
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.messages"), "Total runtime for analysis"));

  // The same through a NAMES.DAT of the user's, whose outputs lie in two folders.
  fs::create_directory(folder_ / "out");
  Write_File(folder_ / "NAMES.DAT", "x.inp\nout/r.report\nr.plot\nr.messages\n");
  Call call = In_Folder({});
  call.environment = Signal_At("open .plot");
  const Outcome run = Run_Tarvo(call);
  EXPECT_EQ(run.signal, SIGTERM);
  EXPECT_EQ(run.err, "tarvo: interrupted by signal " + std::to_string(SIGTERM) +
                         "; 'out/r.report' is incomplete\n");
  EXPECT_FALSE(fs::exists(folder_ / "r.plot"));
  EXPECT_FALSE(fs::exists(folder_ / "r.messages"));
}

TEST_F(HostProcess, ASignalWhileTheHostWaitsForALeaseSaysSo) {
  // A lease that its holder does not give back holds the host's open of the
  // input (or NAMES.DAT, or an output) until the system breaks it: a signal
  // meanwhile ends the run with its line, before anything was made.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "x.report", "earlier\n");
  Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\nn.plot\nn.messages\n");
  struct Case {
    const char* leased;
    int lease;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"x.inp", F_WRLCK, {"x.inp"}},
      {"x.report", F_RDLCK, {"x.inp"}},
      {"NAMES.DAT", F_WRLCK, {}},
      {"x.inp", F_WRLCK, {}},
  };
  const Folder_View before = View(folder_);
  for (const Case& c : cases) {
    Outcome run;
    {
      Lease_Holder holder(folder_ / c.leased, c.lease, {}, true);
      ASSERT_TRUE(holder.set()) << c.leased << ": no lease can be taken here";
      Host host(In_Folder(c.args));
      ASSERT_TRUE(holder.Asked()) << c.leased;
      kill(host.pid(), SIGTERM);
      run = host.Wait();
    }  // the lease goes with its holder, before the test reads the files
    EXPECT_EQ(run.signal, SIGTERM) << c.leased;
    EXPECT_EQ(run.err,
              "tarvo: interrupted by signal " + std::to_string(SIGTERM) + "; nothing was written\n")
        << c.leased;
    EXPECT_EQ(run.out, "") << c.leased;
    EXPECT_EQ(View(folder_), before) << c.leased;
  }
}

TEST_F(HostProcess, ASignalWhileTheStatusLineWaitsSaysSo) {
  // The standard output a full pipe nobody reads: the run is over and the
  // status line waits. A signal then says what the run left, and the outputs
  // made only to be locked that the run never opened (runtime error 18 at the
  // plot file) are gone already, rather than left empty, dated 1970.
  std::string probe;
  if (!(std::ifstream("/proc/self/syscall") >> probe)) GTEST_SKIP() << "no /proc/PID/syscall here";
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  struct Case {
    std::vector<std::string> environment;
    std::string tail;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {{},
       "; 'x.report', 'x.plot' and 'x.messages' are complete",
       {"x.inp", "x.messages", "x.plot", "x.report"}},
      {Open_Fails("fopen", ".plot", EACCES), "; 'x.report' is complete", {"x.inp", "x.report"}},
  };
  for (const Case& c : cases) {
    for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
    Call call = In_Folder({"x.inp"});
    call.output_full = true;
    call.environment = c.environment;
    Host host(call);
    ASSERT_EQ(Waits_To_Write(host.pid(), 1), true) << c.tail;
    kill(host.pid(), SIGTERM);
    const Outcome run = host.Wait();
    EXPECT_EQ(run.signal, SIGTERM) << c.tail;
    const std::string line =
        "tarvo: interrupted by signal " + std::to_string(SIGTERM) + c.tail + "\n";
    EXPECT_TRUE(run.err.ends_with(line)) << run.err;
    EXPECT_EQ(Names_In(folder_), c.left) << c.tail;
  }
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.report"), "could not be opened: Permission denied."));
}

// Turns an append-only folder back into a plain one when it goes.
struct Append_Only_Undone {
  fs::path folder;
  ~Append_Only_Undone() { Make_Append_Only(folder, false); }
};

TEST_F(HostProcess, NamesAnOutputMadeToLockItThatCannotBeRemoved) {
  // In an append-only folder (chattr +a) files can be made but not removed:
  // an output made, empty, only to be locked, that the run never opened,
  // stays, and the run says so, naming it, whether the run ended, was refused
  // or was ended by a signal.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  if (!Make_Append_Only(folder_, true)) GTEST_SKIP() << "no append-only folder here";
  Append_Only_Undone undone{folder_};
  const std::string cannot = ", made empty to lock it: Operation not permitted\n";
  struct Case {
    std::vector<std::string> environment;
    int exit_code, signal;
    std::string tail;                   // the end of the standard error stream
    std::vector<std::string> left;      // the files in the folder after the run
    std::vector<std::string> left_empty;
  };
  const Case cases[] = {
      // Runtime error 18 at the library's open of the plot file.
      {Open_Fails("fopen", ".plot", EACCES), 2, 0,
       "tarvo: cannot remove the plot output file 'x.plot'" + cannot +
           "tarvo: cannot remove the runtime message file 'x.messages'" + cannot,
       {"x.inp", "x.messages", "x.plot", "x.report"},
       {"x.plot", "x.messages"}},
      // Refused once the report was made.
      {Open_Fails("create", ".plot", ENOSPC), 2, 0,
       "tarvo: cannot create the plot output file 'x.plot': No space left on device\n"
       "tarvo: cannot remove the output report 'x.report'" + cannot,
       {"x.inp", "x.report"},
       {"x.report"}},
      // A signal before the library opened any.
      {Signal_At("open .report"), -1, SIGTERM,
       "tarvo: interrupted by signal " + std::to_string(SIGTERM) +
           "; nothing was written; 'x.report', 'x.plot' and 'x.messages' were made empty to lock "
           "them and cannot be removed\n",
       {"x.inp", "x.messages", "x.plot", "x.report"},
       {"x.report", "x.plot", "x.messages"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Make_Append_Only(folder_, false));
    for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
    ASSERT_TRUE(Make_Append_Only(folder_, true));
    Call call = In_Folder({"x.inp"});
    call.environment = c.environment;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.tail;
    EXPECT_EQ(run.signal, c.signal) << c.tail;
    EXPECT_TRUE(run.err.ends_with(c.tail)) << run.err;
    EXPECT_EQ(Names_In(folder_), c.left) << c.tail;
    for (const std::string& name : c.left_empty) EXPECT_EQ(Read_File(folder_ / name), "") << name;
  }
}

TEST_F(HostProcess, ASignalIgnoredFromTheStartStaysIgnored) {
  // As under nohup, or a caller that wants a write past the file size limit to
  // fail as a write rather than end the process.
  Write_File(folder_ / "r.inp", Long_Input());
  Call call = In_Folder({"r.inp"});
  call.ignored_signals = {SIGHUP, SIGXFSZ, SIGUSR1};
  Host host(call);
  ASSERT_TRUE(host.Running_Once_Written(folder_ / "r.messages"));
  for (int s : call.ignored_signals) kill(host.pid(), s);
  const Outcome run = host.Wait();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "The analysis ended normally.\n");
}

TEST_F(HostProcess, KillLeavesOnlyAPrivateFolderBehind) {
  const std::string names = "mine.dat\nmine.report\nmine.plot\nmine.msg\n";
  Write_File(folder_ / "NAMES.DAT", names);
  Write_File(folder_ / "mine.dat", Example("elastic_subgrade_si.inp"));
  Write_File(folder_ / "r.inp", Long_Input());
  const Folder_View before = View(folder_);
  {
    Host host(In_Folder({"r.inp"}));
    ASSERT_TRUE(host.Running_Once_Written(folder_ / "r.messages"));
    kill(host.pid(), SIGKILL);
    EXPECT_EQ(host.Wait().signal, SIGKILL);
  }
  EXPECT_EQ(Without_Outputs(View(folder_), "r"), before);
  // What is left is the host's own: its NAMES.DAT, in the temporary folder.
  std::vector<fs::path> left(fs::directory_iterator(tmp_.path()), fs::directory_iterator());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(Names_In(left[0]), std::vector<std::string>{"NAMES.DAT"});
  fs::remove_all(left[0]);
  // The next plain run is the user's own.
  const Outcome next = Run_Tarvo(In_Folder({}));
  EXPECT_EQ(next.exit_code, 0) << next.err;
  EXPECT_TRUE(Contains(Read_File(folder_ / "mine.report"), "The analysis ended normally."));
}

// ----- Names a line of NAMES.DAT cannot carry ---------------------------------

TEST_F(HostProcess, RefusesNamesANamesLineCannotCarry) {
  const std::string input = Example("elastic_subgrade_si.inp");
  // The files a wrongly cut name would reach.
  Write_File(folder_ / "x", "the user's x\n");
  Write_File(folder_ / "victim.inp", "the user's victim.inp\n");
  Write_File(folder_ / "pile.inp", "the user's pile.inp\n");
  struct Case {
    std::string name, reason;
  };
  const Case cases[] = {
      {"x\nvictim.inp", "line break"},
      {"x\rvictim.inp", "line break"},
      {"pile.inp ", "ends in a blank"},
      {std::string(247, 's') + ".inp", "too long"},
  };
  for (const Case& c : cases) {
    Write_File(folder_ / c.name, input);
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder({c.name}));
    EXPECT_EQ(run.exit_code, 3) << c.reason;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_TRUE(Contains(run.err, c.reason)) << run.err;
    EXPECT_EQ(View(folder_), before) << c.reason;
    fs::remove(folder_ / c.name);
  }
  // One byte shorter, the message file's name reaches the limit of 255 exactly.
  const std::string stem(246, 's');
  Write_File(folder_ / (stem + ".inp"), input);
  EXPECT_EQ(Run_Tarvo(In_Folder({stem + ".inp"})).exit_code, 0);
  EXPECT_TRUE(Contains(Read_File(folder_ / (stem + ".messages")), "The analysis ended normally."));
}

TEST_F(HostProcess, RefusesANamesFileLineThatWouldCutItsName) {
  // A line of NAMES.DAT is read as its first 256 bytes, and a path ends at a
  // NUL byte: a name cut either way would be another file of the user's,
  // which the run would overwrite.
  const std::string cut = std::string(243, ' ') + "x";
  const std::string too_long = ", has more than the 256 bytes a line of NAMES.DAT can carry; shorten "
                               "it; nothing was written";
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "victim.report", "the user's victim.report\n");
  Write_File(folder_ / "victim.inp", "the user's victim.inp\n");
  Write_File(folder_ / "keep.txt", "the user's keep.txt\n");
  struct Case {
    std::string names, err;
  };
  const Case cases[] = {
      {"x.inp\nvictim.report" + cut + "\nx.plot\nx.messages\n",
       "line 2 of NAMES.DAT, the name of the output report" + too_long},
      {"victim.inp   " + cut + "\nx.report\nx.plot\nx.messages\n",
       "line 1 of NAMES.DAT, the name of the input data file" + too_long},
      {"x.inp\nkeep.txt" + std::string(1, '\0') + ".report\nx.plot\nx.messages\n",
       "line 2 of NAMES.DAT, the name of the output report, holds a NUL byte, at which the name "
       "would be cut to that of another file; remove it; nothing was written"},
  };
  for (const Case& c : cases) {
    Write_File(folder_ / "NAMES.DAT", c.names);
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder({}));
    EXPECT_EQ(run.exit_code, 3) << c.err;
    EXPECT_EQ(run.err, "tarvo: " + c.err + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(View(folder_), before) << c.err;
  }
}

TEST_F(HostProcess, RunsAnInputInAFolderWhosePathHoldsALineBreak) {
  const fs::path odd = folder_ / "site\nA";
  fs::create_directory(odd);
  Write_File(odd / "pile.inp", Example("elastic_subgrade_si.inp"));
  const Outcome run = Run_Tarvo(In_Folder({"site\nA/pile.inp"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(Contains(Read_File(odd / "pile.report"), "The analysis ended normally."));
  EXPECT_EQ(View(folder_).size(), 5u) << "the folder, the input and its three outputs";
}

// ----- What went wrong, on the terminal ----------------------------------------

TEST_F(HostProcess, NamesAnInputItCannotRead) {
  fs::create_directory(folder_ / "adir");
  mkfifo((folder_ / "pipe.inp").c_str(), 0644);
  fs::create_symlink("gone.inp", folder_ / "dangling.inp");
  const std::pair<std::string, std::string> cases[] = {
      {"absent.inp", "'absent.inp': No such file or directory"},
      {"dangling.inp", "'dangling.inp': No such file or directory"},
      {"adir", "'adir' is a folder"},
      {"adir/", "'adir/' is a folder"},
      {"pipe.inp", "'pipe.inp' is not a regular file"},
  };
  const Folder_View before = View(folder_);
  for (const auto& [name, reason] : cases) {
    const Outcome run = Run_Tarvo(In_Folder({name}));
    EXPECT_EQ(run.exit_code, 2) << name;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_TRUE(Contains(run.err, reason)) << run.err;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(View(folder_), before) << name;
  }
}

TEST_F(HostProcess, NamesWhatTheUserMayNotReadOrWrite) {
  Write_File(folder_ / "pile.inp", Example("elastic_subgrade_si.inp"));
  Write_File(folder_ / "locked.inp", Example("elastic_subgrade_si.inp"));
  fs::permissions(folder_ / "locked.inp", fs::perms::none, fs::perm_options::replace);
  fs::create_directory(folder_ / "taken.report");
  Write_File(folder_ / "taken.inp", Example("elastic_subgrade_si.inp"));
  fs::permissions(folder_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace);
  const std::pair<std::string, std::string> cases[] = {
      {"locked.inp", "cannot read the input data file 'locked.inp': Permission denied"},
      {"pile.inp", "cannot write the output report 'pile.report' in the folder '" +
                       fs::canonical(folder_).string() + "': Permission denied"},
      {"taken.inp", "cannot write the output report 'taken.report': it is a folder"},
  };
  const Folder_View before = View(folder_);
  for (const auto& [name, reason] : cases) {
    Call call = In_Folder({name});
    call.as_other_user = true;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 2) << name;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_TRUE(Contains(run.err, reason)) << run.err;
    EXPECT_EQ(View(folder_), before) << name;
  }
}

// A NAMES.DAT that is no file to read: a named pipe would hold the library's
// read until something wrote to it.
TEST_F(HostProcess, RefusesANamesFileThatIsNotARegularFile) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { mkfifo((folder_ / "NAMES.DAT").c_str(), 0644); },
       "NAMES.DAT in the current folder is not a regular file"},
      {[&] { fs::create_directory(folder_ / "NAMES.DAT"); },
       "NAMES.DAT in the current folder is a folder, not a file"},
  };
  for (const auto& [make, reason] : cases) {
    make();
    const Folder_View before = View(folder_);
    const Outcome run = Run_Tarvo(In_Folder({}));
    EXPECT_FALSE(run.hung) << reason;
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_TRUE(Contains(run.err, reason)) << run.err;
    EXPECT_EQ(View(folder_), before) << reason;
    fs::remove(folder_ / "NAMES.DAT");
  }
}

TEST_F(HostProcess, SaysThereIsNoNamesFileAndHowToRun) {
  const Outcome run = Run_Tarvo(In_Folder({}));
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(Contains(run.err, "there is no NAMES.DAT in the current folder")) << run.err;
  EXPECT_TRUE(Contains(run.err, "Usage: tarvo [--comma] [--] [INPUT]")) << run.err;
  EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(HostProcess, PrintsTheProblemOfAnInputError) {
  std::string too_fine = Example("softclay_us.inp");
  too_fine.replace(too_fine.find("NumberPileIncrements\n100"), 24, "NumberPileIncrements\n600");
  std::string no_iterations = Example("softclay_us.inp");
  no_iterations.replace(no_iterations.find("IterationsLimit\n100"), 19, "IterationsLimit\n0");
  struct Case {
    std::string text, error;
    std::vector<std::string> lines;
  };
  // A thrust no pile carries: the small pivot's block ends in matrix dumps,
  // which stay in the files.
  std::string crushed = Example("elastic_subgrade_si.inp");
  crushed.replace(crushed.find("1 1 100.0 0.0 0.0 0 1"), 21, "1 1 100.0 0.0 1.0E300 0 1");
  std::string misspelt = Example("softclay_us.inp");
  misspelt.replace(misspelt.find("PILE BATTER AND SLOPE\n"), 22, "PILE BATTER AND SLOPES\n");
  // The clay over rock example with its clay frozen, or its weak rock made a
  // massive rock with a rock type code or with neither modulus.
  const std::string rock = Example("rc_shaft_stiffclay_rock_us.inp");
  const std::string clay = "4 0.0 15.0\n";
  std::string frozen = rock;
  frozen.replace(frozen.find(clay), clay.size(), "18 0.0 15.0\n");
  const std::string weak_rock =
      "10 15.0 50.0\n140.0 400.0 100000.0 50.0 0.0001\n145.0 500.0 120000.0 60.0 0.0001\n";
  const auto massive_rock = [&](const std::string& code) {
    std::string text = rock;
    text.replace(text.find(weak_rock), weak_rock.size(),
                 "13 15.0 50.0\n140.0 400.0 " + code + " 0.25 50.0 0.0 0.0\n145.0 500.0 " + code +
                     " 0.25 50.0 0.0 0.0\n");
    return text;
  };
  // The weak rock's k_rm out of range: its Solution line goes to the report only.
  std::string soft_rock = rock;
  soft_rock.replace(soft_rock.find(weak_rock), weak_rock.size(),
                    "10 15.0 50.0\n140.0 400.0 100000.0 50.0 0.0001\n145.0 500.0 120000.0 60.0 "
                    "0.02\n");
  // An elastic pile pushed to 0.1 m against a deflection limit of 0.05 m: the
  // pushover titles its block "Runtime Error No. 248".
  std::string pushed = Example("elastic_subgrade_si.inp");
  pushed.replace(pushed.find("ComputePushover NO"), 18, "ComputePushover YES");
  pushed.replace(pushed.find("MaxDeflectionLimit\n2.54"), 23, "MaxDeflectionLimit\n0.05");
  pushed.erase(pushed.rfind("\nEND"));
  pushed += "\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n0.1\n0.02\n0.0\nEND\n";
  // A concrete option the reader does not know: the reader's own first line
  // stands above the block's title, in the report only or in both files.
  std::string tensile = rock;
  tensile.replace(tensile.find("Use default concrete tensile strength"), 37, "Use some tensile strength");
  std::string curve = rock;
  curve.replace(curve.find("Use internal stress-strain curve for concrete"), 45, "Use some curve");
  // An elastoplastic, confinement or rebar-continuation option line the
  // reader does not know: its "INPUT ERROR - " line, with no block under it,
  // is the error's whole text.
  const auto rock_with = [&](const std::string& line, const std::string& other) {
    return test::Replaced(rock, line + "\n", other + "\n");
  };
  // A cover over the bars wider than the shaft's radius: runtime error 44, whose
  // title is in upper case, in the report only.
  const std::string covered =
      test::Replaced(rock, "1.27\n1.27\n3.0\n0.0\nConfined", "1.27\n1.27\n18.0\n0.0\nConfined");
  // A pile 2.5 mm wide in the options example: its stiffness matrix reaches the
  // iterations limit (runtime error 45), whose lines, in the report only, have
  // no title.
  const std::string slender =
      test::Replaced(Example("options_control.inp"), "600.0\n600.0\n", "600.0\n2.5\n");
  const Case cases[] = {
      {covered,
       "runtime error No. 44",
       {"Problem:  Computed diameter of rebar circle is less than or equal to zero.",
        "Solution: Correct pile geometry data."}},
      {slender,
       "runtime error No. 45",
       {"A computational error occurred when computing the pile-head stiffness matrix",
        "Loading step = 1", "Iteration Count = 101",
        "The analysis has reached the iterations limit. Please increase the maximum iterations "
        "allowed and repeat the analysis."}},
      {rock_with("Do not Compute ElastoPlastic Moment Curvature", "Compute Elastic Moment Curvature"),
       "input error No. 95",
       {"INPUT ERROR - Unrecognized command for elastoplastic option"}},
      {rock_with("Confined Section", "Confined Sections"),
       "input error No. 95",
       {"INPUT ERROR - Unrecognized command for confined option"}},
      {rock_with("Rebar Arrangement Not Same As Section Above", "Rebar Arrangement Other"),
       "input error No. 95",
       {"INPUT ERROR - Unrecognized command for rebar continuation from section above option"}},
      {tensile,
       "input error No. 99",
       {"INPUT ERROR - Unrecognized command for concrete tensile strength option",
        "The following line is unrecognized or is out-of-order", "Use some tensile strength"}},
      {curve,
       "input error No. 99",
       {"INPUT ERROR - Unrecognized input for concrete stress-strain option",
        "The following line is unrecognized or is out-of-order", "Use some curve"}},
      {pushed,
       "runtime error No. 48",
       {"Problem:  The solution of pushover step 2 (pinned head) is beyond the maximum deflection "
        "limit.",
        "          The pile-head deflection of the step is    1.0000E-01 m",
        "          The largest deflection along the pile is   1.0000E-01 m at a depth of   "
        "0.0000E+00 m",
        "          The maximum deflection limit is            5.0000E-02 m",
        "Solution: Please raise MaxDeflectionLimit in the analysis options or lower the pile-head",
        "          deflections of the pushover analysis, and repeat the analysis."}},
      {soft_rock,
       "input error No. 63",
       {"Problem:  The input value for k_rm for weak rock is less than or equal to zero",
        "          or greater than 0.01 at depth = 393.600 in",
        "Solution: Check the input values for layer 2"}},
      // A line between the Problem and Solution lines that is not indented.
      {frozen,
       "input error No. 92",
       {"Problem:  Soil layer 1 has the soil type index 18 (frozen soil).",
        "Frozen soil layers are not supported.",
        "Solution: Describe the layer with a soil type index from 1 to 17."}},
      // An empty line between the Problem and the Solution.
      {massive_rock("3"),
       "input error No. 82",
       {"Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus",
        "          for massive rock properties are both equal to zero.",
        "Solution: Correct the input data so that the input data for either Option",
        "          1 or 2 input is valid."}},
      {massive_rock("99"),
       "input error No. 92",
       {"Problem:  The rock type code of massive rock layer 2 = 99 is outside the Hoek-Brown "
        "table of 1 to 71.",
        "Solution: Give every massive rock layer a rock type code from 1 to 71."}},
      // Its block is titled "Input Error No. 99" and has no Problem line.
      {misspelt,
       "input error No. 99",
       {"The following line is unrecognized or is out-of-order", "PILE BATTER AND SLOPES"}},
      {crushed,
       "runtime error No. 11",
       {"Problem:  Solution failed due to small pivot value.", "          Node number = 4",
        "          Pivot value =  0.00000E+00",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs.",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length."}},
      {too_fine,
       "input error No. 56",
       {"Problem:  The number of pile increments is more than 500.",
        "Solution: Limit the number of pile increments to 500 or less."}},
      // Its block is in the report only.
      {no_iterations,
       "input error No. 81",
       {"Problem: Input value for iterations limit = 0 and is less than 30 iteractions",
        "Solution:  Correct input value to be between 30 and 1000 iterations."}},
      {"",
       "input error No. 25",
       {"Size of the input data file is 0 bytes. No analysis could be performed."}},
  };
  for (const Case& c : cases) {
    Write_File(folder_ / "pile.inp", c.text);
    const Outcome run = Run_Tarvo(In_Folder({"pile.inp"}));
    EXPECT_EQ(run.exit_code, 2);
    std::string expected = "tarvo: 'pile.inp' ended with " + c.error + ":\n";
    for (const auto& line : c.lines) expected += line + "\n";
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.out, "The analysis ended due to " + c.error + ".\n");
    // The files are the library's own, as it writes them for any caller.
    EXPECT_TRUE(Contains(Read_File(folder_ / "pile.messages"),
                         "\nThe analysis ended due to " + c.error + ".\n"));
    EXPECT_TRUE(Contains(Read_File(folder_ / "pile.report"),
                         "\nThe analysis ended due to " + c.error + ".\n"));
  }
  // The same through a NAMES.DAT of the user's.
  Write_File(folder_ / "NAMES.DAT", "pile.inp\nout.report\nout.plot\nout.messages\n");
  Write_File(folder_ / "pile.inp", too_fine);
  const Outcome run = Run_Tarvo(In_Folder({}));
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(Contains(run.err, "Problem:  The number of pile increments is more than 500.\n"))
      << run.err;
}

// A strand text line misspelt, and a strand line out of its order: the
// Problem and Solution of input error 95 reach the standard error stream.
TEST_F(HostProcess, PrintsTheProblemOfAStrandLine) {
  const std::string input =
      Read_File(std::string(TARVO_SOURCE_DIR) + "/tests/04_section/data/four_sections_ei_only_us.inp");
  const std::string autoposition = "Autoposition strands\n1\n3\n8\n250000.0\n0.2\n3.0\n1\n";
  const std::pair<std::string, std::string> cases[] = {
      {"Autoposition strand\n1\n3\n8\n250000.0\n0.2\n3.0\n1\n",
       "Problem:  The prestressing strand line of section 4 is not recognized:\n"
       "          Autoposition strand\n"
       "Solution: Write \"Autoposition strands\" or \"Manually-positioned strands\".\n"},
      {"Manually-positioned strands\n1\n2\n250000.0\n0.2\n2 3 -6.0 -6.0\n1 3 6.0 6.0\n",
       "Problem:  Strand 1 of section 4 was expected in line 97 of the input data file, which holds "
       "strand 2:\n"
       "          2 3 -6.0 -6.0\n"
       "Solution: Give the 2 strand lines of section 4 the strand numbers 1 to 2 in their order.\n"},
  };
  for (const auto& [strands, block] : cases) {
    Write_File(folder_ / "pile.inp", test::Replaced(input, autoposition, strands));
    const Outcome run = Run_Tarvo(In_Folder({"pile.inp"}));
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "tarvo: 'pile.inp' ended with input error No. 95:\n" + block);
    EXPECT_EQ(run.out, "The analysis ended due to input error No. 95.\n");
  }
}

TEST_F(HostProcess, NamesTheLoadCasesWithoutASolution) {
  // Case 1 converges within 30 iterations to 1e-6, case 2 does not (runtime
  // error 10), case 3 is pushed past the deflection limit (runtime error 9).
  Write_File(folder_ / "pile.inp", Soft_Clay_With("30", "1e-6", "3000000.0"));
  const Outcome run = Run_Tarvo(In_Folder({"pile.inp"}));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "tarvo: load case 2 has no solution: runtime error No. 10, the deflections did not "
            "converge within the iterations limit\n"
            "tarvo: load case 3 has no solution: runtime error No. 9, a computed deflection "
            "passed the deflection iteration limit\n");
  EXPECT_EQ(run.out, "The analysis ended with one or more load cases with no solution.\n");
}

// With its one load case switched off, the options example still computes its
// pushover or its stiffness matrix (method 2): a run that reported results
// ends normally; one that analyses nothing says so, exit status 1.
TEST_F(HostProcess, ASpecialAnalysisWithEveryCaseSwitchedOffEndsNormally) {
  const std::string off = test::Replaced(Example("options_control.inp"), "1 1 100.0 0.0 0.0 0 1\n",
                                         "1 1 100.0 0.0 0.0 0 0\n");
  const std::string sections[] = {"FOUNDATION STIFFNESS\n2\n20\n0\n0.05\n0.01\n",
                                  "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.01\n0.05\n0.10\n500.0\n",
                                  "DATA PILE BUCKLING ANALYSIS\n0\n5\n10.0\n0.0\n0.0\n0.0\n0.0\n4000.0\n"};
  const std::string options[] = {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"};
  // Only the analysis `kept` (none: -1) is asked for; the others' data go.
  const auto only = [&](int kept) {
    std::string text = off;
    for (int i = 0; i < 3; ++i) {
      if (i == kept) continue;
      text = test::Replaced(text, options[i] + " YES", options[i] + " NO");
      text = test::Replaced(text, sections[i], "");
    }
    return text;
  };
  struct Case {
    const char* what;
    int kept;
    int exit_code;
    std::string status_line, heading;
  };
  const Case cases[] = {
      {"stiffness matrix", 0, 0, "The analysis ended normally.\n",
       "Computed Pile-head Stiffness Matrix Values"},
      {"pushover", 1, 0, "The analysis ended normally.\n", "Results of Push-over Analysis"},
      {"none", -1, 1, "No analysis was performed.\n", ""},
  };
  for (const Case& c : cases) {
    Write_File(folder_ / "pile.inp", only(c.kept));
    const Outcome run = Run_Tarvo(In_Folder({"pile.inp"}));
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, c.status_line) << c.what;
    EXPECT_EQ(run.err, "") << c.what;
    const std::string report = Read_File(folder_ / "pile.report");
    EXPECT_TRUE(Contains(report, "Analysis was not performed.")) << c.what;
    if (!c.heading.empty()) {
      EXPECT_TRUE(Contains(report, c.heading)) << c.what;
    }
  }
}

// ----- A failure inside the library -------------------------------------------------

// The library ends with status 999 when something fails inside it that it
// cannot report (memory exhausted): the host says so, and what became of the
// outputs.
TEST_F(HostProcess, SaysWhenTheLibraryFailsInside) {
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  const std::string line = "tarvo: 'x.inp' ended with an internal failure of the library (status "
                           "999), such as memory exhausted; ";
  // The memory runs out once the library has opened its outputs: they stay as
  // far as they were written.
  {
    Call call = In_Folder({"x.inp"});
    call.environment = {std::string("LD_PRELOAD=") + TARVO_ALLOCATION_FAILURE_SHIM_PATH,
                        "TARVO_TEST_FAIL_ALLOCATION_AFTER=.messages",
                        "ASAN_OPTIONS=verify_asan_link_order=0"};
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.out, "The analysis ended with status 999.\n");
    EXPECT_EQ(run.err, line + "'x.report', 'x.plot' and 'x.messages' are incomplete\n");
  }
#ifdef TARVO_HOST_SANITIZED
  GTEST_SKIP() << "a limit on the address space cannot hold under AddressSanitizer";
#else
  // A limit on the address space (ulimit -v) that the host and the library fit
  // in but the model of a run does not: nothing is written, and the outputs made
  // to lock them go again. The limits are tried from the largest down.
  const auto remove_outputs = [&] {
    for (const char* output : {"x.report", "x.plot", "x.messages"}) fs::remove(folder_ / output);
  };
  remove_outputs();
  const Folder_View before = View(folder_);
  bool failed_inside = false;
  for (const rlim_t megabytes : {48, 40, 32, 24, 16, 12, 8}) {
    remove_outputs();
    Call call = In_Folder({"x.inp"});
    call.address_space = megabytes << 20;
    const Outcome run = Run_Tarvo(call);
    if (run.exit_code != 3) continue;  // the run fits, or the host cannot start
    failed_inside = true;
    EXPECT_EQ(run.out, "The analysis ended with status 999.\n") << megabytes;
    EXPECT_EQ(run.err, line + "nothing was written\n") << megabytes;
    EXPECT_EQ(View(folder_), before) << megabytes;
    break;
  }
  EXPECT_TRUE(failed_inside) << "no limit made the library fail inside";
  // Limits that leave the host too little to start or to make an exception
  // (ulimit -v 8000): the process may fail to load at all (exit status 127),
  // but never ends by a signal, and never without a line.
  for (const rlim_t kilobytes : {6000, 7000, 8000, 9000, 10000}) {
    remove_outputs();
    Call call = In_Folder({"x.inp"});
    call.address_space = kilobytes << 10;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.signal, 0) << kilobytes << ": " << run.err;
    if (run.exit_code == 127) continue;
    EXPECT_EQ(run.exit_code, 3) << kilobytes << ": " << run.err;
    EXPECT_TRUE(run.err.starts_with("tarvo: 'x.inp' ended with an internal failure") &&
                run.err.ends_with(", such as memory exhausted; nothing was written\n") && Lines(run.err) == 1)
        << kilobytes << ": " << run.err;
    EXPECT_EQ(View(folder_), before) << kilobytes;
  }
#endif
}

TEST_F(HostProcess, SaysTooManyFilesAreOpenUnderALowLimit) {
  // Under ulimit -n 9 a run cannot open its files: said as such, before
  // anything is written, in both ways of running.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\nn.plot\nn.messages\n");
  const Folder_View before = View(folder_);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"x.inp"}, std::vector<std::string>{}}) {
    Call call = In_Folder(args);
    call.open_files = 9;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 3) << args.size() << ": " << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("tarvo: too many files are open for a run")) << run.err;
    EXPECT_TRUE(Contains(run.err, ": Too many open files; raise the limit on open files (ulimit -n); "
                                  "nothing was written\n"))
        << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    EXPECT_EQ(View(folder_), before);
  }
}

// ----- The starting folder and the private folder ---------------------------------

TEST_F(HostProcess, RunsAWholePathFromAFolderTheUserMayNotEnter) {
  // As after runuser or sudo -u in a home folder of another user's.
  const fs::path home = root_ / "home";
  fs::create_directory(home);
  fs::permissions(folder_, fs::perms::all, fs::perm_options::replace);
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Call call{home, {(folder_ / "x.inp").string()}, tmp_.path()};
  call.as_other_user = true;
  call.close_folder = true;
  const Outcome run = Run_Tarvo(call);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The example's series of deflection against pile length stops early.
  EXPECT_EQ(run.out, "The analysis ended normally, with one or more warning messages (status -415).\n");
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.report"), "The analysis ended normally."));
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.messages"), "The analysis ended normally."));
}

TEST_F(HostProcess, SaysWhyItCannotMakeItsPrivateFolder) {
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  fs::permissions(folder_, fs::perms::all, fs::perm_options::replace);
  const fs::path missing = root_ / "no such folder";
  const fs::path closed = root_ / "closed";
  fs::create_directory(closed);
  fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  struct Case {
    fs::path tmpdir;
    std::string reason;
  };
  const Case cases[] = {
      {missing, "cannot make a private working folder in TMPDIR '" + missing.string() +
                    "': No such file or directory; set TMPDIR to a writable folder\n"},
      {closed, "cannot make a private working folder in TMPDIR '" + closed.string() +
                   "': Permission denied; set TMPDIR to a writable folder\n"},
  };
  const Folder_View before = View(folder_);
  for (const Case& c : cases) {
    Call call = In_Folder({"x.inp"});
    call.tmpdir = c.tmpdir;
    call.as_other_user = true;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 3) << c.tmpdir;
    EXPECT_EQ(run.err, "tarvo: " + c.reason);
    EXPECT_EQ(View(folder_), before) << c.tmpdir;
  }
}

TEST_F(HostProcess, RunsAnInputInAFolderWhoseFilesHaveWholePathsOfThePathLimit) {
  // A folder whose whole path has 4,086 bytes: the input's whole path fits the
  // 4,095 bytes of a path, the message file's does not. The library opens the
  // files through the descriptors the host holds, so the run goes as anywhere.
  fs::path deep = fs::canonical(folder_);
  while (deep.string().size() + 51 < 4086) deep /= std::string(50, 'd');
  deep /= std::string(4086 - deep.string().size() - 1, 'e');
  ASSERT_EQ(deep.string().size(), 4086u);
  fs::create_directories(deep);
  Write_File(deep / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  const Outcome shallow = Run_Tarvo(In_Folder({"x.inp"}));
  Call call = In_Folder({"x.inp"});
  call.folder = deep;
  const Outcome run = Run_Tarvo(call);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, shallow.out);
  EXPECT_EQ(Names_In(deep), (std::vector<std::string>{"x.inp", "x.messages", "x.plot", "x.report"}));
  // The same run as in a shallow folder, but for the folder the report shows,
  // which a line of NAMES.DAT cannot carry here.
  EXPECT_EQ(Read_File(deep / "x.plot"), Read_File(folder_ / "x.plot"));
  EXPECT_TRUE(Contains(Read_File(deep / "x.report"), "The analysis ended normally"));
}

TEST_F(HostProcess, RunsInAFolderPathLongerThanAnyPath) {
  // A folder of 4,096 bytes or more, reached by a relative path from halfway:
  // no whole path can name a file in it, nor can the system give its own. The
  // library opens the files through the descriptors the host holds.
  fs::path half = fs::canonical(folder_);
  while (half.string().size() < 2000) half /= std::string(100, 'h');
  fs::create_directories(half);
  const Deep_Folder deep(half, 4200);
  ASSERT_GE(deep.whole().string().size(), 4200u);
  deep.Write("x.inp", Example("sand_shaft_si.inp"));
  const std::string input = (deep.relative() / "x.inp").string();
  Call call = In_Folder({input});
  call.folder = half;
  const Outcome run = Run_Tarvo(call);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Contains(deep.Read("x.report"), "The analysis ended normally."));
  EXPECT_EQ(deep.Names(), (std::vector<std::string>{"x.inp", "x.messages", "x.plot", "x.report"}));
  const std::string plot = deep.Read("x.plot");
  // Run there on a NAMES.DAT, the library reaches the files from the folder
  // itself, by names that need no whole path.
  deep.Write("NAMES.DAT", "x.inp\nx.report\nx.plot\nx.messages\n");
  call = In_Folder({});
  call.folder = deep.whole();
  const Outcome names_run = Run_Tarvo(call);
  EXPECT_EQ(names_run.exit_code, 0) << names_run.err;
  EXPECT_EQ(names_run.out, run.out);
  EXPECT_TRUE(Contains(deep.Read("x.report"), "The analysis ended normally."));
  // One run in its two forms.
  EXPECT_EQ(deep.Read("x.plot"), plot);
  EXPECT_EQ(deep.Names(), (std::vector<std::string>{"NAMES.DAT", "x.inp", "x.messages", "x.plot",
                                                    "x.report"}));
}

// ----- Command-line habits ----------------------------------------------------------

TEST_F(HostProcess, TwoDashesEndTheOptions) {
  Write_File(folder_ / "-x.inp", Example("sand_shaft_si.inp"));
  const Outcome run = Run_Tarvo(In_Folder({"--", "-x.inp"}));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(Contains(Read_File(folder_ / "-x.report"), "The analysis ended normally."));
  // After them even an option's name is the input's.
  const Outcome named_like_help = Run_Tarvo(In_Folder({"--", "--help"}));
  EXPECT_EQ(named_like_help.exit_code, 2);
  EXPECT_EQ(named_like_help.err,
            "tarvo: cannot read the input data file '--help': No such file or directory\n");
  const Outcome help = Run_Tarvo(In_Folder({"--help"}));
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(Contains(help.out,
                       "Usage: tarvo [--comma] [--] [INPUT]\n       tarvo -h | --help | --version\n"))
      << help.out;
  EXPECT_TRUE(Contains(help.out, "\n  --              end the options")) << help.out;
  EXPECT_TRUE(Contains(help.out, "\n  -h, --help      show this text\n")) << help.out;
  EXPECT_TRUE(Contains(help.out, "\n  --version       show the program version")) << help.out;
  // The short form the usage names is the same option, before the input or after it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-h"}, {"x.inp", "-h"}}) {
    const Outcome short_help = Run_Tarvo(In_Folder(args));
    EXPECT_EQ(short_help.exit_code, 0) << short_help.err;
    EXPECT_EQ(short_help.out, help.out);
    EXPECT_EQ(short_help.err, "");
  }
}

TEST_F(HostProcess, ShowsTheVersionTheReportShows) {
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  ASSERT_EQ(Run_Tarvo(In_Folder({"x.inp"})).exit_code, 0);
  const std::string report = Read_File(folder_ / "x.report");
  const std::string mark = "Version ";
  const std::size_t at = report.find(mark);
  ASSERT_NE(at, std::string::npos);
  const std::string version =
      report.substr(at + mark.size(), report.find('\n', at) - at - mark.size());
  const Outcome run = Run_Tarvo(In_Folder({"--version"}));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "tarvo " + version + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(HostProcess, FailsWhenTheStandardOutputCannotBeWritten) {
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"x.inp"}, "the status line"},
      {{"--help"}, "the usage"},
      {{"--version"}, "the version"},
  };
  for (const auto& [args, what] : cases) {
    Call call = In_Folder(args);
    call.standard_output = "/dev/full";
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 3) << what;
    EXPECT_EQ(run.err,
              "tarvo: cannot write " + what + " to the standard output: No space left on device\n");
  }
  // The run itself was whole.
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.messages"), "The analysis ended normally."));
}

TEST_F(HostProcess, RefusesAStandardStreamThatIsAFileOfTheRun) {
  // `tarvo p.inp > p.report`, `tarvo p.inp 2> p.messages`, /dev/stdout named as
  // the plot file: the status line or the error lines would be written over a
  // file of the run, and `tarvo >> NAMES.DAT` would add lines to the names of
  // the run's files. Refused before anything is written, and said on the
  // standard error stream unless that is itself a file of the run.
  const std::string input = Example("sand_shaft_si.inp");
  const std::string nothing = "; nothing was written\n";
  struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string output, error;  // the files of the folder the streams go to, or none
    bool errors_to_output;      // 2>&1
    std::string line;           // on the standard error stream
    std::vector<std::string> left;
    std::string appended_names = "";  // >>: what NAMES.DAT holds, and keeps
  };
  const Case cases[] = {
      {"> p.report", {"p.inp"}, "p.report", "", false,
       "tarvo: the standard output is the output report 'p.report': the status line would be "
       "written over it" + nothing,
       {"NAMES.DAT", "p.inp", "p.report"}},
      {"2> p.messages", {"p.inp"}, "", "p.messages", false, "", {"NAMES.DAT", "p.inp", "p.messages"}},
      {"> p.plot 2>&1", {"p.inp"}, "p.plot", "", true, "", {"NAMES.DAT", "p.inp", "p.plot"}},
      {"/dev/stdout named as the plot file, > out.txt", {}, "out.txt", "", false,
       "tarvo: the standard output is the plot output file '/dev/stdout': the status line would "
       "be written over it" + nothing,
       {"NAMES.DAT", "out.txt", "p.inp"}},
      {">> NAMES.DAT", {}, "NAMES.DAT", "", false,
       "tarvo: the standard output is NAMES.DAT: the status line would be written over it" + nothing,
       {"NAMES.DAT", "p.inp"}, "p.inp\np.report\np.plot\np.messages\n"},
      {"2>> NAMES.DAT", {}, "", "NAMES.DAT", false, "", {"NAMES.DAT", "p.inp"},
       "p.inp\np.report\np.plot\np.messages\n"},
      {">> NAMES.DAT of three names", {}, "NAMES.DAT", "", false,
       "tarvo: the standard output is NAMES.DAT: the status line would be written over it" + nothing,
       {"NAMES.DAT", "p.inp"}, "p.inp\np.report\np.plot\n"},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "p.inp", input);
    const bool appended = !c.appended_names.empty();
    const std::string names =
        appended ? c.appended_names : "p.inp\np.report\n/dev/stdout\np.messages\n";
    Write_File(folder_ / "NAMES.DAT", names);
    Call call = In_Folder(c.args);
    if (!c.output.empty()) call.standard_output = folder_ / c.output;
    if (!c.error.empty()) call.standard_error = folder_ / c.error;
    call.errors_to_output = c.errors_to_output;
    call.streams_appended = appended;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, 3) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.err, c.line) << c.what;
    EXPECT_EQ(Read_File(folder_ / (c.output.empty() ? c.error : c.output)), appended ? names : "")
        << c.what;
    EXPECT_EQ(Names_In(folder_), c.left) << c.what;
    EXPECT_EQ(Read_File(folder_ / "p.inp"), input) << c.what;
  }
}

TEST_F(HostProcess, SaysSoWhenTheStandardOutputsReaderIsGone) {
  // As `tarvo x.inp | true`: the run is whole, and the status line it could
  // not give is told, not dropped by a SIGPIPE that ends the process.
  Write_File(folder_ / "x.inp", Example("sand_shaft_si.inp"));
  Write_File(folder_ / "bad.inp", "TARVOP11\nTITLE\nnot finished\n");
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string what;
  };
  const Case cases[] = {
      {{"x.inp"}, 3, "the status line"},
      {{"bad.inp"}, 2, "the status line"},
      {{"--help"}, 3, "the usage"},
      {{"--version"}, 3, "the version"},
  };
  for (const Case& c : cases) {
    Call call = In_Folder(c.args);
    call.reader_gone = true;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.signal, 0) << c.args[0];
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args[0];
    EXPECT_TRUE(Contains(run.err, "tarvo: cannot write " + c.what +
                                      " to the standard output: Broken pipe\n"))
        << run.err;
  }
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.messages"), "The analysis ended normally."));

  // As `tarvo x.inp 2>&1 | true`: what the host would tell on the standard
  // error stream goes nowhere either, and still ends no process by SIGPIPE,
  // nor does what the library itself writes there: the runtime error of a
  // NAMES.DAT with a blank plot line, or of an output it cannot open.
  struct Gone_Case {
    std::vector<std::string> args;
    int exit_code;
    std::vector<std::string> environment = {};
  };
  const Gone_Case both_gone[] = {
      {{"x.inp"}, 3},
      {{"bad.inp"}, 2},
      {{"absent.inp"}, 2},
      {{"--help"}, 3},
      {{"--bad"}, 3},
      {{}, 2},
      {{"x.inp"}, 2, Open_Fails("fopen", ".plot", EACCES)},
  };
  Write_File(folder_ / "NAMES.DAT", "x.inp\nn.report\n\nn.messages\n");
  fs::remove(folder_ / "x.messages");
  for (const Gone_Case& c : both_gone) {
    const std::string shown = c.args.empty() ? "(NAMES.DAT)" : c.args[0];
    Call call = In_Folder(c.args);
    call.reader_gone = true;
    call.errors_to_output = true;
    call.environment = c.environment;
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.signal, 0) << shown;
    EXPECT_EQ(run.exit_code, c.exit_code) << shown;
  }
  EXPECT_TRUE(Contains(Read_File(folder_ / "x.messages"), "Total runtime for analysis"));
}

// ----- Installed ------------------------------------------------------------------

TEST(InstalledHost, RunsFromAnyPrefix) {
  ScratchDir dir;
  const std::string install = std::string(TARVO_CMAKE_COMMAND) + " --install '" + TARVO_BINARY_DIR +
                              "' --prefix '" + (dir / "p").string() + "' >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  // The prefix moves: the host must find the library beside it, wherever it is.
  fs::rename(dir / "p", dir / "moved");
  Write_File(dir / "pile.inp", Example("elastic_subgrade_si.inp"));
  const std::string host = (dir / "moved" / "bin" / "tarvo").string();
  EXPECT_EQ(std::system(("'" + host + "' --help >/dev/null 2>&1").c_str()), 0);
  EXPECT_EQ(
      std::system(("'" + host + "' '" + (dir / "pile.inp").string() + "' >/dev/null 2>&1").c_str()),
      0);
  EXPECT_TRUE(Contains(Read_File(dir / "pile.report"), "The analysis ended normally."));
}

}  // namespace
}  // namespace tarvo
