// Bytes the terminal receives: for painting a whole screen, and for one
// character typed into a field. The terminal backend writes to a
// pseudo-terminal (an xterm-256color in a UTF-8 locale) whose far end
// counts what arrives.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "console/keyboard.h"
#include "console/screen_text.h"
#include "console/video.h"
#include "platform/backend.h"
#include "platform/cell_screen.h"
#include "platform/terminal.h"
#include "shell/catalogue.h"

namespace {

int master = -1;

size_t Drain() {
  size_t total = 0;
  char buf[8192];
  ssize_t n;
  while ((n = read(master, buf, sizeof buf)) > 0) total += static_cast<size_t>(n);
  return total;
}

bool Open() {
  if (master >= 0) return true;
  int slave = -1;
  struct winsize ws = {25, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return false;
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  setenv("TERM", "xterm-256color", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  FILE* out = fdopen(dup(slave), "w");
  FILE* in = fdopen(dup(slave), "r");
  if (!platform::OpenTerminal(out, in)) return false;
  console::VidInit();
  platform::Present();
  Drain();
  return true;
}

void PaintSignOn() {
  console::PaintScreenText(shell::StreamOf(0));
  console::PaintLegend(0);
}

// The sign-on screen over a cleared one, as when the program starts.
void FullScreen(benchmark::State& state) {
  if (!Open()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    console::ClrScr();
    platform::Present();
    Drain();
    state.ResumeTiming();
    PaintSignOn();
    platform::Present();
    bytes += Drain();
  }
  state.counters["bytes_per_screen"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}

// A screen with every cell different from the one before (the menu's
// screen under a full-screen change of text and colours).
void FullScreenEveryCell(benchmark::State& state) {
  if (!Open()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  size_t bytes = 0;
  uint8_t shift = 0;
  for (auto _ : state) {
    ++shift;
    for (int i = 0; i < platform::kCells; ++i)
      platform::Screen.cells[i] = platform::MakeCell(static_cast<uint8_t>('A' + (i + shift) % 26),
                                                     static_cast<uint8_t>(0x07 + (shift & 1) * 0x10));
    platform::Present();
    bytes += Drain();
  }
  state.counters["bytes_per_screen"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}

// One character typed at a field's place: echoed in the keyed attribute,
// the cursor shown after it.
void OneCharacterTyped(benchmark::State& state) {
  if (!Open()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  PaintSignOn();
  console::Video.cursor_shape = platform::kDefaultCursorShape;
  console::CurOn();
  platform::Present();
  Drain();
  size_t bytes = 0;
  int column = 0, round = 0;
  for (auto _ : state) {
    console::AttrKeyed();
    console::GotoXY(30 + column, 21);
    console::PutChr('a' + round % 26);  // each pass over the field types other letters
    if (++column == 10) {
      column = 0;
      ++round;
    }
    platform::Present();
    bytes += Drain();
  }
  state.counters["bytes_per_character"] =
      benchmark::Counter(static_cast<double>(bytes) / static_cast<double>(state.iterations()));
}

BENCHMARK(FullScreen);
BENCHMARK(FullScreenEveryCell);
BENCHMARK(OneCharacterTyped);

}  // namespace
