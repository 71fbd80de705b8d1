/*
 * Reads a line over a row of underscores, repeating until it fits, then copies it out, changes it
 * as the option letters ask and repaints the place.
 */
#include "fields/line_edit.h"

#include <cstring>

#include "console/video.h"
#include "console/window.h"
#include "fields/field_display.h"

namespace fields {

void LineEdit(int column, int row, char* output, int maximum, const char* options) {
  if (maximum > console::kInputBufferSize - 1) maximum = console::kInputBufferSize - 1;
  if (maximum < 0) maximum = 0;
  const bool painted = std::strchr(options, 'p') != nullptr;
  char line[console::kInputBufferSize + 1];
  int previous = 0;
  for (bool first = true;; first = false) {
    console::GotoXY(column, row);
    if (!first || !painted) {
      for (int i = 0; i < maximum; ++i) console::PutChr('_');
      // On a retry, blanks the columns a too-long line covered past the field: with maximum 5 and
      // previous 8, three blanks follow the underscores.
      for (int i = maximum; i < previous; ++i) console::PutChr(' ');
    }
    console::GotoXY(column, row);
    line[0] = '\0';
    console::ReadLine(line, maximum);
    line[console::kInputBufferSize] = '\0';
    previous = static_cast<int>(std::strlen(line));
    // ReadLine keeps to the maximum; this guards the interface all the same.
    if (previous > maximum) {
      console::ErrorBox("KEYED DATA TOO LONG", 0);
      continue;
    }
    break;
  }
  // Here previous is at most maximum, so the text and its NUL fit the caller's maximum + 1 bytes.
  std::memcpy(output, line, static_cast<std::size_t>(previous) + 1);
  if (std::strchr(options, 'u') != nullptr)
    for (char* p = output; *p != '\0'; ++p)
      if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  if (std::strchr(options, 't') != nullptr) {
    // Upper-casing keeps the length, so previous still marks the end.
    int n = previous;
    while (n > 0 && (output[n - 1] == ' ' || output[n - 1] == '\t')) --n;
    output[n] = '\0';
  }
  if (std::strchr(options, 'n') == nullptr) PutField(column, row, output, maximum);
}

}  // namespace fields
