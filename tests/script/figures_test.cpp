// Figures through whole runs of the program on a new installation: a return
// whose income passes 32 bits of cents, and an employer that withheld FICA
// above the maximum, each computed by CALC, shown on the screens and
// printed to a file.
#include <string>

#include "script/script_fixture.h"

namespace {

using testing_script::ScriptTest;

// A new single return, number 7, up to its filing status.
constexpr const char* kNewSingleReturn =
    "key F1\ntype TPI\nkey Enter\ntype 7\nkey Enter\nkey Space\ntype jones\nkey Enter\n"
    "type PAT JONES\nkey Enter\ntype 111-22-3333\nkey Enter Enter Enter Enter\n"
    "type n\nkey Enter\ntype n\nkey Enter\ntype PAT JONES\nkey Enter\ntype CLERK\n"
    "key Enter Enter Enter\ntype 1\n";
constexpr const char* kLeave = "key F1 End Enter\ntype y\n";

// The screen line of a snapshot that begins with `start`.
std::string ScreenLine(const std::string& snap, const std::string& start) {
  size_t at = snap.find("\n" + start);
  if (at == std::string::npos) return "<no line " + start + ">";
  size_t end = snap.find('\n', at + 1);
  return snap.substr(at + 1, end - at - 1);
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ScriptTest, IncomeBeyondThirtyTwoBitsOfCents) {
  // Lines 10, 11 and 13: total income 25,004,950; one exemption and the
  // single standard deduction leave 25,000,000 taxable.
  const std::string script = std::string(kNewSingleReturn) +
                             "key F1\ntype I\nkey Enter\n"
                             "type 9000000\nkey Enter\ntype 9000000\nkey Enter\n"
                             "type 7004950\nkey Enter\n"
                             "key F1\ntype E\nkey Enter\ntype y\nkey Enter\n"
                             "key F1\ntype CALC\nkey Enter\n"
                             "key F1\ntype I\nkey Enter\nsnap income\n"
                             "key F1\ntype T\nkey Enter\nsnap tax\n"
                             "key F4\ntype o\ntype F1040\nkey Enter\ntype p\n" +
                             kLeave;
  const auto run = RunScript(script);
  ASSERT_EQ(run.status, 0) << File("stderr.txt") << run.out;

  // On the screen an amount too wide for its field is asterisks, never its
  // low-order digits (5,004,950 would pass for an amount).
  const std::string income = Snap(run.out, "income");
  EXPECT_EQ(ScreenLine(income, "23  Add lines").substr(70, 9), "*********") << income;
  EXPECT_EQ(ScreenLine(income, "13  Capital gain").substr(70, 9), "7,004,950") << income;
  const std::string tax = Snap(run.out, "tax");
  EXPECT_EQ(ScreenLine(tax, "37  Taxable income").substr(70, 9), "*********") << tax;
  // The tax fits its field and goes on growing beyond 21,474,836.
  EXPECT_EQ(ScreenLine(tax, "38  Tax").substr(70, 9), "7,000,546") << tax;

  // The print carries the stored amounts in full.
  const std::string print = File("F1040");
  EXPECT_TRUE(Has(print, "23  Add lines 7 through 22. This is your total income         25,004,950"))
      << print;
  EXPECT_TRUE(Has(print, "37  Taxable income. Subtract line 36 from line 35             25,000,000"))
      << print;
  EXPECT_TRUE(Has(print, "Tax Rate Schedules       7,000,546")) << print;
}

TEST_F(ScriptTest, ExcessFicaFromOneEmployerIsReportedByCalc) {
  const std::string script = std::string(kNewSingleReturn) +
                             "key F6\ntype BIG EMPLOYER\nkey Enter\ntype t\nkey Enter Enter\n"
                             "type 90000.00\nkey Enter\ntype 3500.00\nkey Enter\n"
                             "type 9000.00\nkey Enter\n"
                             "key F1\ntype CALC\nkey Enter\nsnap calc\n"
                             "key F4\ntype o\ntype EXC\nkey Enter\n" +
                             kLeave;
  const auto run = RunScript(script);
  ASSERT_EQ(run.status, 0) << File("stderr.txt") << run.out;
  const std::string message = "Excess FICA withheld by one employer, obtain refund from employer.";
  const std::string calc = Snap(run.out, "calc");
  EXPECT_EQ(ScreenLine(calc, "Excess"), message) << calc;
  const std::string report = File("EXC");
  EXPECT_TRUE(Has(report, "CALCULATION EXCEPTION REPORT")) << report;
  EXPECT_TRUE(Has(report, "      " + message + "\r\n")) << report;
}

}  // namespace
