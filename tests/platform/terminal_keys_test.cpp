#include "platform/terminal_keys.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/terminal.h"
#include "pty_terminal.h"

namespace {

using platform::RawKey;

TEST(TerminalKeys, CursesKeysBecomePcScanCodes) {
  struct Case {
    int key;
    uint8_t scan, character;
  } cases[] = {
      {KEY_F(1), 0x3B, 0}, {KEY_F(4), 0x3E, 0},  {KEY_F(5), 0x3F, 0},  {KEY_F(10), 0x44, 0},
      {KEY_HOME, 0x47, 0}, {KEY_END, 0x4F, 0},   {KEY_PPAGE, 0x49, 0}, {KEY_NPAGE, 0x51, 0},
      {KEY_UP, 0x48, 0},   {KEY_DOWN, 0x50, 0},  {KEY_LEFT, 0x4B, 0},  {KEY_RIGHT, 0x4D, 0},
      {KEY_FIND, 0x47, 0}, {KEY_SELECT, 0x4F, 0},
      {KEY_ENTER, 0x1C, 13}, {KEY_BACKSPACE, 0x0E, 8}, {KEY_DC, 0x53, 0},
      {KEY_F(11), platform::kUnknownScan, 0}, {KEY_BTAB, platform::kUnknownScan, 0},
  };
  for (const auto& c : cases) {
    RawKey k = platform::DecodeCursesKey(c.key);
    EXPECT_EQ(k.scan, c.scan) << c.key;
    EXPECT_EQ(k.character, c.character) << c.key;
  }
}

TEST(TerminalKeys, TypedCharacters) {
  struct Case {
    uint32_t ch;
    uint8_t scan, character;
  } cases[] = {
      {'a', 0, 'a'},   {'\r', 0x1C, 13}, {'\n', 0x1C, 13}, {127, 0x0E, 8},  {8, 0, 8},
      {27, 0, 27},     {24, 0, 24},      {0xE9, 0, 0x82},  {0x4E00, platform::kUnknownScan, 0},
  };
  for (const auto& c : cases) {
    RawKey k = platform::DecodeCharacter(c.ch);
    EXPECT_EQ(k.scan, c.scan) << c.ch;
    EXPECT_EQ(k.character, c.character) << c.ch;
  }
}

struct SequenceCase {
  const char* bytes;
  uint8_t scan, character;
};

void ExpectDecodes(const char* term, const std::vector<SequenceCase>& cases) {
  PtyTerminal t(term);
  ASSERT_TRUE(t.ok()) << term;
  for (const auto& c : cases) {
    if (*c.bytes) t.Type(c.bytes);
    RawKey k = platform::ReadKey();
    t.Drain();
    EXPECT_EQ(k.scan, c.scan) << term << " " << (*c.bytes ? c.bytes + 1 : "(queued)");
    EXPECT_EQ(k.character, c.character) << term << " " << (*c.bytes ? c.bytes + 1 : "(queued)");
  }
}

const std::vector<SequenceCase> kCommon = {
    {"\033OP", 0x3B, 0},   {"\033OS", 0x3E, 0},   {"\033[11~", 0x3B, 0}, {"\033[14~", 0x3E, 0},
    {"\033[15~", 0x3F, 0}, {"\033[17~", 0x40, 0}, {"\033[21~", 0x44, 0}, {"\033[5~", 0x49, 0},
    {"\033[6~", 0x51, 0},  {"\033[A", 0x48, 0},   {"\033[B", 0x50, 0},   {"\033[C", 0x4D, 0},
    {"\033[D", 0x4B, 0},   {"\033[1~", 0x47, 0},  {"\033[4~", 0x4F, 0},  {"\033[H", 0x47, 0},
    {"\033[F", 0x4F, 0},   {"\r", 0x1C, 13},      {"\177", 0x0E, 8},     {"x", 0, 'x'},
    {"\033[3~", 0x53, 0},  // Delete: known to curses, not to the program
};

TEST(TerminalKeys, XtermSequences) {
  auto cases = kCommon;
  cases.push_back({"\033OH", 0x47, 0});
  cases.push_back({"\033OF", 0x4F, 0});
  ExpectDecodes("xterm", cases);
}

TEST(TerminalKeys, TmuxAndScreenSequences) {
  ExpectDecodes("screen", kCommon);
  ExpectDecodes("tmux-256color", kCommon);
}

TEST(TerminalKeys, LinuxConsoleSequences) {
  auto cases = kCommon;
  cases.push_back({"\033[[A", 0x3B, 0});
  cases.push_back({"\033[[D", 0x3E, 0});
  cases.push_back({"\033[[E", 0x3F, 0});
  ExpectDecodes("linux", cases);
}

// The VT220 description names no Home or End key: its Find and Select sit
// where a PC keyboard has them and send what xterm and tmux send for Home
// and End.
TEST(TerminalKeys, Vt220Sequences) {
  auto cases = kCommon;
  cases.push_back({"\033OH", 0x47, 0});
  cases.push_back({"\033OF", 0x4F, 0});
  cases.push_back({"\033[7~", 0x47, 0});
  cases.push_back({"\033[8~", 0x4F, 0});
  cases.push_back({"\010", 0x0E, 8});  // their Backspace sends Ctrl-H
  ExpectDecodes("vt220", cases);
}

// Keys a description does not list still arrive as one key each: an
// unknown key that beeps, never an Escape followed by its tail as typed
// text. Each is followed by a typed character that must come through next.
const std::vector<SequenceCase> kUnlisted = {
    {"\033[1;5A", platform::kUnknownScan, 0}, {"a", 0, 'a'},  // Ctrl-Up
    {"\033[15;2~", platform::kUnknownScan, 0}, {"b", 0, 'b'}, // Shift-F5
    {"\033[24~", platform::kUnknownScan, 0}, {"c", 0, 'c'},   // F12
    {"\033[Z", platform::kUnknownScan, 0}, {"d", 0, 'd'},     // Shift-Tab
    {"\033Oj", platform::kUnknownScan, 0}, {"e", 0, 'e'},     // keypad *
    {"\033[1;2P", platform::kUnknownScan, 0}, {"f", 0, 'f'},  // Shift-F1
    {"\033\033[A", 0, 27}, {"", 0x48, 0},                      // Escape, then Up
    {"\033x", 0, 27}, {"", 0, 'x'},
};

TEST(TerminalKeys, UnlistedSequencesAreOneUnknownKey) {
  for (const char* term : {"xterm", "screen", "tmux-256color", "linux", "vt100", "vt220"})
    ExpectDecodes(term, kUnlisted);
}

TEST(TerminalKeys, Vt100Sequences) {
  std::vector<SequenceCase> cases(kCommon.begin(), kCommon.end() - 1);
  cases.push_back({"\033[3~", platform::kUnknownScan, 0});  // Delete, not listed
  cases.push_back({"\033[2~", platform::kUnknownScan, 0});  // Insert, not listed
  cases.push_back({"\010", 0x0E, 8});
  cases.push_back({"\033OH", 0x47, 0});
  ExpectDecodes("vt100", cases);
}

TEST(TerminalKeys, ALoneEscapeAnswersWithinFiftyMilliseconds) {
  PtyTerminal t("xterm");
  ASSERT_TRUE(t.ok());
  t.Type("\033");
  auto start = std::chrono::steady_clock::now();
  RawKey k = platform::ReadKey();
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(k.character, 27);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 50 + 250)
      << "escape delay plus at most one idle poll";
  EXPECT_LE(ESCDELAY, 50);
}

}  // namespace
