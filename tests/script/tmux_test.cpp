// The program in a real terminal: paging, the menu, the exit screen, and a
// terminal too small for the screens.
#include "script/real_terminal.h"

namespace {

using testing_script::RealTerminal;

TEST_F(RealTerminal, PageThroughOpenTheMenuAndExit) {
  // The shell in the pane keeps the terminal's settings before and after
  // the run, and the exit status.
  StartRecorded(Program());
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();
  EXPECT_TRUE(WaitFor("F1=MENU    F5=PGUP    F6=PGDN"));
  EXPECT_NE(Pane().find("1988 Q.02"), std::string::npos);
  EXPECT_NE(Pane().find("\u2500\u2500\u2500\u2500"), std::string::npos) << "the rule in box lines";
  EXPECT_EQ(Tmux("display -p -t t88 '#{alternate_on}'"), "1\n");

  for (int i = 0; i < 12; ++i) Keys(i % 2 ? "F6" : "PgDn");
  ASSERT_TRUE(WaitFor("No Tax Returns on File")) << Pane();
  Keys("Escape");
  ASSERT_TRUE(WaitFor("YOU MUST SELECT A TAXPAYER")) << Pane();
  Keys("Escape");
  ASSERT_TRUE(WaitFor("F1=MENU    F5=PGUP    F6=PGDN")) << Pane();
  EXPECT_EQ(Pane().find("YOU MUST SELECT"), std::string::npos);
  for (int i = 0; i < 88; ++i) Keys("PgDn");
  ASSERT_TRUE(WaitFor("Exit to Operating System (Y/N)?")) << Pane();
  Keys("n");
  ASSERT_TRUE(WaitFor("F1=MENU    F5=PGUP    F6=PGDN")) << Pane();
  EXPECT_EQ(Pane().find("(Y/N)?"), std::string::npos);
  for (int i = 0; i < 100; ++i) Keys(i % 2 ? "F5" : "PgUp");
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();

  Keys("F1");
  ASSERT_TRUE(WaitFor("Code   Description")) << Pane();
  EXPECT_NE(Pane().find("->SIGN   Sign-on Message"), std::string::npos) << Pane();
  EXPECT_NE(Pane().find("\u2554\u2550"), std::string::npos) << "the double frame";
  EXPECT_NE(Pane().find("\u255F\u2500"), std::string::npos) << "the mixed separator";
  Keys("Down Down");
  ASSERT_TRUE(WaitFor("->DISTR")) << Pane();
  Keys("End");
  ASSERT_TRUE(WaitFor("->EXIT   Exit to DOS")) << Pane();
  Keys("Enter");
  ASSERT_TRUE(WaitFor("Exit to Operating System (Y/N)?")) << Pane();
  Keys("y");
  ASSERT_TRUE(WaitFor("program-ended")) << Pane();
  EXPECT_EQ(Read("status.txt"), "EXIT=0\n");
  ExpectTerminalRestored();
  EXPECT_EQ(Pane().find("1988 Q.02"), std::string::npos) << Pane();
}

TEST_F(RealTerminal, ATerminalTooSmallWaitsUntilItIsLargeEnough) {
  StartRecorded(Program(), 80, 24);
  ASSERT_TRUE(WaitFor("t88 needs 80 x 25")) << Pane();
  Keys("F6");  // not acted on while the screens cannot be shown
  Tmux("resize-window -t t88 -x 80 -y 25");
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();
  Keys("F1 End Enter");
  ASSERT_TRUE(WaitFor("(Y/N)?")) << Pane();
  Keys("Y");
  EXPECT_EQ(WaitForFile("status.txt"), "EXIT=0\n");
}

}  // namespace
