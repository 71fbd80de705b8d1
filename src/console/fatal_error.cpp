#include "console/fatal_error.h"

#include <cstdio>

#include "console/video.h"
#include "platform/backend.h"
#include "shell/exit_path.h"

namespace console {

// The message stays on row 22 on a terminal that keeps the last screen;
// the exit path writes it again on standard error once the terminal is
// given back, so that it survives a terminal that restores its own screen.
void FatalError(const char* message) {
  if (platform::BackendOpen()) {
    Beep();
    ClrLineAt(0, 22);
    char line[81];
    std::snprintf(line, sizeof line, "%s", message);
    PutStr(line);
  }
  shell::EndProgram(-1, message);
}

void FatalErrorF(const char* format, long number) {
  char text[256];
  // Every message's one conversion (%d, %c) takes an int.
  std::snprintf(text, sizeof text, format, static_cast<int>(number));
  FatalError(text);
}

}  // namespace console
