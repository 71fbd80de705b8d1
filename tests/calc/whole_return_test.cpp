// Whole returns, one per filing status, computed in CALC's order on record
// contexts filled here: the W-2 worksheet and Schedule B interest as the
// user left them, then Schedule B dividends, the front page, the back page,
// Schedule A and the back page again. The expected lines are worked out by
// hand in the comments from the 1988 rules.
#include <gtest/gtest.h>

#include "calc/handlers.h"
#include "calc/totals_map.h"
#include "record_fixture.h"

namespace {

namespace rt = calc::rt;

struct ReturnCase {
  const char* name;
  int32_t status;
  const char* exemptions;  // 6a and 6b, Y or N
  int32_t children;        // 6c, lived with you
  // W-2 worksheet, cents: taxpayer's and spouse's wages, FICA, federal and
  // state tax withheld.
  int32_t wages[2], fica[2], federal[2], state[2];
  int32_t interest;       // Schedule B line 1
  const char* boxes;      // 33a
  int32_t medical, real_estate, mortgage;  // Schedule A lines 1a, 6, 9a
  // Expected.
  int32_t agi, itemized, deduction_line34;
  char itemizing;
  int32_t taxable, tax, payments, overpaid, owed, balance;
};

// Single: wages 25,000.50 -> 25,001; interest 1,000; AGI 26,001.
//   Sch A: line 3 = 7.5 % of 26,001 = 1,950 (1,950.075), line 4 = 50;
//   line 5 = 800 withheld, line 8 = 1,700; total 1,750 < standard 3,000.
//   Line 35 = 23,001; line 36 = 1,950; line 37 = 21,051.
//   Tax: bracket middle 21,075.00; 2,677.50 + 28 % of 3,225.00 = 3,580.50
//   -> 3,581. Withheld 3,000: owed 581.
// Joint: wages 40,000 + 20,000, interest 2,000: AGI 62,000. 4 exemptions.
//   Sch A: line 3 = 4,650, medical 0; line 5 = 1,500 + 600; line 8 =
//   5,100; interest 6,000; total 11,100 > 5,600 (one box).
//   Line 35 = 50,900; line 36 = 7,800; line 37 = 43,100.
//   Tax: middle 43,125.00; 4,462.50 + 28 % of 13,375.00 = 8,207.50 -> 8,208.
//   Withheld 5,000 + 2,000: owed 1,208.
// Separate: wages 30,000; standard 2,500; line 37 = 25,550.
//   Tax: middle 25,575.00; 2,231.25 + 28 % of 10,700.00 = 5,227.25 -> 5,227.
//   Withheld 4,500: owed 727.
// Head of household: wages 35,000; all four boxes count 2: standard 5,900.
//   2 exemptions: 3,900. Line 37 = 25,200. Tax: middle 25,225.00; 3,585.00
//   + 28 % of 1,325.00 = 3,956.00 -> 3,956. Withheld 4,000: overpaid 44.
// Qualifying widow(er): wages 55,000; standard 5,000; 2 exemptions 3,900.
//   Line 37 = 46,100, joint schedule: middle 46,125.00; 4,462.50 + 28 % of
//   16,375.00 = 9,047.50 -> 9,048. Withheld 9,000: owed 48.
const ReturnCase kReturns[] = {
    {"single", 1, "YN", 0, {2500050, 0}, {187554, 0}, {300000, 0}, {80000, 0}, 1000, "NNNN",
     2000, 900, 0, 26001, 1750, 3000, 'N', 21051, 3581, 3000, 0, 581, 581},
    {"joint", 2, "YY", 2, {4000000, 2000000}, {300000, 150000}, {500000, 200000}, {150000, 60000},
     2000, "YNNN", 0, 3000, 6000, 62000, 11100, 11100, 'Y', 43100, 8208, 7000, 0, 1208, 1208},
    {"separate", 3, "YN", 0, {3000000, 0}, {0, 0}, {450000, 0}, {0, 0}, 0, "NNNN", 0, 0, 0, 30000,
     0, 2500, 'N', 25550, 5227, 4500, 0, 727, 727},
    {"head of household", 4, "YN", 1, {3500000, 0}, {0, 0}, {400000, 0}, {0, 0}, 0, "YYYY", 0, 0,
     0, 35000, 0, 5900, 'N', 25200, 3956, 4000, 44, 0, -44},
    {"qualifying widow(er)", 5, "YN", 1, {5500000, 0}, {0, 0}, {900000, 0}, {0, 0}, 0, "NNNN", 0,
     0, 0, 55000, 0, 5000, 'N', 46100, 9048, 9000, 0, 48, 48},
};

class WholeReturn : public calc_test::RecordTest {};

TEST_F(WholeReturn, EveryFilingStatus) {
  for (const auto& c : kReturns) {
    SetUp();
    RT(rt::FilingStatus) = c.status;

    // The W-2 worksheet: row 0 the taxpayer's, row 1 the spouse's.
    calc_test::Clear(storage::ScrRec);
    storage::SelRec(storage::ScrRec);
    Put(1, "T S ");
    for (int s = 0; s < 2; ++s) {
      F(s) = c.wages[s];
      F(15 + s) = c.fica[s];
      F(30 + s) = c.federal[s];
      F(45 + s) = c.state[s];
    }
    calc::W2Handler(core::evRecalc);

    calc_test::Clear(storage::ScrRec);
    F(1) = c.interest;
    calc::SchBIntHandler(core::evRecalc);

    // CALC's order: dividends (none), the front page.
    calc_test::Clear(storage::ScrRec);
    calc::SchBDivHandler(core::evRecalc);
    storage::SelRec(storage::CalcRec);
    Put(1, c.exemptions);
    F(52) = c.children;
    calc::Front1040Handler(core::evRecalc);
    EXPECT_EQ(F(31), c.agi) << c.name;

    // The back page, Schedule A, and the back page again.
    calc_test::Clear(storage::CalcRec);
    Put(1, c.boxes);
    calc::Back1040Handler(core::evRecalc);
    storage::SelRec(storage::GenRec);
    F(1) = c.medical;
    F(9) = c.real_estate;
    F(14) = c.mortgage;
    calc::SchAHandler(core::evRecalc);
    EXPECT_EQ(F(50), c.itemized) << c.name;
    storage::SelRec(storage::CalcRec);
    for (int pass = 0; pass < 4; ++pass) calc::Back1040Handler(core::evRecalc);

    EXPECT_EQ(F(0), c.agi) << c.name;
    EXPECT_EQ(F(13), c.deduction_line34) << c.name;
    EXPECT_EQ(P(7), c.itemizing) << c.name;
    EXPECT_EQ(F(6), c.taxable) << c.name;
    EXPECT_EQ(F(7), c.tax) << c.name;
    EXPECT_EQ(F(15), c.tax) << c.name;
    EXPECT_EQ(F(39), c.tax) << c.name;
    EXPECT_EQ(F(41), c.payments) << c.name;
    EXPECT_EQ(F(51), c.payments) << c.name;
    EXPECT_EQ(F(52), c.overpaid) << c.name;
    EXPECT_EQ(F(53), c.overpaid) << c.name;
    EXPECT_EQ(F(55), c.owed) << c.name;
    EXPECT_EQ(RT(rt::Balance), c.balance) << c.name;
  }
}

}  // namespace
