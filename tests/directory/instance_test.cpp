#include <cstring>
#include <fstream>
#include <string>

#include "core/screen_handler.h"
#include "directory/selection.h"
#include "directory_fixture.h"

namespace {

using namespace testing_directory;
using directory::Dir;

// A selector field at column 10 of row 4 (one character at string
// position 1), then a name field of 20 characters at position 77.
constexpr uint8_t kTable[] = {0x0A, 0x02, 0x81, 0x00, 0x07, 0x12,
                              0x0A, 0x03, 0x14, 0x26, 0x03, 0x12};

class InstanceTest : public DirectoryTest {
 protected:
  void SetUp() override {
    DirectoryTest::SetUp();
    fields::Fields.table = kTable;
    fields::Fields.count = 2;
    fields::Fields.CurField = 2;
    Dir.InstNamePos = 77;
    Dir.InstNameLen = 20;
    AddReturn(42, "SMITH", "JOHN SMITH");
    AddRecord("C010 A", "BAKERY", 77);
    AddRecord("C010 B", "CAR WASH", 77);
    AddRecord("C010 D", "DELI", 77);
    AddRecord("W010", "ACME", 1);
    AddReturn(43, "SMITH", "ANN SMITH");
    AddRecord("C010 C", "OTHER RETURN", 77);
    storage::CurRef = 42;
    std::memcpy(core::Loop.RecordCode, "C010  ", 7);
  }
  std::string Selectors(const char* code) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    directory::ListSelectors(buffer, code);
    return buffer;
  }
};

TEST_F(InstanceTest, TheSelectorPromptTakesCapitalLettersOnly) {
  struct Case {
    const char* typed;
    bool refused_first;  // "MUST BE A LETTER" before the retry with "b"
    char letter;
  } cases[] = {{"c\r", false, 'C'}, {"Q\r", false, 'Q'}, {"7\r", true, 'B'}, {"\r", true, 'B'}};
  for (const Case& c : cases) {
    Type(c.typed);
    if (c.refused_first) {
      Check([&] { EXPECT_TRUE(Shows(11, "MUST BE A LETTER")) << c.typed; });
      platform::PushKey(Char(27));
      Type("b\r");
    }
    Check([] {});  // nothing more may be asked
    EXPECT_EQ(directory::AskSelector(1), 1) << c.typed;
    EXPECT_EQ(core::Loop.RecordCode[5], c.letter) << c.typed;
    EXPECT_EQ(fields::Fields.CurField, 2);
    platform::Headless.script.clear();
  }
  // Leaving by another key chooses nothing and forgets the letter.
  core::Loop.CurInstance = 'A';
  Key(0x3F);  // F5
  EXPECT_EQ(directory::AskSelector(1), 0);
  EXPECT_EQ(core::Loop.CurInstance, ' ');
}

TEST_F(InstanceTest, TheLookupListsTheInstancesOfThisReturnOnce) {
  Key(kF2);
  Check([&] {
    EXPECT_TRUE(Shows(6, "Letter  Name"));
    EXPECT_EQ(Text(8, 6, 25), "->A  BAKERY              ");
    EXPECT_EQ(Text(9, 6, 25), "  B  CAR WASH            ");
    EXPECT_EQ(Text(10, 6, 25), "  D  DELI                ");
    EXPECT_EQ(Text(11, 6, 25), std::string(25, ' '));
  });
  Key(kDown);
  Key(kDown);
  Key(kDown);  // at the end: stays on D
  Key(kUp);
  Type("\r");
  EXPECT_EQ(directory::AskSelector(1), 1);
  EXPECT_EQ(core::Loop.RecordCode[5], 'B');
  // The list left the chosen instance's record in the general context.
  EXPECT_EQ(std::string(storage::GenRec.Txt + 76, 8), "CAR WASH");
}

TEST_F(InstanceTest, AFormWithoutInstancesSaysSo) {
  std::memcpy(core::Loop.RecordCode, "S010  ", 7);
  Key(kF2);
  Check([&] { EXPECT_TRUE(Shows(10, "*** No Instances of this Screen on File ***")); });
  Type("\r");  // nothing to choose: the list stays
  Type("e\r");
  EXPECT_EQ(directory::AskSelector(1), 1);
  EXPECT_EQ(core::Loop.RecordCode[5], 'E');
}

TEST_F(InstanceTest, SelectorsAreListedOnceEvenWhenTheyEndTheKeyFile) {
  EXPECT_EQ(Selectors("C010"), "ABD");
  EXPECT_EQ(Selectors("W010"), " ");
  EXPECT_EQ(Selectors("X999"), "");
  // Without the end entry the greatest key is a real instance, and the key
  // file gives it back at its end.
  storage::CurRef = 99;
  AddRecord("ZZZZ A", "LAST", 77);
  AddRecord("ZZZZ B", "LAST", 77);
  storage::lioDelete(storage::ScKF, "~~~~~~~~~~~~~~~");
  ASSERT_EQ(Keys(storage::ScKF).back(), "00099ZZZZ B0000");
  EXPECT_EQ(Selectors("ZZZZ"), "AB");
  std::memcpy(core::Loop.RecordCode, "ZZZZ  ", 7);
  Key(kF2);
  Check([&] {
    EXPECT_EQ(Text(8, 6, 4), "->A ");
    EXPECT_EQ(Text(9, 6, 4), "  B ");
    EXPECT_EQ(Text(10, 6, 4), "    ");
  });
  Key(kDown);
  Key(kDown);
  Check([&] { EXPECT_EQ(Text(9, 6, 4), "->B "); });
  platform::PushKey(Char(27));
  EXPECT_EQ(directory::AskSelector(1), 0);
}

TEST_F(InstanceTest, TooManySelectorsKeepTheFirst26) {
  char code[7] = "M010 A";
  for (char l = 'A'; l <= 'Z'; ++l) {
    code[5] = l;
    AddRecord(code, "X", 77);
  }
  EXPECT_EQ(Selectors("M010"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // A 27th key under the same form (one no letter of the prompt makes).
  AddRecord("M010 [", "X", 77);
  Check([&] { EXPECT_TRUE(Shows(11, "TOO MANY SELECTORS")); });
  platform::PushKey(Char(27));
  EXPECT_EQ(Selectors("M010"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST_F(InstanceTest, TheSharedEventsOfMultiInstanceScreens) {
  EXPECT_EQ(directory::InstanceEvents(core::evOpen), core::kMultiInstanceScreen);
  Type("a\r");
  EXPECT_EQ(directory::InstanceEvents(core::evSelect), 1);
  EXPECT_EQ(core::Loop.QuietField, 1);
  EXPECT_EQ(fields::Fields.SkipCount, 1);
  storage::SelRec(storage::ScrRec);
  storage::ClrRec(storage::ScrRec);
  directory::InstanceEvents(core::evLoaded);
  EXPECT_EQ(storage::ScrRec.Txt[0], 'A');
}

// A damaged page of the screen key file ends neither list early: the
// instance lookup and the list of selectors for printing stop the program
// with their own messages.
TEST_F(InstanceTest, ADamagedKeyPageStopsTheInstanceListsWithTheirMessages) {
  const int32_t root = storage::Files.slot[storage::ScKF].root;
  {
    std::fstream f(install_.dir() + "/" + storage::kScreenKeysName,
                   std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(128 + int64_t{root - 1} * storage::KeyPageSize(storage::kScreenKeyLength));
    f.put(0);  // a page claiming no keys
  }
  EXPECT_EXIT(
      {
        Selectors("C010 ");
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "lioSeek\\(\\) error -[0-9]+ in ListSelectors\\(\\)");
  EXPECT_EXIT(
      {
        platform::PushKey(Char(27));
        directory::SelectInstance();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "lioNext\\(\\) error -[0-9]+ in ScanInst\\(\\)");
}

}  // namespace
