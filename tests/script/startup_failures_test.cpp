// Start-up failures through the whole program: each stops before the first
// screen with status 1 and a message that names what is wrong.
#include <string>

#include "script/script_fixture.h"

namespace {

using testing_script::ScriptTest;
namespace fs = std::filesystem;

TEST_F(ScriptTest, StartUpFailuresNameTheirCause) {
  const struct {
    const char* name;
    std::string txdata;  // relative to the installation
    const char* message;  // on standard error, the terminal restored
  } cases[] = {
      {"TXDATA names no directory", "no-such-dir",
       "THE DATA DIRECTORY DOES NOT EXIST: \"no-such-dir\"\n"},
      {"TXDATA below a directory that does not exist", "gone/data",
       "THE DATA DIRECTORY DOES NOT EXIST: \"gone/data\"\n"},
      // The directory is there but holds no data files: the failure to open
      // them, as before (the options file comes from TXPATH, the
      // installation).
      {"an empty data directory", "elsewhere",
       "Error -4 opening file \"T88PT.SCH\" (probably not found)\n"},
  };
  fs::create_directories(dir_ / "elsewhere");
  for (const auto& c : cases) {
    txdata_ = c.txdata;
    const auto run = RunScript("key F1 End Enter\ntype y\n");
    const std::string err = File("stderr.txt");
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(err, c.message) << c.name;
    EXPECT_EQ(run.out, "") << c.name << ": no screen was shown";
  }
  EXPECT_FALSE(fs::exists(dir_ / "no-such-dir")) << "nothing is created";
}

}  // namespace
