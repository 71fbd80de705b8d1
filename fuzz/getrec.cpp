// The screen record store over an arbitrary T88SC.KEY and T88SC.DAT: every
// key on file is loaded with GetRec, which follows the key to its chain of
// sub-records and decodes their stream (UnpkByt). A record that loads is
// stored again and must load back the same.
//
// Input: a flags byte, the length of the key file (16-bit LE), the key
// file, then the data file. Flag bit 0: recompute every sub-record's CRC
// first, so that the decoding behind the CRC check is reached; bit 1: load
// each record into the other context than the program would (the taxpayer
// record "0010" has 280 numbers, the others 130); bit 2: erase the loaded
// record instead of storing it again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "directory/current_return.h"
#include "storage/byte_order.h"
#include "storage/crc16.h"
#include "storage/data_files.h"
#include "storage/key_file.h"
#include "storage/rec_ctx.h"
#include "storage/record_file.h"
#include "storage/record_store.h"
#include "support/harness.h"

namespace {

constexpr int kMaxRecordsTried = 200;

void FixCrcs(std::vector<uint8_t>& dat) {
  for (size_t at = storage::kHeaderSize; at + storage::kSrSize <= dat.size(); at += storage::kSrSize)
    storage::PutLe16(dat.data() + at + storage::kSrCrc, storage::Crc16(dat.data() + at, storage::kSrCrc));
}

// What a loaded record must read back as after a store: its numbers, and
// its text up to the first NUL (a stored text never holds one, so what
// follows a NUL that damage put there is not kept).
struct Loaded {
  std::vector<int32_t> val;
  std::vector<char> txt;
  bool holds_something = false;
};

Loaded Snapshot(const storage::RecCtx& rc) {
  Loaded l;
  l.val.assign(rc.Val, rc.Val + rc.NVal);
  l.txt.assign(rc.Txt, rc.Txt + rc.TxtLen - 1);
  bool ended = false;
  for (char& c : l.txt) {
    if (c == '\0') ended = true;
    if (ended) c = ' ';
    if (c != ' ') l.holds_something = true;
  }
  for (int32_t v : l.val)
    if (v != 0) l.holds_something = true;
  return l;
}

bool Digits(const char* s, int n) {
  for (int i = 0; i < n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// Loads the record of one stored key; true when the program went on.
bool TryKey(const char* key, uint8_t flags) {
  if (std::strlen(key) != 15 || !Digits(key, 5) || !Digits(key + 11, 4)) return true;
  char ref[6] = {}, code[7] = {}, mod[5] = {};
  std::memcpy(ref, key, 5);
  std::memcpy(code, key + 5, 6);
  std::memcpy(mod, key + 11, 4);
  storage::CurRef = std::atoi(ref);
  int16_t m = static_cast<int16_t>(std::atoi(mod));
  bool taxpayer = (std::strcmp(code, "0010  ") == 0) != ((flags & 2) != 0);
  storage::RecCtx& rc = taxpayer ? storage::TpRec : storage::GenRec;

  int16_t got = 0;
  if (!fuzz::Guarded([&] { got = storage::GetRec(rc, code, m); })) return false;
  fuzz::Check(rc.Got == 1, "GetRec leaves Got set");
  fuzz::Check(rc.Txt[rc.TxtLen - 1] == '\0', "the string part stays NUL-terminated");
  if (!got) return true;
  fuzz::Check(rc.Exists == 1, "a loaded record exists");

  Loaded first = Snapshot(rc);
  if (flags & 4) {
    if (!fuzz::Guarded([&] { storage::EraRec(rc); })) return false;
    return true;
  }
  if (!fuzz::Guarded([&] { storage::PutRec(rc, 1); })) return false;
  // A record that holds nothing is removed from the key file, which on a
  // damaged tree may leave another copy of the key to be found.
  if (!first.holds_something) return true;
  if (!fuzz::Guarded([&] { got = storage::GetRec(rc, code, m); })) return false;
  fuzz::Check(got == 1, "a stored record is found again");
  Loaded second = Snapshot(rc);
  fuzz::Check(first.val == second.val, "stored numbers read back the same");
  fuzz::Check(first.txt == second.txt, "stored text reads back the same");
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  uint8_t flags = in.Byte();
  std::vector<uint8_t> key_file = in.Take(in.Le16());
  std::vector<uint8_t> dat = in.Rest();
  if (flags & 1) FixCrcs(dat);

  fuzz::UseMemoryFiles();
  fuzz::ResetStorage();
  fuzz::PutFile(storage::kScreenKeysName, key_file.data(), key_file.size());
  fuzz::PutFile(storage::kScreenDataName, dat.data(), dat.size());
  if (!fuzz::Guarded([] {
        storage::ScKF = storage::OpenDataFile(storage::kScreenKeysName);
        storage::ScDF = storage::OpenDataFile(storage::kScreenDataName);
      }))
    return 0;

  storage::TpRec.Got = storage::GenRec.Got = 0;
  char key[storage::kMaxKeyLength + 1] = {};
  int32_t r = 0;
  if (!fuzz::Guarded([&] { r = storage::lioSeek(storage::ScKF, "", key); }) || r < 0) return 0;
  for (int i = 0; i < kMaxRecordsTried && key[0] != '\0'; ++i) {
    char loaded[storage::kMaxKeyLength + 1];
    std::memcpy(loaded, key, sizeof key);
    if (!TryKey(loaded, flags)) return 0;
    // The loop walks the keys in order; it ends where they stop ascending.
    storage::lioSetKey(storage::ScKF, loaded);
    if (!fuzz::Guarded([&] { r = storage::lioNext(storage::ScKF, key); }) || r < 0) return 0;
    if (std::strcmp(key, loaded) <= 0) break;
  }
  return 0;
}
