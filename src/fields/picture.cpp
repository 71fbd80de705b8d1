// Pictures are walked from the right, so that digits fill from the units
// position leftwards and separators, signs and currency signs can see
// whether significant digits remain to their left.
#include "fields/picture.h"

#include <cstring>
#include <string>
#include <string_view>

#include "fields/field_table.h"
#include "platform/fixed_text.h"

namespace fields {

namespace {

// From a blanked position, moves right over blanks: the place just left of
// the first non-blank character, or the position itself when none follows.
int FloatRight(const char* r, int i, int len) {
  while (i + 1 < len && r[i + 1] == ' ') ++i;
  return i;
}

}  // namespace

const char* FormatPicture(const char* picture, int32_t value) {
  char* r = Fields.Picture;
  int len = 0;
  while (len < kPictureSize - 1 && picture[len] != '\0') {
    r[len] = picture[len];
    ++len;
  }
  r[len] = '\0';

  // Unsigned magnitude: -2147483648 has no 32-bit positive counterpart.
  uint32_t m = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  bool digit_seen = false;
  char sign_used = 0;
  for (int i = len - 1; i >= 0; --i) {
    switch (r[i]) {
      case '#':
        r[i] = ' ';
        digit_seen = true;
        if (m != 0) {
          r[i] = static_cast<char>('0' + m % 10);
          m /= 10;
        }
        break;
      case '0':
        digit_seen = true;
        r[i] = static_cast<char>('0' + m % 10);
        m /= 10;
        break;
      case ',':
        if (m == 0) r[i] = ' ';
        break;
      case '$':
        r[i] = ' ';
        r[FloatRight(r, i, len)] = '$';
        break;
      case '-':
      case '>': {
        const char s = r[i];
        r[i] = ' ';
        if (value < 0) {
          r[digit_seen ? FloatRight(r, i, len) : i] = s;
          sign_used = s;
        }
        break;
      }
      default:
        break;
    }
  }
  Fields.Overflow = m != 0 ? 1 : 0;

  if (sign_used == '>') {
    int first = 0;
    while (first < len && r[first] == ' ') ++first;
    if (first > 0 && first < len) r[first - 1] = '<';
  }
  return r;
}

void FieldPicture(std::span<char, kPictureSize> out, int type, int width) {
  std::string base;
  if (type >= 11 && type <= 19) {
    base = "###,###,###.";
    base.append(static_cast<std::size_t>(type - 10), '0');
    base += '-';
  } else {
    base = "###,###,##0-";
  }
  const int blen = static_cast<int>(base.size());
  int keep = width + 1;
  if (keep > blen) keep = blen;
  if (keep < 1) keep = 1;
  platform::CopyText(out, std::string_view(base).substr(static_cast<std::size_t>(blen - keep)));
  if (out[0] == ',') out[0] = '#';
}

}  // namespace fields
