/*
 * Opens the two diagnostic streams, writes memory figures to one and closes both, with a null
 * pointer in core::Diag marking a stream that is not open and is skipped.
 */
#include "shell/diagnostic_logs.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/start_settings.h"

namespace shell {

void OpenLogs() {
  // The bit tested has the value 4, so level 5 goes to standard output and level 3 to debug.log.
  if (core::Diag.DebugLevel != 0)
    core::Diag.debug = (core::Diag.DebugLevel & 4) ? stdout : std::fopen("debug.log", "a");
  if (core::Diag.TestLevel != 0) core::Diag.test = std::fopen("test.log", "a");
}

void CloseLogs() {
  if (core::Diag.debug) {
    std::fputs("-------END-----\n", core::Diag.debug);
    // Standard output belongs to the whole process, so it is flushed but left open.
    if (core::Diag.debug == stdout) {
      std::fflush(stdout);
    } else {
      std::fclose(core::Diag.debug);
    }
    core::Diag.debug = nullptr;
  }
  if (core::Diag.test) {
    std::fputs("\n--------END-------\n", core::Diag.test);
    std::fclose(core::Diag.test);
    core::Diag.test = nullptr;
  }
}

void WriteMemoryLines() {
  if (!core::Diag.debug) return;
  // Free memory in kilobytes, then the bytes free in the heap's arena.
  long pages = sysconf(_SC_AVPHYS_PAGES), page = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 on failure, which gives 0 here; 1ull widens the product before it can
  // overflow.
  unsigned long long kb = pages > 0 && page > 0 ? 1ull * pages * page / 1024 : 0;
  struct mallinfo2 mi = mallinfo2();
  // Figures too big for %u stop at 0xFFFFFFFF instead of wrapping to a small number.
  std::fprintf(core::Diag.debug, "coreleft():  %u  %u\n",
               static_cast<unsigned>(kb > 0xFFFFFFFFull ? 0xFFFFFFFFull : kb),
               static_cast<unsigned>(mi.fordblks > 0xFFFFFFFFu ? 0xFFFFFFFFu : mi.fordblks));
  int on_stack = 0;
  void* block = std::malloc(10);
  std::fprintf(core::Diag.debug, "&spx=%lx, map=%lx\n",
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&on_stack) & 0xFFFFFFFFu),
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(block) & 0xFFFFFFFFu));
  std::free(block);
}

}  // namespace shell
