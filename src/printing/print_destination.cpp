#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/keyboard.h"
#include "console/window.h"
#include "platform/control_break.h"
#include "printing/print_destination.h"
#include "printing/print_state.h"

extern char** environ;

namespace printing {

namespace {

// The spooler is reached when an executable "lp" is on the search path.
bool SpoolerInstalled() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string file = dir + "/lp";
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// "lp -o raw" with its standard input on a pipe; no shell in between.
std::FILE* OpenSpooler() {
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  char arg0[] = "lp", arg1[] = "-o", arg2[] = "raw";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "lp", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return nullptr;
  }
  std::FILE* f = fdopen(fds[1], "wb");
  if (f == nullptr) {
    close(fds[1]);
    waitpid(pid, nullptr, 0);
    return nullptr;
  }
  Print.spooler_pid = pid;
  return f;
}

}  // namespace

bool OpenOutput(char key, const char* name) {
  const char* shown = name;
  Print.spooler_pid = 0;
  Print.out = nullptr;
  if (key == 'P') {
    shown = "PRN";
    const char* device = std::getenv("TXPRINT");
    if (device != nullptr && *device != '\0') {
      Print.out = std::fopen(device, "wb");
    } else if (SpoolerInstalled()) {
      // A write to a spooler that went away must not kill the program.
      std::signal(SIGPIPE, SIG_IGN);
      Print.out = OpenSpooler();
    }
  } else if (key == 'N') {
    shown = "NUL";
    Print.out = std::fopen("/dev/null", "wb");
  } else {
    Print.out = std::fopen(name, key == 'A' ? "ab" : "wb");
  }
  if (Print.out == nullptr) {
    char message[80];
    std::snprintf(message, sizeof message, "CAN'T OPEN PRINTER FILE \"%s\"", shown);
    console::ErrorBox(message, 0);
    return false;
  }
  return true;
}

void CloseOutput() {
  if (Print.out != nullptr) std::fclose(Print.out);
  Print.out = nullptr;
  if (Print.spooler_pid > 0) waitpid(Print.spooler_pid, nullptr, 0);
  Print.spooler_pid = 0;
}

// The console raises Control-Break at any time; only a print run to the
// printer or a file looks at it, so one pressed before the run or while
// the screen preview runs must not stop it.
void CatchBreak() {
  platform::ClearControlBreak();
  Print.break_caught = true;
}

void IgnoreBreak() {
  Print.break_caught = false;
  platform::ClearControlBreak();
}

void PollBreak() {
  if (!Print.break_caught || !platform::TakeControlBreak()) return;
  if (Print.stopped) return;
  console::PromptBox(11, nullptr, "PRINTING STOPPED WITH CONTROL-BREAK, PRESS ANY KEY", 0,
                     [](int, int) -> int16_t {
                       console::GetKey();
                       return 1;
                     });
  Print.stopped = true;
}

}  // namespace printing
