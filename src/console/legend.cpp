#include <cstring>

#include "console/keyboard.h"
#include "console/video.h"

namespace console {

namespace {

struct LegendItem {
  uint8_t mask;
  const char* text;
};

constexpr LegendItem kLegend[] = {
    {kLegendFormOnly, "Form available in Corvane/1040"},
    {kLegendAlways, "F1=MENU"},
    {kLegendF2, "F2=SEARCH"},
    {kLegendF3, "F3=ERASE"},
    {kLegendF4, "F4=PRINT"},
    {kLegendAlways, "F5=PGUP"},
    {kLegendAlways, "F6=PGDN"},
    {kLegendArrows, "F7=\x18"},
    {kLegendArrows, "F8=\x19"},
    {kLegendArrows, "F9=\x1B"},
    {kLegendArrows, "F10=\x1A"},
};

constexpr int kLine = 80;

}  // namespace

void PaintLegend(uint16_t mask) {
  mask |= kLegendAlways;
  int total = 0, count = 0;
  for (const LegendItem& item : kLegend) {
    if (!(item.mask & mask)) continue;
    total += static_cast<int>(std::strlen(item.text));
    ++count;
  }
  int gap = count > 1 ? (76 - total) / (count - 1) : 0;
  if (gap > 4) gap = 4;
  if (gap < 1) gap = 1;  // the items must stay apart even if they overflow
  char line[kLine + 1];
  int at = 0;
  for (const LegendItem& item : kLegend) {
    if (!(item.mask & mask)) continue;
    for (const char* t = item.text; *t && at < kLine; ++t) line[at++] = *t;
    for (int g = 0; g < gap && at < kLine; ++g) line[at++] = ' ';
  }
  at -= gap;  // the last item's trailing gap goes
  if (at < 0) at = 0;
  line[at] = 0;
  PaintLegendText(line);
}

void PaintLegendText(const char* s) {
  char line[kLine + 1];
  std::memset(line, ' ', kLine);
  line[kLine] = 0;
  int n = static_cast<int>(std::strlen(s));
  if (n > kLine) n = kLine;
  std::memcpy(line + (kLine - n) / 2, s, static_cast<size_t>(n));
  Video.attribute = AttrTable[8];
  GotoXY(0, 23);
  PutStr(line);
}

}  // namespace console
