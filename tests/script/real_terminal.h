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
  // Waits until the pane shows the text; false after five seconds.
  bool WaitFor(const std::string& text, const char* session = "t88") {
    for (int i = 0; i < 100; ++i) {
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

  std::string socket_;
  fs::path dir_;
};

}  // namespace testing_script
