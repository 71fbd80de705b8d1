// A file layer that simulates a power cut. Each write is made at once (so
// that reads see it, as they would see the system's cache) and also kept
// as pending until the next flush of its file, which moves it into the
// file's flushed image. At the chosen call (the nth write or flush) the
// power goes before the call is made: every file is put back to its
// flushed image plus a random subset of its pending writes, in their order,
// one pending write torn (a prefix of its bytes written, the rest left as
// before or filled with garbage), and the process ends at once.
#pragma once

#include <cstdint>
#include <fcntl.h>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/file_io.h"

namespace testing_storage {

struct PowerCut {
  static constexpr int kCutStatus = 77;  // the exit status of a cut

  struct Pending {
    std::string path;
    int64_t offset;
    std::vector<uint8_t> bytes;
  };
  static inline long cut_at = 0;  // the call the power goes at; 0: never
  static inline long calls = 0;   // writes and flushes so far
  static inline uint32_t seed = 1;
  static inline std::map<int, std::string> paths;
  static inline std::map<std::string, std::vector<uint8_t>> flushed;
  static inline std::vector<Pending> pending;
  static inline platform::FileOps real = platform::SystemFileOps();

  static std::vector<uint8_t> Contents(const std::string& path) {
    std::vector<uint8_t> bytes;
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return bytes;
    uint8_t buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    ::close(fd);
    return bytes;
  }
  static void Put(std::vector<uint8_t>& image, int64_t offset, const uint8_t* bytes, size_t count) {
    if (image.size() < offset + count) image.resize(offset + count, 0);
    std::copy(bytes, bytes + count, image.begin() + offset);
  }

  // The disk after the cut: the flushed images, then each pending write
  // kept or lost at random, one of them torn.
  [[noreturn]] static void Cut() {
    std::mt19937 random(seed);
    // From every write lost to every write kept, as the seed chooses.
    double keep = std::uniform_real_distribution<double>(0, 1)(random);
    if (seed % 4 == 0) keep = 0;
    if (seed % 4 == 1) keep = 1;
    long torn = pending.empty() ? -1 : std::uniform_int_distribution<long>(0, pending.size() - 1)(random);
    std::map<std::string, std::vector<uint8_t>> disk = flushed;
    for (long i = 0; i < static_cast<long>(pending.size()); ++i) {
      const Pending& w = pending[i];
      std::vector<uint8_t>& image = disk[w.path];
      if (i == torn) {
        size_t part = std::uniform_int_distribution<size_t>(0, w.bytes.size() - 1)(random);
        Put(image, w.offset, w.bytes.data(), part);
        if (random() % 2) {
          std::vector<uint8_t> garbage(w.bytes.size() - part);
          for (uint8_t& b : garbage) b = static_cast<uint8_t>(random());
          Put(image, w.offset + part, garbage.data(), garbage.size());
        } else if (image.size() < w.offset + part) {
          image.resize(w.offset + part, 0);
        }
      } else if (std::bernoulli_distribution(keep)(random)) {
        Put(image, w.offset, w.bytes.data(), w.bytes.size());
      }
    }
    for (const auto& [path, image] : disk) {
      int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
      if (fd < 0 || (!image.empty() && ::write(fd, image.data(), image.size()) != static_cast<ssize_t>(image.size())))
        _exit(kCutStatus + 1);
      ::close(fd);
    }
    _exit(kCutStatus);
  }
  static void Tick() {
    if (++calls == cut_at) Cut();
  }

  static int Open(const char* path, platform::OpenMode mode) {
    int fd = real.open(path, mode);
    if (fd >= 0 && mode != platform::OpenMode::Directory) {
      paths[fd] = path;
      if (!flushed.count(path)) flushed[path] = Contents(path);
    }
    return fd;
  }
  static ssize_t WriteAt(int fd, const void* buffer, size_t count, int64_t offset) {
    Tick();
    ssize_t n = real.write_at(fd, buffer, count, offset);
    if (n > 0) {
      const uint8_t* b = static_cast<const uint8_t*>(buffer);
      pending.push_back({paths[fd], offset, std::vector<uint8_t>(b, b + n)});
    }
    return n;
  }
  static int Sync(int fd) {
    Tick();
    const std::string& path = paths[fd];
    std::vector<Pending> rest;
    for (Pending& w : pending) {
      if (w.path == path) Put(flushed[path], w.offset, w.bytes.data(), w.bytes.size());
      else rest.push_back(std::move(w));
    }
    pending = std::move(rest);
    return 0;
  }
  static int Close(int fd) {
    paths.erase(fd);
    return real.close(fd);
  }

  // Counts the calls only (at = 0) or cuts the power at call `at`.
  static void Install(long at, uint32_t s) {
    cut_at = at;
    calls = 0;
    seed = s;
    paths.clear();
    flushed.clear();
    pending.clear();
    platform::Files.ops = {Open, real.read_at, WriteAt, Close, real.last_error, Sync};
  }
};

}  // namespace testing_storage
