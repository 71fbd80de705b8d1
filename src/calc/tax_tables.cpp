#include "calc/tax_tables.h"

#include <cstdint>

#include "calc/money.h"

namespace calc {

int FilingStatusIndex(int32_t status) {
  return status >= 1 && status <= kFilingStatuses ? status - 1 : 0;
}

int32_t TaxFromTable(int32_t income, int32_t status, int32_t exemptions) {
  if (income < 5) return 0;
  if (income < 15) return 2;
  if (income < 25) return 3;

  // The table works on the middle of its $25 and $50 brackets. Above
  // $21,474,836 the cents no longer fit in 32 bits, so the amount and the tax
  // are carried in 64; the tax in whole dollars fits again for any income a
  // field can hold.
  int64_t x;
  if (income < 3000)
    x = (income / 25) * 2500 + 1250;
  else if (income < 50000)
    x = (income / 50) * 5000 + 2500;
  else
    x = static_cast<int64_t>(income) * 100;

  const RateSchedule& schedule = *Schedules[FilingStatusIndex(status)];
  int row = 3;
  while (row > 0 && schedule[row].threshold > x) --row;

  const RateRow& r = schedule[row];
  int64_t tax;
  if (row < 3) {
    tax = MulDivRound64(r.rate, x - r.threshold, 100) + r.tax;
  } else {
    // Above the last threshold 28 % applies, plus the 5 % surcharge that
    // takes back the personal exemptions, $546 for each at most.
    const int64_t excess = x - r.threshold;
    const int64_t limit = static_cast<int64_t>(exemptions) * kExemptionPhaseOut;
    const int64_t surcharge = MulDivRound64(5, excess, 100);
    tax = r.tax + MulDivRound64(28, excess, 100) + (surcharge < limit ? surcharge : limit);
  }
  return static_cast<int32_t>((tax + 50) / 100);
}

}  // namespace calc
