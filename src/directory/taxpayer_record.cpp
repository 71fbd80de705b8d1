// The taxpayer record stays in storage::TpRec while its return is selected.
// Its change-detection copies always mirror what the file holds (or the
// cleared record), so SyncTp writes only what a form really changed.
#include <cstring>

#include "directory/current_return.h"
#include "directory/return_totals.h"
#include "directory/taxpayer.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"

namespace directory {

static_assert(sizeof Dir.TotalsCopy / sizeof Dir.TotalsCopy[0] == kReturnTotalsCount);
static_assert(sizeof Dir.StatusCopy == kStatusBlockLength);

namespace {

const char* StatusBlock() { return storage::TpRec.Txt + kStatusBlockFirst - 1; }

void RefreshCopies() {
  std::memcpy(Dir.TotalsCopy, ReturnTotals(), sizeof Dir.TotalsCopy);
  std::memcpy(Dir.StatusCopy, StatusBlock(), sizeof Dir.StatusCopy);
}

}  // namespace

void ClearTp() {
  storage::ClrRec(storage::TpRec);
  RefreshCopies();
}

int LoadTp() {
  const int found = storage::GetRec(storage::TpRec, kTaxpayerCode, 0) != 0 ? 1 : 0;
  RefreshCopies();
  Dir.FilingIndex = static_cast<int16_t>(ReturnTotals()[kFilingStatus] - 1);
  if (TpChar(kStatusCalculated) != '1') TpChar(kStatusChanged) = 'C';
  return found;
}

void StoreTp() {
  storage::PutRec(storage::TpRec, 1);
  RefreshCopies();
}

void SyncTp() {
  // A record that was never read has no key to be written under.
  if (storage::TpRec.Got == 0) return;
  if (std::memcmp(Dir.TotalsCopy, ReturnTotals(), sizeof Dir.TotalsCopy) != 0 ||
      std::memcmp(Dir.StatusCopy, StatusBlock(), sizeof Dir.StatusCopy) != 0)
    StoreTp();
}

}  // namespace directory
