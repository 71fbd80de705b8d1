#include "fields/entry_checks.h"

#include <cstdint>
#include <cstring>

#include "core/loop_state.h"
#include "fields/picture.h"
#include "platform/fixed_text.h"

namespace fields {

int32_t ParseAmount(char* text, int decimals) {
  char* w = text;
  for (const char* r = text; *r != '\0'; ++r)
    if (*r != ' ' && *r != '\t') *w++ = *r;
  *w = '\0';

  const char* p = text;
  bool negative = false, bad = false, point = false;
  if (*p == '-') { negative = true; ++p; }
  int64_t value = 0;
  int digits = 0, read_decimals = 0;
  for (; (*p >= '0' && *p <= '9') || *p == '.'; ++p) {
    if (*p == '.') {
      if (point) bad = true;
      point = true;
      continue;
    }
    // Past 18 digits the number is refused anyway; stop before int64 wraps.
    if (digits < 18) value = value * 10 + (*p - '0');
    ++digits;
    if (point) ++read_decimals;
  }
  if (*p == '-') {
    if (negative) bad = true;
    negative = true;
    ++p;
  }
  // More than nine digits are refused below; scaling up to 18 of them could
  // leave 64 bits.
  if (digits <= 9)
    for (; read_decimals < decimals; ++read_decimals) value *= 10;
  if (*p != '\0' || read_decimals > decimals || digits > 9) bad = true;

  if (negative) value = -value;
  if (bad) {
    core::Loop.ErrMsg = kInvalidInteger;
  } else if (value > INT32_MAX || value < -INT32_MAX) {
    // Scaling nine digits to the field's decimals may leave 32 bits; such a
    // number must not reach the record wrapped.
    core::Loop.ErrMsg = kNumberTooLarge;
  }
  return static_cast<int32_t>(value);
}

namespace {

// ParseAmount on a copy; false when the number is bad.
bool ParsePart(const char* begin, const char* end, int32_t* out) {
  char part[16];
  const std::size_t n = static_cast<std::size_t>(end - begin);
  if (n >= sizeof part) return false;
  std::memcpy(part, begin, n);
  part[n] = '\0';
  const char* kept = core::Loop.ErrMsg;
  core::Loop.ErrMsg = nullptr;
  *out = ParseAmount(part, 0);
  const bool good = core::Loop.ErrMsg == nullptr;
  core::Loop.ErrMsg = kept;
  return good;
}

constexpr char kMonthDays[] = "303232332323";  // each day count + 20, as a character

}  // namespace

int CheckDate(std::span<char> output, const char* typed, int lenient) {
  char text[9];
  int n = 0;
  for (const char* p = typed; *p != '\0' && n < 8; ++p)
    if (*p != ' ' && *p != '\t') text[n++] = *p;
  text[n] = '\0';

  if (std::strchr(text, '/') == nullptr) {
    int32_t v;
    if (!ParsePart(text, text + n, &v)) return lenient;
    if (lenient && (v < 10000 || v > 999999)) return 1;
    // Read as MMDDYY. More than six digits, or a minus sign, would be
    // formatted into a different, possibly valid, date: refuse them.
    if (v < 0 || v > 999999) return 0;
    platform::CopyText(text, FormatPicture("00/00/00", v));
    n = 8;
  }

  const char* slash1 = std::strchr(text, '/');
  const char* slash2 = std::strchr(slash1 + 1, '/');
  if (slash2 == nullptr) return 0;
  int32_t month, day, year;
  if (!ParsePart(text, slash1, &month) || !ParsePart(slash1 + 1, slash2, &day) ||
      !ParsePart(slash2 + 1, text + n, &year))
    return 0;
  if (year < 0 || year > 99 || month < 1 || month > 12) return 0;
  int days = kMonthDays[month - 1] - 20;
  if (month == 2 && year % 4 == 0) days = 29;
  if (day < 1 || day > days) return 0;
  platform::CopyText(output, FormatPicture("00/00/00", month * 10000 + day * 100 + year));
  return 1;
}

}  // namespace fields
