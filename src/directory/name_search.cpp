// The name-search file: one entry per return, keyed by the six characters
// of its search key (trailing blanks included) and its reference number as
// five digits, so that the return list comes in search-key order.
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

#include "core/fatal_error.h"
#include "directory/current_return.h"
#include "directory/taxpayer.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/record_file.h"

namespace directory {

namespace {
// The first six characters of a search key, up to a NUL.
std::string_view SixOf(const char* key) { return {key, strnlen(key, kSearchKeyWidth)}; }
}  // namespace

storage::SearchEntryKeyText SearchEntryKey(std::string_view key, int32_t ref) {
  static_assert(kSearchKeyWidth == storage::kEntrySearchKeyLength);
  key = key.substr(0, std::min(key.size(), key.find('\0'))).substr(0, kSearchKeyWidth);
  // Wider than any entry: a reference number too wide is cut.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%05ld", static_cast<long>(ref));
  std::string text(key);
  text += digits;
  text.resize(std::min(text.size(), static_cast<size_t>(storage::kSearchKeyLength)));
  storage::SearchEntryKeyText out;
  text.copy(out.chars.data(), text.size());
  return out;
}

void PutSrch(const char* key) {
  const storage::SearchEntryKeyText k = SearchEntryKey(SixOf(key), storage::CurRef);
  const int32_t r = storage::lioInsert(storage::TpKF, k.c_str(), storage::CurRef);
  if (r <= 0) core::FatalErrorF("lioInsert() error %d in PutSrch()", r);
  const int f = storage::lioFlush(storage::TpKF);
  if (f != 0) core::FatalErrorF("lioFlush(TpKF) error %d in PutSrch()", f);
}

void EraSrch(const char* key) {
  const storage::SearchEntryKeyText k = SearchEntryKey(SixOf(key), storage::CurRef);
  const int32_t r = storage::lioDelete(storage::TpSF, k.c_str());
  if (r < 0) core::FatalErrorF("lioDelete() error %d in EraSrch()", r);
  const int f = storage::lioFlush(storage::TpSF);
  if (f != 0) core::FatalErrorF("lioFlush(TpSF) error %d in EraSrch()", f);
}

}  // namespace directory
