// The screen compiler's packer and descriptor packing, read back by the
// tests' own reader of the packed format.
#include <gtest/gtest.h>

#include <random>

#include "screenc/screen_source.h"
#include "screenc/text_packer.h"
#include "tools/packed_text_reader.h"

namespace {

using Rows = std::array<std::string, screenc::kTextRows>;
using testing_packed::ReadPacked;

testing_packed::Painted PackAndRead(const Rows& rows) {
  std::vector<uint8_t> stream;
  std::string error;
  EXPECT_TRUE(screenc::PackScreenText(rows, stream, &error)) << error;
  return ReadPacked(stream.data(), stream.size());
}

// The screen the rows describe, padded to 80 columns, as the reader paints it.
void ExpectPaintsAsWritten(const Rows& rows, const testing_packed::Painted& p) {
  EXPECT_TRUE(p.faults.empty()) << p.faults.front();
  for (int r = 0; r < screenc::kTextRows; ++r) {
    std::string want = rows[r];
    want.resize(80, ' ');
    EXPECT_EQ(p.rows[r], want) << "row " << r;
  }
}

struct LayoutCase {
  const char* name;
  std::vector<std::pair<int, std::string>> lines;
};

// Layouts that lean on the painter's margin rule and on dot leaders.
const LayoutCase kLayouts[] = {
    {"text at column 0", {{3, "Line one"}}},
    {"rows sharing an indent", {{3, "          First"}, {4, "          Second"}, {5, "          Third"}}},
    // Row 6 starts at the margin left by row 5 and then jumps; the jump must
    // not become the margin that row 7 starts from.
    {"jump on a row that starts at the margin", {{5, "     abc"}, {6, "     def             ghi"}, {7, "     jkl"}}},
    {"back to column 0 after an indent", {{3, "   x"}, {4, "x"}}},
    {"single blanks and wide gaps", {{10, "a b  c   d    e"}, {11, " lead one"}, {12, "  lead two"}}},
    {"dot runs of every length",
     {{3, "A."}, {4, "B.."}, {5, "C" + std::string(24, '.')}, {6, "D" + std::string(25, '.')},
      {7, "E" + std::string(49, '.') + " 12"}, {8, std::string(80, '.')}}},
    {"full-width rows", {{0, std::string(80, 'x')}, {22, std::string(79, ' ') + "z"}, {23, std::string(80, '#')}}},
    {"rows out of order in the source", {{20, "bottom"}, {3, "top"}}},
    {"text, dots and amounts", {{5, " 7  Wages, salaries, tips, etc. .........   Line 7"}}},
};

TEST(ScreenPacker, PaintsEveryLayoutAsWritten) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    Rows rows;
    for (const auto& [r, text] : c.lines) rows[r] = text;
    ExpectPaintsAsWritten(rows, PackAndRead(rows));
  }
}

// Random screens of letters, blanks and full stops exercise every order of
// runs, gaps and margins the hand-written cases miss.
TEST(ScreenPacker, PaintsRandomScreensAsWritten) {
  std::mt19937 rng(1988);
  const char alphabet[] = "ab  ....  . x";
  for (int n = 0; n < 300; ++n) {
    Rows rows;
    for (auto& row : rows) {
      int len = static_cast<int>(rng() % 81);
      if (rng() % 3 == 0) len = 0;
      for (int i = 0; i < len; ++i) row.push_back(alphabet[rng() % (sizeof alphabet - 1)]);
      while (!row.empty() && row.back() == ' ') row.pop_back();
    }
    testing_packed::Painted p = PackAndRead(rows);
    ExpectPaintsAsWritten(rows, p);
    if (HasFailure()) {
      ADD_FAILURE() << "random screen " << n;
      return;
    }
  }
}

TEST(ScreenPacker, EncodesMovesAndLeadersAsEscapes) {
  // 24 full stops are one leader: escape value 31 with the bits 1 1 (code 255).
  Rows rows;
  rows[0] = std::string(24, '.');
  // Row 4 goes back to column 0 from the margin 3 set on row 3: escape value 0
  // with the bits 0 0 (code 128).
  rows[3] = "   x";
  rows[4] = "y";
  testing_packed::Painted p = PackAndRead(rows);
  ASSERT_TRUE(p.faults.empty());
  std::vector<int> codes;
  for (const auto& c : p.codes) codes.push_back(c.code);
  EXPECT_EQ(codes, (std::vector<int>{208, 255, 211, 131, 'x', 212, 128, 'y', 127}));
  ASSERT_EQ(p.codes.size(), 9u);
  EXPECT_EQ(p.codes[1].v, 31);
  EXPECT_EQ(p.codes[1].b, 3);
  EXPECT_EQ(p.codes[6].v, 0);
  EXPECT_EQ(p.codes[6].b, 0);
  EXPECT_EQ(p.codes[4].b, -1);  // a character is 7 bits, no escape
}

TEST(ScreenPacker, EmptyTextIsTheEndCodeAlone) {
  std::vector<uint8_t> stream;
  ASSERT_TRUE(screenc::PackScreenText(Rows{}, stream, nullptr));
  ASSERT_EQ(stream.size(), 1u);
  EXPECT_EQ(stream[0] >> 1, 127);
}

TEST(ScreenPacker, RefusesARowPastColumn80) {
  Rows rows;
  rows[5] = std::string(81, 'x');
  std::vector<uint8_t> stream;
  std::string error;
  EXPECT_FALSE(screenc::PackScreenText(rows, stream, &error));
  EXPECT_NE(error.find("80"), std::string::npos) << error;
}

TEST(ScreenPacker, TextBlockHeaderAndLookAheadByte) {
  std::vector<uint8_t> stream{0xAB, 0xCD};
  std::vector<uint8_t> block = screenc::MakeTextBlock(17, "0010", stream);
  EXPECT_EQ(block, (std::vector<uint8_t>{17, '0', '0', '1', '0', ' ', ' ', 0, 0xAB, 0xCD, 0}));
  EXPECT_EQ(screenc::MakeTextBlock(0, "", {})[6], ' ');
}

struct FieldCase {
  const char* line;  // as written in a source's fields section
  std::array<uint8_t, 6> bytes;
};

const FieldCase kFieldCases[] = {
    // The search key and the preparer number of the Taxpayer Information screen.
    {"3 40 6 text 1 3 U 3", {0xA8, 0x31, 0x86, 0x00, 0x07, 0x12}},
    {"22 32 2 int 1 3 - 2", {0x20, 0x2B, 0x82, 0x00, 0x0B, 0x12}},
    // Every bit field at its top value: nothing spills into its neighbour.
    {"31 127 127 31 511 3 U 15 30", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x30}},
    {"0 0 0 0 0 0 - 0 00", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"5 66 9 amount 12 1 - 0", {0xC2, 0x02, 0x09, 0x06, 0x51, 0x12}},
    {"4 1 8 date 300 2 - 0 13", {0x01, 0x02, 0x08, 0x96, 0x12, 0x13}},
};

TEST(FieldDescriptor, PacksSourceLinesBitForBit) {
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(c.line);
    screenc::Diagnostics diag;
    screenc::ScreenSource src =
        screenc::ParseScreenSource(std::string("text\nend\nfields\n") + c.line + "\nend\n", "t.scr", diag);
    ASSERT_TRUE(diag.Empty()) << screenc::FormatDiagnostic(diag.items.front());
    ASSERT_EQ(src.fields.size(), 1u);
    EXPECT_EQ(screenc::PackField(src.fields[0]), c.bytes);
  }
}

}  // namespace
