// Print destinations that must not or cannot take the print: the
// installation's own files (by any path or link), a full device, a FIFO
// whose reader went away, a spooler that fails; and the spooler's process
// group and signals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "core/diagnostics.h"
#include "platform/headless.h"
#include "print_fixture.h"
#include "printing/print_command.h"
#include "shell/screen_table.h"

namespace {

using namespace testing_printing;
using printing::PrintListId;
using std::string;

class PrintDestinationTest : public PrintTest {
 public:
  void SetUp() override {
    PrintTest::SetUp();
    // As the program's start-up does: a reader that went away fails a
    // write instead of ending the run.
    old_pipe_ = std::signal(SIGPIPE, SIG_IGN);
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    StoreAcmeEmployer();
  }
  void TearDown() override {
    ::setenv("PATH", old_path_.c_str(), 1);
    std::signal(SIGPIPE, old_pipe_);
    PrintTest::TearDown();
  }

  // An "lp" made of a shell script, first on the search path.
  void Spooler(const string& script) {
    const string bin = Path("bin");
    ::mkdir(bin.c_str(), 0755);
    WriteFile(bin + "/lp", "#!/bin/sh\n" + script + "\n");
    ASSERT_EQ(::chmod((bin + "/lp").c_str(), 0755), 0);
    ::setenv("PATH", (bin + ":" + old_path_).c_str(), 1);
    ::unsetenv("TXPRINT");
  }

 private:
  void (*old_pipe_)(int) = SIG_DFL;
  string old_path_;
};

TEST_F(PrintDestinationTest, TheProgramsOwnFilesAreRefusedByAnyPathOrLink) {
  ASSERT_EQ(::link(Path("T88SC.DAT").c_str(), Path("HARD.PRN").c_str()), 0);
  ASSERT_EQ(::symlink(Path("T88SC.KEY").c_str(), Path("SOFT.PRN").c_str()), 0);
  ::mkdir(Path("sub").c_str(), 0755);
  core::Diag.test = std::fopen("test.log", "a");
  ASSERT_NE(core::Diag.test, nullptr);
  struct Case {
    char how;
    const char* name;
    const char* file;  // the file that must stay as it was
  } cases[] = {
      {'O', "T88SC.DAT", "T88SC.DAT"}, {'A', "T88SC.DAT", "T88SC.DAT"},
      {'O', "HARD.PRN", "T88SC.DAT"},  {'A', "SOFT.PRN", "T88SC.KEY"},
      {'O', "sub/../T88PT.SCH", "T88PT.SCH"}, {'A', "./T88PR.DAT", "T88PR.DAT"},
      {'O', "TOPTN.DAT", "TOPTN.DAT"}, {'A', "test.log", "test.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(string(1, c.how) + " " + c.name);
    const string before = ReadFile(Path(c.file));
    ToFile(c.how, c.name);
    // Refused at once: neither "EXISTS, OVERWRITE" nor "CREATE FILE" is asked.
    ExpectBox(string("\"") + c.name + "\" IS ONE OF THE PROGRAM'S OWN FILES");
    Run(PrintListId::W2);
    EXPECT_EQ(ReadFile(Path(c.file)), before);
  }
  // The printer too, named by the path TXPRINT gives.
  const string before = ReadFile(Path("T88SC.DAT"));
  ::setenv("TXPRINT", Path("HARD.PRN").c_str(), 1);
  Key('P');
  ExpectBox("HARD.PRN\" IS ONE OF THE PROGRAM'S OWN FILES");
  Run(PrintListId::W2);
  EXPECT_EQ(ReadFile(Path("T88SC.DAT")), before);
  std::fclose(core::Diag.test);
  core::Diag.test = nullptr;

  // An ordinary file next to them still prints.
  ToFile('O', "OUT.PRN");
  Run(PrintListId::W2);
  EXPECT_NE(ReadFile(Path("OUT.PRN")).find("ACME TOOL CO"), string::npos);
}

TEST_F(PrintDestinationTest, AFullDeviceStopsTheRunWithItsReason) {
  ToFile('A', "/dev/full");
  ExpectBox("ERROR WRITING PRINT FILE \"/dev/full\": No space left on device");
  Run(PrintListId::W2);  // and no "NO DATA RECORDS" after it

  ::setenv("TXPRINT", "/dev/full", 1);
  Key('P');
  ExpectBox("ERROR WRITING PRINTER \"/dev/full\": No space left on device");
  Run(PrintListId::W2);
}

TEST_F(PrintDestinationTest, AFifoWhoseReaderWentAwayIsAWriteError) {
  const string fifo = Path("FIFO");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::setenv("TXPRINT", fifo.c_str(), 1);
  // The reader takes the first page and goes; the mount prompt before the
  // second page waits until it has.
  string got;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    char c;
    while (in.get(c) && c != '\f') got += c;
  });
  storage::OptRec[storage::kOptFeedOne] = 1;
  Key('P');
  Key('P');  // PROOF
  Key(' ');  // page 1 mounted
  Check([&] { reader.join(); });
  Key(' ');  // page 2
  ExpectBox("FIFO\": Broken pipe");
  Run(PrintListId::F1040);
  if (reader.joinable()) reader.join();
  EXPECT_NE(got.find("Form 1040"), string::npos);
}

TEST_F(PrintDestinationTest, TheSpoolerGetsThePrintInItsOwnProcessGroup) {
  // It records its process group and the signals it ignores.
  Spooler("cut -d' ' -f5 /proc/$$/stat > pgid.txt\n"
          "grep SigIgn /proc/$$/status > sigign.txt\n"
          "cat > spooled.prn");
  Key('P');
  Run(PrintListId::W2);
  EXPECT_NE(ReadFile(Path("spooled.prn")).find("ACME TOOL CO"), string::npos);
  const string pgid = ReadFile(Path("pgid.txt"));
  ASSERT_FALSE(pgid.empty());
  EXPECT_NE(std::stol(pgid), static_cast<long>(::getpgrp()))
      << "a Ctrl-C in the terminal must not reach it";
  const string ignored = ReadFile(Path("sigign.txt"));
  ASSERT_GT(ignored.size(), 8u);
  const unsigned long mask = std::stoul(ignored.substr(ignored.find(':') + 1), nullptr, 16);
  EXPECT_EQ(mask & (1ul << (SIGPIPE - 1)), 0u) << "SIGPIPE back to its default";
}

TEST_F(PrintDestinationTest, ASpoolerThatFailsIsReported) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"exit 1", "PRINT SPOOLER \"lp\" FAILED WITH EXIT STATUS 1"},
      {"cat > /dev/null; exit 3", "PRINT SPOOLER \"lp\" FAILED WITH EXIT STATUS 3"},
      {"kill -TERM $$", "PRINT SPOOLER \"lp\" ENDED BY SIGNAL 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Spooler(c.script);
    Key('P');
    ExpectBox(c.message);
    Run(PrintListId::W2);
  }
  // Cancelled at the IRS question: the spooler gets nothing and fails, and
  // nobody is told.
  Spooler("exit 1");
  platform::Screen.bells = 0;
  Key('P');
  Escape();
  Run(PrintListId::F1040);
  EXPECT_EQ(platform::Screen.bells, 0u);
}

}  // namespace
