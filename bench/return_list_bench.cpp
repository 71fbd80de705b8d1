// Opening the return list reads one page of entries, whatever the number of
// returns on file: five key-file steps and five taxpayer records.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "console/video.h"
#include "console/window.h"
#include "directory/current_return.h"
#include "directory/selection.h"
#include "directory/taxpayer.h"
#include "platform/headless.h"
#include "storage/data_files.h"
#include "storage/installation.h"
#include "storage/key_file.h"
#include "storage/rec_ctx.h"

namespace {

// Files returns 1 to the given number in a fresh temporary installation and leaves the data files
// open, so the caller closes them and removes the directory whose path comes back.
std::string MakeDirectory(int returns) {
  char tmpl[] = "/tmp/t88-bench-list-XXXXXX";
  std::string dir = ::mkdtemp(tmpl);
  storage::CreateInstallation(dir);
  ::setenv("TXDATA", dir.c_str(), 1);
  storage::lioInit();
  storage::OpenData();
  for (int i = 1; i <= returns; ++i) {
    storage::CurRef = i;
    directory::LoadTp();
    char key[16];
    // Zero padding keeps text order equal to number order: 42 gives K00042, six characters, which
    // the copy below takes without the NUL.
    std::snprintf(key, sizeof key, "K%05d", i);
    std::memcpy(storage::TpRec.Txt, key, 6);
    std::memcpy(storage::TpRec.Txt + 30, "TAXPAYER", 8);
    directory::StoreTp();
    directory::PutSrch(key);
  }
  return dir;
}

void OpenReturnList(benchmark::State& state) {
  const std::string dir = MakeDirectory(static_cast<int>(state.range(0)));
  platform::OpenHeadless();
  console::VidInit();
  console::Input.terminators = console::StandardTerminators;
  uint64_t pages = 0;
  for (auto _ : state) {
    // One Escape (27) is queued before each open, so that a key is already waiting when the list
    // asks for one.
    platform::PushKey(platform::RawKey{0, 27});
    // The engine's counter is a running total, so the difference leaves out the pages read while
    // the directory was built.
    const uint64_t before = storage::Engine.pages_read;
    benchmark::DoNotOptimize(directory::SelectTp(false));
    pages += storage::Engine.pages_read - before;
  }
  state.counters["pages_read_per_open"] =
      benchmark::Counter(static_cast<double>(pages) / static_cast<double>(state.iterations()));
  // Closed before the directory under the files is removed.
  storage::CloseData();
  std::system(("rm -rf " + dir).c_str());
}
BENCHMARK(OpenReturnList)->Arg(10)->Arg(10000);

}  // namespace
