/*
 * Checks copying between C strings and the text part of the screen record, where positions count
 * from 1 and a field has a fixed width padded with blanks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fields/record_text.h"
#include "storage/rec_ctx.h"

namespace {
void BlankScreenRecord() {
  storage::SelRec(storage::ScrRec);
  std::memset(storage::ScrRec.Txt, ' ', storage::kTextSize - 1);
  storage::ScrRec.Txt[storage::kTextSize - 1] = '\0';
}
}  // namespace

TEST(StoreText, PadsOrCutsToTheWidth) {
  const struct {
    const char* text;
    int width;
    const char* stored;  // positions 5 to 12 afterwards
  } cases[] = {
      {"SMITH", 8, "SMITH   "},
      {"JONESBOROUGH", 4, "JONE####"},
      {"", 3, "   #####"},
  };
  for (const auto& c : cases) {
    BlankScreenRecord();
    // The # marks reveal how far a store reaches: a width of 4 must leave the other four standing.
    // The byte before the field is checked too.
    std::memset(storage::ScrRec.Txt + 4, '#', 8);
    fields::StoreText(5, c.width, c.text);
    EXPECT_EQ(std::string(storage::ScrRec.Txt + 4, 8), c.stored) << c.text;
    EXPECT_EQ(storage::ScrRec.Txt[3], ' ');
  }
}

TEST(StoreText, NeverPassesTheEndOfTheStringPart) {
  BlankScreenRecord();
  // Positions 510 to 512 are the last three, so only ABC is stored and the terminator at Txt[512]
  // survives.
  fields::StoreText(510, 6, "ABCDEF");
  EXPECT_EQ(std::string(storage::ScrRec.Txt + 509, 3), "ABC");
  EXPECT_EQ(storage::ScrRec.Txt[512], '\0');
}

TEST(LoadText, CopiesAndCleansCharacters) {
  BlankScreenRecord();
  // The literal is split because a hex escape would otherwise swallow the C or D after it. Bytes
  // 0x01 and 0xC9 both load as blanks.
  std::memcpy(storage::ScrRec.Txt + 9, "AB\x01" "C\xC9" "D", 6);
  char out[16];
  fields::LoadText(out, 10, 6);
  EXPECT_STREQ(out, "AB C D");
  fields::LoadText(out, 10, 2);
  EXPECT_STREQ(out, "AB");
  fields::LoadText(out, 511, 4);  // past the end reads as blanks
  EXPECT_STREQ(out, "    ");
}

TEST(LoadText, RoundTripsStoreText) {
  BlankScreenRecord();
  fields::StoreText(100, 10, "12/31/88");
  char out[16];
  fields::LoadText(out, 100, 10);
  // The padding comes back as well: loading does not trim.
  EXPECT_STREQ(out, "12/31/88  ");
}
