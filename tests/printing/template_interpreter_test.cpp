// The template interpreter on small hand-assembled templates, printing into
// a memory stream: zero values and the force code, IRS copies of literals,
// the subscript code, sections and their ends, the stop notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/video.h"
#include "platform/headless.h"
#include "print_templates.h"
#include "print_to_memory.h"
#include "printing/print_state.h"
#include "printing/template.h"
#include "printing/template_interpreter.h"
#include "printing/template_vars.h"

namespace {

using namespace std::string_literals;

// Template lines (each without its NUL) and the start offsets of sections
// 1, 2, ... counted in lines.
struct Assembled {
  std::string bytes;
  printing::Template tmpl{};
};

void Assemble(Assembled& a, const std::vector<std::string>& lines,
              const std::vector<int>& section_lines = {}) {
  std::vector<int> offsets;
  a.bytes.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    for (int s : section_lines)
      if (static_cast<size_t>(s) == i) offsets.push_back(static_cast<int>(a.bytes.size()));
    a.bytes += lines[i];
    a.bytes.push_back('\0');
  }
  a.bytes.push_back('\x7f');
  size_t table = a.bytes.size();
  for (int o : offsets) {
    a.bytes.push_back(static_cast<char>(o & 0xFF));
    a.bytes.push_back(static_cast<char>(o >> 8));
  }
  const auto* base = reinterpret_cast<const uint8_t*>(a.bytes.data());
  a.tmpl = {base, base + table, static_cast<uint16_t>(a.bytes.size()),
            static_cast<uint16_t>(offsets.size() + 1)};
}

struct InterpreterTest : testing::Test {
  testing_printing::PrintToMemory file;
  Assembled a;
  void SetUp() override {
    file.Open();
    std::memset(printing::Print.work_text, ' ', printing::kWorkText);
    printing::BindVariables();
  }
  void TearDown() override { file.Close(); }
  void Use(const std::vector<std::string>& lines, const std::vector<int>& sections = {}) {
    Assemble(a, lines, sections);
    printing::Print.tmpl = &a.tmpl;
  }
  // The printed lines, margin and CR LF removed.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    std::string all = file.Written();
    size_t at = 0;
    while (at < all.size()) {
      size_t end = all.find("\r\n", at);
      if (end == std::string::npos) end = all.size();
      std::string line = all.substr(at, end - at);
      EXPECT_EQ(line.substr(0, 5), "     ") << "the margin";
      out.push_back(line.size() > 5 ? line.substr(5) : "");
      at = end + 2;
    }
    return out;
  }
  std::string Raw() { return file.Written(); }
};

}  // namespace

namespace printing {
namespace {

TEST_F(InterpreterTest, ZeroValuesStayBlankUnlessForced) {
  // "#" picture "##,###,##0.-" (12 characters), then "|" W0 "|", "@" W1 "|".
  const std::string pic = "#,##,###,##0.-";
  struct Case {
    int32_t w0, w1;
    std::string expected;
  } cases[] = {
      {0, 0, "|            |         0. |"},
      {5, 0, "|         5. |         0. |"},
      {-1234, 0, "|    <1,234.>|         0. |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w0);
    SetUp();
    Use({pic + "$!|W $!|@W!$!|"});
    Print.work_num[0] = c.w0;
    Print.work_num[1] = c.w1;
    PrintSection(0);
    ASSERT_EQ(Lines(), std::vector<std::string>{c.expected});
    TearDown();
  }
}

TEST_F(InterpreterTest, NegativeAmountsPrintInAngleBrackets) {
  Use({"#+###,###.00-W "});
  Print.work_num[0] = -123456;
  PrintSection(0);
  EXPECT_EQ(Lines(), std::vector<std::string>{" <1,234.56>"});
}

TEST_F(InterpreterTest, IrsCopyKeepsOnlyTheDataInItsColumns) {
  // A line of literals and fills comes out empty but still ends with CR LF.
  Use({"$%Title*%", "$$Namew$  \"$!:w$$"});
  std::memcpy(Print.work_text, "ABCDEFGH", 8);
  Print.irs_copy = true;
  PrintSection(0);
  EXPECT_EQ(Raw(), "     \r\n     " "    ABCD" "  " " " "EFGH" "\r\n");
  EXPECT_EQ(Print.line_counter, 2);
}

TEST_F(InterpreterTest, ProofCopyPrintsLiteralsUnmarkedAndDataMarked) {
  // Read the line buffer itself: the output drops the marks.
  Use({"$$Namew$ $!:"});
  std::memcpy(Print.work_text, "AB\xAE" "D", 4);
  PrintSection(0);
  const std::string line = Print.line;
  ASSERT_EQ(line.size(), 9u);
  EXPECT_EQ(line.substr(0, 4), "Name");
  EXPECT_EQ(static_cast<uint8_t>(line[4]), 'A' | 0x80);
  EXPECT_EQ(static_cast<uint8_t>(line[5]), 'B' | 0x80);
  // A character stored with bit 7 set arrives as text: the empty box mark
  // prints as an unemphasised full stop.
  EXPECT_EQ(line[6], '.');
  EXPECT_EQ(static_cast<uint8_t>(line[7]), 'D' | 0x80);
  EXPECT_EQ(line[8], ':');
}

TEST_F(InterpreterTest, SubscriptAppliesToTheNextVariableOnly) {
  // "+!" then two string variables of one character at offset 1: the first
  // reads character 65, the second character 1.
  Use({"+!w!!w!!", "#\"#-+!W!W!"});
  Print.work_text[1] = 'a';
  Print.work_text[65] = 'b';
  Print.work_num[1] = 1;
  Print.work_num[65] = 9;
  PrintSection(0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ba", "9 1"}));
}

TEST_F(InterpreterTest, StringVariablesCopyTheirBlanksAndLinesLoseTrailingOnes) {
  Use({"w%!$!|", "w%!"});
  std::memcpy(Print.work_text + 1, "X  Y ", 5);
  PrintSection(0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"X  Y |", "X  Y"}));
}

TEST_F(InterpreterTest, SectionsStartAtTheirTableOffset) {
  // Section 1 starts at line 1 although line 0 has no bar; section 2 at
  // line 3, which holds only the bar: an empty line that ends the section;
  // section 3 has no bar and runs to the end of the template.
  Use({"$!a", "$!b", "$!c|", "|", "$!d", "$!e"}, {1, 3, 4});
  PrintSection(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c"}));
  PrintSection(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c", ""}));
  PrintSection(0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c", "", "a", "b", "c"}));
  PrintSection(3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "c", "", "a", "b", "c", "d", "e"}));
  EXPECT_TRUE(Print.section_started);
  EXPECT_TRUE(Print.data_printed);
}

TEST_F(InterpreterTest, SectionZeroFeedsFirstWhenFormsFeedBefore) {
  Use({"$!a|", "$!b"}, {1});
  Print.form_feed_before = true;
  PrintSection(1);
  PrintSection(0);
  EXPECT_EQ(Raw(), "     b\r\n\r\f     a\r\n");
}

TEST_F(InterpreterTest, AfterAStopTheNextLineWritesTheNoticeAndNothingElse) {
  Use({"$!a", "$!b"});
  Print.stopped = true;
  PrintSection(0);  // a stopped command prints no section at all
  EXPECT_EQ(Raw(), "");
  Print.stopped = false;
  Print.pos = a.tmpl.begin;
  ASSERT_TRUE(RenderLine());
  Print.stopped = true;
  EXPECT_FALSE(RenderLine());
  EXPECT_EQ(Raw(), "     a\r\n\r\n*** PRINTING STOPPED BY OPERATOR ***\r\n");
}

TEST_F(InterpreterTest, TheSupplementalItemLinePrintsAsInTheWorkedExample) {
  Print.tmpl = &TemplateSupp;
  std::memcpy(Print.work_text + 20, "Office supplies", 15);
  Print.work_num[0] = 123456;
  PrintSection(1);
  const std::string expected = std::string(20, ' ') + "Office supplies" + std::string(10, ' ') +
                               " " + "  1,234.56";
  EXPECT_EQ(Lines(), std::vector<std::string>{expected});
}

using InterpreterDeathTest = InterpreterTest;

TEST_F(InterpreterDeathTest, FaultyCodesAndUnboundVariablesAreFatal) {
  struct Case {
    std::string line;
    const char* message;
  } cases[] = {
      {"$!a~", "Invalid Print Code: 126"},
      {"e!!", "Undefined String Variable: e"},
      {"#!#E!", "Undefined Numeric Variable: E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Use({c.line});
    EXPECT_EXIT(
        {
          platform::OpenHeadless();
          console::VidInit();
          PrintSection(0);
        },
        testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
}  // namespace printing
