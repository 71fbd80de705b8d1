#include "printing/own_files.h"

#include <cstdio>
#include <string>

#include "core/diagnostics.h"
#include "platform/file_path.h"
#include "storage/data_files.h"
#include "storage/record_file.h"

namespace printing {

namespace {

bool Same(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameAsDescriptor(const struct stat& st, int fd) {
  struct stat other;
  return fd >= 0 && fstat(fd, &other) == 0 && Same(st, other);
}

bool SameAsPath(const struct stat& st, const std::string& path) {
  struct stat other;
  return stat(path.c_str(), &other) == 0 && Same(st, other);
}

bool SameAsLog(const struct stat& st, std::FILE* log) {
  // The debug stream may be standard output, which is the terminal.
  return log != nullptr && log != stdout && SameAsDescriptor(st, fileno(log));
}

}  // namespace

bool IsOwnFile(const struct stat& st) {
  // The open files by their descriptors, so that a file renamed or
  // reached through another directory is still found.
  for (const storage::FileSlot& slot : storage::Files.slot)
    if (slot.handle > 0 && SameAsDescriptor(st, slot.handle - 1)) return true;
  // The options file is opened only to be read or saved; the data files by
  // name too, for a run whose files are not all open.
  constexpr const char* kDataNames[] = {storage::kSearchFileName, storage::kScreenDataName,
                                        storage::kScreenKeysName, storage::kPreparerFileName};
  for (const char* name : kDataNames)
    if (SameAsPath(st, platform::FilePath("TXDATA", name))) return true;
  if (SameAsPath(st, platform::FilePath("TXPATH", storage::kOptionsFileName))) return true;
  return SameAsLog(st, core::Diag.debug) || SameAsLog(st, core::Diag.test);
}

bool IsOwnFile(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && IsOwnFile(st);
}

}  // namespace printing
