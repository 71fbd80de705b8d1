#include "shell/diagnostic_logs.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/start_settings.h"

namespace shell {

void OpenLogs() {
  if (Diag.DebugLevel != 0)
    Diag.debug = (Diag.DebugLevel & 4) ? stdout : std::fopen("debug.log", "a");
  if (Diag.TestLevel != 0) Diag.test = std::fopen("test.log", "a");
}

void CloseLogs() {
  if (Diag.debug) {
    std::fputs("-------END-----\n", Diag.debug);
    if (Diag.debug == stdout) {
      std::fflush(stdout);
    } else {
      std::fclose(Diag.debug);
    }
    Diag.debug = nullptr;
  }
  if (Diag.test) {
    std::fputs("\n--------END-------\n", Diag.test);
    std::fclose(Diag.test);
    Diag.test = nullptr;
  }
}

void WriteMemoryLines() {
  if (!Diag.debug) return;
  // Free memory in kilobytes, then the bytes free in the heap's arena.
  long pages = sysconf(_SC_AVPHYS_PAGES), page = sysconf(_SC_PAGESIZE);
  unsigned long long kb = pages > 0 && page > 0 ? 1ull * pages * page / 1024 : 0;
  struct mallinfo2 mi = mallinfo2();
  std::fprintf(Diag.debug, "coreleft():  %u  %u\n",
               static_cast<unsigned>(kb > 0xFFFFFFFFull ? 0xFFFFFFFFull : kb),
               static_cast<unsigned>(mi.fordblks > 0xFFFFFFFFu ? 0xFFFFFFFFu : mi.fordblks));
  int on_stack = 0;
  void* block = std::malloc(10);
  std::fprintf(Diag.debug, "&spx=%lx, map=%lx\n",
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&on_stack) & 0xFFFFFFFFu),
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(block) & 0xFFFFFFFFu));
  std::free(block);
}

}  // namespace shell
