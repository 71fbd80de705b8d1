#include "console/line_edit.h"

#include <cstring>

#include "console/video.h"
#include "console/window.h"

namespace console {

void LineEdit(int column, int row, char* output, int maximum, const char* options) {
  if (maximum > kInputBufferSize - 1) maximum = kInputBufferSize - 1;
  if (maximum < 0) maximum = 0;
  const bool painted = std::strchr(options, 'p') != nullptr;
  char line[kInputBufferSize + 1];
  int previous = 0;
  for (bool first = true;; first = false) {
    GotoXY(column, row);
    if (!first || !painted) {
      for (int i = 0; i < maximum; ++i) PutChr('_');
      for (int i = maximum; i < previous; ++i) PutChr(' ');
    }
    GotoXY(column, row);
    line[0] = '\0';
    ReadLine(line, maximum);
    line[kInputBufferSize] = '\0';
    previous = static_cast<int>(std::strlen(line));
    // ReadLine keeps to the maximum; this guards the interface all the same.
    if (previous > maximum) {
      ErrorBox("KEYED DATA TOO LONG", 0);
      continue;
    }
    break;
  }
  std::memcpy(output, line, static_cast<std::size_t>(previous) + 1);
  if (std::strchr(options, 'u') != nullptr)
    for (char* p = output; *p != '\0'; ++p)
      if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  if (std::strchr(options, 't') != nullptr) {
    int n = previous;
    while (n > 0 && (output[n - 1] == ' ' || output[n - 1] == '\t')) --n;
    output[n] = '\0';
  }
  if (std::strchr(options, 'n') == nullptr) PutField(column, row, output, maximum);
}

void PutField(int column, int row, const char* text, int n) {
  if (column >= 0) GotoXY(column, row);
  if (n == 0) n = static_cast<int>(std::strlen(text));
  int i = 0;
  for (; i < n && text[i] != '\0'; ++i) PutChr(static_cast<unsigned char>(text[i]));
  for (; i < n; ++i) PutChr(' ');
}

}  // namespace console
