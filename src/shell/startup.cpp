#include "shell/startup.h"

#include <cstdio>

namespace shell {

// Filled in with the console and the dispatcher.
int Main(int, char**) {
  std::fprintf(stderr, "t88: the screens are not built yet\n");
  return 1;
}

}  // namespace shell
