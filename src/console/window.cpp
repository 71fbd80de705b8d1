#include "console/window.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

#include "console/video.h"
#include "platform/cell_screen.h"

namespace console {

const uint8_t StandardTerminators[] = {130, 172, 131, 177, 132, 173, 133, 174, 134, 135, 136,
                                       170, 137, 175, 138, 171, 10,  139, 176, 27,  0};

namespace {

int Width(const Window& w) { return w.right - w.left + 1; }
int Height(const Window& w) { return w.bottom - w.top + 1; }

// Box characters: top-left, horizontal, top-right, vertical, bottom-right,
// bottom-left. Set 4 is filled in for a caller's own characters.
uint8_t BoxSets[5][6] = {
    {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC0},  // single, single
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBD, 0xD3},  // single horizontal, double vertical
    {0xD5, 0xCD, 0xB8, 0xB3, 0xBE, 0xD4},  // double horizontal, single vertical
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xC8},  // double, double
    {},
};

}  // namespace

void OpenWindow(Window& w, uint16_t* save, int left, int top, int right, int bottom) {
  w.save = save;
  w.left = static_cast<int16_t>(left);
  w.top = static_cast<int16_t>(top);
  w.right = static_cast<int16_t>(right);
  w.bottom = static_cast<int16_t>(bottom);
  SaveWindow(w);
}

void SaveWindow(Window& w) {
  int width = Width(w);
  for (int r = 0; r < Height(w); ++r) GetCells(w.save + r * width, w.left, w.top + r, width);
}

void CloseWindow(Window& w) {
  int width = Width(w);
  for (int r = 0; r < Height(w); ++r) PutCells(w.save + r * width, w.left, w.top + r, width);
}

void FillRect(Window& w, bool inset, int foreground, int background, int ch) {
  int d = inset ? 1 : 0;
  int left = w.left + d, right = w.right - d;
  uint16_t row[platform::kColumns];
  int n = right - left + 1;
  if (n <= 0) return;
  if (n > platform::kColumns) n = platform::kColumns;
  uint16_t cell = platform::MakeCell(static_cast<uint8_t>(ch),
                                     static_cast<uint8_t>(background * 16 + foreground));
  for (int i = 0; i < n; ++i) row[i] = cell;
  for (int r = w.top + d; r <= w.bottom - d; ++r) PutCells(row, left, r, n);
}

void DrawBox(int left, int top, int right, int bottom, char h, char v, int foreground,
             int background) {
  int hu = std::toupper(static_cast<unsigned char>(h));
  int vu = std::toupper(static_cast<unsigned char>(v));
  const uint8_t* set;
  if (vu == 'S' || vu == 'D') {
    set = BoxSets[(vu == 'D' ? 1 : 0) | (hu != 'S' ? 2 : 0)];
  } else {
    uint8_t hc = static_cast<uint8_t>(h), vc = static_cast<uint8_t>(v);
    uint8_t custom[6] = {hc, hc, hc, vc, hc, hc};
    std::memcpy(BoxSets[4], custom, sizeof custom);
    set = BoxSets[4];
  }
  Video.attribute = static_cast<uint16_t>((background * 16 + foreground) & 0xFF);
  GotoXY(left, top);
  PutChr(set[0]);
  for (int c = left + 1; c < right; ++c) PutChr(set[1]);
  PutChr(set[2]);
  GotoXY(left, bottom);
  PutChr(set[5]);
  for (int c = left + 1; c < right; ++c) PutChr(set[1]);
  PutChr(set[4]);
  for (int side : {left, right}) {
    GotoXY(side, top + 1);
    for (int r = top + 1; r < bottom; ++r) {
      PutChrStay(set[3]);
      if (Video.use_bios) {
        GotoXY(side, Video.row + 1);
      } else {
        ++Video.row;
      }
    }
  }
}

void DrawWindow(Window& w, uint8_t attribute) {
  FillRect(w, true, attribute & 0x0F, attribute >> 4, ' ');
  DrawBox(w.left, w.top, w.right, w.bottom, 'd', 'd', attribute & 0x0F, attribute >> 4);
}

void FrameWindow(Window& w, uint8_t attribute) {
  SaveWindow(w);
  DrawBox(w.left, w.top, w.right, w.bottom, 'd', 'd', attribute & 0x0F, attribute >> 4);
}

void WinText(Window& w, int column, int row, uint8_t attribute, const char* text) {
  int n = static_cast<int>(std::strlen(text));
  if (n > platform::kColumns) n = platform::kColumns;
  if (column == 99) column = (w.right - w.left - n) / 2;
  uint16_t cells[platform::kColumns];
  for (int i = 0; i < n; ++i)
    cells[i] = platform::MakeCell(static_cast<uint8_t>(text[i]), attribute);
  PutCells(cells, w.left + column, w.top + row, n);
}

void WinLine(Window& w, int row, uint8_t attribute, const char* text) {
  int n = w.right - w.left - 1;
  if (n < 0) n = 0;
  if (n > platform::kColumns) n = platform::kColumns;
  char line[platform::kColumns + 1];
  int i = 0;
  for (; i < n && text[i]; ++i) line[i] = text[i];
  for (; i < n; ++i) line[i] = ' ';
  line[n] = 0;
  WinText(w, 1, row, attribute, line);
}

void ScrollWindow(Window& w, bool inset, int n) {
  int d = inset ? 1 : 0;
  ScrollRegion(w.left + d, w.top + d, w.right - d, w.bottom - d, n);
}

void ScrollRegion(int left, int top, int right, int bottom, int n) {
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right >= platform::kColumns) right = platform::kColumns - 1;
  if (bottom >= platform::kRows) bottom = platform::kRows - 1;
  if (n == 0 || right < left || bottom < top) return;
  int width = right - left + 1;
  auto at = [](int c, int r) -> uint16_t& {
    return platform::Screen.cells[r * platform::kColumns + c];
  };
  // The freed rows are blanked in the attribute of the row being freed.
  uint8_t fill_attr = platform::CellAttr(at(left, n > 0 ? bottom : top));
  uint16_t fill = platform::MakeCell(' ', fill_attr);
  if (n > 0) {
    for (int r = top; r <= bottom; ++r)
      for (int c = 0; c < width; ++c)
        at(left + c, r) = r + n <= bottom ? at(left + c, r + n) : fill;
  } else {
    for (int r = bottom; r >= top; --r)
      for (int c = 0; c < width; ++c)
        at(left + c, r) = r + n >= top ? at(left + c, r + n) : fill;
  }
}

}  // namespace console
