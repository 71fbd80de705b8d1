// ParseAmount and CheckDate over arbitrary typed text.
//
// Input: a byte choosing the decimals (0 to 9, those of the amount field
// types) and the lenient flag, then the text (cut at its first NUL). The
// buffers are exactly as long as their contents, so a read or write past
// them shows.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/loop_state.h"
#include "fields/entry_checks.h"
#include "support/harness.h"

namespace {

// The value written back as a plain number with the field's decimals, in
// as few digits as it takes (the entry takes at most nine).
std::string Written(int32_t v, int decimals) {
  int64_t a = v < 0 ? -int64_t{v} : v;
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string whole = a / scale ? std::to_string(a / scale) : "";
  std::string fraction = std::to_string(a % scale + scale).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string s = whole + (fraction.empty() ? "" : "." + fraction);
  if (s.empty()) s = "0";
  return (v < 0 ? "-" : "") + s;
}

bool GoodDate(const char* d) {
  if (std::strlen(d) != 8 || d[2] != '/' || d[5] != '/') return false;
  for (int i : {0, 1, 3, 4, 6, 7})
    if (d[i] < '0' || d[i] > '9') return false;
  int month = (d[0] - '0') * 10 + d[1] - '0';
  int day = (d[3] - '0') * 10 + d[4] - '0';
  int year = (d[6] - '0') * 10 + d[7] - '0';
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return false;
  int days = kDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
  return day >= 1 && day <= days;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  uint8_t choice = in.Byte();
  int decimals = choice % 10;
  int lenient = (choice / 10) & 1;
  std::vector<uint8_t> rest = in.Rest();
  std::string typed(rest.begin(), rest.end());
  typed = typed.c_str();

  // ParseAmount
  std::vector<char> text(typed.begin(), typed.end());
  text.push_back('\0');
  core::Loop.ErrMsg = nullptr;
  int32_t value = 0;
  fuzz::Check(fuzz::Guarded([&] { value = fields::ParseAmount(text.data(), decimals); }),
              "ParseAmount never stops the program");
  fuzz::Check(std::strpbrk(text.data(), " \t") == nullptr, "ParseAmount removes blanks and tabs");
  if (core::Loop.ErrMsg == nullptr) {
    std::string again = Written(value, decimals);
    std::vector<char> copy(again.begin(), again.end());
    copy.push_back('\0');
    int32_t reread = fields::ParseAmount(copy.data(), decimals);
    fuzz::Check(core::Loop.ErrMsg == nullptr && reread == value,
                "an accepted amount, written out, reads back the same");
  }

  // CheckDate
  const char* kept = "KEPT";
  core::Loop.ErrMsg = kept;
  std::vector<char> typed_buf(typed.begin(), typed.end());
  typed_buf.push_back('\0');
  std::vector<char> out(9, '\x01');
  out[8] = '\0';
  int ok = 0;
  fuzz::Check(fuzz::Guarded([&] { ok = fields::CheckDate(out, typed_buf.data(), lenient); }),
              "CheckDate never stops the program");
  fuzz::Check(core::Loop.ErrMsg == kept, "CheckDate leaves the message as it found it");
  bool written = out[0] != '\x01';
  if (written) {
    fuzz::Check(ok == 1, "CheckDate writes a date only when it accepts one");
    fuzz::Check(GoodDate(out.data()), "an accepted date is a real date in the form MM/DD/YY");
    std::vector<char> again(9, '\x01');
    std::vector<char> typed_again(out.begin(), out.end());
    fuzz::Check(fields::CheckDate(again, typed_again.data(), 0) == 1 &&
                    std::strcmp(again.data(), out.data()) == 0,
                "an accepted date is accepted again as it stands");
  } else if (ok == 1) {
    fuzz::Check(lenient == 1, "a date accepted without a rewrite is a lenient one");
  }
  return 0;
}
