/*
 * Packs small bit streams by hand and checks how the console's reader unpacks and paints them.
 * Packer produces characters, cursor moves and runs of full stops as codes of seven or nine bits,
 * and PaintScreenText turns the finished stream into cells that the tests read back. A Packer owns
 * its bytes, so it has to outlive the painting.
 */
#include <vector>

#include "console/screen_text.h"
#include "console_fixture.h"

namespace {

using namespace testing_console;

// Builds packed streams the way the packing tool writes them.
class Packer {
 public:
  // Appends the low n bits of value, highest first, filling each byte from its top bit. A new byte
  // starts when the count reaches a multiple of 8: Bits(5, 3) on an empty packer leaves 101 in the
  // top of the first byte, 0xA0.
  Packer& Bits(unsigned value, int n) {
    for (int i = n - 1; i >= 0; --i) {
      if (count_ % 8 == 0) bytes_.push_back(0);
      if (value >> i & 1) bytes_.back() |= static_cast<uint8_t>(0x80 >> (count_ % 8));
      ++count_;
    }
    return *this;
  }
  Packer& Text(const char* s) {
    for (; *s; ++s) Bits(static_cast<unsigned char>(*s), 7);
    return *this;
  }
  // Codes from 128 to 255 take nine bits: a seven-bit escape from 0 to 31, then two bits. Row(5)
  // is code 213, and 213 - 128 = 85 gives escape 21 and bits 01. Columns 0 to 79 use 128 to 207,
  // rows 0 to 23 use 208 to 231, and runs of 1 to 24 use 232 to 255, so a column of 80 would come
  // out as row 0.
  Packer& Code(int k) { return Bits(static_cast<unsigned>((k - 128) / 4), 7).Bits((k - 128) % 4, 2); }
  Packer& Column(int c) { return Code(128 + c); }
  Packer& Row(int r) { return Code(208 + r); }
  Packer& Dots(int n) { return Code(231 + n); }
  // The end code and the byte the reader looks ahead into.
  const uint8_t* End() {
    Bits(127, 7);
    bytes_.push_back(0);
    bytes_.push_back(0);
    // The pointer goes straight into the vector, so nothing may be added to this packer while it
    // is in use.
    return bytes_.data();
  }

 private:
  std::vector<uint8_t> bytes_;
  // Bits written so far; modulo 8 it is the position of the next bit within its byte.
  int count_ = 0;
};

class ScreenTextTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    console::TextHooks = console::ScreenTextHooks{};  // no banner
  }
};

// The second read takes the last five bits of the first byte, 10011, and the first two of the
// next, 01. The four reads add up to 3 + 7 + 2 + 4 = 16 bits.
TEST_F(ScreenTextTest, GetBitsReadsAcrossByteBoundaries) {
  const uint8_t stream[] = {0b10110011, 0b01011100, 0};
  console::Reader = console::TextReader{stream, 0};
  EXPECT_EQ(console::GetBits(3), 0b101);
  EXPECT_EQ(console::GetBits(7), 0b1001101);
  EXPECT_EQ(console::GetBits(2), 0b01);
  EXPECT_EQ(console::GetBits(4), 0b1100);
  EXPECT_EQ(console::Reader.bits, 16);
}

TEST_F(ScreenTextTest, AnEmptyStreamPaintsOnlyTheFrame) {
  console::GotoXY(0, 2);
  console::PutStr("stale");
  console::AttrTable[0] = 0x17;
  Packer p;
  console::PaintScreenText(p.End());
  EXPECT_EQ(Text(0, 71, 9), "1988 Q.02");
  EXPECT_EQ(CharAt(70, 0), 0);
  for (int c = 0; c < 80; ++c) ASSERT_EQ(static_cast<uint8_t>(CharAt(c, 1)), 0xC4);
  EXPECT_EQ(AttrAt(0, 1), 0x17);
  EXPECT_EQ(CharAt(0, 2), 0) << "cleared; no return selected, so no banner";
}

// The directory's banner goes over whatever the text put on its row.
TEST_F(ScreenTextTest, TheRegisteredBannerIsPaintedAfterTheText) {
  Packer p;
  console::TextHooks.banner = [] {
    console::GotoXY(0, 2);
    console::PutStr("BANNER");
  };
  // The banner covers the six characters "under " and leaves the rest, which shows that the hook
  // runs last.
  console::PaintScreenText(p.Row(2).Text("under the banner").End());
  EXPECT_EQ(Text(2, 0, 16), "BANNERthe banner");
}

struct StreamCase {
  const char* name;
  const uint8_t* stream;
  int row, column;
  const char* text;
};

TEST_F(ScreenTextTest, PackedStreamCases) {
  // One packer for each case that appends codes, since the table keeps pointers into all of them
  // at once.
  Packer a, b, c, d, e, f, g;
  const StreamCase cases[] = {
      {"row move before any column move starts at column 0", a.Row(5).Text("Line").End(), 5, 0,
       "Line"},
      {"the first column move after a row move sets the margin",
       b.Row(4).Column(10).Text("first").Row(6).Text("second").End(), 6, 10, "second"},
      {"only the first column move after a row move sets the margin",
       c.Row(4).Column(10).Column(40).Row(7).Text("third").End(), 7, 10, "third"},
      {"escape 31 with bits 11 is 24 full stops", d.Row(8).Column(2).Bits(31, 7).Bits(3, 2).Text("x").End(),
       8, 2, "........................x"},
      {"escape 0 with bits 00 is column 0", e.Row(9).Column(30).Text("r").Bits(0, 7).Bits(0, 2).Text("l").End(),
       9, 0, "l"},
      {"runs follow each other along the row", f.Row(3).Column(5).Text("ab").Dots(3).Text("cd").End(), 3, 5,
       "ab...cd"},
      {"text before any move starts at the top left", g.Text("top").End(), 0, 0, "top"},
  };
  for (const StreamCase& sc : cases) {
    console::PaintScreenText(sc.stream);
    std::string want = sc.text;
    EXPECT_EQ(Text(sc.row, sc.column, static_cast<int>(want.size())), want) << sc.name;
  }
}

TEST_F(ScreenTextTest, TextIsPaintedInTheTextAttribute) {
  console::AttrTable[0] = 0x1E;
  Packer p;
  console::PaintScreenText(p.Row(12).Column(3).Text("Wages").End());
  EXPECT_EQ(AttrAt(3, 12), 0x1E);
  EXPECT_EQ(AttrAt(7, 12), 0x1E);
}

}  // namespace
