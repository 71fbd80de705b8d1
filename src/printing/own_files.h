// A print destination is never one of the installation's own files: a
// print file that reaches a data file, the options file or an open log
// (by any path, a link included) would append print lines to it or
// truncate it.
#pragma once

#include <sys/stat.h>

namespace printing {

// Whether `st` (from stat or fstat) is the same file, by device and inode,
// as one of the open data files, the options file or an open log.
bool IsOwnFile(const struct stat& st);
// The same for a path; false when it names no file.
bool IsOwnFile(const char* path);

}  // namespace printing
