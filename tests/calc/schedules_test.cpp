// Schedules A, B and C, the W-2 worksheet, the supplemental schedule and
// the front page of Form 1040 on records set up by each test.
#include <gtest/gtest.h>

#include <cstring>

#include "calc/exceptions.h"
#include "calc/handlers.h"
#include "calc/schedule_c.h"
#include "calc/totals_map.h"
#include "console/window.h"
#include "core/loop_state.h"
#include "fields/field_table.h"
#include "record_fixture.h"

namespace {

namespace rt = calc::rt;
using Schedules = calc_test::RecordTest;

// The floors are 7.5 % and 2 % of adjusted gross income: 3,000 and 800 on 40,000. Only the part of
// an expense above its floor counts, so 3,500 of medical leaves 500, while 2,999 leaves 0 rather
// than -1. A negative income gives floors of 0; otherwise a negative floor would increase the
// deduction.
TEST_F(Schedules, ScheduleAFloorsOnAdjustedGrossIncome) {
  struct {
    const char* name;
    int32_t agi, medical, misc;
    int32_t line3, line4, line23, line24;
  } cases[] = {
      {"medical above 7.5 %", 40000, 3500, 0, 3000, 500, 800, 0},
      {"medical below 7.5 %", 40000, 2999, 0, 3000, 0, 800, 0},
      {"negative income: no floors", -5000, 100, 50, 0, 100, 0, 50},
      {"miscellaneous below 2 %", 40000, 0, 799, 3000, 0, 800, 0},
      {"miscellaneous above 2 %", 40000, 0, 1000, 3000, 0, 800, 200},
      {"floors rounded half up", 10020, 0, 0, 752, 0, 200, 0},  // 751.5 and 200.4
  };
  for (const auto& c : cases) {
    // The framework runs SetUp once per test, not once per case, so it is called again here to
    // drop the fields and totals of the previous case.
    SetUp();
    RT(rt::AdjustedGrossIncome) = c.agi;
    F(1) = c.medical;
    F(37) = c.misc;
    calc::SchAHandler(core::evRecalc);
    EXPECT_EQ(F(6), c.line3) << c.name;
    EXPECT_EQ(F(7), c.line4) << c.name;
    EXPECT_EQ(RT(rt::SchALine4), c.line4) << c.name;
    EXPECT_EQ(F(40), c.line23) << c.name;
    EXPECT_EQ(F(41), c.line24) << c.name;
    EXPECT_EQ(RT(rt::SchALine24), c.line24) << c.name;
  }
}

TEST_F(Schedules, ScheduleATotals) {
  RT(rt::AdjustedGrossIncome) = 20000;  // 7.5 % = 1,500, 2 % = 400
  RT(rt::StateWithheld) = 600;
  RT(rt::StateWithheld + 1) = 150;
  F(1) = 1000;
  F(2) = 300;
  F(3) = 200;
  F(4) = 100;   // line 2: 1,600, line 4: 100
  F(61) = 50;   // line 5: 800
  F(9) = 900;
  F(10) = 25;   // line 8: 1,725
  F(14) = 4000;
  F(15) = 10;
  F(16) = 20;
  F(17) = 30;
  // 40 % of 1,001 is 400.4, rounded to 400. Only that part enters F(20): 4,000 + 10 + 20 + 30 +
  // 400 = 4,460.
  F(18) = 1001; // 12b: 400
  F(24) = 70;
  F(30) = 80;
  F(31) = 90;   // 17: 240
  F(35) = 5;
  F(36) = 6;
  F(37) = 300;
  F(38) = 200;  // 22: 500, 24: 100
  F(42) = 7;
  F(43) = 8;
  calc::SchAHandler(core::evRecalc);
  EXPECT_EQ(F(5), 1600);
  EXPECT_EQ(F(7), 100);
  EXPECT_EQ(F(60), 750);
  EXPECT_EQ(F(8), 800);
  EXPECT_EQ(F(11), 1725);
  EXPECT_EQ(RT(rt::SchALine8), 1725);
  EXPECT_EQ(F(19), 400);
  EXPECT_EQ(RT(rt::SchALine12b), 400);
  EXPECT_EQ(F(20), 4460);
  EXPECT_EQ(F(32), 240);
  EXPECT_EQ(F(39), 500);
  EXPECT_EQ(F(41), 100);
  // 100 + 1,725 + 4,460 + 240 + 5 + 6 + 100 + 7 + 8
  EXPECT_EQ(F(50), 6651);
  EXPECT_EQ(RT(rt::ItemizedDeductions), 6651);
  // Opening the screen answers 1 and leaves the erase prompt in the shared loop state.
  EXPECT_EQ(calc::SchAHandler(core::evOpen), 1);
  EXPECT_STREQ(core::Loop.ErasePrompt, "ERASE ALL OF SCHEDULE A");
}

TEST_F(Schedules, ScheduleBInterestAndDividends) {
  // The payers' amounts run up to F(14) and the tax-exempt amounts start at F(22). Both are summed
  // in full, and the taxable figure is their difference: 1,000 - 250 = 750.
  F(1) = 100;
  F(2) = 600;
  F(14) = 300;  // the last payer: 1,000 in all
  F(22) = 200;
  F(34) = 50;   // tax-exempt 250
  calc::SchBIntHandler(core::evRecalc);
  EXPECT_EQ(F(19), 1000);
  EXPECT_EQ(F(39), 250);
  EXPECT_EQ(F(20), 750);
  EXPECT_EQ(RT(rt::TaxableInterest), 750);
  EXPECT_EQ(RT(rt::TaxExemptInterest), 250);

  // Both pages use the same field numbers, so amounts left over from the interest page could enter
  // the dividend sum. Only the screen record is cleared; the return totals stay.
  calc_test::Clear(storage::ScrRec);
  F(1) = 400;
  F(13) = 600;
  F(14) = 9999;  // outside the payers' lines
  F(21) = 120;
  F(22) = 30;
  // The dividends total 1,000. The 120 and 30 are taken off again as F(23), 150, which leaves 850;
  // the 120 is also passed on separately as capital gain distributions.
  calc::SchBDivHandler(core::evRecalc);
  EXPECT_EQ(F(20), 1000);
  EXPECT_EQ(F(23), 150);
  EXPECT_EQ(F(24), 850);
  EXPECT_EQ(RT(rt::Dividends), 850);
  EXPECT_EQ(RT(rt::CapitalGainDistributions), 120);
}

// The loss before the limit is 1,000 - 3,000 = -2,000. The amount not allowed is added back by its
// size, so 500 and -500 both give -1,500. It can cancel the loss but not turn it into a profit:
// 5,000 stops at 0.
TEST_F(Schedules, ScheduleCLossLimit) {
  struct {
    int32_t not_allowed, line31;
  } cases[] = {{0, -2000}, {500, -1500}, {-500, -1500}, {5000, 0}};
  for (const auto& c : cases) {
    SetUp();
    Put(1, "AT");
    F(5) = 1000;   // line 5 = 1,000
    F(15) = 3000;  // line 30 = 3,000
    F(53) = c.not_allowed;
    calc::SchCHandler(core::evRecalc);
    EXPECT_EQ(F(11), 1000);
    EXPECT_EQ(F(51), 3000);
    EXPECT_EQ(F(52), -2000);
    EXPECT_EQ(F(54), c.line31) << c.not_allowed;
    EXPECT_EQ(RT(rt::SchCProfitYou), c.line31);
  }
}

// Follows one business from receipts to profit: 10,000 - 500 = 9,500, less cost of goods 2,500 is
// 7,000, plus 40 is 7,040, less deductions 1,430 is 5,610. With no owner letter after the business
// letter, the result goes to the taxpayer.
TEST_F(Schedules, ScheduleCLines) {
  Put(1, "A");
  F(5) = 10000;
  F(6) = 500;
  F(10) = 40;
  F(60) = 1000;
  F(61) = 2000;
  F(64) = 100;
  F(66) = 600;   // cost of goods 3,100 - 600 = 2,500
  F(46) = 1000;
  // 26c is 20 % of the 1,000 in F(46). 26d is what remains of it plus F(45): 1,000 - 200 + 100 =
  // 900.
  F(45) = 100;   // 26c 200, 26d 900
  F(48) = 800;
  F(49) = 300;   // 28c 500
  F(15) = 10;
  F(44) = 20;
  calc::SchCHandler(core::evRecalc);
  EXPECT_EQ(F(65), 3100);
  EXPECT_EQ(F(68), 2500);
  EXPECT_EQ(F(8), 2500);
  EXPECT_EQ(F(7), 9500);
  EXPECT_EQ(F(9), 7000);
  EXPECT_EQ(F(11), 7040);
  EXPECT_EQ(F(47), 200);
  EXPECT_EQ(F(37), 900);
  EXPECT_EQ(F(39), 500);
  // 10 + 900 + 500 + 20: the parts of 26d and 28c count only through them
  EXPECT_EQ(F(51), 1430);
  EXPECT_EQ(F(54), 5610);
  EXPECT_EQ(RT(rt::SchCGrossYou), 7040);
  EXPECT_EQ(RT(rt::SchCProfitYou), 5610);
}

TEST_F(Schedules, ScheduleCTotalsKeepEveryBusinessByLetter) {
  // The block begins with a word holding one bit per business letter, set when the spouse owns it.
  // Bit 0 is A, so B alone gives 2. Amounts are also kept per letter, which lets one business be
  // recomputed without losing the others.
  int32_t* block = &RT(rt::SchCSpouseBits);
  calc::ScheduleCTotals(block, 900, 700, 'B', true);
  calc::ScheduleCTotals(block, 400, 300, 'A', false);
  EXPECT_EQ(RT(rt::SchCSpouseBits), 2);
  EXPECT_EQ(RT(rt::SchCGrossYou), 400);
  EXPECT_EQ(RT(rt::SchCGrossSpouse), 900);
  EXPECT_EQ(RT(rt::SchCProfitYou), 300);
  EXPECT_EQ(RT(rt::SchCProfitSpouse), 700);
  EXPECT_EQ(RT(rt::SchCProfitByLetter + 1), 700);

  // B changes owner: its amounts move at its next recompute.
  calc::ScheduleCTotals(block, 900, 700, 'B', false);
  // A's 300 and B's 700 now both count for the taxpayer, and nothing of B may stay behind in the
  // spouse's sums.
  EXPECT_EQ(RT(rt::SchCSpouseBits), 0);
  EXPECT_EQ(RT(rt::SchCProfitYou), 1000);
  EXPECT_EQ(RT(rt::SchCProfitSpouse), 0);
  EXPECT_EQ(RT(rt::SchCGrossYou), 1300);

  // Erased (recomputed empty), A drops out.
  calc::ScheduleCTotals(block, 0, 0, 'A', false);
  EXPECT_EQ(RT(rt::SchCProfitYou), 700);

  // Letters outside A-Z land on the end letters.
  calc::ScheduleCTotals(block, 1, 2, '@', true);
  // '@' comes just before 'A' and '[' just after 'Z', so they land on entries 0 and 25. The
  // spouse's profit is 2 + 4 = 6, while B's 700 stays with the taxpayer.
  calc::ScheduleCTotals(block, 3, 4, '[', true);
  EXPECT_EQ(RT(rt::SchCGrossByLetter), 1);
  EXPECT_EQ(RT(rt::SchCProfitByLetter + 25), 4);
  EXPECT_EQ(static_cast<uint32_t>(RT(rt::SchCSpouseBits)), (1u << 25) | 1u);
  EXPECT_EQ(RT(rt::SchCProfitSpouse), 6);
  EXPECT_EQ(RT(rt::SchCProfitYou), 700);
}

TEST_F(Schedules, ScheduleCOwnerFromTheScreen) {
  // Text position 1 holds the business letter and position 2 the owner.
  Put(1, "Bs");  // a small s is the spouse
  F(5) = 700;
  calc::SchCHandler(core::evRecalc);
  EXPECT_EQ(RT(rt::SchCProfitSpouse), 700);
  EXPECT_EQ(RT(rt::SchCGrossSpouse), 700);
  EXPECT_EQ(RT(rt::SchCSpouseBits), 2);
  calc::SchCHandler(core::evOpen);
  EXPECT_STREQ(core::Loop.ErasePrompt, "ERASE ALL OF THIS SCHEDULE C");
}

// Fills the W-2 worksheet row by row. The four amount columns start 15 fields apart and the first
// column's totals begin at F(12), so a row number must stay below 12 or it would overwrite them.
class W2 : public calc_test::RecordTest {
 protected:
  // Employer row k: owner letter, C/M letter and the four amounts in cents.
  void Row(int k, char owner, char kind, int32_t pay, int32_t fica, int32_t federal,
           int32_t state) {
    // Each row takes two characters, counted from 0 here, unlike the fixture's Put, which counts
    // from 1.
    storage::Cur.Txt[2 * k] = owner;
    storage::Cur.Txt[2 * k + 1] = kind;
    F(k) = pay;
    F(15 + k) = fica;
    F(30 + k) = federal;
    F(45 + k) = state;
  }
  void Recalc() { calc::W2Handler(core::evRecalc); }
};

// Fields on the rows are in cents, totals in whole dollars. Small and capital S both mean the
// spouse, whose pay is 1,000,000 + 49 cents, or 10,000 dollars after rounding.
TEST_F(W2, CentsBecomeDollarTotalsPerOwner) {
  Row(0, 'T', ' ', 2500050, 0, 150, 75);
  Row(3, 's', ' ', 1000000, 0, 100049, 0);
  Row(7, 'S', ' ', 49, 0, 0, 0);
  Recalc();
  EXPECT_EQ(F(12), 25001);  // 25,000.50 rounded away from zero
  EXPECT_EQ(F(13), 10000);  // 10,000.49
  EXPECT_EQ(F(14), 35001);
  EXPECT_EQ(F(42), 2);
  EXPECT_EQ(F(43), 1000);
  EXPECT_EQ(F(44), 1002);
  EXPECT_EQ(F(57), 1);
  EXPECT_EQ(RT(rt::Wages), 25001);
  EXPECT_EQ(RT(rt::Wages + 1), 10000);
  EXPECT_EQ(RT(rt::FederalWithheld), 1002);
  EXPECT_EQ(RT(rt::StateWithheld), 1);
}

// The maximum is 337,950 cents, shown as 3,380. What a single employer withholds above it is cut
// off and noted as exception 3, not credited. Two employers may each stay below it and exceed it
// together: 2,000 + 2,000 - 3,380 = 620 is excess.
TEST_F(W2, FicaCapAndExcess) {
  struct {
    const char* name;
    int32_t fica0, fica1;
    int32_t line3, line5;
    bool excess_one_employer;
  } cases[] = {
      {"one employer above the maximum", 350000, 0, 3380, 0, true},
      {"the maximum exactly", 337950, 0, 3380, 0, false},
      {"two employers together above it", 200000, 200000, 4000, 620, false},
  };
  for (const auto& c : cases) {
    SetUp();
    // Must follow SetUp, which resets the calculation state; exceptions are noted only while this
    // is set.
    calc::Calc.running = 1;
    Row(0, 'T', ' ', 0, c.fica0, 0, 0);
    Row(1, 'T', ' ', 0, c.fica1, 0, 0);
    Recalc();
    EXPECT_EQ(F(27), c.line3) << c.name;
    EXPECT_EQ(F(89), c.line5) << c.name;
    EXPECT_EQ(F(91), c.line5) << c.name;
    EXPECT_EQ(RT(rt::ExcessFica), c.line5) << c.name;
    EXPECT_EQ(RT(rt::FicaWithheld), c.line3) << c.name;
    EXPECT_EQ(calc::Calc.count, c.excess_one_employer ? 1 : 0) << c.name;
    if (c.excess_one_employer) {
      EXPECT_EQ(calc::Calc.list[0], 3);
    }
  }
}

// The cap still applies when a screen is merely recomputed; only the note is withheld.
TEST_F(W2, ExcessFicaOutsideCalcNotesNothing) {
  Row(0, 'T', ' ', 0, 350000, 0, 0);
  Recalc();
  EXPECT_EQ(F(27), 3380);
  EXPECT_EQ(calc::Calc.count, 0);
}

TEST_F(W2, ChurchAndMedicareWagesAndTheOtherLines) {
  Row(0, 'S', 'C', 10049, 0, 0, 0);
  Row(1, 'T', 'M', 20050, 0, 0, 0);
  Row(2, 'T', 'C', 100, 0, 0, 0);
  F(80) = 10;
  F(81) = 20;
  F(83) = 1;
  F(84) = 2;
  F(92) = 3000;  // Form 4137 tax of the taxpayer
  // Set after the Row calls, which write zero into these same fields.
  F(15) = 100000;  // spouse's FICA on row 0: 1,000
  F(16) = 50000;   // taxpayer's on row 1: 500
  Recalc();
  // In each pair of totals the taxpayer comes first and the spouse second. Church and Medicare pay
  // is also part of ordinary wages: the taxpayer's 20,050 and 100 cents make the 20,150 behind
  // F(12).
  EXPECT_EQ(RT(rt::ChurchWages), 1);
  EXPECT_EQ(RT(rt::ChurchWages + 1), 100);
  EXPECT_EQ(RT(rt::MedicareWages), 201);
  EXPECT_EQ(RT(rt::MedicareWages + 1), 0);
  EXPECT_EQ(F(12), 202);  // 20,150 cents
  EXPECT_EQ(F(13), 100);
  EXPECT_EQ(F(82), 30);
  EXPECT_EQ(F(85), 3);
  EXPECT_EQ(F(86), 202 + 10 + 1);
  EXPECT_EQ(F(87), 100 + 20 + 2);
  EXPECT_EQ(F(88), 213 + 122);
  // Excess is worked out per person with the Form 4137 tax included: 500 + 3,000 - 3,380 = 120.
  // The spouse's 1,000 is below the maximum and gives 0.
  EXPECT_EQ(F(89), 500 + 3000 - 3380);
  EXPECT_EQ(F(90), 0);
  EXPECT_EQ(F(94), 3000);
  EXPECT_EQ(RT(rt::Wages), 213);
  EXPECT_EQ(RT(rt::Wages + 1), 122);
  EXPECT_EQ(RT(rt::FicaWithheld + 1), 1000);
}

// Small c is refused although a small s is accepted as owner letter. The check answers 1 and
// recomputes the totals even when it refuses the key, so F(12) is 100 in every case.
TEST_F(W2, KindLetterCheckStillRecomputes) {
  struct {
    const char* keyed;
    bool refused;
  } cases[] = {{"C", false}, {"M", false}, {" ", false}, {"X", true}, {"c", true}};
  for (const auto& c : cases) {
    SetUp();
    Row(0, 'T', ' ', 10000, 0, 0, 0);
    // An accepted key leaves the message alone, so one from an earlier case has to be cleared
    // first.
    core::Loop.ErrMsg = nullptr;
    std::strcpy(console::InputBuffer, c.keyed);
    EXPECT_EQ(calc::W2Handler(core::evFieldCheck), 1);
    if (c.refused)
      EXPECT_STREQ(core::Loop.ErrMsg,
                   "MUST BE \"C\" (Church), \"M\" (Govt. Medicare Wages) or BLANK")
          << c.keyed;
    else EXPECT_EQ(core::Loop.ErrMsg, nullptr) << c.keyed;
    EXPECT_EQ(F(12), 100) << c.keyed;
  }
}

// Cents are added before rounding: 1,025 + 2,025 = 3,050 gives 31, whereas rounding each line
// first would give 10 + 20 = 30.
TEST_F(Schedules, SupplementalTotalInDollars) {
  F(0) = 1025;
  F(17) = 2025;
  F(18) = 100000;  // outside the 18 lines
  calc::SuppHandler(core::evRecalc);
  EXPECT_EQ(F(20), 31);  // 30.50 away from zero
}

// Takes the other schedules' results from the return totals and combines them with the page's own
// fields. The two Y marks count as 2 exemptions and the three counts add 4, making 6.
TEST_F(Schedules, FrontPage) {
  Put(1, "YY");
  F(52) = 2;
  F(53) = 1;
  F(54) = 1;
  RT(rt::Wages) = 30000;
  RT(rt::Wages + 1) = 20000;
  RT(rt::TaxableInterest) = 750;
  // Shown on the page in F(17) but kept out of total income; it enters only the social security
  // income below.
  RT(rt::TaxExemptInterest) = 250;
  RT(rt::Dividends) = 850;
  RT(rt::SchCProfitYou) = 300;
  RT(rt::SchCProfitSpouse) = 700;
  F(4) = 10;     // 10
  F(16) = 20;    // 14
  F(61) = 30;    // 16b
  F(60) = 5000;  // 16a: not in the total
  F(9) = 40;     // 17b
  F(13) = 60;    // 21b
  F(14) = 70;    // 22
  F(19) = 900;   // 21a: not in the total
  F(22) = 100;
  F(25) = 200;
  F(40) = 300;
  F(41) = 400;
  F(27) = 50;
  F(28) = 60;
  F(29) = 70;
  calc::Front1040Handler(core::evRecalc);
  EXPECT_EQ(F(51), 2);
  EXPECT_EQ(F(59), 6);
  EXPECT_EQ(RT(rt::Exemptions), 6);
  EXPECT_EQ(F(1), 50000);
  EXPECT_EQ(F(2), 750);
  EXPECT_EQ(F(17), 250);
  EXPECT_EQ(F(3), 850);
  EXPECT_EQ(F(6), 1000);
  // 50,000 + 750 + 850 + 10 + 1,000 + 40 + 20 + 30 + 70 = 52,770; + 21b
  EXPECT_EQ(F(20), 52830);
  EXPECT_EQ(RT(rt::TotalIncome), 52830);
  // This base is the total before 21b, plus the tax-exempt interest.
  EXPECT_EQ(RT(rt::SocialSecurityIncome), 52770 + 250);
  EXPECT_EQ(F(26), 700);
  EXPECT_EQ(RT(rt::KeoghYou), 300);
  EXPECT_EQ(RT(rt::KeoghSpouse), 400);
  EXPECT_EQ(RT(rt::EarlyWithdrawal), 50);
  // The deductions come to 1,180, and 52,830 - 1,180 = 51,650 is the adjusted gross income.
  EXPECT_EQ(F(30), 100 + 200 + 700 + 50 + 60 + 70);
  EXPECT_EQ(F(31), 52830 - 1180);
  EXPECT_EQ(RT(rt::AdjustedGrossIncome), 51650);
  // A narrower sum than F(30): the 100 in F(22) and the 700 from F(40) and F(41) are left out.
  EXPECT_EQ(RT(rt::Adjustments), 200 + 50 + 60 + 70);
}

TEST_F(Schedules, FrontPageMarkerCheck) {
  // The fixture does not set the selected field's check code, so the test does.
  fields::Fields.sel.CheckCode = 1;
  const char* good[] = {"D", " "};
  for (const char* k : good) {
    core::Loop.ErrMsg = nullptr;
    std::strcpy(console::InputBuffer, k);
    calc::Front1040Handler(core::evFieldCheck);
    EXPECT_EQ(core::Loop.ErrMsg, nullptr) << k;
  }
  core::Loop.ErrMsg = nullptr;
  std::strcpy(console::InputBuffer, "E");
  calc::Front1040Handler(core::evFieldCheck);
  EXPECT_STREQ(core::Loop.ErrMsg, "MUST BE \"D\" OR BLANK AS PER SS WORKSHEET");
  calc::Front1040Handler(core::evOpen);
  EXPECT_STREQ(core::Loop.ErasePrompt, "ERASE FRONT PAGE OF 1040");
}

TEST(Exceptions, NotedOnceInOrderAndOnlyWhileCalcRuns) {
  // No fixture runs here, so the shared state is reset by hand before and after; left running, it
  // would let later tests note exceptions.
  calc::Calc = calc::CalcState{};
  calc::NoteException(13);
  EXPECT_EQ(calc::Calc.count, 0);
  calc::Calc.running = 1;
  calc::NoteException(13);
  calc::NoteException(3);
  calc::NoteException(13);
  // The second 13 is dropped, and the order is that of first noting, not numeric.
  EXPECT_EQ(calc::Calc.count, 2);
  EXPECT_EQ(calc::Calc.list[0], 13);
  EXPECT_EQ(calc::Calc.list[1], 3);
  // More than 20 different numbers: the list keeps 20.
  for (int n = 0; n < 20; ++n) calc::NoteException(n);
  EXPECT_EQ(calc::Calc.count, 20);
  // 13, 3, then 0 to 19 without the two already noted: the 20th is 19.
  EXPECT_EQ(calc::Calc.list[19], 19);
  calc::NoteException(19);
  EXPECT_EQ(calc::Calc.count, 20);
  calc::Calc = calc::CalcState{};
}

// The exception number is the index into the texts, so entries must not shift. Numbers without a
// message, such as 0 and 5, hold an empty string.
TEST(Exceptions, MessageTexts) {
  EXPECT_STREQ(calc::ExceptionText[0], "");
  EXPECT_STREQ(calc::ExceptionText[5], "");
  EXPECT_STREQ(calc::ExceptionText[3],
               "Excess FICA withheld by one employer, obtain refund from employer.");
  EXPECT_STREQ(calc::ExceptionText[13],
               "Not joint return, but \"S\" (spouse) selected on Schedule C");
  EXPECT_STREQ(calc::ExceptionText[19],
               "Form 6251 Lines 4c, 4d, 4e & 4g set to zero since Sch A not applicable");
}

}  // namespace
