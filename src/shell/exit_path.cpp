#include "shell/exit_path.h"

#include <cstdio>
#include <cstdlib>

namespace shell {

namespace {
// A fatal error inside a closing step (a failed header write during the
// close, say) must not loop back into the exit path.
bool ending = false;
}  // namespace

void EndProgram(int status, const char* fatal_message) {
  bool fatal = status < 0;
  if (!ending) {
    ending = true;
    if (Exit.close_data) Exit.close_data(fatal);
    if (Exit.close_logs) Exit.close_logs();
    if (Exit.restore_console) Exit.restore_console();
  }
  if (fatal_message && *fatal_message) std::fprintf(stderr, "%s\n", fatal_message);
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status < 0 ? -status : 0);
}

}  // namespace shell
