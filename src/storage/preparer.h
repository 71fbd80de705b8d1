// The preparer records: up to 20 paid preparers, record n of T88PR.DAT (a
// data file of 192-byte records, record_file_format.h) for preparer n.
//
//   offset size  field
//   ------ ----  ---------------------------------------------------------
//        0    4  number 0: the preparer's own number n while the record is
//                in use, 0 when it is unused (little-endian, as are 1-3)
//        4   12  numbers 1 to 3
//       16  176  the text, blank-padded, its last byte NUL
#pragma once

#include <cstdint>
#include <span>

namespace storage {

inline constexpr int kPrpValues = 4;
inline constexpr int kPrpTextSize = 176;
inline constexpr int kPrpValueBytes = 4;
inline constexpr int kPrpTextAt = kPrpValues * kPrpValueBytes;
inline constexpr int kPrpRecordSize = kPrpTextAt + kPrpTextSize;
static_assert(kPrpRecordSize == 192);

struct PreparerRecord {
  int32_t Val[kPrpValues];
  char Txt[kPrpTextSize];
};

inline PreparerRecord PrpRec;
inline int16_t CurPrp = 0;  // the preparer in PrpRec; 0 = none

// Loads preparer n; 1 when the record is in use as number n (or n is not 1
// to 20, PrpRec then cleared), 0 for an unused record.
int16_t GetPrp(int16_t n);
// Writes PrpRec as record CurPrp (1 to 20) and flushes the file.
void PutPrp();
void ClrPrp();

// The record's bytes as stored.
void PackPreparer(const PreparerRecord& rec, std::span<uint8_t, kPrpRecordSize> bytes);
void UnpackPreparer(std::span<const uint8_t, kPrpRecordSize> bytes, PreparerRecord& rec);

}  // namespace storage
