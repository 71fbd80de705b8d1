// The printer a PDF stands in for, fed the bytes LineOut and FormFeed write
// under every printer setup, and streams that try its page breaks and the
// control bytes it must not draw.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "print_to_memory.h"
#include "printing/print_output.h"
#include "printing/print_state.h"
#include "printing/printed_pages.h"
#include "storage/options.h"

namespace printing {
namespace {

using testing_printing::Marked;
using testing_printing::Seq;

// With the default codes no setup sequence is known, so an ESC in the stream counts as a plain
// control byte. The length is passed explicitly, so a NUL inside the stream is rendered too and
// does not end it.
std::vector<PrintedPage> Render(const std::string& stream, const PrinterCodes& codes = {}) {
  return RenderPages(reinterpret_cast<const uint8_t*>(stream.data()), stream.size(), codes);
}

// Trailing blanks are cut because a row holds a cell for each column of the paper; expected texts
// can then be written without padding, and a line of blanks reads as "".
std::string Text(const PrintedPage& page, int line) {
  std::string s;
  for (const PrintedCell& cell : page.cells[line]) s.push_back(static_cast<char>(cell.c));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// "b" under a bold cell, "s" under a shaded one, "B" both, "." neither.
std::string Faces(const PrintedPage& page, int line) {
  // Unlike Text, nothing is trimmed: the result has one letter per column, so callers compare it
  // with a full-width string or cut it with substr first.
  std::string s;
  for (const PrintedCell& cell : page.cells[line])
    s.push_back(cell.bold && cell.shaded ? 'B' : cell.bold ? 'b' : cell.shaded ? 's' : '.');
  return s;
}

// An empty data_on or band_on stands for a printer without that sequence; SetUp derives the
// matching "off" sequence from it.
struct PrinterSetup {
  const char* name;
  bool emphasise, band;
  const char* data_on;
  const char* band_on;
  bool irs;
};

// GoogleTest finds this by argument-dependent lookup and names the setup in a failure message
// instead of dumping the struct's bytes.
void PrintTo(const PrinterSetup& s, std::ostream* os) { *os << s.name; }

class PrinterSetupTest : public testing::TestWithParam<PrinterSetup> {
 protected:
  void SetUp() override {
    const PrinterSetup& s = GetParam();
    // This comes first: Open replaces the whole of Print with a fresh state, which would wipe the
    // fields set below.
    file_.Open();
    Print.emphasise = s.emphasise;
    Print.band_lines = s.band;
    Print.irs_copy = s.irs;
    Print.seq[kDataOn] = Seq(s.data_on);
    // An "off" sequence is set only together with its "on". The literals are split after \x1b
    // because E, F, B and b are hex digits and would otherwise be taken into the escape.
    Print.seq[kDataOff] = Seq(*s.data_on ? "\x1b" "F" : "");
    Print.seq[kBandOn] = Seq(s.band_on);
    Print.seq[kBandOff] = Seq(*s.band_on ? "\x1b" "b" : "");
  }
  void TearDown() override { file_.Close(); }
  std::string Written() { return file_.Written(); }

 private:
  testing_printing::PrintToMemory file_;
};

// Every setup draws the same text at the same columns; the data, and only
// the data, is bold when the setup emphasises it; the 73 columns of every
// second line are shaded when it bands a PROOF copy.
TEST_P(PrinterSetupTest, TextFacesAndBandsAreWhereTheLinePutThem) {
  const PrinterSetup& s = GetParam();
  const std::vector<std::string> lines = {
      "Form 1040   [1988]",
      "Name  [JOHN Q SMITH]   SSN [123-45-6789]",
      " 7 Wages                    [  80,000]",
      "",
      "[X] Yourself   [X] Spouse",
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    Print.line_counter = static_cast<int16_t>(i);
    LineOut(Marked(lines[i]).c_str());
  }
  FormFeed();
  // The reader gets the same sequences and options the line was printed with; otherwise their
  // letters would show up as text.
  std::vector<PrintedPage> pages = Render(Written(), SetupCodes(Print.seq, s.band, s.emphasise));
  ASSERT_EQ(pages.size(), 1u);
  // Shading needs the option, a sequence to do it with, and a copy that is not the IRS one; the
  // last two setups each miss one of these.
  const bool bands = s.band && *s.band_on && !s.irs;
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    std::string plain, faces(kPageColumns, '.');
    bool data = false;
    for (char c : lines[i]) {
      if (c == '[' || c == ']') {
        data = c == '[';
        continue;
      }
      // The size of plain before the push is the column c will take. Blanks inside data stay
      // unmarked: of "[  80,000]" only the six characters of 80,000 are expected bold.
      if (data && c != ' ' && s.emphasise) faces[5 + plain.size()] = 'b';
      plain.push_back(c);
    }
    if (bands && i % 2 == 1)
      for (int col = 5; col < 5 + kFormColumns; ++col) faces[col] = faces[col] == 'b' ? 'B' : 's';
    // The margin of an empty line is only blanks, which Text trims, hence "" and not five spaces.
    EXPECT_EQ(Text(pages[0], static_cast<int>(i)), plain.empty() ? "" : "     " + plain);
    EXPECT_EQ(Faces(pages[0], static_cast<int>(i)), faces);
  }
  for (int line = static_cast<int>(lines.size()); line < kPageLines; ++line)
    EXPECT_EQ(Text(pages[0], line), "") << line;
}

INSTANTIATE_TEST_SUITE_P(
    PrinterSetups, PrinterSetupTest,
    testing::Values(PrinterSetup{"plain", false, false, "", "", false},
                    PrinterSetup{"data_in_sequences", true, false, "\x1b" "E", "", false},
                    PrinterSetup{"data_overstruck", true, false, "", "", false},
                    PrinterSetup{"banded_inline", false, true, "", "\x1b" "B", false},
                    PrinterSetup{"banded_in_a_second_pass", true, true, "\x1b" "E", "\x1b" "B", false},
                    PrinterSetup{"banded_and_overstruck", true, true, "", "\x1b" "B", false},
                    PrinterSetup{"irs_copy_never_banded", true, true, "\x1b" "E", "\x1b" "B", true},
                    PrinterSetup{"band_option_without_a_sequence", false, true, "", "", false}),
    [](const testing::TestParamInfo<PrinterSetup>& info) { return std::string(info.param.name); });

// Numbers the lines from 1: Lines(2, "L") is "L1\r\nL2\r\n".
std::string Lines(int n, const char* text) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(text) + std::to_string(i + 1) + "\r\n";
  return s;
}

TEST(RenderPages, ANewPageAtEveryFormFeedAndAfter66Lines) {
  struct Case {
    const char* name;
    std::string stream;
    // The number of pages must match exactly, but only the lines listed are compared; text further
    // down a page goes unchecked.
    std::vector<std::vector<std::string>> pages;  // the first lines of each page
  } cases[] = {
      {"two forms", "     a\r\n\r\f     b\r\n\r\f", {{"     a"}, {"     b"}}},
      {"a form feed before every form (choice 2): no blank page first",
       "\r\f     a\r\n\r\f     b\r\n", {{"     a"}, {"     b"}}},
      {"form feeds in a row make no empty pages", "a\r\n\r\f\r\f\f\r\fb\r\n", {{"a"}, {"b"}}},
      {"a page of blank lines is still a page", "\r\n\r\fb\r\n\r\f", {{""}, {"b"}}},
      {"no form feed at the end", "a\r\nb", {{"a", "b"}}},
      {"nothing printed: no page", "", {}},
      {"only a form feed: no page", "\r\f", {}},
      {"66 lines then the form feed: one page", Lines(66, "L") + "\r\f", {{"L1"}}},
      {"the 67th line starts a page", Lines(67, "L") + "\r\f", {{"L1"}, {"L67"}}},
      {"the stopped notice", "     a\r\n\r\n*** PRINTING STOPPED BY OPERATOR ***\r\n\r\f",
       {{"     a", "", "*** PRINTING STOPPED BY OPERATOR ***"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PrintedPage> pages = Render(c.stream);
    ASSERT_EQ(pages.size(), c.pages.size());
    for (size_t p = 0; p < pages.size(); ++p)
      for (size_t l = 0; l < c.pages[p].size(); ++l)
        EXPECT_EQ(Text(pages[p], static_cast<int>(l)), c.pages[p][l]) << p << ":" << l;
  }
  // The 66th line is the page's last.
  std::vector<PrintedPage> full = Render(Lines(67, "L"));
  EXPECT_EQ(Text(full[0], kPageLines - 1), "L66");
  // L67 stands alone on the second page, which was started by the line count, as this stream has
  // no form feed.
  EXPECT_EQ(Text(full[1], 1), "");
}

TEST(RenderPages, ControlBytesMoveTheHeadOrAreDropped) {
  struct Case {
    const char* name;
    std::string stream;
    // The NUL case gives its string a length of 9, since the NUL would otherwise end it after "a".
    // In "abc\r b" the carriage return goes back to column 0, the blank leaves "a" alone, and "b"
    // lands on "b": faces ".b.".
    std::string text, faces;  // of the first line, faces up to its end
  } cases[] = {
      {"NUL, BEL, ESC, DEL are not drawn", std::string("a\0b\x07" "c\x1b" "d\x7f" "e", 9), "abcde",
       "....."},
      {"a sequence of no setup: its control byte dropped, the rest drawn", "x\x1b" "Ey", "xEy",
       "..."},
      {"a blank leaves what is under it", "abc\r   ", "abc", "..."},
      {"struck twice over itself: bold", "abc\r b", "abc", ".b."},
      {"another character over it: the last one, not bold", "abc\r x", "axc", "..."},
      {"backspace steps back: struck again", "a\ba", "a", "b"},
      {"backspace at the first column stays there", "\ba", "a", "."},
      {"tab to the next column of eight", "a\tb", "a       b", "........."},
      {"a bare LF starts the next line at its first column", "    a\nb", "    a", "....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PrintedPage> pages = Render(c.stream);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Text(pages[0], 0), c.text);
    // Faces covers the full width, so it is cut to the length of the expectation; columns beyond
    // it are not compared.
    EXPECT_EQ(Faces(pages[0], 0).substr(0, c.faces.size()), c.faces);
  }
  EXPECT_EQ(Text(Render("    a\nb")[0], 1), "b");
  // A line longer than the paper is cut at its edge.
  std::vector<PrintedPage> wide = Render(std::string(90, 'w') + "\r\nnext");
  EXPECT_EQ(Text(wide[0], 0), std::string(kPageColumns, 'w'));
  // The surplus of the 90 characters is dropped and not wrapped, or "next" would stand one line
  // lower.
  EXPECT_EQ(Text(wide[0], 1), "next");
}

TEST(RenderPages, SequencesOfTheSetupAreReadFromTheOptionsRecord) {
  uint8_t options[storage::kOptSize] = {};
  // The four sequence fields are padded with blanks, and text() copies no terminating NUL, so the
  // blanks behind each sequence remain.
  std::memset(options + storage::kOptSequences, ' ', 4 * storage::kOptSequenceSize);
  auto text = [&](int i, const char* t) {
    std::memcpy(options + storage::kOptSequences + storage::kOptSequenceSize * i, t,
                std::strlen(t));
  };
  // The record spells the escape byte as the two characters "^[", while the stream below holds the
  // real byte 1Bh; the cases pass only if the one is turned into the other.
  text(kBandOn, "^[B");
  text(kBandOff, "^[b");
  text(kDataOn, "^[E");
  text(kDataOff, "^[F");
  // Band on, "a", data on, "b", data off, "c", band off. With both options this reads "sBs"; with
  // the band alone the ESCs of the data sequences are dropped, and their letters E and F are drawn
  // and shaded like the rest.
  const std::string stream = "\x1b" "B" "a\x1b" "E" "b\x1b" "F" "c\x1b" "b";
  struct Case {
    bool band, emphasise;
    const char* text;
    const char* faces;
  } cases[] = {
      {true, true, "abc", "sBs"},
      {false, true, "Babcb", "..b.."},  // no band sequences: their letters drawn
      {true, false, "aEbFc", "sssss"},
      {false, false, "BaEbFcb", "......."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The sequences stay in the record for all four cases; these two option bytes alone decide
    // which of them are recognised.
    options[storage::kOptBand] = c.band;
    options[storage::kOptEmphasis] = c.emphasise;
    std::vector<PrintedPage> pages = Render(stream, OptionsCodes(options));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Text(pages[0], 0), c.text);
    EXPECT_EQ(Faces(pages[0], 0).substr(0, std::strlen(c.faces)), c.faces);
  }
}

}  // namespace
}  // namespace printing
