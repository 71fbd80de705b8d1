/*
 * Drives the list of returns behind SelectTp with a keyboard script queued in advance. Keys and
 * screen checks are pushed in the order in which they are to be consumed, and one call of SelectTp
 * then runs through them. Expectations inside Check therefore describe the screen at that key
 * wait, while those after the call describe what the selection left behind. The last tests make
 * the search file disagree with the records or damage its pages, and expect the program to stop
 * with a message instead of showing a wrong list.
 */
#include <cstring>
#include <fstream>
#include <string>

#include "directory/pick_list.h"
#include "directory/selection.h"
#include "directory_fixture.h"
#include "shell/screen_table.h"
#include "storage/byte_order.h"

namespace {

using namespace testing_directory;
using directory::Dir;

// SelectTp's argument: the Taxpayer Information screen is being entered
// (where a new number starts a return), or another screen of a return.
constexpr bool kTaxpayerScreen = true;
constexpr bool kOtherScreen = false;

class ReturnListTest : public DirectoryTest {
 protected:
  // The list's entry rows are screen rows 9 to 13; the highlighted one
  // starts with "->".
  int HighlightedRow() {
    for (int r = 1; r <= 5; ++r)
      if (Text(8 + r, 13, 2) == "->") return r;
    // Entries count from 1, so 0 can only mean that no row carries the arrow.
    return 0;
  }
  // The padding belongs to the result: expected keys are written with it, as in "FORD  ".
  std::string KeyOnRow(int r) { return Text(8 + r, 15, 6); }
  bool ErrorShown(const char* message) { return Shows(11, message); }
};

TEST_F(ReturnListTest, AnEmptyDirectoryShowsItsNoticeAndEscapeSelectsNothing) {
  Check([&] {
    EXPECT_TRUE(Shows(11, "*** No Tax Returns on File ***"));
    EXPECT_TRUE(Shows(7, "Key      Ref#  Taxpayer name(s)"));
    EXPECT_TRUE(Shows(16, "or enter existing reference number:"));
    EXPECT_TRUE(Shows(20, "To select a different tax return later, go to"));
  });
  Type("\r");  // nothing typed, nothing to choose: the list stays
  Check([&] { EXPECT_TRUE(Shows(11, "*** No Tax Returns on File ***")); });
  platform::PushKey(Char(27));
  EXPECT_EQ(directory::SelectTp(kOtherScreen), 0);
  EXPECT_EQ(storage::CurRef, 0);
  EXPECT_FALSE(Shows(11, "No Tax Returns"));  // the screen is restored
}

TEST_F(ReturnListTest, BadNumbersAreRefusedAndTheListStaysOpen) {
  struct Case {
    bool taxpayer_screen;
    const char* typed;
    const char* message;
  } cases[] = {
      {kTaxpayerScreen, "0", "INVALID TAX RETURN REFERENCE NUMBER"},
      {kTaxpayerScreen, "-5", "INVALID TAX RETURN REFERENCE NUMBER"},
      {kTaxpayerScreen, "123456", "INVALID TAX RETURN REFERENCE NUMBER"},
      {kTaxpayerScreen, "12a", "INVALID INTEGER"},
      {kOtherScreen, "77",
       "TAX RETURN NOT ON FILE, ADD A NEW ONE ONLY FROM TAXPAYER INFORMATION SCREEN"},
  };
  // The checks may hold c by reference because SelectTp consumes the script before the iteration
  // ends. The check between the two Escapes proves that the refusal closed only the error box and
  // not the list.
  for (const Case& c : cases) {
    Type(c.typed);
    Type("\r");
    Check([&] { EXPECT_TRUE(ErrorShown(c.message)) << c.typed << ": " << Text(11); });
    platform::PushKey(Char(27));  // the error box
    Check([&] { EXPECT_TRUE(Shows(16, "reference number:")) << c.typed; });
    platform::PushKey(Char(27));  // the list
    EXPECT_EQ(directory::SelectTp(c.taxpayer_screen), 0) << c.typed;
    EXPECT_EQ(storage::CurRef, 0);
  }
}

TEST_F(ReturnListTest, ANewNumberOnTheTaxpayerScreenAsksFirst) {
  Type("42\r");
  Check([&] {
    EXPECT_TRUE(Shows(9, "You have selected a reference number which is not on file."));
    EXPECT_EQ(Text(2, 0, 6), "00042 ");  // the banner is up meanwhile
  });
  platform::PushKey(Char(27));
  EXPECT_EQ(directory::SelectTp(kTaxpayerScreen), 0);
  EXPECT_EQ(storage::CurRef, 0);
  // Refusing the new number must also take the banner down again. Both a space and a NUL count as
  // an empty cell.
  for (char c : Text(2)) EXPECT_TRUE(c == ' ' || c == '\0') << Text(2);

  Type("42\r");
  Type("x");
  EXPECT_EQ(directory::SelectTp(kTaxpayerScreen), 1);
  EXPECT_EQ(storage::CurRef, 42);
  // Confirming a new number selects it, but no record is on file for it yet.
  EXPECT_EQ(storage::TpRec.Exists, 0);
}

TEST_F(ReturnListTest, SevenReturnsScrollUnderAHighlightThatStaysOnTheMiddleRow) {
  const char* keys[] = {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS", "FORD", "GREEN"};
  // The numbers fall from 100 to 94 while the keys rise, so a list ordered by number would not
  // pass for one ordered by key.
  for (int i = 0; i < 7; ++i) AddReturn(100 - i, keys[i], keys[i]);
  storage::CurRef = 0;
  struct Step {
    int highlighted_row;
    const char* key_on_first_row;
  } steps[] = {{1, "ADAMS "}, {2, "ADAMS "}, {3, "ADAMS "}, {3, "BAKER "},
               {3, "CLARK "}, {4, "CLARK "}, {5, "CLARK "}, {5, "CLARK "}};
  // Step i is checked before the next Down is queued, so i is the number of Downs already taken.
  // The highlight walks to row 3, the list then scrolls twice under it (BAKER, then CLARK on top),
  // and only with GREEN in view does the highlight go on to rows 4 and 5. The seventh Down finds
  // nothing below GREEN and changes nothing.
  for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
    const Step s = steps[i];
    // The step and i are captured by value, since the checks run inside SelectTp, long after this
    // loop has ended.
    Check([&, s, i] {
      EXPECT_EQ(HighlightedRow(), s.highlighted_row) << "after " << i << " downs";
      EXPECT_EQ(KeyOnRow(1), s.key_on_first_row) << "after " << i << " downs";
    });
    Key(kDown);
  }
  // No entry shows twice, and the last one is there.
  Check([&] {
    std::string seen;
    for (int r = 1; r <= 5; ++r) seen += KeyOnRow(r) + "|";
    EXPECT_EQ(seen, "CLARK |DAVIS |EVANS |FORD  |GREEN |");
  });
  // Back up: the mirror image.
  const int up_rows[] = {4, 3, 3, 3, 2, 1, 1};
  const char* up_first[] = {"CLARK ", "CLARK ", "BAKER ", "ADAMS ", "ADAMS ", "ADAMS ", "ADAMS "};
  // From GREEN, two Ups reach row 3, two more scroll the list back to ADAMS on top, and two more
  // bring the highlight to row 1. The seventh has nowhere to go.
  for (int i = 0; i < 7; ++i) {
    Key(kUp);
    const int row = up_rows[i];
    const std::string first = up_first[i];
    Check([&, row, first, i] {
      EXPECT_EQ(HighlightedRow(), row) << "after " << i + 1 << " ups";
      EXPECT_EQ(KeyOnRow(1), first) << "after " << i + 1 << " ups";
    });
  }
  // One Down from ADAMS reaches BAKER, filed second and so under 100 - 1 = 99.
  Key(kDown);
  Type("\r");
  EXPECT_EQ(directory::SelectTp(kOtherScreen), 1);
  EXPECT_EQ(storage::CurRef, 99);  // BAKER
  EXPECT_EQ(Text(2, 0, 12), "00099  BAKER");
}

TEST_F(ReturnListTest, PageDownOnAShortListGoesToItsLastEntry) {
  // Added out of key order, so the last entry of the list is return 3 although it was stored
  // first.
  AddReturn(3, "C", "THIRD");
  AddReturn(1, "A", "FIRST");
  AddReturn(2, "B", "SECOND");
  Key(kPgDn);
  Check([&] {
    EXPECT_EQ(HighlightedRow(), 3);
    EXPECT_EQ(Text(12, 13, 6), "      ");
  });
  Key(kPgDn);  // at the end: nothing moves
  Check([&] { EXPECT_EQ(HighlightedRow(), 3); });
  Type("\r");
  EXPECT_EQ(directory::SelectTp(kOtherScreen), 1);
  EXPECT_EQ(storage::CurRef, 3);
}

TEST_F(ReturnListTest, ReturnsSharingASearchKeyAreEachListedOnce) {
  // 43 is filed before 42, yet 42 must be listed first: the number is part of the search entry, so
  // equal keys sort by number.
  AddReturn(43, "SMITH", "ANN SMITH");
  AddReturn(42, "SMITH", "JOHN SMITH");
  AddReturn(5, "AARON", "AARON");
  Check([&] {
    EXPECT_EQ(Text(9, 15, 13), "AARON       5");
    EXPECT_EQ(Text(10, 15, 13), "SMITH      42");
    EXPECT_EQ(Text(11, 15, 13), "SMITH      43");
    EXPECT_EQ(Text(12, 15, 13), std::string(13, ' '));
  });
  // Three Downs on three entries try to pass the end, and three Ups try to pass the start. Turning
  // round at either end must neither repeat nor skip one of the SMITH entries.
  Key(kDown);
  Key(kDown);
  Key(kDown);
  Key(kUp);
  Key(kUp);
  Key(kUp);
  Check([&] {
    EXPECT_EQ(HighlightedRow(), 1);
    EXPECT_EQ(Text(10, 15, 13), "SMITH      42");
  });
  platform::PushKey(Char(27));
  EXPECT_EQ(directory::SelectTp(kOtherScreen), 0);
}

TEST_F(ReturnListTest, ASearchEntryWithoutItsReturnStopsTheProgram) {
  AddReturn(42, "SMITH", "JOHN SMITH");
  // Return 42 now has two search entries, but its record holds only SMITH, so the scan finds JONES
  // pointing to a record that disagrees with it.
  storage::CurRef = 42;
  directory::PutSrch("JONES ");  // filed under a key the record does not hold
  storage::CurRef = 0;
  // If the list opened after all, the Escape would let SelectTp return, and a child that does not
  // exit fails the test.
  EXPECT_EXIT(
      {
        platform::PushKey(Char(27));
        directory::SelectTp(kOtherScreen);
      },
      ::testing::ExitedWithCode(1), "Key Inconsistency in ScanTp\\(\\)");
}

// Overwrites `bytes` at `offset` of page `page` of the key file `name`.
void PokePage(const std::string& dir, const char* name, int page_length, int32_t page, int offset,
              const std::vector<uint8_t>& bytes) {
  std::fstream f(dir + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
  // Pages count from 1 and start after the first 128 bytes, so page 1 is at 128 and page 3 at 128
  // + 2 * page_length. The product is taken in 64 bits.
  f.seekp(128 + int64_t{page - 1} * page_length + offset);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A damaged page met while the list is fetched stops the program with the
// scan's message; a list cut short would hide returns without a word.
TEST_F(ReturnListTest, ADamagedPageOfTheSearchFileStopsTheListWithTheScansMessage) {
  constexpr int kPage = storage::KeyPageSize(storage::kSearchKeyLength);
  const int kl = storage::kSearchKeyLength;
  struct Case {
    const char* damage;
    bool in_leaf;  // else in the root
    int offset;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"a leaf claiming no keys", true, 0, {0}},
      {"a leaf claiming 255 keys", true, 0, {255}},
      {"the root's first child beyond the file", false, 1, {0x00, 0xFF, 0xFF}},
      {"the root's last child beyond the file", false, 4 + kl, {0x00, 0xFF, 0xF0}},
  };
  for (const Case& c : cases) {
    // The files are opened anew for each case, so the damage of the previous one cannot decide the
    // result.
    install_.Close();
    ASSERT_TRUE(install_.Open("directory"));
    // 25 returns and the two end entries: a root over three leaves.
    char key[8];
    for (int i = 1; i <= 25; ++i) {
      std::snprintf(key, sizeof key, "K%03d", i);
      AddReturn(i, key, "A TAXPAYER");
    }
    storage::CurRef = 0;
    const int32_t root = storage::Files.slot[storage::TpKF].root;
    storage::Page page;
    ASSERT_EQ(storage::ReadPage(storage::TpKF, root, page), 0);
    ASSERT_GT(page.p0, 0) << "the root has children";
    // This is the child after the root's first key, while p0 is the one before it; of the three
    // leaves it is the middle one.
    const int32_t leaf = page.item[0].child;
    storage::nodFreeAll();
    PokePage(install_.dir(), storage::kSearchFileName, kPage, c.in_leaf ? leaf : root, c.offset, c.bytes);
    // The exit with 0 is reached only if the list comes to its end without complaint, so a list
    // silently cut short fails on the exit code. Either direction of the scan may be the one that
    // meets the damage.
    EXPECT_EXIT(
        {
          // Down through the whole list, then Escape.
          for (int i = 0; i < 8; ++i) platform::PushKey(Scan(kPgDn));
          platform::PushKey(Char(27));
          directory::SelectTp(kOtherScreen);
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), "lio(Next|Prev)\\(\\) error -[0-9]+ in ScanTp\\(\\)")
        << c.damage;
  }
}

}  // namespace
