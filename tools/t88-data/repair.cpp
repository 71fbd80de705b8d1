#include <cstdio>
#include <ctime>
#include <string>

#include "commands.h"
#include "storage/repair.h"

namespace t88data {

int Repair(int argc, char** argv) {
  if (argc > 1) {
    std::fprintf(stderr, "usage: t88-data repair [DIR]\n");
    return 2;
  }
  std::string dir = argc == 1 ? argv[0] : ".";
  if (!LockInstallation(dir, true)) return 2;
  storage::RepairReport r = storage::RepairInstallation(dir, static_cast<long>(std::time(nullptr)));
  if (!r.before.damaged.empty() || !r.before.unreadable.empty())
    std::fputs(("found:\n" + storage::FormatReport(r.before)).c_str(), stdout);
  std::fputs(storage::FormatRepair(r).c_str(), stdout);
  return r.ExitStatus();
}

}  // namespace t88data
