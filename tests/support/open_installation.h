// A new installation in a scratch directory, opened as start-up opens it:
// what every test of screens that read and write records starts from.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "storage/data_files.h"
#include "storage/installation.h"
#include "storage/key_file.h"

namespace testing_support {

class OpenInstallation {
 public:
  // Makes the data files under /tmp (the tag names the folder) and opens
  // them with TXDATA pointing there; false when that failed.
  bool Open(const char* tag) {
    std::string pattern = std::string("/tmp/t88-") + tag + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) return false;
    dir_ = pattern;
    if (!storage::CreateInstallation(dir_).ok) return false;
    ::setenv("TXDATA", dir_.c_str(), 1);
    storage::lioInit();
    storage::OpenData();
    return true;
  }
  void Close() {
    storage::CloseData();
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    dir_.clear();
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

}  // namespace testing_support
