// The host's private folder in a temporary folder that other users may write,
// and the user's NAMES.DAT in the forms users write it: each case a real
// process, judged by what the user sees (the files, the line, the exit status)
// and by what is left in the temporary folder, a fresh one each time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/host_harness.h"
#include "support/test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARVO_HOST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVO_HOST_SANITIZED 1
#endif
#endif

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using namespace host_test;
using test::Contains;
using test::Read_File;
using test::ScratchDir;
using test::Without_Clock_Lines;
using test::Write_File;

// The variables that make another user rename the host's private folder at
// `moment` and put `folder` in its place (see tests/support/file_swap_shim.cpp).
std::vector<std::string> Swap_Folder(const std::string& moment, const fs::path& folder) {
  return {std::string("LD_PRELOAD=") + TARVO_FILE_SWAP_SHIM_PATH,
          "TARVO_TEST_SWAP_FOLDER=" + moment + " " + folder.string(),
          "ASAN_OPTIONS=verify_asan_link_order=0"};
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

// A temporary folder as a group share is: anyone may write it, and it has no
// sticky bit, so anyone may rename what is in it.
void Open_To_Everyone(const fs::path& folder) {
  fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
}

TEST_F(HostProcess, RunsInThePrivateFolderItMadeWhateverItsNameLeadsTo) {
  // Another user renames the host's private folder and puts a folder of theirs
  // under its name. Theirs may hold a NAMES.DAT naming their input and a file
  // only the user may write (the victim): the run must still analyse the
  // user's input, leave the victim and the other user's folder alone, and
  // remove only the folder it made.
  const std::string input = Example("sand_shaft_si.inp");
  const std::string theirs = Example("elastic_subgrade_si.inp");
  const fs::path victim = root_ / "victim";
  Write_File(folder_ / "p.inp", input);
  const std::string normal = Run_Tarvo(In_Folder({"p.inp"})).out;
  ASSERT_TRUE(normal.starts_with("The analysis ended normally")) << normal;
  const std::string kept = "only the user may write this\n";
  struct Case {
    std::string what, moment;
    bool with_names;   // their folder holds a NAMES.DAT (else it is empty)
    bool interrupted;  // SIGTERM once the run writes its report
    bool as_nobody;    // their folder is another user's, 0700 and empty (root only)
  };
  const Case cases[] = {
      {"replaced as it is made", "make", true, false, false},
      {"replaced as it is made, by an empty 0700 folder of another user's", "make", false, false,
       true},
      {"replaced before it is entered", "enter", true, false, false},
      {"replaced before it is removed", "remove", false, false, false},
      {"replaced before it is entered, then a signal", "enter", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.as_nobody && geteuid() != 0) continue;  // no other user's folder can be made
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "p.inp", c.interrupted ? Long_Input() : input);
    Write_File(victim, kept);
    const ScratchDir tmp;
    Open_To_Everyone(tmp.path());
    const fs::path their_folder = root_ / ("theirs-" + c.moment);
    fs::remove_all(their_folder);
    fs::create_directory(their_folder);
    if (c.with_names) {
      Write_File(their_folder / "t.inp", theirs);
      Write_File(their_folder / "NAMES.DAT",
                 (their_folder / "t.inp").string() + "\n" + victim.string() + "\n" +
                     (their_folder / "t.plot").string() + "\n" +
                     (their_folder / "t.messages").string() + "\n");
    }
    if (c.as_nobody) {
      ASSERT_EQ(chown(their_folder.c_str(), 65534, 65534), 0);
      fs::permissions(their_folder, fs::perms::owner_all, fs::perm_options::replace);
    }
    const Folder_View theirs_before = View(their_folder);
    Call call = In_Folder({"p.inp"});
    call.tmpdir = tmp.path();
    call.environment = Swap_Folder(c.moment, their_folder);
    Outcome run;
    if (c.interrupted) {
      Host host(call);
      ASSERT_TRUE(host.Running_Once_Written(folder_ / "p.report"));
      kill(host.pid(), SIGTERM);
      run = host.Wait();
      EXPECT_EQ(run.signal, SIGTERM);
      EXPECT_TRUE(run.err.starts_with("tarvo: interrupted by signal 15; ")) << run.err;
    } else {
      run = Run_Tarvo(call);
    }
    // The other user's files are as they were, and so is the victim.
    EXPECT_EQ(Read_File(victim), kept);
    // What is left in TMPDIR: the other user's folder, under the name they
    // took; the host's own folder only where it was renamed before the host
    // could hold it, and then empty.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(tmp.path())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with("-moved")) {
        EXPECT_EQ(c.moment, "make") << "the host's own folder was left: " << name;
        EXPECT_TRUE(fs::is_empty(entry.path()));
        continue;
      }
      left.push_back(name);
      EXPECT_EQ(View(entry.path()), theirs_before) << "the other user's folder was touched";
    }
    EXPECT_EQ(left.size(), 1u) << "the other user's folder was removed";
    if (c.moment == "make") {
      // The folder the host made is not the one its name leads to: refused
      // before anything is written.
      EXPECT_EQ(run.exit_code, 3);
      EXPECT_TRUE(run.err.starts_with("tarvo: the private working folder '" + tmp.path().string() +
                                      "/tarvo-"))
          << run.err;
      EXPECT_TRUE(run.err.ends_with(
          "' was renamed or replaced by another process as it was made, in TMPDIR '" +
          tmp.path().string() +
          "', where other users may rename what is in it (it may be written by them, without "
          "the sticky bit); set TMPDIR to a folder only you may write; nothing was written\n"))
          << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(Names_In(folder_), std::vector<std::string>{"p.inp"});
    } else if (!c.interrupted) {
      // The user's own run, as if no one had been there.
      EXPECT_EQ(run.exit_code, 0) << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out, normal);
      const std::string report = Read_File(folder_ / "p.report");
      EXPECT_TRUE(Contains(report, "p.inp")) << "the report is of another input";
      EXPECT_TRUE(Contains(report, "The analysis ended normally."));
    }
  }
}

TEST_F(HostProcess, ReadsTheNamesFileAsTheUserMeantIt) {
  // A NAMES.DAT in the forms users write it, and a standard stream that is a
  // file it names, whatever the number of its names: refused before anything
  // is written, with the file as it was.
  const std::string input = Example("sand_shaft_si.inp");
  const std::vector<std::string> names = {"in.inp", "out.report", "out.plot", "out.msg"};
  const std::string what[4] = {"the input data file 'in.inp'", "the output report 'out.report'",
                               "the plot output file 'out.plot'",
                               "the runtime message file 'out.msg'"};
  struct Case {
    std::string what;
    std::string names;
    std::string output, error;  // files the standard streams are appended to (>>), if any
    int exit_code;
    std::string err, out;
    bool reported = false;  // out.report holds the report of in.inp
    std::uintmax_t sparse = 0;  // NAMES.DAT is this long, the rest of it zero bytes
  };
  std::vector<Case> cases;
  for (std::size_t count = 1; count <= 4; ++count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += names[i] + "\n";
    for (std::size_t named = 0; named < count; ++named) {
      cases.push_back({std::to_string(count) + " names, >> " + names[named], text, names[named], "",
                       3,
                       "tarvo: the standard output is " + what[named] +
                           ": the status line would be written over it; nothing was written\n",
                       ""});
      cases.push_back({std::to_string(count) + " names, 2>> " + names[named], text, "",
                       names[named], 3, "", ""});
    }
  }
  Write_File(folder_ / "in.inp", input);
  const std::string normal = Run_Tarvo(In_Folder({"in.inp"})).out;
  ASSERT_TRUE(normal.starts_with("The analysis ended normally")) << normal;
  const std::string whole = "in.inp\nout.report\nout.plot\nout.msg\n";
  const std::string cut_off =
      "line 1 of NAMES.DAT, the name of the input data file, has more than the 256 bytes a line "
      "of NAMES.DAT can carry; shorten it; nothing was written\n";
  cases.push_back({"a byte-order mark", "\xEF\xBB\xBF" + whole, "", "", 0, "",
                   normal, true});
  cases.push_back({"a byte-order mark and CRLF lines", "\xEF\xBB\xBFin.inp\r\nout.report\r\nout.plot\r\nout.msg\r\n",
                   "", "", 0, "", normal, true});
  cases.push_back({"a name followed by 100,000 blanks", "in.inp" + std::string(100000, ' ') +
                       "\nout.report\nout.plot\nout.msg\n",
                   "", "", 0, "", normal, true});
  cases.push_back({"a first line of 400 MB", "", "", "", 3, "tarvo: " + cut_off, "", false,
                   std::uintmax_t{400} << 20});
  cases.push_back({"a line of 257 bytes after a byte-order mark",
                   "\xEF\xBB\xBF" + std::string(257, 'n') + "\nout.report\nout.plot\nout.msg\n", "",
                   "", 3, "tarvo: " + cut_off, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Write_File(folder_ / "in.inp", input);
    Write_File(folder_ / "NAMES.DAT", c.names);
    if (c.sparse != 0) fs::resize_file(folder_ / "NAMES.DAT", c.sparse);
    // The shell makes the files it appends the streams to.
    for (const std::string& stream : {c.output, c.error})
      if (!stream.empty() && !fs::exists(folder_ / stream)) Write_File(folder_ / stream, "");
    // A long NAMES.DAT is known by its names and size, not read whole here either.
    const auto seen = [&] {
      return c.sparse != 0 ? Folder_View{{"names", Joined(Names_In(folder_))},
                                         {"size", std::to_string(fs::file_size(folder_ / "NAMES.DAT"))}}
                           : View(folder_);
    };
    const Folder_View before = seen();
    const ScratchDir tmp;
    Open_To_Everyone(tmp.path());
    Call call = In_Folder({});
    call.tmpdir = tmp.path();
    call.streams_appended = true;
    if (!c.output.empty()) call.standard_output = folder_ / c.output;
    if (!c.error.empty()) call.standard_error = folder_ / c.error;
#ifndef TARVO_HOST_SANITIZED
    // What a run needs is far less than the long line: it must not be read.
    if (c.sparse != 0) call.address_space = rlim_t{300} << 20;
#endif
    const auto started = std::chrono::steady_clock::now();
    const Outcome run = Run_Tarvo(call);
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    if (c.error.empty()) {
      EXPECT_EQ(run.err, c.err);
    }
    if (c.output.empty()) {
      EXPECT_EQ(run.out, c.out);
    }
    if (c.exit_code == 3) {
      EXPECT_EQ(seen(), before) << "a refused run wrote";
    }
    if (c.reported) {
      const std::string report = Read_File(folder_ / "out.report");
      EXPECT_TRUE(Contains(report, "in.inp")) << report.substr(0, 2000);
      EXPECT_TRUE(Contains(report, "The analysis ended normally."));
    }
    if (c.sparse != 0) {
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
          << "the long line was read";
    }
    EXPECT_TRUE(fs::is_empty(tmp.path())) << "a private working folder was left behind";
  }
}

TEST_F(HostProcess, ReadsAnInputSavedWithAByteOrderMarkAsWithout) {
  // An editor that saves the input with a UTF-8 byte-order mark before
  // TARVOP11 changes nothing of the run: the same report, plot and messages.
  const std::string input = Example("sand_shaft_si.inp");
  // Names of one length, so that the reports differ only by them.
  Write_File(folder_ / "raw.inp", input);
  Write_File(folder_ / "bom.inp", "\xEF\xBB\xBF" + input);
  const Outcome plain = Run_Tarvo(In_Folder({"raw.inp"}));
  const Outcome marked = Run_Tarvo(In_Folder({"bom.inp"}));
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_EQ(marked.exit_code, 0) << marked.err;
  EXPECT_EQ(marked.out, plain.out);
  EXPECT_EQ(marked.err, plain.err);
  for (const char* extension : {".report", ".plot", ".messages"}) {
    const std::string a = Without_Clock_Lines(Read_File(folder_ / ("raw" + std::string(extension))));
    std::string b = Without_Clock_Lines(Read_File(folder_ / ("bom" + std::string(extension))));
    // The reports name their inputs.
    for (std::size_t at; (at = b.find("bom.")) != std::string::npos;) b.replace(at, 4, "raw.");
    EXPECT_EQ(b, a) << extension;
  }
}

}  // namespace
}  // namespace tarvo
