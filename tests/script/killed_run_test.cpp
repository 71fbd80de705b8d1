// The whole program killed with SIGKILL at random moments: during the
// record-store exercise (the test switch twice) and during a scripted
// session that enters and prints a return. Afterwards the data-file tool's
// check passes, or its repair brings the files back and the check passes
// then; and the program starts again on them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "script/script_fixture.h"

namespace {

using testing_script::ReadSource;
using testing_script::ScriptTest;


long CrashPoints() {
  const char* v = std::getenv("T88_CRASH_POINTS");
  return v && *v ? std::atol(v) : 12;
}

class KilledRun : public ScriptTest {
 protected:
  // Runs t88-script on the key script with the switches in the scratch
  // installation and kills it after `delay`; true when it was still running.
  bool RunAndKill(const std::string& script, const char* switches, std::chrono::microseconds delay) {
    std::ofstream(dir_ / "keys.txt") << script;
    pid_t child = fork();
    if (child == 0) {
      if (chdir(dir_.c_str()) != 0) _exit(90);
      setenv("TXDATA", ".", 1);
      setenv("TXPATH", ".", 1);
      freopen("/dev/null", "w", stdout);
      freopen("/dev/null", "w", stderr);
      std::string tool = std::string(T88_BINARY_DIR) + "/t88-script";
      if (switches)
        execl(tool.c_str(), tool.c_str(), "keys.txt", switches, switches, static_cast<char*>(nullptr));
      else
        execl(tool.c_str(), tool.c_str(), "keys.txt", static_cast<char*>(nullptr));
      _exit(91);
    }
    std::this_thread::sleep_for(delay);
    bool running = waitpid(child, nullptr, WNOHANG) == 0;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return running;
  }
  int Tool(const char* command) {
    std::string line = std::string(T88_BINARY_DIR) + "/t88-data " + command + " '" + dir_.string() +
                       "' >/dev/null 2>&1";
    int st = std::system(line.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  // The files after a kill: sound, or repaired to sound. Counts repairs.
  void ExpectRecoverable(int& repairs) {
    int check = Tool("check");
    ASSERT_TRUE(check == 0 || check == 1) << "check could not read the files: " << check;
    if (check == 1) {
      ++repairs;
      ASSERT_EQ(Tool("repair"), 0);
      ASSERT_EQ(Tool("check"), 0) << "still damaged after the repair";
    }
    // The program starts on them and leaves through the exit screen.
    EXPECT_EQ(RunScript("key F1 End Enter\ntype y\n").status, 0);
  }
  void Reinstall() {
    TearDown();
    SetUp();
  }
};

TEST_F(KilledRun, DuringTheRecordStoreExercise) {
  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> delay_us(0, 300000);
  int killed = 0, repairs = 0;
  for (long i = 0; i < CrashPoints(); ++i) {
    Reinstall();
    if (RunAndKill("snap\n", "-t", std::chrono::microseconds(delay_us(random)))) ++killed;
    ExpectRecoverable(repairs);
    if (HasFatalFailure()) return;
  }
  std::printf("exercise: %ld kills, %d while running, %d repairs\n", CrashPoints(), killed, repairs);
  EXPECT_GT(killed, 0) << "no kill landed while the program ran";
}

TEST_F(KilledRun, DuringAScriptedSession) {
  std::string script = ReadSource("whole_return.keys") + "key F1 End Enter\ntype y\n";
  std::mt19937 random(19880415);
  // The whole session takes a few milliseconds.
  std::uniform_int_distribution<int> delay_us(0, 8000);
  int killed = 0, repairs = 0;
  for (long i = 0; i < CrashPoints(); ++i) {
    Reinstall();
    if (RunAndKill(script, nullptr, std::chrono::microseconds(delay_us(random)))) ++killed;
    ExpectRecoverable(repairs);
    if (HasFatalFailure()) return;
  }
  std::printf("session: %ld kills, %d while running, %d repairs\n", CrashPoints(), killed, repairs);
  EXPECT_GT(killed, 0) << "no kill landed while the program ran";
}

}  // namespace
