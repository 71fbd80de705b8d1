#include "console/fatal_error.h"

#include <cstdio>

#include "shell/exit_path.h"

namespace console {

// The screen-painting half (bell, row 22) is added by the console once it
// exists; until then the message reaches standard error through the exit path.
void FatalError(const char* message) {
  shell::EndProgram(-1, message);
}

void FatalErrorF(const char* format, long number) {
  char text[256];
  std::snprintf(text, sizeof text, format, number);
  FatalError(text);
}

}  // namespace console
