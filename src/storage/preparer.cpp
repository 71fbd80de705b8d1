/*
 * Moves one preparer at a time between the data file and the shared PrpRec. GetPrp sets CurPrp,
 * which PutPrp later uses as the record number, so a load must come before a save.
 */
#include "storage/preparer.h"

#include <cstring>

#include "core/fatal_error.h"
#include "storage/byte_order.h"
#include "storage/data_files.h"
#include "storage/record_file.h"

namespace storage {

void PackPreparer(const PreparerRecord& rec, std::span<uint8_t, kPrpRecordSize> bytes) {
  for (int i = 0; i < kPrpValues; ++i)
    PutLe32(bytes.data() + kPrpValueBytes * i, static_cast<uint32_t>(rec.Val[i]));
  std::memcpy(bytes.data() + kPrpTextAt, rec.Txt, kPrpTextSize);
}

void UnpackPreparer(std::span<const uint8_t, kPrpRecordSize> bytes, PreparerRecord& rec) {
  for (int i = 0; i < kPrpValues; ++i)
    rec.Val[i] = static_cast<int32_t>(GetLe32(bytes.data() + kPrpValueBytes * i));
  std::memcpy(rec.Txt, bytes.data() + kPrpTextAt, kPrpTextSize);
  // Guarantees a terminated string whatever the stored last byte was.
  rec.Txt[kPrpTextSize - 1] = '\0';
}

void ClrPrp() {
  for (int32_t& v : PrpRec.Val) v = 0;
  std::memset(PrpRec.Txt, ' ', kPrpTextSize - 1);
  PrpRec.Txt[kPrpTextSize - 1] = '\0';
}

// Stored number 5 for n = 5 gives 1; stored 0 gives cleared fields and 0, with CurPrp still 5 so
// the record can be filled. For n = 21, n becomes 0 and matches the cleared number, giving 1.
int16_t GetPrp(int16_t n) {
  PrpRec.Val[0] = 0;
  if (n >= 1 && n <= kPreparers) {
    uint8_t bytes[kPreparerSize];
    int r = lioRead(PrDF, n, bytes);
    if (r < 0) core::FatalErrorF("Error %d in GetPrp()", r);
    UnpackPreparer(bytes, PrpRec);
  } else {
    n = 0;
  }
  if (n == 0 || PrpRec.Val[0] == 0) ClrPrp();
  CurPrp = n;
  return PrpRec.Val[0] == n ? 1 : 0;
}

void PutPrp() {
  uint8_t bytes[kPreparerSize];
  PackPreparer(PrpRec, bytes);
  int r = lioWrite(PrDF, CurPrp, bytes);
  if (r < 0) core::FatalErrorF("lioWrite() error %d in PutPrp()", r);
  r = lioFlush(PrDF);
  if (r != 0) core::FatalErrorF("lioFlush() error %d in PutPrp()", r);
}

}  // namespace storage
