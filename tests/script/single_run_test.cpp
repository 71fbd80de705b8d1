// One installation, one running program: a second run on the same data
// files stops before touching them, and a killed run leaves no lock behind.
#include <signal.h>

#include "script/real_terminal.h"

namespace {

using testing_script::Capture;
using testing_script::RealTerminal;
namespace fs = std::filesystem;

class SingleRun : public RealTerminal {
 protected:
  // Starts the program in its own tmux session; the shell around it writes
  // the exit status to <session>.status when it ends.
  void Start(const std::string& session) {
    NewSession("cd '" + dir_.string() + "' && TXDATA=. TXPATH=. " + Program() + "; echo \"EXIT=\\$?\" > " +
                   session + ".status; sleep 30",
               80, 25, session);
  }
  std::string WaitForStatus(const std::string& session) { return WaitForFile(session + ".status"); }
  std::string DataBytes() {
    std::string all;
    for (const char* f : {"T88SC.KEY", "T88SC.DAT", "T88PT.SCH", "T88PR.DAT", "TOPTN.DAT"}) all += Read(f);
    return all;
  }
};

TEST_F(SingleRun, ASecondRunStopsWhileTheFirstGoesOn) {
  Start("t88");
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();
  std::string before = DataBytes();

  Start("second");
  EXPECT_EQ(WaitForStatus("second"), "EXIT=1\n");
  EXPECT_TRUE(WaitFor("DATA FILES ARE IN USE BY ANOTHER RUN OF THE PROGRAM", "second"))
      << Pane("second");
  EXPECT_EQ(DataBytes(), before) << "the refused run changed no byte";

  // The first run was not disturbed: it still answers and ends clean.
  Keys("F1 End Enter");
  ASSERT_TRUE(WaitFor("(Y/N)?")) << Pane();
  Keys("y");
  EXPECT_EQ(WaitForStatus("t88"), "EXIT=0\n");
}

TEST_F(SingleRun, RepairIsRefusedBesideARunningProgram) {
  Start("t88");
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();
  std::string before = DataBytes();
  std::string repair = Capture(Program("t88-data") + " repair '" + dir_.string() +
                               "' 2>&1; echo \"EXIT=$?\"");
  EXPECT_NE(repair.find("DATA FILES ARE IN USE BY ANOTHER RUN OF THE PROGRAM"), std::string::npos)
      << repair;
  EXPECT_NE(repair.find("EXIT=2"), std::string::npos) << repair;
  EXPECT_EQ(DataBytes(), before);
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_NE(entry.path().filename().string().rfind("backup-", 0), 0u) << "a refused repair makes no backup";

  Keys("F1 End Enter");
  ASSERT_TRUE(WaitFor("(Y/N)?")) << Pane();
  Keys("y");
  EXPECT_EQ(WaitForStatus("t88"), "EXIT=0\n");
}

TEST_F(SingleRun, AKilledRunLeavesNoLockBehind) {
  NewSession("cd '" + dir_.string() + "' && exec env TXDATA=. TXPATH=. " + Program());
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();
  int pid = std::atoi(Tmux("display -p -t t88 '#{pane_pid}'").c_str());
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  Tmux("kill-session -t t88");

  Start("t88");
  ASSERT_TRUE(WaitFor("Federal Income Tax Return Preparation")) << Pane();
  Keys("F1 End Enter");
  ASSERT_TRUE(WaitFor("(Y/N)?")) << Pane();
  Keys("y");
  EXPECT_EQ(WaitForStatus("t88"), "EXIT=0\n");
}

}  // namespace
