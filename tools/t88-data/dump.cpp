#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "commands.h"
#include "storage/file_check.h"
#include "storage/record_dump.h"

namespace t88data {

namespace {

bool IsDirectory(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsNumber(const char* s) {
  if (!*s || std::strlen(s) > 5) return false;
  for (; *s; ++s)
    if (*s < '0' || *s > '9') return false;
  return true;
}

}  // namespace

int Dump(int argc, char** argv) {
  bool json = false;
  const char* words[2] = {};
  int n = 0;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--json")) json = true;
    else if (n < 2) words[n++] = argv[i];
    else n = 3;
  }
  std::string dir = ".";
  long ref = -1;
  bool ok = n <= 2;
  if (n == 2) {
    dir = words[0];
    ok = IsNumber(words[1]);
    ref = ok ? std::atol(words[1]) : -1;
  } else if (n == 1) {
    // One word: the directory if there is one of that name, else a return.
    if (IsDirectory(words[0]) || !IsNumber(words[0])) dir = words[0];
    else ref = std::atol(words[0]);
  }
  if (!ok) {
    std::fprintf(stderr, "usage: t88-data dump [DIR] [REF] [--json]\n");
    return 2;
  }
  if (!LockInstallation(dir, false)) return 2;
  storage::Installation in;
  storage::CheckReport r = storage::CheckInstallation(dir, in);
  if (!in.keys.HasHeader() || !in.data.HasHeader()) {
    std::fputs(storage::FormatReport(r).c_str(), stderr);
    return 2;
  }
  std::fputs(storage::DumpReturns(in, ref, json).c_str(), stdout);
  if (r.ExitStatus() != 0) std::fprintf(stderr, "t88-data: the data files are damaged; \"t88-data check\" tells how\n");
  return 0;
}

}  // namespace t88data
