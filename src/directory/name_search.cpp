// The name-search file: one entry per return, keyed by the six characters
// of its search key (trailing blanks included) and its reference number as
// five digits, so that the return list comes in search-key order.
#include <cstdio>
#include <cstring>

#include "core/fatal_error.h"
#include "directory/current_return.h"
#include "directory/taxpayer.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/record_file.h"

namespace directory {

void SearchEntryKey(char* out, const char* key, int32_t ref) {
  char six[kSearchKeyWidth + 1];
  std::memcpy(six, key, kSearchKeyWidth);
  six[kSearchKeyWidth] = '\0';
  char entry[kSearchKeyWidth + 24];
  std::snprintf(entry, sizeof entry, "%s%05ld", six, static_cast<long>(ref));
  // An entry is 11 characters: a wider number is cut, never past the key.
  std::snprintf(out, 12, "%.11s", entry);
}

void PutSrch(const char* key) {
  char k[12];
  SearchEntryKey(k, key, storage::CurRef);
  const int32_t r = storage::lioInsert(storage::TpKF, k, storage::CurRef);
  if (r <= 0) core::FatalErrorF("lioInsert() error %d in PutSrch()", r);
  const int f = storage::lioFlush(storage::TpKF);
  if (f != 0) core::FatalErrorF("lioFlush(TpKF) error %d in PutSrch()", f);
}

void EraSrch(const char* key) {
  char k[12];
  SearchEntryKey(k, key, storage::CurRef);
  const int32_t r = storage::lioDelete(storage::TpSF, k);
  if (r < 0) core::FatalErrorF("lioDelete() error %d in EraSrch()", r);
  const int f = storage::lioFlush(storage::TpSF);
  if (f != 0) core::FatalErrorF("lioFlush(TpSF) error %d in EraSrch()", f);
}

}  // namespace directory
