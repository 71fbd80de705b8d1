/*
 * Runs EndProgram() in a child process, so the closing hook reports through stderr: status -1
 * closes the data as fatal, then writes the message and exits with 1, while status 1 exits with 0.
 */
#include "shell/exit_path.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

int closed_fatal = -1;
void RecordClose(bool fatal) { closed_fatal = fatal ? 1 : 0; std::fprintf(stderr, "closed:%d\n", closed_fatal); }

TEST(ExitPath, FatalStatusClosesDataAsFatalAndWritesMessage) {
  EXPECT_EXIT(
      {
        shell::Exit.close_data = RecordClose;
        shell::EndProgram(-1, "lioRead() error -3 in GetRec()");
      },
      testing::ExitedWithCode(1), "closed:1\nlioRead\\(\\) error -3 in GetRec\\(\\)");
}

TEST(ExitPath, ExitScreenStatusEndsWithZero) {
  EXPECT_EXIT(
      {
        shell::Exit.close_data = RecordClose;
        shell::EndProgram(1);
      },
      testing::ExitedWithCode(0), "closed:0");
}

}  // namespace
