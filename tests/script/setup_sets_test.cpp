// The two attribute sets of TOPTN.DAT through whole runs of the program on
// colour and monochrome displays, with and without -b: leaving the Screen
// Color Setup and the Printer Setup writes the table back into the set it
// was loaded from, and leaves the other set byte for byte.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "script/script_fixture.h"
#include "setup/setup_state.h"
#include "storage/options.h"

namespace {

using testing_script::ScriptTest;

// A monochrome set unlike the installation's colour set, so that a table
// written into the wrong set shows.
constexpr uint8_t kMonoSet[15] = {0x07, 0x0F, 0x70, 0x0F, 0x01, 0x09, 0x70,
                                  0x0F, 0x0F, 0x70, 0x07, 0x0F, 0x00, 0x0F, 0xC7};

class SetupSets : public ScriptTest {
 protected:
  std::string Options() {
    std::string bytes = File("TOPTN.DAT");
    if (bytes.size() == storage::kOptSize)
      storage::ScrambleOpt(reinterpret_cast<uint8_t*>(bytes.data()), storage::kOptSize, 0);
    return bytes;
  }
  void WriteOptions(std::string bytes) {
    storage::ScrambleOpt(reinterpret_cast<uint8_t*>(bytes.data()), storage::kOptSize, 1);
    std::ofstream(dir_ / "TOPTN.DAT", std::ios::binary) << bytes;
  }
};

TEST_F(SetupSets, TheTableGoesBackIntoTheSetItCameFrom) {
  const struct {
    const char* name;
    bool mono_display;
    const char* switches;
    bool mono_set;  // the set in use after the switches
  } cases[] = {
      {"colour display", false, "", false},
      {"colour display, -b", false, "-b", true},
      {"monochrome display", true, "", true},
      {"monochrome display, -b", true, "-b", false},
      {"colour display, -b twice", false, "-b -b", false},
  };
  // Screen Color Setup: the first sample one foreground step on. Then the
  // Printer Setup, which saves the options too: form feed 2.
  const std::string script =
      "key F1\ntype COLOR\nkey Enter\ntype f\nkey F6\n"
      "type 2\nkey Enter F6\n"
      "key F1 End Enter\ntype y\n";
  std::string initial = Options();
  ASSERT_EQ(initial.size(), static_cast<size_t>(storage::kOptSize));
  std::memcpy(initial.data() + storage::kOptMono, kMonoSet, sizeof kMonoSet);

  for (const auto& c : cases) {
    WriteOptions(initial);
    const auto run = RunScript(script, c.switches, c.mono_display ? "--ascii --mono" : "--ascii");
    ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;

    std::string expected = initial;
    const int used = c.mono_set ? storage::kOptMono : storage::kOptColour;
    expected[used] = static_cast<char>(setup::NextForeground(static_cast<uint8_t>(initial[used])));
    expected[storage::kOptFeedTwo] = 1;
    expected[storage::kOptFeedOne] = 0;
    const std::string after = Options();
    ASSERT_EQ(after.size(), expected.size()) << c.name;
    for (int base : {storage::kOptColour, storage::kOptMono})
      EXPECT_EQ(after.substr(base, storage::kOptAttrSize),
                expected.substr(base, storage::kOptAttrSize))
          << c.name << (base == used ? ": the set in use" : ": the other set");
    EXPECT_EQ(after, expected) << c.name << ": nothing else changes";
  }
}

}  // namespace
