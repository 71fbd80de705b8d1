// Shared helpers of the storage tests: a scratch directory, whole-file
// reads and writes, and a file layer that fails on request.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "storage/key_file.h"
#include "storage/record_file.h"

namespace testing_storage {

class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/t88-storage-XXXXXX";
    path_ = ::mkdtemp(tmpl);
  }
  ~ScratchDir() { std::system(("rm -rf " + path_).c_str()); }
  std::string File(const char* name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

// A file layer that passes every call to the system's until the chosen
// call (counted from 1 after Arm) of the chosen kind, which fails with the
// chosen error number or moves only `short_by` fewer bytes.
struct FailingFiles {
  enum Kind { kOpen, kRead, kWrite, kClose, kSync };
  static inline Kind kind = kOpen;
  static inline int countdown = 0;  // 0: disarmed
  static inline int error = EIO;
  static inline int short_by = 0;   // > 0: a short transfer instead of an error
  static inline int last_error = 0;
  static inline platform::FileOps real = platform::SystemFileOps();

  static bool Hit(Kind k) {
    if (countdown == 0 || k != kind) return false;
    if (--countdown != 0) return false;
    return true;
  }
  static int Open(const char* path, platform::OpenMode mode) {
    if (Hit(kOpen)) return last_error = error, -1;
    return real.open(path, mode);
  }
  static ssize_t ReadAt(int fd, void* buffer, size_t count, int64_t offset) {
    if (Hit(kRead)) {
      if (short_by > 0) return real.read_at(fd, buffer, count - short_by, offset);
      return last_error = error, -1;
    }
    return real.read_at(fd, buffer, count, offset);
  }
  static ssize_t WriteAt(int fd, const void* buffer, size_t count, int64_t offset) {
    if (Hit(kWrite)) {
      if (short_by > 0) return real.write_at(fd, buffer, count - short_by, offset);
      return last_error = error, -1;
    }
    return real.write_at(fd, buffer, count, offset);
  }
  static int Close(int fd) {
    if (Hit(kClose)) {
      real.close(fd);
      return last_error = error, -1;
    }
    return real.close(fd);
  }
  static int Sync(int fd) {
    if (Hit(kSync)) return last_error = error, -1;
    return real.sync(fd);
  }
  static int LastError() { return last_error ? last_error : real.last_error(); }

  // The nth call of `k` from now fails.
  static void Arm(Kind k, int nth, int err = EIO, int short_bytes = 0) {
    kind = k;
    countdown = nth;
    error = err;
    short_by = short_bytes;
    last_error = 0;
    platform::Files.ops = {Open, ReadAt, WriteAt, Close, LastError, Sync};
  }
  static void Disarm() {
    countdown = 0;
    platform::Files.ops = platform::SystemFileOps();
  }
};

// Every test starts with a clean engine and the system's file layer.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FailingFiles::Disarm();
    storage::lioInit();
  }
  void TearDown() override {
    FailingFiles::Disarm();
    for (int s = 0; s < storage::kSlots; ++s) storage::lioClose(s);
  }
  ScratchDir dir_;
};

}  // namespace testing_storage
