#include "core/fatal_error.h"

#include <cstdio>

#include "console_fixture.h"
#include "core/exit_path.h"

namespace {

using namespace testing_console;

// Runs inside the exit path, before the console is given back: shows what
// row 22 held when the program ended.
void ReportRow22() {
  std::string row;
  for (int c = 0; c < 40; ++c) {
    char ch = static_cast<char>(platform::CellChar(platform::Screen.cells[22 * 80 + c]));
    row += ch ? ch : '_';
  }
  std::fprintf(stderr, "row22=[%s] bells=%u\n", row.c_str(), platform::Screen.bells);
}

TEST_F(ConsoleTest, FatalErrorShowsItsMessageOnRow22AndEndsWithStatus1) {
  EXPECT_EXIT(
      {
        console::GotoXY(0, 22);
        console::PutStr("something that was there before the error");
        core::Exit.close_logs = ReportRow22;
        core::FatalErrorF("lioRead() error %d in GetRec()", -3);
      },
      testing::ExitedWithCode(1),
      "row22=\\[lioRead\\(\\) error -3 in GetRec\\(\\)_+\\] bells=1\n"
      "lioRead\\(\\) error -3 in GetRec\\(\\)");
}

}  // namespace
