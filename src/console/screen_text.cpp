#include "console/screen_text.h"

#include "console/video.h"

namespace console {

namespace {

constexpr int kEndCode = 127;
constexpr int kRunMax = 80;

struct Run {
  char text[kRunMax + 1];
  int length = 0;
};

void Append(Run& run, char c) {
  if (run.length < kRunMax) run.text[run.length++] = c;
}

void Flush(Run& run) {
  if (run.length == 0) return;
  run.text[run.length] = 0;
  PutStr(run.text);
  run.length = 0;
}

}  // namespace

uint16_t GetBits(int n) {
  const uint8_t* at = Reader.stream + Reader.bits / 8;
  uint16_t word = static_cast<uint16_t>(at[0] << 8 | at[1]);
  word = static_cast<uint16_t>(word << (Reader.bits % 8));
  Reader.bits = static_cast<uint16_t>(Reader.bits + n);
  return static_cast<uint16_t>(word >> (16 - n));
}

void PaintScreenText(const uint8_t* stream) {
  AttrNormal();
  ClrScr();
  GotoXY(80 - kVersionLabelLength, 0);
  PutStr(kVersionLabel);
  char rule[81];
  for (int i = 0; i < 80; ++i) rule[i] = static_cast<char>(0xC4);
  rule[80] = 0;
  GotoXY(0, 1);
  PutStr(rule);
  GotoXY(0, 0);

  Run run;
  int margin = 0;
  bool margin_pending = false;
  Reader.stream = stream;
  Reader.bits = 0;
  for (;;) {
    int v = GetBits(7);
    if (v == kEndCode) break;
    if (v < 32) v = 128 + 4 * v + GetBits(2);
    if (v >= 232) {
      for (int i = 0; i < v - 231; ++i) Append(run, '.');
    } else if (v < 128) {
      Append(run, static_cast<char>(v));
    } else {
      Flush(run);
      if (v >= 208) {
        GotoXY(margin, v - 208);
        margin_pending = true;
      } else {
        GotoXY(v - 128, Video.row);
        if (margin_pending) {
          margin = v - 128;
          margin_pending = false;
        }
      }
    }
  }
  Flush(run);
  if (TextHooks.banner) TextHooks.banner();
}

}  // namespace console
