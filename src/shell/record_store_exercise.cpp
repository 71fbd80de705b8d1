#include "shell/record_store_exercise.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/exit_path.h"
#include "core/fatal_error.h"
#include "directory/current_return.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"

namespace shell {

namespace {

constexpr int kCycles = 2000;
constexpr int kFilledValues = 130;
constexpr int kTextChars = 512;
constexpr const char* kTaxpayerCode = "AKEY ";

ExerciseRandom rnd;

// Fills the current record with random numbers and runs of X; now and then
// the record comes out empty, so that storing it removes it.
void RandomFill() {
  int a = rnd.Below(100);
  if (a > 50 && a <= 55) a = -1;
  int32_t* val = storage::Cur.Val;
  for (int j = 0; j < kFilledValues; ++j) {
    int b = rnd.Below(100);
    val[j] = b < a ? b : 0;
  }
  char* txt = storage::Cur.Txt;
  std::memset(txt, ' ', kTextChars);
  if (a < 0) return;
  int c = 1;
  while (c <= kTextChars) {
    int n = rnd.Below(a + 1) + 1;
    if (c + n - 1 > kTextChars) n = kTextChars - c + 1;
    std::memset(txt + c - 1, 'X', n);
    c += rnd.Below(100);
  }
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Reads every screen record on file.
void FullScan() {
  char key[storage::kMaxKeyLength + 1];
  const int32_t first = storage::lioSeek(storage::ScKF, "00000", key);
  if (first < 0) core::FatalErrorF("lioSeek() error %d in FullScan()", first);
  if (key[0] == '\0') return;
  while (key[0] != '\0' && Digit(key[0])) {
    char ref[6];
    std::memcpy(ref, key, 5);
    ref[5] = '\0';
    storage::CurRef = std::atol(ref);
    char code[7];
    std::memcpy(code, key + 5, 6);
    code[6] = '\0';
    storage::GetRec(storage::GenRec, code, 0);
    // GetRec moved the key file's current key to the key it formed; the
    // scan goes on from the key it found, and stops at the end of the file,
    // where the next key is the same key again.
    char found[sizeof key];
    std::memcpy(found, key, sizeof key);
    storage::lioSetKey(storage::ScKF, found);
    const int32_t r = storage::lioNext(storage::ScKF, key);
    if (r < 0) core::FatalErrorF("lioNext() error %d in FullScan()", r);
    if (std::strcmp(key, found) == 0) break;
  }
}

}  // namespace

void RecordStoreExercise() {
  using storage::Store;
  for (int i = 0; i < kCycles; ++i) {
    storage::CurRef = 0;
    storage::SelRec(storage::ScrRec);
    char code[16];
    std::snprintf(code, sizeof code, "%05d", rnd.Below(100));
    storage::GetRec(storage::ScrRec, code, 0);
    int r = Store.SrCount;
    RandomFill();
    int w;
    if (rnd.Below(100) <= 20) {
      storage::EraRec(storage::ScrRec);
      w = -1;
    } else {
      storage::PutRec(storage::ScrRec, 1);
      w = Store.SrCount;
    }
    std::printf("recF:  %5d  \"%s\"     #r=%2d  #w=%2d\n", i, code, r, w);

    storage::SelRec(storage::TpRec);
    char flag = ' ';
    r = -1;
    if (i == 0 || rnd.Below(100) < 10) {
      storage::GetRec(storage::TpRec, kTaxpayerCode, 0);
      r = Store.SrCount;
      flag = 'G';
    }
    RandomFill();
    if (rnd.Below(100) <= 10) {
      storage::EraRec(storage::TpRec);
      w = -1;
    } else {
      storage::PutRec(storage::TpRec, 1);
      w = Store.SrCount;
    }
    std::printf("recA:  %5d  \"%s\"  %c  #r=%2d  #w=%2d\n", i, kTaxpayerCode, flag, r, w);

    if (i % 10 == 0) FullScan();
  }
  core::EndProgram(0);
}

}  // namespace shell
