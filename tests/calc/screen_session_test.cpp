// A joint return typed into the program's own screens, one screen after the
// other as a user pages through them, then CALC; both 1040 pages are read
// back from the file. The expected lines are worked out by hand below.
#include <gtest/gtest.h>

#include "calc/calc_return.h"
#include "calc/exceptions.h"
#include "calc/totals_map.h"
#include "directory/return_totals.h"
#include "shell/edit_screen.h"
#include "shell/shell_fixture.h"
#include "storage/record_store.h"

namespace {

namespace rt = calc::rt;

class ScreenSession : public testing_shell::ShellTest {
 protected:
  // Types the keys into the screen of catalogue row `row` and pages on.
  void Enter(int16_t row, const char* keys) {
    core::Loop.CurRow = row;
    platform::PushText(keys);
    Key(testing_shell::kPgDn);
    shell::EditScreen();
    EXPECT_EQ(core::Loop.CurRow, row + 1) << "row " << row;
  }
  static int32_t& RT(int entry) { return directory::ReturnTotals()[entry]; }
  static bool Read(const char* code) { return storage::GetRec(storage::GenRec, code, 0) == 1; }
  static int32_t F(int n) { return storage::GenRec.Val[n]; }
};

TEST_F(ScreenSession, JointReturnThroughTheScreensThenCalc) {
  storage::CurRef = 1;
  storage::GetRec(storage::TpRec, "0010", 0);
  RT(rt::FilingStatus) = 2;
  calc::Calc = calc::CalcState{};

  // W-2: the taxpayer's employer withheld FICA above $3,379.50, the
  // spouse's below it.
  Enter(13,
        "ACME\nT\n\n50000.00\n3500.00\n7000.00\n2000.00\n"
        "CITY\ns\n\n20000.00\n1502.00\n2500.00\n1000.00\n");
  // Exemptions: yourself, spouse and two children.
  Enter(23, "Y\nY\n2\n");
  // Schedule B: one payer, 1,000 of interest of which 250 tax-exempt;
  // dividends 900.
  Enter(35, "\n\nBANK\n250\n1000\n");
  Enter(36, "BIG FUND\n900\n");
  // Schedule C: its selector prompt first, then gross receipts 3,000 and no
  // deductions.
  Enter(39, "A\n3000\n");  // business A, then its gross receipts
  core::Loop.CurInstance = ' ';  // as the dispatcher does when the group changes
  // Schedule A: real estate taxes 4,000, mortgage interest 6,000.
  Enter(31, "\n4000\n");
  Enter(32, "6000\n");

  // The taxpayer's employer must refund what it withheld above the maximum.
  EXPECT_EQ(calc::CalcReturn(0), 1);
  ASSERT_TRUE(Read("CALC"));
  EXPECT_EQ(F(0), 3);

  // W-2 worksheet: wages 50,000 and 20,000; FICA 3,380 (capped) and 1,502;
  // neither above 3,380, so no excess; withheld 7,000 + 2,500.
  ASSERT_TRUE(Read("W010"));
  EXPECT_EQ(F(27), 3380);
  EXPECT_EQ(F(28), 1502);
  EXPECT_EQ(F(91), 0);
  EXPECT_EQ(F(44), 9500);

  // Front page: 4 exemptions; wages 70,000; taxable interest 750,
  // tax-exempt 250; dividends 900; business 3,000; total 74,650 = AGI.
  ASSERT_TRUE(Read("1040A"));
  EXPECT_EQ(F(51), 2);
  EXPECT_EQ(F(59), 4);
  EXPECT_EQ(F(1), 70000);
  EXPECT_EQ(F(2), 750);
  EXPECT_EQ(F(17), 250);
  EXPECT_EQ(F(3), 900);
  EXPECT_EQ(F(6), 3000);
  EXPECT_EQ(F(20), 74650);
  EXPECT_EQ(F(30), 0);
  EXPECT_EQ(F(31), 74650);

  // Schedule A: line 5 = 2,000 + 1,000 withheld; line 8 = 7,000; interest
  // 6,000; total 13,000, more than the joint standard deduction of 5,000.
  // Back page: 35 = 61,650; 36 = 4 x 1,950 = 7,800; 37 = 53,850, taxed on
  // the joint schedule exactly: 4,462.50 + 28 % of the 24,100.00 above
  // 29,750 = 11,210.50 -> 11,211. Payments 9,500 (line 54); owed 1,711.
  ASSERT_TRUE(Read("1040B"));
  EXPECT_EQ(F(0), 74650);
  EXPECT_EQ(F(1), 0);
  EXPECT_EQ(F(2), 13000);
  EXPECT_EQ(F(3), 5000);
  EXPECT_EQ(storage::GenRec.Txt[6], 'Y');
  EXPECT_EQ(F(13), 13000);
  EXPECT_EQ(F(4), 61650);
  EXPECT_EQ(F(5), 7800);
  EXPECT_EQ(F(6), 53850);
  EXPECT_EQ(F(7), 11211);
  EXPECT_EQ(F(15), 11211);
  EXPECT_EQ(F(32), 0);
  EXPECT_EQ(F(33), 11211);
  EXPECT_EQ(F(39), 11211);
  EXPECT_EQ(F(48), 9500);
  EXPECT_EQ(F(41), 9500);
  EXPECT_EQ(F(45), 0);
  EXPECT_EQ(F(51), 9500);
  EXPECT_EQ(F(52), 0);
  EXPECT_EQ(F(53), 0);
  EXPECT_EQ(F(54), 0);
  EXPECT_EQ(F(55), 1711);
  EXPECT_EQ(RT(rt::Balance), 1711);
  EXPECT_EQ(storage::TpRec.Txt[412], ' ');  // calculated
}

}  // namespace
