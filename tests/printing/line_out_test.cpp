// The printer byte stream of one line, and the printer sequence texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "print_to_memory.h"
#include "printing/print_output.h"
#include "printing/print_state.h"

namespace {

using namespace std::string_literals;

using testing_printing::Marked;
using testing_printing::Seq;

struct LineOutTest : testing::Test {
  testing_printing::PrintToMemory file;
  void SetUp() override { file.Open(); }
  void TearDown() override { file.Close(); }
  std::string Written() { return file.Written(); }
};

}  // namespace

namespace printing {
namespace {

const std::string kBlank73(73, ' ');

// Data is emphasised in one of two ways. With a data-on sequence it is wrapped in place; without
// one, a bare CR returns to the start of the line and the data prints again over itself. A band
// goes into the first pass unless the data is wrapped, when it gets a pass of its own.
TEST_F(LineOutTest, MarginTextAndLineEnd) {
  struct Case {
    const char* name;
    bool emphasise, band;
    const char* data_on;
    int line_counter;
    bool irs;
    // In the overstrike of "Tax [1,2]" the second pass starts with 9 blanks, 5 for the margin and
    // 4 for "Tax ".
    std::string line, expected;
  } cases[] = {
      {"plain, data marks dropped", false, false, "", 0, false, "Tax [1,234]", "     Tax 1,234\r\n"},
      {"empty line", false, false, "", 0, false, "", "     \r\n"},
      {"band option on, odd line, no emphasis: banded inline", false, true, "", 1, false,
       "ab", "     {ab" + std::string(71, ' ') + "}\r\n"},
      {"even line is never banded", false, true, "", 2, false, "ab", "     ab\r\n"},
      {"IRS copy is never banded", false, true, "", 1, true, "ab", "     ab\r\n"},
      {"data wrapped in sequences, also at the end of the line", true, false, "<", 0, false,
       "x [12] y [34]", "     x <12> y <34>\r\n"},
      {"wrapped data and band: band in a second pass", true, true, "<", 1, false, "a[b]",
       "     a<b>\r     {" + kBlank73 + "}\r\n"},
      {"overstrike: data again over itself, up to the last data character", true, false, "",
       0, false, "Tax [1,2] x [ 9 ] end", "     Tax 1,2 x  9  end\r         1,2    9\r\n"},
      {"overstrike with band: inline band first", true, true, "", 1, false, "a[b]",
       "     {ab" + std::string(71, ' ') + "}\r      b\r\n"},
      {"overstrike without data: no second pass", true, false, "", 0, false, "text only",
       "     text only\r\n"},
      {"overstrike of blank data only: nothing to overstrike", true, false, "", 0, false,
       "ab[   ]", "     ab   \r\n"},
  };
  for (const Case& c : cases) {
    // The file is reopened for each case, so that Written holds the output of this case alone.
    TearDown();
    SetUp();
    Print.emphasise = c.emphasise;
    Print.band_lines = c.band;
    Print.seq[kBandOn] = Seq("{");
    Print.seq[kBandOff] = Seq("}");
    Print.seq[kDataOn] = Seq(c.data_on);
    // The off sequence is empty whenever the on sequence is; an empty pair selects overstriking.
    Print.seq[kDataOff] = Seq(*c.data_on ? ">" : "");
    Print.line_counter = static_cast<int16_t>(c.line_counter);
    Print.irs_copy = c.irs;
    LineOut(Marked(c.line).c_str());
    EXPECT_EQ(Written(), c.expected) << c.name;
  }
}

TEST_F(LineOutTest, BandNeedsABandOnSequence) {
  Print.band_lines = true;
  Print.line_counter = 1;
  // Only the off sequence is set here, and it must not come out on its own.
  Print.seq[kBandOff] = Seq("}");
  LineOut("ab");
  EXPECT_EQ(Written(), "     ab\r\n");
}

TEST_F(LineOutTest, FormFeedIsCrFfExceptOnTheScreen) {
  FormFeed();
  EXPECT_EQ(Written(), "\r\f");
  Print.destination = kToScreen;
  FormFeed();
  // Written is cumulative, so the unchanged text shows that the second call added nothing.
  EXPECT_EQ(Written(), "\r\f");
}

// A caret combines with the character after it: ^a gives 1 and ^[ gives 0x1b, while ^!, ^# and ^?
// give a caret, a blank and 0x7f. Plain blanks are dropped, so a blank in a sequence has to be
// written ^#.
TEST(ParseSequence, Texts) {
  struct Case {
    const char* text;  // padded with blanks to 15
    bool valid;
    std::string bytes;
  } cases[] = {
      {"^[E", true, "\x1b" "E"},
      {"^[ E", true, "\x1b" "E"},
      {"^[E  ^#", true, "\x1b" "E "},
      {"^a", true, "\x01"},
      {"^@^_", true, "\0\x1f"s},
      {"^!", true, "^"},
      {"^#", true, " "},
      {"^?", true, "\x7f"},
      {"", true, ""},
      {"AB C", true, "ABC"},
      {"^", false, ""},  // a caret followed by a blank
      {"^1", false, ""},
      {"^`", false, ""},
  };
  for (const Case& c : cases) {
    char text[16];
    std::memset(text, ' ', 15);
    // The terminator is not copied, so the blanks of the padding follow the text.
    std::memcpy(text, c.text, std::strlen(c.text));
    text[15] = '\0';
    Sequence s{};
    EXPECT_EQ(ParseSequence(s, text), c.valid) << c.text;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s.bytes), s.length), c.bytes) << c.text;
  }
}

TEST(ParseSequence, CaretAsTheFifteenthCharacterIsInvalid) {
  char text[16] = "ABCDEFGHIJKLMN^";
  printing::Sequence s{};
  EXPECT_FALSE(ParseSequence(s, text));
  // The caret pair gives one byte and the 13 NULs one each, 14 in all. The array has no room for a
  // terminator, so the parser has to stop by count.
  char nul[15] = {'^', '[', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(ParseSequence(s, nul));
  EXPECT_EQ(s.length, 14);  // all 15 characters are read, NULs included
}

}  // namespace
}  // namespace printing
