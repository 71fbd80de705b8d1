// The parts of the setup screens and the order blank that follow from the
// records alone: the scratch copy of the options, the colour steps and the
// order's amounts.
#include <gtest/gtest.h>

#include <cstring>

#include "setup/order_blank.h"
#include "setup/setup_state.h"
#include "storage/options.h"

namespace setup {
namespace {

// Two flag bytes share one character on the screen. The first flag wins when both are set, so four
// stored combinations show as only three digits.
TEST(ScratchCopy, FormFeedDigitIsTwoFlags) {
  struct Case {
    uint8_t one, two;  // offsets 10 and 7 as read
    char shown;
  } shown[] = {{1, 0, '1'}, {0, 1, '2'}, {0, 0, '3'}, {1, 1, '1'}};
  for (const Case& c : shown) {
    uint8_t opt[storage::kOptSize] = {};
    opt[storage::kOptFeedOne] = c.one;
    opt[storage::kOptFeedTwo] = c.two;
    char scratch[513];
    FillScratch(opt, scratch);
    // The scratch places count from 1, hence the minus 1 for the array index.
    EXPECT_EQ(scratch[kScratchFeed - 1], c.shown) << int(c.one) << int(c.two);
  }

  struct Stored {
    char typed;
    uint8_t one, two;
  } stored[] = {{'1', 1, 0}, {'2', 0, 1}, {'3', 0, 0}};
  for (const Stored& c : stored) {
    uint8_t opt[storage::kOptSize];
    // With both flags set, each typed digit has to clear whatever it does not stand for. If '2'
    // left the first flag at 1, the second FillScratch would show '1' again.
    std::memset(opt, 1, sizeof opt);  // both flags set before
    char scratch[513];
    FillScratch(opt, scratch);
    scratch[kScratchFeed - 1] = c.typed;
    StoreScratch(scratch, opt);
    EXPECT_EQ(opt[storage::kOptFeedOne], c.one) << c.typed;
    EXPECT_EQ(opt[storage::kOptFeedTwo], c.two) << c.typed;
    // Shown back as it was typed.
    FillScratch(opt, scratch);
    EXPECT_EQ(scratch[kScratchFeed - 1], c.typed);
  }
}

TEST(ScratchCopy, SettingsGoBackAndOtherBytesStay) {
  uint8_t opt[storage::kOptSize];
  // Neighbouring bytes get different values, so one stored in the wrong place shows up in the
  // comparisons. The settings below are then put back to 0 or 1, because a yes/no answer could not
  // carry a pattern byte through the round trip.
  for (int i = 0; i < storage::kOptSize; ++i) opt[i] = static_cast<uint8_t>(i * 7 + 3);
  opt[storage::kOptUpperCase] = 1;
  opt[storage::kOptBand] = 0;
  opt[storage::kOptEmphasis] = 1;
  opt[storage::kOptFeedOne] = 0;
  opt[storage::kOptFeedTwo] = 1;
  uint8_t before[storage::kOptSize];
  std::memcpy(before, opt, sizeof opt);

  char scratch[513];
  FillScratch(opt, scratch);
  // The feed flags 0 and 1 give the '2', the band's 0 gives the 'N', and upper case and emphasis
  // give the two 'Y's.
  EXPECT_EQ(std::string(scratch, 4), "Y2NY");
  EXPECT_EQ(0, std::memcmp(scratch + 100, opt + storage::kOptSequences, 60));
  EXPECT_EQ(scratch[512], '\0');

  StoreScratch(scratch, opt);
  EXPECT_EQ(0, std::memcmp(before, opt, sizeof opt));  // nothing changed, nothing moves

  scratch[kScratchBand - 1] = 'Y';
  scratch[kScratchEmphasis - 1] = ' ';  // a blank yes/no answer counts as no
  // Replaces bytes 15 to 29 of the sequences. The caret and bracket are kept as typed characters,
  // not turned into an escape byte.
  std::memcpy(scratch + kScratchSequences - 1 + 15, "^[E            ", 15);
  StoreScratch(scratch, opt);
  EXPECT_EQ(opt[storage::kOptBand], 1);
  EXPECT_EQ(opt[storage::kOptEmphasis], 0);
  EXPECT_EQ(0, std::memcmp(opt + storage::kOptSequences + 15, "^[E            ", 15));
  for (int i = 0; i < storage::kOptSize; ++i) {
    if (i == storage::kOptBand || i == storage::kOptEmphasis ||
        (i >= storage::kOptSequences + 15 && i < storage::kOptSequences + 30))
      continue;
    EXPECT_EQ(opt[i], before[i]) << "byte " << i;
  }
}

TEST(Colours, FieldPlacesStandForTheirBytes) {
  // In these cases column 50 gives the row less 7 and column 63 the row less 6: row 13 holds bytes
  // 6 and 7.
  struct Case {
    int row, column, byte;
  } cases[] = {{7, 50, 0},  {9, 50, 2},  {11, 50, 4}, {13, 50, 6}, {13, 63, 7},
               {15, 50, 8}, {15, 63, 9}, {17, 50, 10}, {17, 63, 11}, {19, 50, 12}};
  for (const Case& c : cases) EXPECT_EQ(AttrByteOf(c.row, c.column), c.byte) << c.row << "," << c.column;
}

TEST(Colours, SixteenForegroundsAndEightBackgroundsComeRound) {
  for (int start : {0x07, 0x70, 0x1F, 0xCE, 0x00, 0xFF}) {
    uint8_t a = static_cast<uint8_t>(start);
    for (int i = 0; i < 16; ++i) {
      const uint8_t next = NextForeground(a);
      EXPECT_EQ(next & 0xF0, a & 0xF0) << "the background stays";
      a = next;
      // No return to the start before step 16 means that all sixteen foregrounds were passed
      // through.
      if (i < 15) {
        EXPECT_NE(a, start);
      }
    }
    EXPECT_EQ(a, start);

    a = static_cast<uint8_t>(start);
    for (int i = 0; i < 8; ++i) {
      const uint8_t next = NextBackground(a);
      EXPECT_EQ(next & 0x0F, a & 0x0F) << "the foreground stays";
      EXPECT_EQ(next & 0x80, 0) << "blink is cleared";
      a = next;
    }
    // The first step drops bit 7 for good, so 0xFF comes round to 0x7F.
    EXPECT_EQ(a, start & 0x7F);
  }
  // The low four bits wrap from 15 to 0 without carrying into the background.
  EXPECT_EQ(NextForeground(0x1F), 0x10);
  EXPECT_EQ(NextBackground(0x70), 0x00);
  EXPECT_EQ(NextBackground(0x85), 0x15);
}

TEST(Order, AmountsTaxAndTotal) {
  // Amounts are in cents and the rate in hundredths of a percent: 17300 * 600 / 10000 = 1038. In
  // the row of 99s, 1514700 * 1500 is 2,272,050,000, more than a signed 32-bit integer holds, so
  // the tax needs a wider intermediate value.
  struct Case {
    int32_t qa, qb, qc, rate;
    int32_t subtotal, tax;
  } cases[] = {
      {1, 0, 0, 0, 7900, 0},
      {2, 1, 0, 600, 17300, 1038},
      {1, 0, 0, 625, 7900, 494},     // 493.75 rounds up
      {0, 1, 0, 650, 1500, 98},      // 97.5 rounds up
      {0, 1, 0, 30, 1500, 5},        // 4.5 rounds up
      {0, 0, 1, 1500, 5900, 885},
      {99, 99, 99, 1500, 1514700, 227205},
      {-3, 0, 0, 0, 0, 0},           // stored quantities out of range count as none
      {1, 0, 0, 9999, 7900, 0},      // so does a rate out of range
  };
  for (const Case& c : cases) {
    int32_t v[130] = {};
    v[kQuantityA] = c.qa;
    v[kQuantityB] = c.qb;
    v[kQuantityC] = c.qc;
    v[kTaxRate] = c.rate;
    v[kSubtotal] = v[kTotal] = 123;  // stale results are replaced
    ComputeOrder(v);
    EXPECT_EQ(v[kSubtotal], c.subtotal) << c.qa << " " << c.qb << " " << c.qc;
    EXPECT_EQ(v[kSalesTax], c.tax) << c.qa << " " << c.rate;
    EXPECT_EQ(v[kTotal], c.subtotal + c.tax);
    EXPECT_EQ(v[kAmountA] + v[kAmountB] + v[kAmountC], c.subtotal);
  }
}

}  // namespace
}  // namespace setup
