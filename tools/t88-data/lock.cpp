#include <cstdio>
#include <string>

#include "commands.h"
#include "platform/dir_lock.h"
#include "storage/data_lock.h"

namespace t88data {

bool LockInstallation(const std::string& dir, bool exclusive) {
  int fd;
  platform::LockResult held = platform::LockDirectory(dir.c_str(), exclusive, &fd);
  if (held == platform::LockResult::Held) return true;
  std::fprintf(stderr, "t88-data: %s: %s\n",
               held == platform::LockResult::Busy ? storage::kInUseMessage : "cannot lock", dir.c_str());
  return false;
}

}  // namespace t88data
