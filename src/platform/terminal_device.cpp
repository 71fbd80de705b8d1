// Finding the terminal to draw on. Standard output serves when it is a
// terminal; otherwise the screen goes to the controlling terminal and
// standard output stays free for what the user redirects.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/terminal.h"

namespace platform {

namespace {

// The controlling terminal as a stream, or null when the process has none
// (a daemon, a `setsid` run, a cron job).
FILE* ControllingTerminal(const char* mode) {
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FILE* f = fdopen(fd, mode);
  if (f == nullptr) close(fd);
  return f;
}

}  // namespace

bool OpenControllingTerminal() {
  FILE* out = isatty(STDOUT_FILENO) ? stdout : ControllingTerminal("w");
  FILE* in = isatty(STDIN_FILENO) ? stdin : ControllingTerminal("r");
  if (OpenTerminal(out, in)) return true;
  // The streams of a failed opening are never used again.
  if (out != nullptr && out != stdout) std::fclose(out);
  if (in != nullptr && in != stdin) std::fclose(in);
  return false;
}

}  // namespace platform
