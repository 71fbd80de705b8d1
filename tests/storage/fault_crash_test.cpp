// Failures and crashes in the middle of updates. A scripted session runs
// in a child process while the file layer fails its nth read or write
// (with an error, as a failed positioning, or as a short transfer), for
// every n the session makes; then the record-store exercise and the session
// are killed with SIGKILL at random moments. Each time the files must be
// either clean and consistent, or refused as interrupted and brought back
// by the repair, with every completed step kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "child_run.h"
#include "platform/file_io.h"
#include "session_driver.h"
#include "shell/record_store_exercise.h"
#include "storage/file_check.h"
#include "storage/installation.h"
#include "storage/record_file.h"
#include "storage/repair.h"
#include "storage_fixture.h"

namespace {

using namespace testing_storage;

// A failed call or a kill leaves the system's cache in place, so these
// runs need no wait for the disk (the power-cut tests check the waits);
// skipping it keeps the thousands of runs quick.
int NoWait(int) { return 0; }

// Fails the nth positioned read or write (counted together from 1), or
// only counts them when n is 0.
struct NthCallFails {
  enum Mode { kError, kSeek, kShort };
  static inline int countdown = 0;
  static inline Mode mode = kError;
  static inline long calls = 0;
  static inline int last_error = 0;
  static inline platform::FileOps real = platform::SystemFileOps();

  static bool Hit() {
    ++calls;
    return countdown > 0 && --countdown == 0;
  }
  static ssize_t Fail(size_t count, bool write, int fd, const void* wbuf, void* rbuf, int64_t offset) {
    switch (mode) {
      case kError: last_error = EIO; return -1;
      case kSeek: last_error = EINVAL; return -1;
      case kShort:
        return write ? real.write_at(fd, wbuf, count / 2, offset) : real.read_at(fd, rbuf, count / 2, offset);
    }
    return -1;
  }
  static ssize_t ReadAt(int fd, void* buffer, size_t count, int64_t offset) {
    if (Hit()) return Fail(count, false, fd, nullptr, buffer, offset);
    return real.read_at(fd, buffer, count, offset);
  }
  static ssize_t WriteAt(int fd, const void* buffer, size_t count, int64_t offset) {
    if (Hit()) return Fail(count, true, fd, buffer, nullptr, offset);
    return real.write_at(fd, buffer, count, offset);
  }
  static int LastError() { return last_error ? last_error : real.last_error(); }
  static void Install(int nth, Mode m) {
    countdown = nth;
    mode = m;
    calls = 0;
    last_error = 0;
    platform::Files.ops = {real.open, ReadAt, WriteAt, real.close, LastError, NoWait};
  }
};

class FaultTest : public ChildRunTest {};

TEST_F(FaultTest, TheSessionItselfEndsCleanWithTheModelsContent) {
  std::string d = Fresh("plain");
  ChildEnd end = InChild(d, [](int fd) {
    platform::Files.ops.sync = NoWait;
    RunSession(fd);
  });
  ASSERT_EQ(end.status, 0) << end.message;
  ASSERT_EQ(end.completed, static_cast<int>(SessionOps().size()));
  int repairs = 0;
  EXPECT_EQ(Afterwards(d, end.completed, false, repairs), "");
  EXPECT_EQ(repairs, 0);
}

TEST_F(FaultTest, EveryReadAndWriteOfTheSessionFailingInTurn) {
  std::string d = Fresh("count");
  long total = 0;
  ChildEnd dry = CountCalls(d, [] { NthCallFails::Install(0, NthCallFails::kError); }, NthCallFails::calls);
  ASSERT_EQ(dry.status, 0) << dry.message;
  // The dry run sent the call count in place of the steps.
  total = dry.completed;
  ASSERT_GT(total, 100);

  const std::regex fatal(
      "^(lio[A-Za-z]+(\\([A-Za-z]*\\))? error -[0-9]+ in [A-Za-z]+\\(\\)"
      "|Error -[0-9]+ opening file \"[A-Z0-9.]+\" \\(probably not found\\))\n$");
  struct Mode {
    NthCallFails::Mode mode;
    const char* name;
  } modes[] = {{NthCallFails::kError, "error"}, {NthCallFails::kSeek, "positioning"},
               {NthCallFails::kShort, "short transfer"}};
  int injected = 0, repairs = 0, clean_ends = 0;
  for (const Mode& m : modes) {
    for (long n = 1; n <= total; ++n) {
      std::string d2 = Fresh("run");
      NthCallFails::Mode mode = m.mode;
      ChildEnd end = InChild(d2, [n, mode](int fd) {
        NthCallFails::Install(static_cast<int>(n), mode);
        RunSession(fd);
      });
      ++injected;
      std::string where = std::string(m.name) + " at call " + std::to_string(n);
      if (end.status == 0) {
        // Only the closing flushes can fail without stopping the program:
        // they rewrite headers that are already current.
        ASSERT_EQ(end.completed, static_cast<int>(SessionOps().size())) << where;
        ++clean_ends;
      } else {
        ASSERT_EQ(end.status, 1) << where << ": " << end.message;
        ASSERT_TRUE(std::regex_search(end.message, fatal)) << where << ": " << end.message;
      }
      std::string bad = Afterwards(d2, end.completed, m.mode == NthCallFails::kShort, repairs);
      ASSERT_EQ(bad, "") << where << " after " << end.completed << " steps (" << end.message << ")";
    }
  }
  std::printf("[ figures ] %d failures injected over %ld calls, %d repaired, %d ended clean\n", injected, total,
              repairs, clean_ends);
  EXPECT_GT(repairs, 0);
}

TEST_F(FaultTest, TheRecordStoreExerciseKilledAtRandomMoments) {
  std::string d = Fresh("exercise");
  auto exercise = [](int) {
    platform::Files.ops.sync = NoWait;
    storage::lioInit();
    storage::OpenData();
    shell::RecordStoreExercise();
  };
  auto t0 = std::chrono::steady_clock::now();
  ChildEnd whole = InChild(d, exercise);
  long span = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
  ASSERT_EQ(whole.status, 0) << whole.message;
  ASSERT_EQ(storage::CheckInstallation(d).ExitStatus(), 0);

  std::mt19937 random(88);
  long points = EnvNumber("T88_CRASH_POINTS", 40);
  int killed = 0, repairs = 0;
  for (long i = 0; i < points; ++i) {
    std::string d2 = Fresh("crash");
    long at = std::uniform_int_distribution<long>(span / 50, span)(random);
    ChildEnd end = InChild(d2, exercise, at);
    if (end.status == -1) ++killed;
    int code = StartCode(d2);
    storage::CheckReport c = storage::CheckInstallation(d2);
    if (code == 0) {
      ASSERT_EQ(c.ExitStatus(), 0) << "killed at " << at << " ns:\n" << storage::FormatReport(c);
      continue;
    }
    ASSERT_EQ(code, storage::kErrFlagged) << "killed at " << at << " ns";
    storage::RepairReport r = storage::RepairInstallation(d2, 0);
    ++repairs;
    ASSERT_EQ(r.ExitStatus(), 0) << "killed at " << at << " ns:\n" << storage::FormatRepair(r);
    ASSERT_EQ(StartCode(d2), 0);
  }
  std::printf("[ figures ] exercise: %ld crash points, %d killed mid-run, %d repaired\n", points, killed, repairs);
}

TEST_F(FaultTest, TheScriptedSessionKilledAtRandomMoments) {
  std::string d = Fresh("session");
  auto session = [](int fd) {
    platform::Files.ops.sync = NoWait;
    RunSession(fd);
  };
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(InChild(d, session).status, 0);
  long span = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();

  std::mt19937 random(1040);
  long points = EnvNumber("T88_CRASH_POINTS", 40);
  int killed = 0, repairs = 0;
  for (long i = 0; i < points; ++i) {
    std::string d2 = Fresh("kill");
    long at = std::uniform_int_distribution<long>(1, span)(random);
    ChildEnd end = InChild(d2, session, at);
    if (end.status == -1) ++killed;
    std::string bad = Afterwards(d2, end.completed, false, repairs);
    ASSERT_EQ(bad, "") << "killed at " << at << " ns after " << end.completed << " steps";
  }
  std::printf("[ figures ] session: %ld crash points, %d killed mid-run, %d repaired\n", points, killed, repairs);
}

}  // namespace
