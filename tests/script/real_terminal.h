// The program in a real terminal: tmux on a private socket, keys sent as a
// user would type them, the screen read back from the pane.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace testing_script {

namespace fs = std::filesystem;

inline std::string Capture(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class RealTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    socket_ = "t88-test-" + std::to_string(getpid());
    dir_ = fs::temp_directory_path() / socket_;
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A new installation: the program refuses to start without its files.
    std::string init = std::string(T88_BINARY_DIR) + "/t88-data init '" + dir_.string() + "' >/dev/null";
    ASSERT_EQ(std::system(init.c_str()), 0);
    // A session that outlives every test session keeps the tmux server
    // running: a test that ends its session and starts the next would
    // otherwise race the exiting server ("server exited unexpectedly").
    Tmux("-f /dev/null new-session -d -s keep 'sleep 3600'");
  }
  void TearDown() override {
    Tmux("kill-server 2>/dev/null");
    fs::remove_all(dir_);
  }
  std::string Tmux(const std::string& args) {
    return Capture("tmux -L " + socket_ + " " + args);
  }
  std::string Pane(const char* session = "t88") { return Tmux(std::string("capture-pane -p -t ") + session); }
  void Keys(const std::string& keys) { Tmux("send-keys -t t88 " + keys); }
  // Waits until the pane shows the text; false after twenty seconds. The
  // limit is generous because the suite runs its terminal tests beside
  // sanitized builds on a loaded machine; a pass returns at once.
  bool WaitFor(const std::string& text, const char* session = "t88") {
    for (int i = 0; i < 400; ++i) {
      if (Pane(session).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string Read(const char* name) {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Waits until the installation's file `name` holds something; what it
  // holds then, or "" after `seconds`.
  std::string WaitForFile(const std::string& name, int seconds = 20) {
    for (int i = 0; i < seconds * 20 && Read(name.c_str()).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Read(name.c_str());
  }

  static std::string Program(const char* name = "t88") { return std::string(T88_BINARY_DIR) + "/" + name; }
  // A new tmux session of `columns` x `rows` whose pane runs the shell
  // command `command`.
  void NewSession(const std::string& command, int columns = 80, int rows = 25,
                  const std::string& session = "t88") {
    Tmux("-f /dev/null new-session -d -s " + session + " -x " + std::to_string(columns) + " -y " +
         std::to_string(rows) + " \"" + command + "\"");
  }
  // Runs `run` in the installation (TXDATA and TXPATH) in a new pane whose
  // shell records the terminal's settings before (before.txt) and after
  // (after.txt) and the exit status (status.txt, written last, when the
  // rest is there), then says "program-ended" and keeps the pane open.
  void StartRecorded(const std::string& run, int columns = 80, int rows = 25) {
    NewSession("cd '" + dir_.string() + "' && stty -g > before.txt; TXDATA=. TXPATH=. " + run +
                   "; echo \"EXIT=\\$?\" > status.tmp; stty -g > after.txt;" +
                   " mv status.tmp status.txt; echo program-ended; sleep 30",
               columns, rows);
  }
  // After a recorded run: the settings it found are back, and so is the
  // normal screen.
  void ExpectTerminalRestored() {
    EXPECT_FALSE(Read("before.txt").empty());
    EXPECT_EQ(Read("after.txt"), Read("before.txt")) << "the terminal's settings are restored";
    EXPECT_EQ(Tmux("display -p -t t88 '#{alternate_on}'"), "0\n") << "back on the normal screen";
  }

  std::string socket_;
  fs::path dir_;
};

}  // namespace testing_script
