#include "console/fatal_error.h"

#include <cstdio>

#include "console/video.h"
#include "console/window.h"
#include "core/exit_path.h"
#include "core/fatal_error.h"
#include "platform/backend.h"

namespace console {

namespace {

// The message stays on row 22 on a terminal that keeps the last screen;
// the exit path writes it again on standard error once the terminal is
// given back, so that it survives a terminal that restores its own screen.
void ShowFatal(const char* message) {
  if (platform::BackendOpen()) {
    Beep();
    ClrLineAt(0, 22);
    char line[81];
    std::snprintf(line, sizeof line, "%s", message);
    PutStr(line);
  }
}

// Not while the program ends on a signal, when nobody may be there to
// close the box.
bool Acknowledge(const char* message) {
  if (!platform::BackendOpen() || core::Exit.on_signal) return false;
  ErrorBox(message, 0);
  return true;
}

}  // namespace

void InstallErrorScreens() {
  core::Screens.fatal = ShowFatal;
  core::Screens.acknowledge = Acknowledge;
}

}  // namespace console
