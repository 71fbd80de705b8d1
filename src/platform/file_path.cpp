/*
 * Builds a path from a directory named in the environment, adding a slash only where none ends it.
 */
#include "platform/file_path.h"

#include <cstdlib>

namespace platform {

std::string FilePath(const char* variable, const char* name) {
  const char* dir = variable ? std::getenv(variable) : nullptr;
  if (!dir || !*dir) return name;
  std::string path = dir;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace platform
