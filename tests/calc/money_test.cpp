/*
 * Checks the whole-number money arithmetic against results worked out by hand: scaled
 * multiplication with rounding, rates per thousand, small clamps, cents to dollars, and sums over
 * ranges of fields. The arithmetic tests are plain calls that share no state. The field tests at
 * the end run on the fixture, which clears the records and makes the screen record current before
 * each test.
 */
#include "calc/money.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "record_fixture.h"

namespace {

struct MulDivCase {
  int32_t a, b, c, expected;
};

// Magnitude is rounded and the sign follows the product, so -1.5 becomes -2. A zero divisor yields
// 0 instead of faulting.
TEST(MulDivRound, RoundsHalfAwayFromZeroExactlyOver64Bits) {
  const MulDivCase cases[] = {
      {0, 5, 100, 0},
      {5, 0, 100, 0},
      {5, 9, 0, 0},
      {75, 1000, 1000, 75},
      {75, 1001, 1000, 75},    // 75.075
      {75, 1007, 1000, 76},    // 75.525
      {75, -1007, 1000, -76},
      {-75, 1007, 1000, -76},
      {-75, -1007, 1000, 76},
      {5, 9999, 100, 500},     // 499.95
      {5, 9989, 100, 499},     // 499.45
      {15, 10, 100, 2},        // exactly 1.5
      {-15, 10, 100, -2},      // exactly -1.5
      {1, 149, 100, 1},
      {28, 100000000, 100, 28000000},  // product beyond 31 bits
      {2000000000, 2000000000, 2000000000, 2000000000},  // product beyond 32 bits
      {INT32_MIN, 1, 2, INT32_MIN / 2},
      {7, 3, 1, 21},           // divisor 1 never rounds up
      {1, 1, 3, 0},            // odd divisor: a third rounds down
      {2, 1, 3, 1},            // two thirds round up
  };
  for (const auto& t : cases)
    EXPECT_EQ(calc::MulDivRound(t.a, t.b, t.c), t.expected)
        << t.a << " * " << t.b << " / " << t.c;
}

// The product still fits in 64 bits, but the quotient does not fit in the 32-bit result, so it
// stops at the nearest limit instead of wrapping.
TEST(MulDivRound, QuotientBeyond32BitsIsLimited) {
  EXPECT_EQ(calc::MulDivRound(INT32_MAX, INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(calc::MulDivRound(INT32_MAX, -INT32_MAX, 1), INT32_MIN);
}

TEST(MulDivRound64, ExactOnAmountsBeyond32Bits) {
  EXPECT_EQ(calc::MulDivRound64(28, 2491044000, 100), 697492320);
  EXPECT_EQ(calc::MulDivRound64(5, 214739408700, 100), 10736970435);
  EXPECT_EQ(calc::MulDivRound64(15, 10, 100), 2);    // half rounds away from zero
  EXPECT_EQ(calc::MulDivRound64(-15, 10, 100), -2);
  EXPECT_EQ(calc::MulDivRound64(5, 9989, 100), 499);
  EXPECT_EQ(calc::MulDivRound64(0, 5, 100), 0);
  EXPECT_EQ(calc::MulDivRound64(5, 9, 0), 0);
}

TEST(PerMille, TakesRatesInTenthsOfAPercent) {
  EXPECT_EQ(calc::PerMille(75, 1000), 75);
  EXPECT_EQ(calc::PerMille(75, 1001), 75);
  EXPECT_EQ(calc::PerMille(75, 1007), 76);
  EXPECT_EQ(calc::PerMille(75, -1007), -76);
  // 400 per thousand of 1,001 is 400.4 and rounds down; of 1,002 it is 400.8 and rounds up.
  EXPECT_EQ(calc::PerMille(400, 1001), 400);
  EXPECT_EQ(calc::PerMille(400, 1002), 401);
}

TEST(Clamps, MinMaxNonNegAbs) {
  EXPECT_EQ(calc::MinL(3, -4), -4);
  EXPECT_EQ(calc::MaxL(3, -4), 3);
  EXPECT_EQ(calc::NonNeg(-1), 0);
  EXPECT_EQ(calc::NonNeg(0), 0);
  EXPECT_EQ(calc::NonNeg(7), 7);
  EXPECT_EQ(calc::AbsL(-500), 500);
  EXPECT_EQ(calc::AbsL(500), 500);
  // INT32_MIN has no positive counterpart in 32 bits and comes back unchanged, so this one result
  // is negative.
  EXPECT_EQ(calc::AbsL(INT32_MIN), INT32_MIN);
}

TEST(RoundToDollars, HalfADollarAwayFromZero) {
  const int32_t cases[][2] = {{150, 2},   {149, 1},      {-150, -2}, {-149, -1},
                              {0, 0},     {337950, 3380}, {2500050, 25001},
                              {INT32_MAX, INT32_MAX / 100}, {INT32_MIN, INT32_MIN / 100}};
  for (const auto& c : cases) {
    // The rounding changes its argument in place, so it works on a copy and the table keeps the
    // input for the failure message.
    int32_t v = c[0];
    calc::RoundToDollars(v);
    EXPECT_EQ(v, c[1]) << c[0];
  }
}

using FieldRanges = calc_test::RecordTest;

TEST_F(FieldRanges, SumAndClearIncludeBothEnds) {
  // F(6) and F(10) lie just outside the range 7 to 9 and must survive the clearing.
  F(6) = 1000;
  F(7) = 100;
  F(8) = -30;
  F(9) = 5;
  F(10) = 1000;
  EXPECT_EQ(calc::SumFields(7, 9), 75);
  // A range whose end lies before its start is empty and sums to 0.
  EXPECT_EQ(calc::SumFields(9, 7), 0);
  EXPECT_EQ(calc::SumFields(8, 8), -30);
  calc::ClearFields(7, 9);
  EXPECT_EQ(F(6), 1000);
  EXPECT_EQ(F(7), 0);
  EXPECT_EQ(F(9), 0);
  EXPECT_EQ(F(10), 1000);
}

TEST_F(FieldRanges, SumWrapsAroundIn32Bits) {
  F(0) = INT32_MAX;
  F(1) = 1;
  EXPECT_EQ(calc::SumFields(0, 1), INT32_MIN);
}

}  // namespace
