/*
 * Checks that a taxpayer record, its totals and its entry in the search file stay in step. Most
 * tests call the directory functions and TaxpayerHandler directly, with no keyboard, and play the
 * part of the editing loop. CurRef chooses the return, LoadTp reads it into TpRec, the test edits
 * TpRec in place, and a save or erase event then acts on both. For that path the order is evOpen,
 * LoadTp, evLoaded, the edits, and last evSaveQuery or evEraseQuery. CurRef and TpRec are shared
 * by all these calls, so a step left out changes what the next one works on.
 */
#include <cstring>

#include "core/screen_handler.h"
#include "directory/selection.h"
#include "directory_fixture.h"
#include "shell/screen_table.h"
#include "storage/preparer.h"

namespace {

using namespace testing_directory;
using directory::Dir;
using storage::TpRec;

class TaxpayerRecordTest : public DirectoryTest {
 protected:
  // The Taxpayer Information screen's field table, as the editing loop
  // sets it up.
  void UseTaxpayerScreen() {
    const shell::ScreenEntry& e = shell::ScreenTable[12];
    fields::Fields.table = e.field_table;
    fields::Fields.count = e.text_block[0];
    // The cases below name fields by number, so a table of another length would make them test the
    // wrong fields.
    ASSERT_EQ(fields::Fields.count, 17);
  }
  // Positions count from 1 and Txt from 0, so position 31 is Txt[30]. No terminator is copied, and
  // whatever lies behind the text stays as it was.
  void Put(int position, const char* text) {
    std::memcpy(TpRec.Txt + position - 1, text, std::strlen(text));
  }
  // A search gives the reference number filed under the key, or 0 when there is none.
  bool SearchHas(const char* key) { return storage::lioSearch(storage::TpKF, key) != 0; }
};

TEST_F(TaxpayerRecordTest, SearchEntriesJoinTheSixCharacterKeyAndFiveDigits) {
  storage::CurRef = 42;
  directory::PutSrch("SMITH ");
  // The number is padded with zeros to five digits, so 7 is filed as "AB    00007" and every entry
  // is 6 + 5 = 11 characters long.
  storage::CurRef = 7;
  directory::PutSrch("AB    ");
  EXPECT_EQ(storage::lioSearch(storage::TpKF, "SMITH 00042"), 42);
  EXPECT_EQ(storage::lioSearch(storage::TpKF, "AB    00007"), 7);
  // Only the six-character key is passed; the number comes from CurRef, which is still 7, so the
  // entry of return 42 is out of reach.
  directory::EraSrch("AB    ");
  EXPECT_FALSE(SearchHas("AB    00007"));
  EXPECT_TRUE(SearchHas("SMITH 00042"));
  // Removing an entry that is not there is no error.
  directory::EraSrch("      ");
  EXPECT_TRUE(SearchHas("SMITH 00042"));
}

TEST_F(TaxpayerRecordTest, SyncWritesOnlyWhenTotalsOrStatusChanged) {
  AddReturn(5, "DOE", "JOHN DOE");
  directory::LoadTp();  // never calculated: marked changed since CALC
  EXPECT_EQ(directory::TpChar(directory::kStatusChanged), 'C');
  directory::SyncTp();  // the mark is new, so the record is written
  directory::ClearTp();
  directory::LoadTp();
  // With the return stored as calculated, loading it brings no new mark, and a write in the cases
  // below can come only from the change the case makes.
  directory::TpChar(directory::kStatusCalculated) = '1';
  directory::StoreTp();

  struct Case {
    const char* what;
    void (*change)();
    bool written;
  } cases[] = {
      {"a total", [] { directory::ReturnTotals()[100] = 1234; }, true},
      {"the status block", [] { directory::TpChar(directory::kStatusChanged) = ' '; }, true},
      {"a name outside both", [] { TpRec.Txt[40] = 'X'; }, false},
  };
  for (const Case& c : cases) {
    directory::LoadTp();
    const int32_t before = directory::ReturnTotals()[100];
    const char mark = directory::TpChar(directory::kStatusChanged);
    const char name = TpRec.Txt[40];
    c.change();
    directory::SyncTp();
    // Taken after the sync and before the reload, which overwrites TpRec with what the file holds.
    const int32_t now = directory::ReturnTotals()[100];
    const char now_mark = directory::TpChar(directory::kStatusChanged);
    directory::LoadTp();
    // TpRec now comes from the file, so a difference from the values before the change proves that
    // the record was written. In the last case the X existed only in memory and is gone after the
    // reload.
    const bool written = directory::ReturnTotals()[100] != before ||
                         directory::TpChar(directory::kStatusChanged) != mark ||
                         TpRec.Txt[40] != name;
    EXPECT_EQ(written, c.written) << c.what;
    if (c.written) {
      // The file must hold what SyncTp left in memory, not merely something new.
      EXPECT_EQ(directory::ReturnTotals()[100], now) << c.what;
      EXPECT_EQ(directory::TpChar(directory::kStatusChanged), now_mark) << c.what;
    }
  }
}

TEST_F(TaxpayerRecordTest, ErasingAReturnRemovesEveryRecordItHasAndNothingElse) {
  AddReturn(42, "SMITH", "JOHN SMITH");
  AddRecord("1040A", "X");
  AddRecord("C010 A", "BAKERY");
  AddRecord("C010 B", "CAR WASH");
  AddRecord("W010", "ACME");
  // In key order 00004 and 00043 lie on either side of 00042, so an erase that runs one record too
  // far in either direction would show.
  AddReturn(43, "SMITH", "ANN SMITH");
  AddRecord("C010 A", "SHOP");
  AddReturn(4, "ZED", "Z");
  AddRecord("C010 A", "FARM");
  // The taxpayer record itself and the four screen records added to it.
  ASSERT_EQ(KeysOfReturn(42).size(), 5u);

  storage::CurRef = 42;
  ASSERT_EQ(directory::LoadTp(), 1);
  directory::EraTp();
  EXPECT_TRUE(KeysOfReturn(42).empty());
  // A key is five digits of the return, six characters of the record code and four more digits.
  // The first one here is the taxpayer record, the second the SHOP screen.
  EXPECT_EQ(KeysOfReturn(43),
            (std::vector<std::string>{"000430010  0000", "00043C010 A0000"}));
  EXPECT_EQ(KeysOfReturn(4).size(), 2u);
  // The end entry above every record stays.
  EXPECT_EQ(Keys(storage::ScKF).back(), "~~~~~~~~~~~~~~~");
}

TEST_F(TaxpayerRecordTest, FieldChecksRefuseWithTheirMessages) {
  UseTaxpayerScreen();
  storage::SelRec(TpRec);
  // Preparer 3 is in use; every other record is empty.
  storage::GetPrp(3);
  storage::PrpRec.Val[0] = 3;
  std::memcpy(storage::PrpRec.Txt + 114, "PAT PREPARER", 12);
  storage::PutPrp();

  // For field 17 the number 0 is accepted as no preparer at all. 20 is still within the range but
  // its record is empty, so it gets a different message from 21, the first number beyond the
  // range.
  struct Case {
    int field;
    const char* typed;
    int32_t number;
    const char* message;  // null: accepted
  } cases[] = {
      {13, "1", 0, nullptr},
      {13, "5", 0, nullptr},
      {13, "6", 0, "MUST BE 1 THRU 5"},
      {13, "0", 0, "MUST BE 1 THRU 5"},
      {13, " ", 0, "MUST BE 1 THRU 5"},
      {1, "SMITH ", 0, nullptr},
      {1, " SMITH", 0, "SEARCH KEY MAY NOT BE BLANK OR START WITH BLANK"},
      {1, "~SMITH", 0, "SEARCH KEY MAY NOT START WITH ~"},
      {1, "~", 0, "SEARCH KEY MAY NOT START WITH ~"},
      {1, "SMIT~H", 0, nullptr},
      {17, "0", 0, nullptr},
      {17, "3", 3, nullptr},
      {17, "20", 20, "PREPARER NOT FOUND"},
      {17, "21", 21, "PREPARER NUMBER OUT OF RANGE"},
      {17, "-1", -1, "PREPARER NUMBER OUT OF RANGE"},
  };
  for (const Case& c : cases) {
    fields::SelectField(c.field);
    // Gives the handler the typed text padded to six characters, so "1" arrives as "1     ". The
    // number goes separately into NewValue.
    std::snprintf(fields::Fields.Template, sizeof fields::Fields.Template, "%-6s", c.typed);
    fields::Fields.NewValue = c.number;
    // A message left from the previous case would make an accepted value look refused.
    core::Loop.ErrMsg = nullptr;
    directory::TaxpayerHandler(core::evFieldCheck);
    if (c.message == nullptr) {
      EXPECT_EQ(core::Loop.ErrMsg, nullptr) << c.field << " " << c.typed;
    } else {
      EXPECT_STREQ(core::Loop.ErrMsg ? core::Loop.ErrMsg : "", c.message) << c.typed;
    }
    // An accepted preparer number must also have reached the record, because nothing else in this
    // test puts it there.
    if (c.field == 17 && c.message == nullptr) {
      EXPECT_EQ(TpRec.Val[directory::kPreparerNumber], c.number);
    }
  }
}

TEST_F(TaxpayerRecordTest, RequiredFieldsDependOnTheFilingStatus) {
  UseTaxpayerScreen();
  // Each case starts from a complete screen and blanks some positions. Only status 2 is shown to
  // need the spouse's number (202, field 5) and name (371, field 11). With 191 and 331 both blank
  // the answer is field 3 and not field 9, so the earlier field is the one reported.
  struct Case {
    char status;
    const char* blank_positions[3];  // fields left blank by position
    int failing_field;               // 0: the screen may be left
    const char* message;
    char key_first = 'S';            // the search key's first character
  } cases[] = {
      {'1', {"202"}, 0, nullptr},            // spouse's number not needed
      {'2', {"202"}, 5, "FIELD MAY NOT BE BLANK"},
      {'2', {"371"}, 11, "FIELD MAY NOT BE BLANK"},
      {'3', {"371"}, 0, nullptr},
      {'1', {"31"}, 2, "FIELD MAY NOT BE BLANK"},
      {'1', {"191", "331"}, 3, "FIELD MAY NOT BE BLANK"},
      {'1', {"331"}, 9, "FIELD MAY NOT BE BLANK"},
      {' ', {}, 13, "MUST BE 1 THRU 5"},
      {'1', {"1"}, 1, "SEARCH KEY MAY NOT BE BLANK OR START WITH BLANK"},
      // A key filed before "~" was refused at entry cannot be kept.
      {'1', {}, 1, "SEARCH KEY MAY NOT START WITH ~", '~'},
  };
  const struct {
    int position;
    const char* text;
  } full[] = {{1, "SMITH "}, {31, "JOHN AND MARY SMITH"}, {191, "123-45-6789"},
              {202, "987-65-4321"}, {331, "JOHN SMITH"}, {371, "MARY SMITH"}};
  // Runs parallel to full and gives the length to blank. The lengths stop short of the next field:
  // 191 + 11 = 202 and 331 + 40 = 371.
  const int widths[] = {6, 45, 11, 11, 40, 40};
  for (const Case& c : cases) {
    storage::ClrRec(TpRec);
    storage::SelRec(TpRec);
    for (const auto& f : full) Put(f.position, f.text);
    TpRec.Txt[8] = c.status;
    // Set before the blanking, so the case that blanks position 1 ends with all six key characters
    // blank.
    TpRec.Txt[0] = c.key_first;
    for (const char* p : c.blank_positions) {
      // Slots a case does not fill are null, and the first of them ends its list.
      if (p == nullptr) break;
      const int pos = std::atoi(p);
      for (size_t i = 0; i < sizeof full / sizeof full[0]; ++i)
        if (full[i].position == pos) std::memset(TpRec.Txt + pos - 1, ' ', widths[i]);
    }
    // No case expects field 4, so a match below proves that the handler moved to the failing
    // field.
    fields::Fields.CurField = 4;
    core::Loop.ErrMsg = nullptr;
    const uint16_t r = directory::TaxpayerHandler(core::evLeaveCheck);
    if (c.failing_field == 0) {
      EXPECT_EQ(r, 1) << c.status << " " << c.blank_positions[0];
    } else {
      EXPECT_EQ(r, 0) << c.status;
      EXPECT_EQ(fields::Fields.CurField, c.failing_field) << c.status;
      EXPECT_STREQ(core::Loop.ErrMsg ? core::Loop.ErrMsg : "", c.message);
    }
  }
}

TEST_F(TaxpayerRecordTest, SavingFilesTheReturnAndMovesItsEntryOnARename) {
  storage::CurRef = 42;
  directory::TaxpayerHandler(core::evOpen);
  directory::LoadTp();  // the loop reads the record: not on file yet
  directory::TaxpayerHandler(core::evLoaded);
  Put(1, "SMITH ");
  Put(31, "JOHN SMITH");
  // Put writes straight into Txt and leaves this mark alone, so the test sets it as an edit would.
  // The next test shows a new return saved without it.
  TpRec.Changed = 1;
  EXPECT_EQ(directory::TaxpayerHandler(core::evSaveQuery), 0);
  EXPECT_TRUE(SearchHas("SMITH 00042"));

  // Saved again unchanged: the search file is not touched at all.
  const std::string path = install_.dir() + "/T88PT.SCH";
  auto bytes = [&] {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  };
  directory::TaxpayerHandler(core::evOpen);
  directory::LoadTp();
  directory::TaxpayerHandler(core::evLoaded);
  const std::string before = bytes();
  TpRec.Changed = 1;
  // Only the name differs this time. The search entry holds just the key and the number, so there
  // is nothing in it to update.
  Put(31, "JOHN Q SMITH");
  directory::TaxpayerHandler(core::evSaveQuery);
  EXPECT_EQ(bytes(), before);

  // Renamed: the entry moves.
  directory::TaxpayerHandler(core::evOpen);
  directory::LoadTp();
  directory::TaxpayerHandler(core::evLoaded);
  Put(1, "JONES ");
  TpRec.Changed = 1;
  directory::TaxpayerHandler(core::evSaveQuery);
  EXPECT_FALSE(SearchHas("SMITH 00042"));
  EXPECT_TRUE(SearchHas("JONES 00042"));
  // The entries of eleven blanks and eleven tildes are the two ends of the file. Exactly one entry
  // between them shows that the rename left no second one behind.
  EXPECT_EQ(Keys(storage::TpKF),
            (std::vector<std::string>{"           ", "JONES 00042", "~~~~~~~~~~~"}));
  EXPECT_EQ(storage::CurRef, 42);
}

TEST_F(TaxpayerRecordTest, ANewReturnLeftEmptyOrErasedLeavesNoReturnSelected) {
  storage::CurRef = 8;
  directory::TaxpayerHandler(core::evOpen);
  directory::LoadTp();
  directory::TaxpayerHandler(core::evLoaded);
  // Nothing was entered and Changed was not set, so the number is given up: no record is filed and
  // CurRef goes back to 0.
  directory::TaxpayerHandler(core::evSaveQuery);
  EXPECT_EQ(storage::CurRef, 0);
  EXPECT_TRUE(KeysOfReturn(8).empty());

  // Erasing a return that was never saved removes nothing.
  AddReturn(9, "KEEP", "KEEP ME");
  // Return 9 comes next after 8 in key order, so an erase that ran on from the missing return
  // would take it.
  storage::CurRef = 8;
  directory::TaxpayerHandler(core::evOpen);
  directory::LoadTp();
  directory::TaxpayerHandler(core::evLoaded);
  EXPECT_EQ(directory::TaxpayerHandler(core::evEraseQuery), 0);
  EXPECT_EQ(storage::CurRef, 0);
  EXPECT_EQ(KeysOfReturn(9).size(), 1u);
  EXPECT_TRUE(SearchHas("KEEP  00009"));

  // Erasing a saved one removes its entry and its records.
  storage::CurRef = 9;
  directory::TaxpayerHandler(core::evOpen);
  directory::LoadTp();
  directory::TaxpayerHandler(core::evLoaded);
  directory::TaxpayerHandler(core::evEraseQuery);
  EXPECT_EQ(storage::CurRef, 0);
  EXPECT_TRUE(KeysOfReturn(9).empty());
  EXPECT_FALSE(SearchHas("KEEP  00009"));
}

}  // namespace
