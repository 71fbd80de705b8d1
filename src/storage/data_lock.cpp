#include "storage/data_lock.h"

#include <cstdio>
#include <cstdlib>

#include "core/fatal_error.h"
#include "platform/dir_lock.h"

namespace storage {

std::string DataDirectory() {
  const char* dir = std::getenv("TXDATA");
  return dir && *dir ? dir : ".";
}

void LockDataFiles() {
  std::string dir = DataDirectory();
  int fd;
  platform::LockResult r = platform::LockDirectory(dir.c_str(), true, &fd);
  if (r == platform::LockResult::Held) return;
  char text[400];
  if (r == platform::LockResult::Busy)
    std::snprintf(text, sizeof text, "%s: \"%s\"", kInUseMessage, dir.c_str());
  else if (r == platform::LockResult::Missing)
    std::snprintf(text, sizeof text, "%s: \"%s\"", kNoDirectoryMessage, dir.c_str());
  else
    std::snprintf(text, sizeof text, "CAN'T LOCK THE DATA DIRECTORY: \"%s\"", dir.c_str());
  core::FatalError(text);
}

}  // namespace storage
