// A search key is refused at entry when the return list could not show it:
// one beginning with a blank or with "~" sorts among the name-search file's
// end entries. The whole program on the headless screen, by key script.
#include "script/script_fixture.h"

namespace {

using testing_script::Outcome;
using testing_script::ScriptTest;

TEST_F(ScriptTest, ASearchKeyBeginningWithATildeIsRefusedAndAPlainOneIsListed) {
  Outcome r = RunScript(
      "key F1\ntype TPI\nkey Enter\ntype 101\nkey Enter Space\n"
      "type ~ab\nkey Enter\n"
      "snap refused\n"
      "key Esc\n"
      "snap back in the field\n"
      "type ab\nkey Enter\n"
      "type JOHN SMITH\nkey Enter\ntype 123-45-6789\nkey Enter*6\n"
      "type JOHN SMITH\nkey Enter*4\ntype 1\n"
      "key F6 F5 F2\n"
      "snap list\n"
      "key Esc Esc F1 End Enter\ntype y\n");
  EXPECT_EQ(r.status, 0) << File("stderr.txt") << r.out;
  const std::string refused = Snap(r.out, "refused");
  EXPECT_NE(refused.find("SEARCH KEY MAY NOT START WITH ~"), std::string::npos) << refused;
  EXPECT_NE(refused.find("bells 1"), std::string::npos);
  // The keyed text is gone: the field waits for another key.
  const std::string back = Snap(r.out, "back in the field");
  EXPECT_NE(back.find("Name search key: ______"), std::string::npos) << back;
  const std::string list = Snap(r.out, "list");
  EXPECT_NE(list.find("->AB        101  JOHN SMITH"), std::string::npos) << list;
  EXPECT_EQ(list.find("~"), std::string::npos) << list;
}

}  // namespace
