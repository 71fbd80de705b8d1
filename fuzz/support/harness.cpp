#include "support/harness.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "console/keyboard.h"
#include "console/video.h"
#include "console/window.h"
#include "core/diagnostics.h"
#include "core/exit_path.h"
#include "directory/current_return.h"
#include "platform/cell_screen.h"
#include "platform/file_io.h"
#include "platform/headless.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/record_file.h"

extern "C" [[noreturn]] void __real__Exit(int status);

namespace fuzz {

namespace {

std::jmp_buf back;
bool armed = false;
int exit_status = 0;

}  // namespace

bool GuardedCall(void (*body)(void*), void* arg) {
  armed = true;
  if (setjmp(back) == 0) {
    body(arg);
    armed = false;
    return true;
  }
  armed = false;
  return false;
}

int LastExitStatus() { return exit_status; }

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// ---- in-memory files --------------------------------------------------------

namespace {

// Files grow no larger than this; a write beyond fails as the system's
// does at its file size limit. Real files of this program stay far below.
constexpr int64_t kMaxFileSize = 16 << 20;

struct OpenFile {
  std::string name;
  bool readable = false;
  bool writable = false;
};

struct MemoryFiles {
  std::map<std::string, std::vector<uint8_t>> files;
  std::map<int, OpenFile> open;
  int next_fd = 3;
  int last_error = 0;
};
MemoryFiles Mem;

int Fail(int error) {
  Mem.last_error = error;
  return -1;
}

int MemOpen(const char* path, platform::OpenMode mode) {
  auto it = Mem.files.find(path);
  using platform::OpenMode;
  OpenFile f{path, mode != OpenMode::WriteCreate, mode != OpenMode::Read};
  switch (mode) {
    case OpenMode::Read:
    case OpenMode::ReadWrite:
      if (it == Mem.files.end()) return Fail(ENOENT);
      break;
    case OpenMode::CreateNew:
      if (it != Mem.files.end()) return Fail(EEXIST);
      Mem.files[path];
      break;
    case OpenMode::WriteCreate:
      Mem.files[path];
      break;
    case OpenMode::Directory:
      // Memory directories are only opened to be flushed.
      f = OpenFile{path, false, false};
      break;
  }
  int fd = Mem.next_fd++;
  Mem.open[fd] = f;
  return fd;
}

ssize_t MemRead(int fd, void* buffer, size_t count, int64_t offset) {
  auto it = Mem.open.find(fd);
  if (it == Mem.open.end() || !it->second.readable) return Fail(EBADF);
  if (offset < 0) return Fail(EINVAL);
  const std::vector<uint8_t>& bytes = Mem.files[it->second.name];
  if (offset >= static_cast<int64_t>(bytes.size())) return 0;
  size_t n = bytes.size() - static_cast<size_t>(offset);
  if (n > count) n = count;
  std::memcpy(buffer, bytes.data() + offset, n);
  return static_cast<ssize_t>(n);
}

ssize_t MemWrite(int fd, const void* buffer, size_t count, int64_t offset) {
  auto it = Mem.open.find(fd);
  if (it == Mem.open.end() || !it->second.writable) return Fail(EBADF);
  if (offset < 0) return Fail(EINVAL);
  if (offset + static_cast<int64_t>(count) > kMaxFileSize) return Fail(EFBIG);
  std::vector<uint8_t>& bytes = Mem.files[it->second.name];
  if (bytes.size() < offset + count) bytes.resize(offset + count);
  std::memcpy(bytes.data() + offset, buffer, count);
  return static_cast<ssize_t>(count);
}

int MemClose(int fd) {
  if (Mem.open.erase(fd) == 0) return Fail(EBADF);
  return 0;
}

int MemLastError() { return Mem.last_error; }

// Memory files have no cache to flush.
int MemSync(int) { return 0; }

}  // namespace

void UseMemoryFiles() {
  ::unsetenv("TXDATA");
  ::unsetenv("TXPATH");
  Mem = MemoryFiles{};
  platform::Files.ops = {MemOpen, MemRead, MemWrite, MemClose, MemLastError, MemSync};
}

void PutFile(const std::string& name, const uint8_t* bytes, size_t size) {
  Mem.files[name].assign(bytes, bytes + size);
}

const std::vector<uint8_t>* GetFile(const std::string& name) {
  auto it = Mem.files.find(name);
  return it == Mem.files.end() ? nullptr : &it->second;
}

// ---- resets -----------------------------------------------------------------

void ResetStorage() {
  storage::nodFreeAll();
  storage::lioInit();
  storage::TpKF = storage::ScDF = storage::ScKF = storage::PrDF = -1;
  directory::Dir = directory::DirectoryState{};
  storage::CurRef = 0;
  core::Diag = core::Diagnostics{};
  core::Exit = core::ExitSteps{};
}

void UseHeadlessConsole() {
  platform::OpenHeadless();
  console::Video = console::VideoState{};
  static constexpr uint8_t kAttrs[14] = {0x07, 0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x70,
                                         0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x07, 0x00};
  for (int i = 0; i < 14; ++i) console::AttrTable[i] = kAttrs[i];
  console::VidInit();
  console::Keyboard.echo = 1;
  console::Input = console::InputState{};
  console::Input.terminators = console::StandardTerminators;
  // The console registers its restoring in the way out; a target that
  // catches the ending has nothing to give back.
  core::Exit = core::ExitSteps{};
}

}  // namespace fuzz

// The way out of the process. While a guarded call runs it comes back to
// the call instead; otherwise the process ends as it would.
extern "C" [[noreturn]] void __wrap__Exit(int status) {
  if (fuzz::armed) {
    fuzz::exit_status = status;
    std::longjmp(fuzz::back, 1);
  }
  __real__Exit(status);
}
