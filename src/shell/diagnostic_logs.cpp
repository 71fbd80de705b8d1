#include "shell/diagnostic_logs.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/start_settings.h"

namespace shell {

void OpenLogs() {
  if (Start.DebugLevel != 0)
    Start.debug_stream = (Start.DebugLevel & 4) ? stdout : std::fopen("debug.log", "a");
  if (Start.TestLevel != 0) Start.test_stream = std::fopen("test.log", "a");
}

void CloseLogs() {
  if (Start.debug_stream) {
    std::fputs("-------END-----\n", Start.debug_stream);
    if (Start.debug_stream == stdout) {
      std::fflush(stdout);
    } else {
      std::fclose(Start.debug_stream);
    }
    Start.debug_stream = nullptr;
  }
  if (Start.test_stream) {
    std::fputs("\n--------END-------\n", Start.test_stream);
    std::fclose(Start.test_stream);
    Start.test_stream = nullptr;
  }
}

void WriteMemoryLines() {
  if (!Start.debug_stream) return;
  // Free memory in kilobytes, then the bytes free in the heap's arena.
  long pages = sysconf(_SC_AVPHYS_PAGES), page = sysconf(_SC_PAGESIZE);
  unsigned long long kb = pages > 0 && page > 0 ? 1ull * pages * page / 1024 : 0;
  struct mallinfo2 mi = mallinfo2();
  std::fprintf(Start.debug_stream, "coreleft():  %u  %u\n",
               static_cast<unsigned>(kb > 0xFFFFFFFFull ? 0xFFFFFFFFull : kb),
               static_cast<unsigned>(mi.fordblks > 0xFFFFFFFFu ? 0xFFFFFFFFu : mi.fordblks));
  int on_stack = 0;
  void* block = std::malloc(10);
  std::fprintf(Start.debug_stream, "&spx=%lx, map=%lx\n",
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&on_stack) & 0xFFFFFFFFu),
               static_cast<unsigned long>(reinterpret_cast<uintptr_t>(block) & 0xFFFFFFFFu));
  std::free(block);
}

}  // namespace shell
