// A whole joint return typed into the program from a new installation
// (whole_return.keys), computed by CALC and printed complete to a file. The
// screens are checked against amounts worked out by hand below; the print
// file against whole_return.prn, which was read line by line against the
// 1988 forms.
#include <string>
#include <vector>

#include "script/script_fixture.h"

namespace {

using testing_script::Outcome;
using testing_script::ReadSource;
using testing_script::ScriptTest;


// The last word of the first line of the snapshot that holds `label`: the
// amount at the right end of a line.
std::string Amount(const std::string& snap, const std::string& label) {
  size_t at = snap.find(label);
  if (at == std::string::npos) return "<no line " + label + ">";
  size_t end = snap.find('\n', at);
  std::string line = snap.substr(at, end - at);
  size_t last = line.find_last_not_of(' ');
  size_t first = line.find_last_of(' ', last);
  return line.substr(first + 1, last - first);
}

struct Line {
  const char* snap;
  const char* label;
  const char* amount;
};

class WholeReturn : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    run_ = RunScript(ReadSource("whole_return.keys") + "key F1 End Enter\ntype y\n");
  }
  Outcome run_;
};

TEST_F(WholeReturn, ComputedLinesOnTheScreens) {
  ASSERT_EQ(run_.status, 0) << File("stderr.txt");
  const Line lines[] = {
      // W-2s: 52,000.00 (T) and 28,000.40 (S) -> 52,000 + 28,000 = 80,000.
      // FICA 3,379.50 rounds away from zero to 3,380, 2,102.83 to 2,103:
      // 5,483; neither above 3,380, so no excess. Federal 6,500 + 2,900 =
      // 9,400; state 1,800.00 and 900.25 -> 900, 2,700.
      {"w2", " 2  Add lines 1a-1c", "80,000"},
      {"w2", " 3  FICA withheld", "5,483"},
      {"w2", " 5  Excess FICA", "0"},
      {"w2", " 6  Federal tax w/h", "9,400"},
      {"w2", " 7  State tax w/h", "2,700"},
      // Interest 1,250 + 400 = 1,650, of which 400 tax-exempt: 1,250 taxable.
      {"interest", "(total interest)", "1,650"},
      {"interest", "Less tax-exempt interest", "400"},
      {"interest", " 3  Taxable interest", "1,250"},
      // Dividends 900 + 350 = 1,250; less 100 + 50 = 150: 1,100.
      {"dividends", " 5  Add the amounts on line 4", "1,250"},
      {"dividends", " 8  Add the amounts on lines 6 and 7", "150"},
      {"dividends", " 9  Subtract line 8", "1,100"},
      // Business A: meals 1,000, 20 % of it 200, 26d 800; deductions 500 +
      // 1,200 + 800 + 600 = 3,100. Business B: 700 + 300 = 1,000.
      {"deductions A", "c 20% of line 26b", "200"},
      {"deductions A", "d Subtract 26c from 26b", "800"},
      {"deductions A", "30 Total deductions", "3,100"},
      {"deductions B", "30 Total deductions", "1,000"},
      // 125.50 + 74.25 = 199.75 -> 200 whole dollars.
      {"supplemental", "Total (whole dollars)", "200"},
      // Front page after CALC: 80,000 + 1,250 + 1,100 + business income
      // (15,000 - 3,100) + (6,000 - 200 - 1,000) = 11,900 + 4,800 = 16,700;
      // total 99,050; the tax-exempt 400 stays out of it.
      {"income", " 7  Wages", "80,000"},
      {"income", " 8a Taxable interest", "1,250"},
      {"income", "  b Tax-exempt interest", "400"},
      {"income", " 9  Dividend income", "1,100"},
      {"income", "12  Business income", "16,700"},
      {"income", "23  Add lines 7 through 22", "99,050"},
      // Schedule A on the AGI of 99,050: line 23 is 2 % = 1,981 (1,981.00),
      // line 24 = 900 + 1,500 - 1,981 = 419. Medical 3,000 is below 7.5 %
      // (7,428.75 -> 7,429): 0. Taxes 2,700 + 150 + 3,200 + 250 = 6,300;
      // interest 7,800 + 40 % of 1,000 = 8,200; gifts 1,500 + 200 = 1,700.
      // Total 0 + 6,300 + 8,200 + 1,700 + 419 = 16,619.
      {"other deductions", "23  Multiply Form 1040 line 32 by 2%", "1,981"},
      {"other deductions", "24  Subtract line 23", "419"},
      {"other deductions", "Total itemized deductions", "16,619"},
      // Back page: 16,619 beats the joint standard deduction of 5,000;
      // 99,050 - 16,619 = 82,431; 3 exemptions x 1,950 = 5,850; taxable
      // 76,581. Joint schedule from 71,900: 16,264.50 + 33 % of 4,681.00
      // (1,544.73) = 17,809.23 -> 17,809.
      {"tax", "32  Amount from line 31", "99,050"},
      {"tax", "Standard deduction", "16,619"},
      {"tax", "35  Subtract line 34", "82,431"},
      {"tax", "36  Multiply $1,950", "5,850"},
      {"tax", "37  Taxable income", "76,581"},
      {"tax", "38  Tax (from", "17,809"},
      {"tax", "40  Add lines 38 and 39", "17,809"},
      // Withheld 9,400 against 17,809: 8,409 owed, nothing overpaid.
      {"payments", "61  Add lines 54 through 60", "9,400"},
      {"payments", "62  If line 61 is larger", "0"},
      {"payments", "65  If line 53 is larger", "8,409"},
  };
  for (const Line& l : lines) {
    std::string snap = Snap(run_.out, l.snap);
    ASSERT_FALSE(snap.empty()) << l.snap;
    EXPECT_EQ(Amount(snap, l.label), l.amount) << l.snap << ": " << l.label;
  }
  // CALC noted nothing for this joint return, and the print run ended
  // without a message.
  std::string calc = Snap(run_.out, "calc");
  EXPECT_NE(calc.find("The return is computed on entry."), std::string::npos) << calc;
  EXPECT_NE(calc.find("bells 0"), std::string::npos) << calc;
  std::string printed = Snap(run_.out, "printed");
  EXPECT_EQ(printed.find("NO DATA RECORDS"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("CALCULATION MUST BE DONE"), std::string::npos) << printed;
}

TEST_F(WholeReturn, PrintFileEqualsTheOneReadAgainstTheForms) {
  ASSERT_EQ(run_.status, 0) << File("stderr.txt");
  std::string proof = File("PROOF");
  EXPECT_EQ(proof, ReadSource("whole_return.prn"));

  // Every line: 5 blanks of margin, at most 73 columns without trailing
  // blanks, CR LF; forms end with CR FF. Ten forms: both pages of Form
  // 1040, Schedules A and B, Schedule C pages 1 and 2 for each of two
  // businesses, the W-2 worksheet and the supplemental
  // schedule (CALC noted no exception, so no report).
  int forms = 0;
  size_t at = 0;
  while (at < proof.size()) {
    if (proof.compare(at, 2, "\r\f") == 0) {
      ++forms;
      at += 2;
      continue;
    }
    size_t end = proof.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "line without CR LF at byte " << at;
    std::string line = proof.substr(at, end - at);
    // An empty template line is the margin alone.
    EXPECT_EQ(line.compare(0, 5, "     "), 0) << line;
    EXPECT_LE(line.size(), 5u + 73u) << line;
    if (line.size() > 5) {
      EXPECT_NE(line.back(), ' ') << line;
    }
    at = end + 2;
  }
  EXPECT_EQ(forms, 10);
  // The two businesses carry their owners' names and numbers.
  EXPECT_NE(proof.find("     JOHN Q SMITH                                            SSN 123-45-6789"),
            std::string::npos);
  EXPECT_NE(proof.find("     MARY R SMITH                                            SSN 987-65-4321"),
            std::string::npos);
}

// The same return, then F4 on data screens (the editing loop stores the
// record, prints, repaints and reads it again), and the return renamed and
// erased through the return list.
class AfterTheReturn : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    run_ = RunScript(ReadSource("whole_return.keys") + ReadSource("after_return.keys"));
  }
  static int Bells(const std::string& snap) {
    size_t at = snap.rfind("bells ");
    return at == std::string::npos ? -1 : std::atoi(snap.c_str() + at + 6);
  }
  Outcome run_;
};

TEST_F(AfterTheReturn, PrintFromDataScreens) {
  ASSERT_EQ(run_.status, 0) << File("stderr.txt");
  // F4 on a Schedule A screen prints Schedule A alone, the very form of
  // the complete return, and the screen comes back with its amounts.
  std::string proof = File("PROOF");
  size_t a = proof.find("     SCHEDULE A");
  ASSERT_NE(a, std::string::npos);
  size_t end = proof.find("\r\f", a);
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(File("SCHA"), proof.substr(a, end + 2 - a));
  std::string shown = Snap(run_.out, "a-printed");
  EXPECT_EQ(Amount(shown, " 8  Add the amounts on lines 5 through 7"), "6,300") << shown;
  EXPECT_EQ(shown.find("ERROR"), std::string::npos) << shown;

  // A screen without a print list: F4 only beeps.
  std::string before = Snap(run_.out, "a-printed");
  std::string none = Snap(run_.out, "no-list");
  EXPECT_EQ(Bells(none), Bells(before) + 1) << none;
  EXPECT_EQ(none.find("Select destination"), std::string::npos) << none;

  // A 1040 screen asks for IRS or PROOF after the destination; another key
  // beeps and asks again.
  std::string irs = Snap(run_.out, "irs-question");
  EXPECT_NE(irs.find("IRS printout has data only, as needed for pre-printed forms, overlays, etc."),
            std::string::npos)
      << irs;
  EXPECT_NE(irs.find("Proof has descriptions, not submittable to IRS.  Enter: I=IRS, P=PROOF:"),
            std::string::npos);
  std::string again = Snap(run_.out, "irs-other");
  EXPECT_EQ(Bells(again), Bells(irs) + 1);
  EXPECT_NE(again.find("I=IRS, P=PROOF:"), std::string::npos);
  EXPECT_EQ(Snap(run_.out, "irs-done").find("I=IRS"), std::string::npos);

  // A changed amount (other state taxes 150 -> 175) makes CALC due again.
  std::string due = Snap(run_.out, "not-calculated");
  EXPECT_NE(due.find("CALCULATION MUST BE DONE BEFORE PRINTING"), std::string::npos) << due;
  EXPECT_EQ(Amount(due, " 8  Add the amount"), "6,325") << due;
}

TEST_F(AfterTheReturn, RenameAndErase) {
  ASSERT_EQ(run_.status, 0) << File("stderr.txt");
  // The search key changed from SMITH to SMYTHE: the list holds the return
  // once, under its new key.
  std::string list = Snap(run_.out, "list");
  EXPECT_NE(list.find("->SMYTHE    101  JOHN Q & MARY R SMITH"), std::string::npos) << list;
  EXPECT_EQ(list.find("SMITH    101"), std::string::npos) << list;
  std::string selected = Snap(run_.out, "selected");
  EXPECT_NE(selected.find("00101  JOHN Q & MARY R SMITH"), std::string::npos) << selected;
  EXPECT_NE(selected.find("Name search key: SMYTHE"), std::string::npos) << selected;

  EXPECT_NE(Snap(run_.out, "erase-question").find("ERASE ENTIRE TAX RETURN?  IF SURE TYPE \"YES\":"),
            std::string::npos);
  EXPECT_NE(Snap(run_.out, "erased").find("*** No Tax Returns on File ***"), std::string::npos);
  // A new return under the same number has no Schedule C of the old one.
  std::string lookup = Snap(run_.out, "no-instances");
  EXPECT_NE(lookup.find("00101  NEW RETURN"), std::string::npos) << lookup;
  EXPECT_NE(lookup.find("*** No Instances of this Screen on File ***"), std::string::npos)
      << lookup;
}

}  // namespace
