#include "printing/print_preview.h"

#include <cctype>
#include <cstring>

#include "console/keyboard.h"
#include "console/video.h"
#include "printing/print_state.h"

namespace printing {

namespace {

constexpr int kScreenful = 23;

int UpperKey() {
  uint16_t key = console::GetKey();
  return key < 128 ? std::toupper(key) : key;
}

bool AskAfterScreenful() {
  for (;;) {
    console::PaintLegendText("NEXT:  L=LINE  H=HALF-SCREEN  S,space=SCREEN  P=PAGE;  Q,esc=QUIT");
    int key = UpperKey();
    if (key == 'L' || key == 'H' || key == 'S' || key == ' ') {
      Print.lines_left = key == 'L' ? 0 : key == 'H' ? 12 : 22;
      console::ClrLineAt(0, 23);
      return true;
    }
    if (key == 'P') {
      Print.lines_left = kScreenful;
      Print.page_skip = true;
      console::ClrScr();
      console::GotoXY(0, 23);
      return false;
    }
    if (key == 'Q' || key == console::kEscape) {
      Print.stopped = true;
      return false;
    }
    console::Beep();
  }
}

bool AskAtFormEnd() {
  for (;;) {
    console::PaintLegendText("S, P, space=NEXT PAGE     Q, esc=QUIT");
    int key = UpperKey();
    if (key == 'S' || key == 'P' || key == ' ') {
      Print.page_skip = false;
      console::ClrScr();
      console::GotoXY(0, 23);
      return false;
    }
    if (key == 'Q' || key == console::kEscape) {
      Print.stopped = true;
      return false;
    }
    console::Beep();
  }
}

}  // namespace

void ResetPreview() {
  Print.lines_left = kScreenful;
  Print.page_skip = false;
}

bool PreviewGate(int kind) {
  if (Print.destination != kToScreen) return true;
  if (kind == kGateLine) {
    if (Print.stopped || Print.page_skip) return false;
    if (Print.lines_left > 0) {
      --Print.lines_left;
      return true;
    }
    return AskAfterScreenful();
  }
  if (Print.stopped) return false;
  Print.lines_left = kScreenful;
  if (Print.page_skip) {
    Print.page_skip = false;
    return true;
  }
  return AskAtFormEnd();
}

void ScreenLine(const char* line) {
  char shown[kLineColumns + 1];
  size_t n = std::strlen(line);
  if (n > kLineColumns) n = kLineColumns;
  for (size_t i = 0; i < n; ++i) shown[i] = static_cast<char>(line[i] & 0x7F);
  shown[n] = '\0';
  console::AttrNormal();
  console::PutStr(shown);
  console::PutChr(10);
}

}  // namespace printing
