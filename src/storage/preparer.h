// The preparer records: up to 20 paid preparers, record n of T88PR.DAT for
// preparer n. On disk: four 32-bit LE numbers (number 0 is the preparer's
// own number while the record is in use, 0 when unused), then 176 bytes of
// blank-padded text ending in a NUL.
#pragma once

#include <cstdint>

namespace storage {

inline constexpr int kPrpValues = 4;
inline constexpr int kPrpTextSize = 176;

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
void PackPreparer(const PreparerRecord& rec, uint8_t* bytes192);
void UnpackPreparer(const uint8_t* bytes192, PreparerRecord& rec);

}  // namespace storage
