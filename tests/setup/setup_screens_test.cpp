// Scripted visits of the three setup screens on a fresh installation: what
// the user sees, and what reaches TOPTN.DAT and T88PR.DAT.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "console/video.h"
#include "setup/handlers.h"
#include "setup/setup_state.h"
#include "shell/shell_fixture.h"
#include "storage/options.h"
#include "storage/preparer.h"

namespace {

using testing_shell::kDown;
using testing_shell::kF2;
using testing_shell::kF3;
using testing_shell::kF6;

// Visit() puts one of these rows into CurRow before it calls the screen's handler, and expects the
// row after it once F6 has been read.
constexpr int kColourRow = 9, kPrinterRow = 10, kPreparerRow = 11;

// Bytes and modification time are kept together because equal bytes alone cannot tell an untouched
// file from one rewritten with the same content.
struct FileState {
  std::string bytes;
  struct timespec modified;
};

class SetupScreenTest : public testing_shell::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // TXDATA must be set by now, since a null from getenv() may not be assigned to a std::string.
    dir_ = std::getenv("TXDATA");
    ::setenv("TXPATH", dir_.c_str(), 1);
    storage::LoadOpt();
    // Copies the fourteen stored colour bytes into the live table, so AttrTable[i] and option byte
    // kOptColour + i stand for the same attribute in the colour tests.
    for (int i = 0; i < 14; ++i) console::AttrTable[i] = storage::OptRec[storage::kOptColour + i];
  }
  FileState Options() const {
    const std::string path = dir_ + "/TOPTN.DAT";
    std::ifstream in(path, std::ios::binary);
    FileState s{std::string(std::istreambuf_iterator<char>(in), {}), {}};
    struct stat st {};
    ::stat(path.c_str(), &st);
    // st was zeroed before the call, so a failed stat() would give time 0 and not garbage.
    s.modified = st.st_mtim;
    return s;
  }
  // What the next start of the program reads.
  static void Reload() { storage::LoadOpt(); }
  // The handler takes its keys from the queue, so the whole script, its checks and the final F6
  // must be queued before this call.
  void Visit(int row, uint16_t (*handler)(int16_t)) {
    core::Loop.CurRow = static_cast<int16_t>(row);
    handler(0);
    EXPECT_EQ(core::Loop.CurRow, row + 1) << "the visit ended with F6";
  }
  void Esc() { platform::PushKey(platform::RawKey{0x01, 27}); }
  std::string dir_;
};

TEST_F(SetupScreenTest, PrinterSetupWithoutAChangeLeavesTheOptionsFileUntouched) {
  const FileState before = Options();
  // Enter through every field and round again without typing, then away.
  for (int i = 0; i < 9; ++i) Type("\r");
  Key(kF6);
  Visit(kPrinterRow, setup::PrinterHandler);
  const FileState after = Options();
  EXPECT_EQ(after.bytes, before.bytes);
  EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
  // A rewrite within the same second shows up only in the nanoseconds.
  EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
}

// The digit on the screen is held as two flags: 2 sets kOptFeedTwo and clears kOptFeedOne, 1 does
// the reverse. The later visits run on reloaded options, so the digit they show has been worked
// out from the stored flags.
TEST_F(SetupScreenTest, PrinterSetupStoresTheDigitAsTwoFlagsAndShowsItBack) {
  Check([] { EXPECT_EQ(Text(16, 64, 1), "3"); });  // the installation's choice
  Type("2\r");
  Type("y\r");
  Type("^[E\r");
  Key(kF6);
  Visit(kPrinterRow, setup::PrinterHandler);
  // Loading the file again overwrites OptRec, so the expectations test what was stored and not
  // what the handler left in memory.
  Reload();
  EXPECT_EQ(storage::OptRec[storage::kOptFeedTwo], 1);
  EXPECT_EQ(storage::OptRec[storage::kOptFeedOne], 0);
  EXPECT_EQ(storage::OptRec[storage::kOptBand], 1);
  // The sequence takes 15 bytes, filled up with blanks behind the three typed characters.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(storage::OptRec) + storage::kOptSequences, 15),
            "^[E            ");

  Check([] {
    EXPECT_EQ(Text(16, 64, 1), "2");
    // The y was typed in lower case; the stored flag comes back as a capital.
    EXPECT_EQ(Text(17, 64, 1), "Y");
    EXPECT_EQ(Text(18, 63, 15), "^[E            ");
  });
  Type("1\r");
  Key(kF6);
  Visit(kPrinterRow, setup::PrinterHandler);
  Reload();
  EXPECT_EQ(storage::OptRec[storage::kOptFeedOne], 1);
  EXPECT_EQ(storage::OptRec[storage::kOptFeedTwo], 0);
  Check([] { EXPECT_EQ(Text(16, 64, 1), "1"); });
  Key(kF6);
  Visit(kPrinterRow, setup::PrinterHandler);
}

TEST_F(SetupScreenTest, PrinterSetupRefusesBadEntries) {
  struct Case {
    int downs;  // from the form-feed field
    const char* typed;
    const char* message;
  } cases[] = {
      {0, "4", "MUST BE 1, 2 OR 3"},
      {0, " ", "MUST BE 1, 2 OR 3"},
      {2, "^1", "INVALID COMMAND SEQUENCE"},
      {2, "AB^", "INVALID COMMAND SEQUENCE"},  // a caret followed by a blank
      {3, "^", "INVALID COMMAND SEQUENCE"},
  };
  const FileState before = Options();
  for (const Case& c : cases) {
    for (int i = 0; i < c.downs; ++i) Key(kDown);
    Type(c.typed);
    Type("\r");
    // The check runs during Visit(), when this pass of the loop is over, so it must hold its own
    // copy of the message.
    const std::string message = c.message;
    Check([message] { EXPECT_NE(Text(11).find(message), std::string::npos) << Text(11); });
    Esc();  // closes the error box
    Esc();  // abandons the entry
    // Home returns to the form-feed field, from which the next case counts its downs.
    Key(testing_shell::kHome);
  }
  Key(kF6);
  Visit(kPrinterRow, setup::PrinterHandler);
  EXPECT_EQ(Options().bytes, before.bytes) << "refused entries change nothing";
}

TEST_F(SetupScreenTest, ColourStepsShowAtOnceAndComeRound) {
  const uint8_t normal = console::AttrTable[0];
  const uint8_t border = console::AttrTable[12];
  Check([normal] {
    EXPECT_EQ(Text(7, 50, 8), " Normal ");
    EXPECT_EQ(AttrAt(51, 7), normal);
    EXPECT_EQ(Text(13, 63, 8), " Bright ");
    EXPECT_EQ(AttrAt(64, 13), console::AttrTable[7]);
  });
  Type("f");
  Check([normal] { EXPECT_EQ(AttrAt(51, 7), setup::NextForeground(normal)); });
  // With the f above this makes sixteen steps, a full round of the four foreground bits.
  for (int i = 1; i < 16; ++i) Type("F");
  Check([normal] { EXPECT_EQ(AttrAt(51, 7), normal); });
  Key(testing_shell::kEnd);  // the border sample
  for (int i = 0; i < 3; ++i) Type("b");
  Check([border] {
    // The background counts modulo 8 in bits 4 to 6 while the foreground bits stay: 0x6E after
    // three steps is 0x1E, because 6 + 3 wraps to 1.
    EXPECT_EQ(console::AttrTable[12], (border & 0x8F) | ((((border >> 4) + 3) & 7) << 4));
    EXPECT_EQ(AttrAt(51, 19), console::AttrTable[12]);
  });
  // Five more steps complete the eight, so the background is back where it began.
  for (int i = 3; i < 8; ++i) Type("B");
  Type("x");  // beeps, changes nothing
  Key(kF6);
  Visit(kColourRow, setup::ColourHandler);
  EXPECT_EQ(console::AttrTable[0], normal);
  EXPECT_EQ(console::AttrTable[12], border & 0x7F);
  Reload();
  EXPECT_EQ(storage::OptRec[storage::kOptColour + 12], border & 0x7F);
}

TEST_F(SetupScreenTest, AColourChangeIsKeptForTheNextStart) {
  // A return is selected beforehand so that the 0 expected after the visit shows that colour setup
  // drops the selection.
  storage::CurRef = 7;
  const uint8_t keyed = console::AttrTable[4];
  // Two downs lead from the first sample, attribute 0, to the one that shows attribute 4.
  Key(kDown);
  Key(kDown);
  Type("F");
  Key(kF6);
  Visit(kColourRow, setup::ColourHandler);
  EXPECT_EQ(storage::CurRef, 0);
  Reload();
  // The step wraps inside the low four bits and must not carry into the background: 0x1F becomes
  // 0x10.
  EXPECT_EQ(storage::OptRec[storage::kOptColour + 4], ((keyed + 1) & 0x0F) | (keyed & 0xF0));
  // Comparing with the colour table's old value works because both tables start with the same byte
  // at index 4.
  EXPECT_EQ(storage::OptRec[storage::kOptMono + 4], keyed) << "the other display's table stays";
}

// Valid numbers run from 1 to 20; the cases are the neighbours on both sides and a negative
// number.
TEST_F(SetupScreenTest, PreparerNumbersOutOfRangeAreRefused) {
  for (const char* n : {"0", "21", "-1"}) {
    Type(n);
    Type("\r");
    Check([] {
      EXPECT_NE(Text(11).find("PREPARER NUMBER OUT OF RANGE"), std::string::npos) << Text(11);
    });
    Esc();
  }
  Key(kF6);
  Visit(kPreparerRow, setup::PreparerHandler);
  // GetPrp() returns 0 for a preparer not on file, so the refused numbers have created no record
  // within the range.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(storage::GetPrp(static_cast<int16_t>(n)), 0) << n;
}

TEST_F(SetupScreenTest, PreparerKeptErasedAndEnteredAgainShowsEmpty) {
  Type("5\r");
  Type("Ann Lee\r");
  Type("123-45-6789\r");
  Type("y\r");
  Key(kF2);  // keeps preparer 5
  Type("5\r");
  Check([] {
    // The name is read back from the file; the field being edited shows
    // its blanks as underscores.
    EXPECT_EQ(Text(12, 21, 25), "Ann_Lee__________________");
    EXPECT_EQ(Text(14, 21, 1), "Y");
  });
  // Erasing needs the typed word yes; number 5 is then entered again to see whether anything of
  // the old record comes back.
  Key(kF3);
  Type("yes\r");
  Type("5\r");
  Check([] {
    // The name is the field being edited, so its blanks show as underscores, while the line below
    // it, not being edited, shows plain blanks.
    EXPECT_EQ(Text(12, 21, 25), std::string(25, '_'));
    EXPECT_EQ(Text(13, 21, 12), std::string(12, ' '));
  });
  Key(kF6);
  Visit(kPreparerRow, setup::PreparerHandler);
  EXPECT_EQ(storage::GetPrp(5), 0);
  // This looks at what the failed lookup above left in PrpRec, so the two expectations must stay
  // in this order.
  EXPECT_EQ(storage::PrpRec.Val[0], 0);
}

}  // namespace
