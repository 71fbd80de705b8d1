/*
 * Runs each way of ending the program in a death-test child and checks the exit code together with
 * the text on stderr. The close and store hooks are replaced by functions that print a line, so
 * the order of the lines is the order of the calls.
 */
#include "core/exit_path.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

int closed_fatal = -1;
// Runs in the child process, so the parent learns of the call only from the printed line; its own
// closed_fatal stays -1.
void RecordClose(bool fatal) {
  closed_fatal = fatal ? 1 : 0;
  std::fprintf(stderr, "closed:%d\n", closed_fatal);
}

TEST(ExitPath, FatalStatusClosesDataAsFatalAndWritesMessage) {
  EXPECT_EXIT(
      {
        core::Exit.close_data = RecordClose;
        core::EndProgram(-1, "lioRead() error -3 in GetRec()");
      },
      testing::ExitedWithCode(1), "closed:1\nlioRead\\(\\) error -3 in GetRec\\(\\)");
}

TEST(ExitPath, ExitScreenStatusEndsWithZero) {
  EXPECT_EXIT(
      {
        core::Exit.close_data = RecordClose;
        core::EndProgram(1);
      },
      testing::ExitedWithCode(0), "closed:0");
}

void StoreThenFail() {
  std::fprintf(stderr, "stored\n");
  core::EndProgram(-1, "lioWrite() error -5 in PutRec()");
}
void Store() { std::fprintf(stderr, "stored\n"); }

// A signal stores the screen before anything is closed; a fatal error
// while storing ends as fatal, without storing again.
TEST(ExitPath, ASignalStoresTheScreenFirst) {
  EXPECT_EXIT(
      {
        core::Exit.close_data = RecordClose;
        core::Exit.store_screen = Store;
        core::EndProgramOnSignal(SIGTERM);
      },
      testing::ExitedWithCode(128 + SIGTERM), "stored\nclosed:0");
  // The pattern is anchored at the start, so "stored" printed a second time before closed:1 would
  // not match.
  EXPECT_EXIT(
      {
        core::Exit.close_data = RecordClose;
        core::Exit.store_screen = StoreThenFail;
        core::EndProgramOnSignal(SIGHUP);
      },
      testing::ExitedWithCode(1), "^stored\nclosed:1\nlioWrite");
}

TEST(ExitPath, OtherEndingsDoNotStoreTheScreen) {
  // Anchored at both ends: one extra line, such as "stored", fails the test.
  EXPECT_EXIT(
      {
        core::Exit.close_data = RecordClose;
        core::Exit.store_screen = Store;
        core::EndProgram(1);
      },
      testing::ExitedWithCode(0), "^closed:0\n$");
}

}  // namespace
