#include "calc/tax_tables.h"

#include <gtest/gtest.h>

namespace {

struct TaxCase {
  int32_t income, status, exemptions, expected;
};

TEST(TaxFromTable, TableBracketsAndSchedules) {
  const TaxCase cases[] = {
      {-100, 1, 1, 0},
      {4, 1, 1, 0},
      {5, 1, 1, 2},
      {14, 1, 1, 2},
      {15, 1, 1, 3},
      {24, 1, 1, 3},
      {25, 1, 1, 6},        // middle of 25-50: 37.50 * 15 % = 5.625
      {2999, 1, 1, 448},    // $25 bracket to the end of 3,000
      {3000, 1, 1, 454},    // $50 brackets from 3,000
      {17849, 1, 1, 2674},  // last bracket at 15 %
      {17850, 1, 1, 2685},  // first bracket at 28 %
      {25000, 1, 1, 4687},
      {49999, 2, 2, 10126},
      {50000, 2, 2, 10133},   // the exact amount from 50,000 on
      {200000, 1, 1, 56546},  // above the last threshold, surcharge limited
      {200000, 2, 4, 58184},
      {200000, 5, 4, 58184},  // qualifying widow(er) uses the joint schedule
      // Separate, 35,950: x = 3,597,500, 2,500 into row 2 at 33 %:
      // 813,225 + 825 = 814,050 -> 8,141.
      {35950, 3, 1, 8141},
      // Head of household at its 28 % threshold: 23,900 -> x 2,392,500,
      // 358,500 + 28 % of 2,500 = 359,200 -> 3,592.
      {23900, 4, 1, 3592},
  };
  for (const auto& t : cases)
    EXPECT_EQ(calc::TaxFromTable(t.income, calc::law::StatusOf(t.status), t.exemptions), t.expected)
        << "income " << t.income << " status " << t.status;
}

TEST(TaxFromTable, SurchargeGrowsUntilTheExemptionLimit) {
  // Single, 100,000: x = 10,000,000 cents, e = 1,044,000 over the last
  // threshold; 5 % of e = 52,200, below one exemption's 54,600.
  // 2,507,680 + 292,320 + 52,200 = 2,852,200 -> 28,522.
  EXPECT_EQ(calc::TaxFromTable(100000, calc::law::FilingStatus::Single, 1), 28522);
  // With no exemption the surcharge is 0: 2,800,000 -> 28,000.
  EXPECT_EQ(calc::TaxFromTable(100000, calc::law::FilingStatus::Single, 0), 28000);
}

TEST(TaxFromTable, ExactBeyondThirtyTwoBitsOfCents) {
  // From 21,474,837 on the income in cents no longer fits in 32 bits; the
  // tax must go on growing at 28 % plus the surcharge.
  const TaxCase cases[] = {
      {21474836, 1, 1, 6013500},
      {21474900, 1, 1, 6013518},
      {25000000, 1, 1, 7000546},
      {100000000, 2, 2, 28001092},
      {999999999, 1, 1, 280000546},
      {INT32_MAX, 1, 1, 601295967},  // the largest income a field holds
      {INT32_MAX, 2, 9, 601300335},
      // So many exemptions that the 5 % surcharge stays below its limit even
      // on an excess of 2,998,507,500 cents: 5 % of it counts in full.
      {30000000, 2, 5000, 9892538},
  };
  for (const auto& t : cases)
    EXPECT_EQ(calc::TaxFromTable(t.income, calc::law::StatusOf(t.status), t.exemptions), t.expected)
        << "income " << t.income << " status " << t.status;
}

TEST(FilingStatusColumn, OutOfRangeIsSingle) {
  using calc::law::ColumnOf;
  using calc::law::StatusOf;
  EXPECT_EQ(ColumnOf(StatusOf(1)), 0);
  EXPECT_EQ(ColumnOf(StatusOf(5)), 4);
  EXPECT_EQ(ColumnOf(StatusOf(-16)), 0);
  EXPECT_EQ(ColumnOf(StatusOf(6)), 0);
}

}  // namespace
