// The variables' areas: what the program binds (sized by the records and
// work areas themselves) is what the template compiler checks templates
// against, so that no template the build accepts reads past an area.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "printing/template_format.h"
#include "printing/template_vars.h"

namespace {

TEST(TemplateAreas, TheProgramBindsEveryVariableToTheCompilersArea) {
  printing::BindVariables();
  for (char v = 'a'; v <= 'z'; ++v) {
    const printing::TextArea& area = printing::Vars.text[v - 'a'];
    EXPECT_EQ(area.at ? area.size : 0, printing::AreaSize(v)) << "string variable " << v;
  }
  for (char v = 'A'; v <= 'Z'; ++v) {
    const printing::NumberArea& area = printing::Vars.numbers[v - 'A'];
    EXPECT_EQ(area.at ? area.size : 0, printing::AreaSize(v)) << "numeric variable " << v;
  }
}

// The compiler itself, run on a template that reaches each area's last
// element and on one that reaches one further.
int Compile(const std::string& line) {
  const std::string dir = std::string(T88_BINARY_DIR) + "/templc-areas-" + std::to_string(getpid());
  if (std::system(("mkdir -p '" + dir + "'").c_str()) != 0) return -1;
  std::ofstream(dir + "/case.tpl", std::ios::trunc) << ">{=##0-}" << line << "\n";
  const std::string cmd = std::string(T88_BINARY_DIR) + "/templc '" + dir + "' '" + dir + "/case.tpl' 2>/dev/null";
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(TemplateAreas, TheCompilerAcceptsEachAreaToItsEndAndNoFurther) {
  for (const printing::VariableArea& a : printing::kVariableAreas) {
    const std::string v(1, a.variable);
    const bool text = printing::IsTextVariable(a.variable);
    const auto item = [&](int at) {
      return "{" + v + std::to_string(at) + (text ? ",1}" : "}");
    };
    EXPECT_EQ(Compile(item(a.size - 1)), 0) << v << " at " << a.size - 1;
    EXPECT_EQ(Compile(item(a.size)), 1) << v << " at " << a.size;
  }
}

}  // namespace
