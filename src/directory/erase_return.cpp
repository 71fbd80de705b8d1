// Erasing a return: every screen record whose key begins with its reference
// number, every instance of every multi-instance form included, then the
// taxpayer record. The records are found through the screen key file, so
// nothing depends on knowing which forms the return has.
#include <cstdio>
#include <cstring>

#include "core/fatal_error.h"
#include "directory/current_return.h"
#include "directory/taxpayer.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"

namespace directory {

namespace {

// Key layout: reference number (5), record code (6), number (4).
constexpr int kRefDigits = 5;
constexpr int kCodeLength = 6;
constexpr int kModDigits = 4;

int16_t ModOf(const char* key) {
  int16_t mod = 0;
  for (int i = 0; i < kModDigits; ++i) {
    const char c = key[kRefDigits + kCodeLength + i];
    if (c < '0' || c > '9') return -1;
    mod = static_cast<int16_t>(mod * 10 + (c - '0'));
  }
  return mod;
}

}  // namespace

void EraTp() {
  storage::EraRec(storage::TpRec);
  // The prefix is the key's five digits: a wider number is cut to its
  // first five, as in every key.
  char digits[24];
  std::snprintf(digits, sizeof digits, "%05ld", static_cast<long>(storage::CurRef));
  char prefix[kRefDigits + 1] = {};
  std::memcpy(prefix, digits, kRefDigits);
  char key[storage::kMaxKeyLength + 1];
  for (;;) {
    const int32_t r = storage::lioSeek(storage::ScKF, prefix, key);
    // A failed seek is no end of the return's records: stopping there
    // would leave them on file for the next return of this number.
    if (r < 0) core::FatalErrorF("lioSeek() error %d in EraTp()", r);
    if (r == 0 || std::strncmp(key, prefix, kRefDigits) != 0) break;
    char code[kCodeLength + 1];
    std::memcpy(code, key + kRefDigits, kCodeLength);
    code[kCodeLength] = '\0';
    const int16_t mod = ModOf(key);
    if (mod < 0 || storage::GetRec(storage::GenRec, code, mod) == 0)
      core::FatalError("GetRec() inconsistency in EraTp()");
    storage::EraRec(storage::GenRec);
  }
  ClearTp();
}

}  // namespace directory
