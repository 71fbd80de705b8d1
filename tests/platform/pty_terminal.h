// A terminal backend opened on a pseudo-terminal, with the far end in the
// test's hands: it types bytes and reads what the program sends.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/terminal.h"

namespace {

class PtyTerminal {
 public:
  explicit PtyTerminal(const char* term, unsigned short rows = 25, unsigned short columns = 80) {
    struct winsize ws = {rows, columns, 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    setenv("TERM", term, 1);
    out_ = fdopen(dup(slave_), "w");
    in_ = fdopen(dup(slave_), "r");
    ok_ = platform::OpenTerminal(out_, in_);
  }
  ~PtyTerminal() {
    if (ok_) platform::CloseBackend();
    Drain();
    if (out_) fclose(out_);
    if (in_) fclose(in_);
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return ok_; }
  void Type(const std::string& bytes) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    ASSERT_EQ(n, static_cast<ssize_t>(bytes.size()));
  }
  // Everything the program has sent since the last call.
  std::string Drain() {
    std::string all;
    char buf[4096];
    ssize_t n;
    while (master_ >= 0 && (n = read(master_, buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
    return all;
  }
  // Waits until the program has read everything typed so far, so that
  // what is typed next comes in a read of its own. Typed bytes reach the
  // program's end a moment after the write, so none waiting counts only
  // once they have been seen there or 5 ms have passed; five seconds at
  // most in all.
  void WaitUntilRead() {
    bool seen = false;
    for (int i = 0; i < 25000; ++i) {
      int pending = 0;
      if (ioctl(slave_, FIONREAD, &pending) != 0) return;
      if (pending > 0) seen = true;
      else if (seen || i >= 25) return;
      usleep(200);
    }
  }
  // The far end goes away, as when a terminal window is closed.
  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  void Resize(unsigned short rows, unsigned short columns) {
    struct winsize ws = {rows, columns, 0, 0};
    ioctl(master_, TIOCSWINSZ, &ws);
  }

 private:
  int master_ = -1, slave_ = -1;
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  bool ok_ = false;
};

}  // namespace
