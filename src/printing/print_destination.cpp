#include "printing/print_destination.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "console/window.h"
#include "platform/control_break.h"
#include "platform/write_fully.h"
#include "printing/own_files.h"
#include "printing/pdf_output.h"
#include "printing/print_state.h"

extern char** environ;

namespace printing {

namespace {

constexpr const char* kSpoolerName = "lp";

// Bytes of a run on their way to a descriptor. Written with write(2) so
// that a Control-Break arriving while a slow printer or spooler holds a
// write back only interrupts it, and the write goes on.
struct OutputBuffer {
  uint8_t bytes[4096];
  size_t used = 0;
};
OutputBuffer Pending;

void Fail(int error) {
  if (Print.write_error != 0) return;
  Print.write_error = error != 0 ? error : EIO;
  Print.stopped = true;
}

void WriteAll(int fd, const uint8_t* bytes, size_t n) {
  if (Print.write_error != 0) return;
  if (int error = platform::WriteFully(fd, bytes, n)) Fail(error);
}

void Drain() {
  if (Pending.used == 0 || Print.out == nullptr) return;
  WriteAll(fileno(Print.out), Pending.bytes, Pending.used);
  Pending.used = 0;
}

// The spooler is reached when an executable "lp" is on the search path.
bool SpoolerInstalled() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string file = dir + "/" + kSpoolerName;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// "lp -o raw" with its standard input on a pipe; no shell in between. It
// runs in a process group of its own, so that a Ctrl-C typed in the
// terminal is the program's Control-Break alone and the spooler still gets
// the stopped notice and the form feed. The program ignores SIGPIPE; the
// spooler gets the default back, as it would from a shell.
std::FILE* OpenSpooler() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  char arg0[] = "lp", arg1[] = "-o", arg2[] = "raw";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, kSpoolerName, &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return nullptr;
  }
  std::FILE* f = fdopen(fds[1], "wb");
  if (f == nullptr) {
    close(fds[1]);
    waitpid(pid, nullptr, 0);
    return nullptr;
  }
  Print.spooler_pid = pid;
  return f;
}

// A file or device for writing, created when missing. It is emptied (O)
// only once it is known not to be one of the program's own files; a FIFO
// or a device is written as it is.
std::FILE* OpenFile(const char* path, bool append, bool& own) {
  int fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0), 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    close(fd);
    return nullptr;
  }
  if (IsOwnFile(st)) {
    own = true;
    close(fd);
    return nullptr;
  }
  if (!append && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, append ? "ab" : "wb");
  if (f == nullptr) close(fd);
  return f;
}

void SetShown(const char* shown, char kind) {
  std::snprintf(Print.shown, sizeof Print.shown, "%s", shown);
  Print.kind = kind;
}

// Waits for the spooler, through any Control-Break; its exit status.
int WaitSpooler() {
  int status = 0;
  while (waitpid(Print.spooler_pid, &status, 0) < 0) {
    if (errno != EINTR) return 0;
  }
  return status;
}

// An error box line holds 76 characters: a name too long for what is left
// of it keeps its end, where a path names the file.
std::string Fit(const char* name, size_t room) {
  size_t length = std::strlen(name);
  if (length <= room) return name;
  return std::string("...") + (name + length - (room - 3));
}

constexpr size_t kMessageWidth = 76;

void ShowNaming(const char* before, const char* name, const char* after) {
  size_t used = std::strlen(before) + std::strlen(after) + 2;
  size_t room = used < kMessageWidth - 8 ? kMessageWidth - used : 8;
  std::string message = std::string(before) + "\"" + Fit(name, room) + "\"" + after;
  console::ErrorBox(message.c_str(), 0);
}

void ReportWriteError() {
  std::string reason = std::string(": ") + std::strerror(Print.write_error);
  const char* what = Print.kind == kPrintFile ? "ERROR WRITING PRINT FILE "
                     : Print.kind == kSpooler ? "ERROR WRITING TO PRINT SPOOLER "
                                              : "ERROR WRITING PRINTER ";
  ShowNaming(what, Print.shown, reason.c_str());
}

void ReportSpoolerStatus(int status) {
  char message[80];
  if (WIFSIGNALED(status))
    std::snprintf(message, sizeof message, "PRINT SPOOLER \"%s\" ENDED BY SIGNAL %d", kSpoolerName,
                  WTERMSIG(status));
  else
    std::snprintf(message, sizeof message, "PRINT SPOOLER \"%s\" FAILED WITH EXIT STATUS %d",
                  kSpoolerName, WEXITSTATUS(status));
  console::ErrorBox(message, 0);
}

}  // namespace

void RefuseOwnFile(const char* shown) {
  ShowNaming("", shown, " IS ONE OF THE PROGRAM'S OWN FILES");
}

void RefuseAppendToPdf(const char* shown) {
  ShowNaming("CAN'T APPEND TO PDF FILE ", shown, ", USE O TO OVERWRITE IT");
}

bool OpenOutput(char key, const char* name) {
  Print.spooler_pid = 0;
  Print.out = nullptr;
  Print.write_error = 0;
  Pending.used = 0;
  int unused = 0;
  EndPdf(false, unused);
  bool own = false;
  bool pdf = false;
  if (key == 'P') {
    const char* device = std::getenv("TXPRINT");
    if (device != nullptr && *device != '\0') {
      SetShown(device, kPrinterDevice);
      Print.out = OpenFile(device, false, own);
      pdf = IsPdfName(device);
    } else {
      SetShown(kSpoolerName, kSpooler);
      if (SpoolerInstalled()) Print.out = OpenSpooler();
    }
  } else if (key == 'N') {
    SetShown("NUL", kPrinterDevice);
    Print.out = std::fopen("/dev/null", "wb");
  } else {
    SetShown(name, kPrintFile);
    // A PDF is one document: what is printed to it replaces it.
    if (key == 'A' && IsPdfName(name)) {
      RefuseAppendToPdf(name);
      return false;
    }
    Print.out = OpenFile(name, key == 'A', own);
    pdf = IsPdfName(name);
  }
  if (own) {
    RefuseOwnFile(Print.shown);
    return false;
  }
  if (Print.out == nullptr) {
    char message[80];
    std::snprintf(message, sizeof message, "CAN'T OPEN PRINTER FILE \"%s\"",
                  key == 'P' ? "PRN" : key == 'N' ? "NUL" : name);
    console::ErrorBox(message, 0);
    return false;
  }
  if (pdf) StartPdf();
  return true;
}

void WriteOutput(const void* bytes, size_t n) {
  if (Print.out == nullptr || Print.write_error != 0 || n == 0) return;
  if (KeepingPdf()) {
    KeepPdfBytes(bytes, n);
    return;
  }
  // A stream without a descriptor (a memory stream) takes the bytes as
  // they come.
  if (fileno(Print.out) < 0) {
    if (std::fwrite(bytes, 1, n, Print.out) != n) Fail(errno);
    return;
  }
  const uint8_t* from = static_cast<const uint8_t*>(bytes);
  while (n > 0) {
    size_t room = sizeof Pending.bytes - Pending.used;
    size_t take = n < room ? n : room;
    std::memcpy(Pending.bytes + Pending.used, from, take);
    Pending.used += take;
    from += take;
    n -= take;
    if (Pending.used == sizeof Pending.bytes) Drain();
  }
}

void FlushOutput() {
  if (Print.out == nullptr) return;
  Drain();
  if (Print.write_error == 0 && std::fflush(Print.out) != 0) Fail(errno);
}

bool CloseOutput(bool report) {
  bool opened = Print.out != nullptr;
  // A PDF is made now, from the whole run; nothing of it for a cancelled
  // command.
  int error = 0;
  if (!EndPdf(opened && report, error)) Fail(error);
  if (opened) {
    FlushOutput();
    if (std::fclose(Print.out) != 0) Fail(errno);
  }
  Print.out = nullptr;
  Pending.used = 0;
  int status = 0;
  if (Print.spooler_pid > 0) status = WaitSpooler();
  Print.spooler_pid = 0;
  if (!opened || !report) return true;
  // A spooler that failed explains a broken pipe; it is named first.
  if (status != 0) {
    ReportSpoolerStatus(status);
    return false;
  }
  if (Print.write_error != 0) {
    ReportWriteError();
    return false;
  }
  return true;
}

// The console raises Control-Break at any time; only a print run to the
// printer or a file looks at it, so one pressed before the run or while
// the screen preview runs must not stop it.
void CatchBreak() {
  platform::ClearControlBreak();
  Print.break_caught = true;
}

void IgnoreBreak() {
  Print.break_caught = false;
  platform::ClearControlBreak();
}

void PollBreak() {
  if (!Print.break_caught || !platform::TakeControlBreak()) return;
  if (Print.stopped) return;
  console::PromptBox(11, nullptr, "PRINTING STOPPED WITH CONTROL-BREAK, PRESS ANY KEY", 0,
                     [](int, int) -> int16_t {
                       console::GetKey();
                       return 1;
                     });
  Print.stopped = true;
}

}  // namespace printing
