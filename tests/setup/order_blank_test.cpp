// The order blank on its two screens: amounts computed as the user types,
// the record kept under "O010", and the checks of its special fields.
#include <gtest/gtest.h>

#include <string>

#include "shell/edit_screen.h"
#include "shell/shell_fixture.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"

namespace {

using testing_shell::kF6;
using testing_shell::kHome;

constexpr int kOrderRow = 6, kOrder2Row = 7;

class OrderBlankTest : public testing_shell::ShellTest {
 protected:
  void Visit(int row) {
    core::Loop.CurRow = static_cast<int16_t>(row);
    shell::EditScreenOf(shell::ScreenTable[row]);
    EXPECT_EQ(core::Loop.CurRow, row + 1);
  }
  void Esc() { platform::PushKey(platform::RawKey{0x01, 27}); }
};

TEST_F(OrderBlankTest, AmountsFollowTheQuantitiesAndAreKept) {
  Type("Ann Lee\r");
  for (int i = 0; i < 6; ++i) Type("\r");  // to quantity A
  Type("2\r1\r\r6\r");                     // A, B, C, the tax rate
  // Each amount ends with its sign column.
  Check([] {
    EXPECT_EQ(Text(12, 62, 10), "   158.00 ");
    EXPECT_EQ(Text(13, 62, 10), "    15.00 ");
    EXPECT_EQ(Text(14, 62, 10), "      .00 ");
    EXPECT_EQ(Text(17, 62, 10), "   173.00 ");
    EXPECT_EQ(Text(19, 62, 10), "    10.38 ");
    EXPECT_EQ(Text(20, 62, 10), "   183.38 ");
  });
  Key(kF6);
  Visit(kOrderRow);

  // Page 2 shows the same record's total.
  Check([] { EXPECT_EQ(Text(11, 26, 10), "   183.38 "); });
  Key(kF6);
  Visit(kOrder2Row);

  ASSERT_EQ(storage::GetRec(storage::GenRec, "O010  ", 0), 1);
  EXPECT_EQ(storage::GenRec.Val[0], 2);
  EXPECT_EQ(storage::GenRec.Val[9], 18338);
  EXPECT_EQ(std::string(storage::GenRec.Txt, 7), "Ann Lee");
}

TEST_F(OrderBlankTest, SpecialFieldsRefuseWhatTheFormCannotTake) {
  struct Case {
    int row;
    int enters;  // from the first field
    const char* typed;
    const char* message;
  } cases[] = {
      {kOrderRow, 7, "-1", "QUANTITY MUST BE 0 TO 99"},
      {kOrderRow, 10, "15.01", "SALES TAX RATE MUST BE 0 TO 15.00"},
      {kOrder2Row, 0, "4", "MUST BE 5 OR 3"},
      {kOrder2Row, 2, "x", "MUST BE C, V OR M"},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.enters; ++i) Type("\r");
    Type(c.typed);
    Type("\r");
    const std::string message = c.message;
    Check([message] { EXPECT_NE(Text(11).find(message), std::string::npos) << Text(11); });
    Esc();
    Esc();
    Key(kF6);
    Visit(c.row);
  }
  EXPECT_EQ(storage::GetRec(storage::GenRec, "O010  ", 0), 0) << "nothing was kept";
}

}  // namespace
