/*
 * Checks how a text script becomes queued input for the headless backend. Key names are looked up
 * first, then whole scripts are loaded into the shared queue in platform::Headless, which the
 * tests either inspect step by step or play back through ReadKey. Because that queue and the
 * control-break flag are global, the tests that load scripts open the headless backend before each
 * load.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/control_break.h"
#include "platform/headless.h"

namespace {

TEST(KeyScript, KeyNames) {
  // Function and cursor keys have a scan code and character 0. Ctrl with a letter is the reverse:
  // scan 0 and the letter's place in the alphabet, so X gives 24.
  struct Case {
    const char* name;
    bool known;
    uint8_t scan, character;
  } cases[] = {
      {"F1", true, 0x3B, 0},     {"f10", true, 0x44, 0},   {"PgDn", true, 0x51, 0},
      {"home", true, 0x47, 0},   {"Enter", true, 0x1C, 13}, {"Esc", true, 0x01, 27},
      {"Ctrl-X", true, 0, 24},   {"ctrl-a", true, 0, 1},   {"Delete", true, 0x53, 0},
      {"F11", false, 0, 0},      {"Ctrl-1", false, 0, 0},  {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    platform::RawKey k;
    ASSERT_EQ(platform::KeyByName(c.name, k), c.known) << c.name;
    if (!c.known) continue;
    EXPECT_EQ(k.scan, c.scan) << c.name;
    EXPECT_EQ(k.character, c.character) << c.name;
  }
}

TEST(KeyScript, StepsInOrder) {
  platform::OpenHeadless();
  std::vector<std::string> labels;
  std::string error;
  ASSERT_TRUE(platform::LoadKeyScript(
      "# comment\n\nkey Down*3 F6\r\ntype a b\nsnap  the menu  \nsnap\nbreak\nsignal hup\n",
      labels, error))
      << error;
  const auto& q = platform::Headless.script;
  // Down*3 and F6 give four steps, "a b" three with its space, the two snaps two, then one break
  // and one signal: 11 in all. The comment and the blank line queue nothing.
  ASSERT_EQ(q.size(), 4u + 3u + 2u + 1u + 1u);
  EXPECT_EQ(q[0].key.scan, 0x50);
  EXPECT_EQ(q[2].key.scan, 0x50);
  EXPECT_EQ(q[3].key.scan, 0x40);
  EXPECT_EQ(q[5].key.character, ' ');
  EXPECT_EQ(q[7].kind, platform::ScriptStep::kSnapshot);
  // A snapshot step holds an index into labels; the snap without a name gets that index as its
  // label, "1".
  EXPECT_EQ(q[8].snapshot, 1);
  EXPECT_EQ(q[9].kind, platform::ScriptStep::kBreak);
  EXPECT_EQ(q[10].kind, platform::ScriptStep::kSignal);
  EXPECT_EQ(q[10].signal, SIGHUP);
  EXPECT_EQ(labels, (std::vector<std::string>{"the menu", "1"}));
}

TEST(KeyScript, MalformedLinesAreRefusedWholly) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"key F1\nkey Hyper\n", "line 2: unknown key \"Hyper\""},
      {"key\n", "line 1: key without a name"},
      {"key Down*0\n", "line 1: bad repeat count in \"Down*0\""},
      {"key Down*x\n", "line 1: bad repeat count in \"Down*x\""},
      {"press F1\n", "line 1: unknown step \"press\""},
      {"signal KILL\n", "line 1: unknown signal \"KILL\" (TERM or HUP)"},
      {"signal\n", "line 1: unknown signal \"\" (TERM or HUP)"},
  };
  for (const auto& c : cases) {
    platform::OpenHeadless();
    std::vector<std::string> labels;
    std::string error;
    EXPECT_FALSE(platform::LoadKeyScript(c.script, labels, error)) << c.script;
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(platform::Headless.script.empty()) << "nothing queued from a bad script";
  }
}

TEST(KeyScript, BreakRaisesControlBreakWhenReached) {
  platform::OpenHeadless();
  platform::ClearControlBreak();
  std::vector<std::string> labels;
  std::string error;
  ASSERT_TRUE(platform::LoadKeyScript("type a\nbreak\ntype b\n", labels, error));
  EXPECT_EQ(platform::ReadKey().character, 'a');
  EXPECT_FALSE(platform::TakeControlBreak()) << "not reached yet";
  // The break lies between the two keys: this read passes over it, sets the flag and still returns
  // the next key.
  EXPECT_EQ(platform::ReadKey().character, 'b');
  EXPECT_TRUE(platform::TakeControlBreak());
  EXPECT_FALSE(platform::TakeControlBreak()) << "taken once";
}

}  // namespace
