// A termination signal while the user edits a data screen: the screen is
// stored as leaving it would store it, the entry being typed included when
// it passes its checks, and the run ends with 128 + the signal's number.
// The next run shows what was kept.
#include <csignal>

#include "script/script_fixture.h"

namespace {

using testing_script::ReadSource;
using testing_script::ScriptTest;

// The joint return's Taxpayer Information, then F6 to the W-2 worksheet.
std::string OnTheW2Screen() {
  std::string keys = ReadSource("whole_return.keys");
  return keys.substr(0, keys.find("\ntype 2\n") + 8) + "key F6\n";
}

constexpr char kShowW2[] = "key F1\ntype TPI\nkey Enter Enter F6\nsnap w2\n";

TEST_F(ScriptTest, ASignalStoresTheScreenBeingEdited) {
  struct Case {
    const char* name;
    const char* typed;   // on the W-2 screen, before the signal
    const char* signal;  // the script's signal step
    int status;
    const char* row;     // the first employer row as the next run shows it
  } cases[] = {
      {"the employer being typed", "type ACME TOOL\n", "TERM", 128 + SIGTERM,
       "ACME_TOOL___________"},
      {"a hang-up as well", "type ACME TOOL\n", "HUP", 128 + SIGHUP, "ACME_TOOL___________"},
      {"a typed amount, cents and all", "type ACME TOOL\nkey Enter\ntype t\nkey Enter Enter\ntype 1234.5\n",
       "TERM", 128 + SIGTERM, "ACME_TOOL___________    T             1,234.50        .00"},
      // "X" is no taxpayer or spouse: that entry is left out, the employer kept.
      {"an entry that fails its check", "type ACME TOOL\nkey Enter\ntype x\n", "TERM",
       128 + SIGTERM, "ACME_TOOL___________                       .00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    EXPECT_EQ(RunScript(OnTheW2Screen() + c.typed + "signal " + c.signal + "\n").status, c.status);
    std::string w2 = Snap(RunScript(kShowW2).out, "w2");
    ASSERT_NE(w2.find("W-2 FORMS WORKSHEET"), std::string::npos) << w2;
    EXPECT_NE(w2.find("\n" + std::string(c.row)), std::string::npos) << w2;
  }
}

TEST_F(ScriptTest, ASignalStoresNothingThatLeavingWouldRefuse) {
  // A new return with a name but no filing status: the screen cannot be
  // left, so the return is not created.
  EXPECT_EQ(RunScript("key F1\ntype TPI\nkey Enter\ntype 101\nkey Enter Space\ntype smith\n"
                      "key Enter\ntype JOHN Q SMITH\nsignal TERM\n")
                .status,
            128 + SIGTERM);
  std::string list = Snap(RunScript("key F1\ntype TPI\nkey Enter\nsnap list\n").out, "list");
  EXPECT_NE(list.find("No Tax Returns on File"), std::string::npos) << list;
}

TEST_F(ScriptTest, ASignalOutsideADataScreenStoresNothingAndEndsAsBefore) {
  EXPECT_EQ(RunScript("key PgDn\nsignal TERM\n").status, 128 + SIGTERM);
  EXPECT_EQ(RunScript("key F1 End Enter\ntype y\n").status, 0) << "the files were closed clean";
}

}  // namespace
