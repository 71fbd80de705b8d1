/*
 * Feeds ReadLine scripted keys and checks four results together: the stored text, LastKey, the
 * bells and the cells on the screen. Echo and the terminator list are shared console state that
 * ReadLine consults, so the tests set them before the call.
 */
#include "console_fixture.h"

namespace {

using namespace testing_console;

// The screen text holds embedded zeros, so it is compared by length, not as a C string. A zero is
// a cell that was never written, a blank one that was erased: "z    " is five typed characters
// wiped by control-X, with z then put over the first.
struct ReadLineCase {
  const char* name;
  std::vector<platform::RawKey> keys;
  int maximum;
  const char* underlay;
  const char* buffer;      // what was read
  uint16_t last_key;       // LastKey afterwards (starts at 999)
  uint32_t bells;
  const char* screen;      // row 10 from column 5, 8 characters
};

platform::RawKey C(char c) { return Char(static_cast<uint8_t>(c)); }

TEST_F(ConsoleTest, ReadLineKeys) {
  const platform::RawKey enter = Char(13), bs = Char(8), del = Char(127), ctrl_x = Char(24);
  const ReadLineCase cases[] = {
      {"plain text", {C('a'), C('b'), C('c'), enter}, 10, nullptr, "abc", 10, 0, "abc\0\0\0\0\0"},
      {"control-X erases all", {C('1'), C('2'), C('3'), C('4'), C('5'), ctrl_x, C('z'), enter},
       10, nullptr, "z", 10, 0, "z    \0\0\0"},
      {"backspace on empty is silent", {bs, bs, C('q'), enter}, 10, nullptr, "q", 10, 0,
       "q\0\0\0\0\0\0\0"},
      {"backspace and delete", {C('a'), C('b'), bs, C('c'), C('d'), del, enter}, 10, nullptr,
       "ac", 10, 0, "ac \0\0\0\0\0"},
      {"underlay comes back", {C('9'), C('9'), bs, bs, enter}, 10, "__.__", "", 10, 0,
       "__\0\0\0\0\0\0"},
      {"full buffer beeps", {C('a'), C('b'), C('c'), C('d'), enter}, 2, nullptr, "ab", 10, 2,
       "ab\0\0\0\0\0\0"},
      {"F4 ends and keeps the text", {C('x'), C('y'), Scan(kScanF4)}, 10, nullptr, "xy", 133, 0,
       "xy\0\0\0\0\0\0"},
      {"escape ends", {C('x'), Char(27)}, 10, nullptr, "x", 27, 0, "x\0\0\0\0\0\0\0"},
      {"refused keys beep", {Char(1), Char(200), C('k'), enter}, 10, nullptr, "k", 10, 2,
       "k\0\0\0\0\0\0\0"},
  };
  for (const ReadLineCase& c : cases) {
    // Each case needs a fresh screen and bell count. SetUp also resets Input, so LastKey and the
    // underlay have to be set after it.
    SetUp();
    console::Input.LastKey = 999;
    console::Input.underlay = c.underlay;
    for (const auto& k : c.keys) platform::PushKey(k);
    char buffer[64];
    console::GotoXY(5, 10);
    // The maximum does not count the closing zero, so the buffer needs one byte more. With a
    // maximum of 2, "ab" is stored, c and d beep, and Enter still ends the read.
    console::ReadLine(buffer, c.maximum);
    EXPECT_STREQ(buffer, c.buffer) << c.name;
    EXPECT_EQ(console::Input.LastKey, c.last_key) << c.name;
    EXPECT_EQ(platform::Screen.bells, c.bells) << c.name;
    EXPECT_EQ(Text(10, 5, 8), std::string(c.screen, 8)) << c.name;
    EXPECT_FALSE(platform::CursorVisible()) << c.name;
  }
}

// Enter ends the read even when the list lacks it, but LastKey is then left alone: it still holds
// the 135 set here, not 10. The list itself ends with a zero.
TEST_F(ConsoleTest, ReadLineWithAListWithoutEnterKeepsLastKey) {
  static const uint8_t only_escape[] = {27, 0};
  console::Input.terminators = only_escape;
  console::Input.LastKey = 135;
  platform::PushText("ok\r");
  char buffer[8];
  console::ReadLine(buffer, 5);
  EXPECT_STREQ(buffer, "ok");
  EXPECT_EQ(console::Input.LastKey, 135);
}

TEST_F(ConsoleTest, ReadLineWithoutEchoStoresButShowsNothing) {
  console::Keyboard.echo = 0;
  platform::PushText("pw\r");
  char buffer[8];
  console::GotoXY(0, 4);
  console::ReadLine(buffer, 5);
  EXPECT_STREQ(buffer, "pw");
  EXPECT_EQ(CharAt(0, 4), 0);
}

}  // namespace
