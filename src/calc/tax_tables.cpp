#include "calc/tax_tables.h"

#include <cstdint>

#include "calc/money.h"

namespace calc {

namespace {

// The amount in cents the table taxes for an income: the middle of its
// bracket below the table's limit, the income itself from there on.
int64_t TaxedAmountCents(int32_t income) {
  // Above $21,474,836 the cents no longer fit in 32 bits, so the amount and
  // the tax are carried in 64; the tax in whole dollars fits again for any
  // income a field can hold.
  if (income < law::kTableNarrowBracketsEnd)
    return (income / law::kTableNarrowBracket) * law::kTableNarrowBracket * 100 + law::kTableNarrowBracket * 50;
  if (income < law::kTableLimit)
    return (income / law::kTableWideBracket) * law::kTableWideBracket * 100 + law::kTableWideBracket * 50;
  return static_cast<int64_t>(income) * 100;
}

}  // namespace

int32_t TaxFromTable(int32_t income, law::FilingStatus status, int32_t exemptions) {
  if (income < law::kTableNoTaxBelow) return 0;
  for (int i = 0; i < 2; ++i)
    if (income < law::kTableFirstRowsEnd[i]) return law::kTableFirstRowsTax[i];

  const int64_t x = TaxedAmountCents(income);
  const law::RateSchedule& schedule = *law::kSchedules[law::ColumnOf(status)];
  int row = 3;
  while (row > 0 && schedule[row].threshold > x) --row;

  const law::RateRow& r = schedule[row];
  int64_t tax;
  if (row < 3) {
    tax = MulDivRound64(r.rate, x - r.threshold, 100) + r.tax;
  } else {
    // The last row's rate is the upper rate plus the surcharge that takes
    // back the personal exemptions, $546 for each at most.
    const int64_t excess = x - r.threshold;
    const int64_t limit = static_cast<int64_t>(exemptions) * law::kExemptionPhaseOutCents;
    const int64_t surcharge = MulDivRound64(law::kSurchargeRate, excess, 100);
    tax = r.tax + MulDivRound64(r.rate - law::kSurchargeRate, excess, 100) + (surcharge < limit ? surcharge : limit);
  }
  return static_cast<int32_t>((tax + 50) / 100);
}

}  // namespace calc
