// What a user of the installed programs meets first: --help and --version
// without a terminal and without a file touched, the refusal of an unknown
// long option, the manual pages rendering clean, and make install's rules.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_folder.h"
#include "t88_version.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::TestFolder("t88-cmdline");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs `command` in the empty scratch folder, standard input from
  // /dev/null and both outputs into files: no terminal anywhere.
  Result Shell(const std::string& command) {
    std::string full = "cd '" + dir_.string() + "' && TXDATA=. TXPATH=. " + command +
                       " </dev/null >'" + (dir_ / ".out").string() + "' 2>'" + (dir_ / ".err").string() + "'";
    int st = std::system(full.c_str());
    Result r;
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = Read(dir_ / ".out");
    r.err = Read(dir_ / ".err");
    fs::remove(dir_ / ".out");
    fs::remove(dir_ / ".err");
    return r;
  }
  static std::string Read(const fs::path& p) { return testing_support::FileText(p); }
  static std::string Program(const char* name) { return std::string(T88_BINARY_DIR) + "/" + name; }

  fs::path dir_;
};

TEST_F(CommandLine, EveryProgramAnswersHelpAndVersionWithoutATerminalOrAFile) {
  // Every installed program (cmake/install.cmake) belongs in this list.
  for (const char* name : {"t88", "t88-data", "t88-script", "t88-pdf", "t88-calc"}) {
    SCOPED_TRACE(name);
    Result help = Shell(Program(name) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind(std::string("usage: ") + name + " ", 0), 0u) << help.out;
    EXPECT_NE(help.out.find(std::string("See ") + name + "(1)."), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
    Result version = Shell(Program(name) + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(name) + " " + T88_VERSION + " (tax year 1988)\n");
    EXPECT_EQ(version.err, "");
    // No installation here, and none made: nothing was opened or written.
    EXPECT_TRUE(fs::is_empty(dir_));
  }
  // A switch before --help is still a switch, and --help still answers.
  Result after_switch = Shell(Program("t88") + " -b --help");
  EXPECT_EQ(after_switch.status, 0);
  EXPECT_EQ(after_switch.out, Shell(Program("t88") + " --help").out);
}

TEST_F(CommandLine, TheProgramRefusesAnUnknownLongOption) {
  Result r = Shell(Program("t88") + " --colour");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("t88: unknown option \"--colour\"\nusage: t88 ", 0), 0u) << r.err;
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(CommandLine, ManualPagesRenderWithoutWarnings) {
  for (const char* page : {"t88.1", "t88-data.1", "t88-script.1", "t88-pdf.1", "t88-calc.1"}) {
    SCOPED_TRACE(page);
    std::string path = std::string(T88_SOURCE_DIR) + "/man/" + page;
    Result lint = Shell("mandoc -T lint -W warning '" + path + "'");
    EXPECT_EQ(lint.status, 0) << lint.out << lint.err;
    EXPECT_EQ(lint.out + lint.err, "");
    Result text = Shell("mandoc -T markdown '" + path + "'");
    EXPECT_EQ(text.status, 0);
    // Every page names its environment and its exit statuses.
    for (const char* section : {"# SYNOPSIS", "# DESCRIPTION", "# ENVIRONMENT", "# EXIT STATUS", "# EXAMPLES"})
      EXPECT_NE(text.out.find(section), std::string::npos) << section;
    if (Shell("command -v groff").status == 0) {
      Result groff = Shell("groff -ww -z -mandoc '" + path + "'");
      EXPECT_EQ(groff.status, 0);
      EXPECT_EQ(groff.err, "");
    }
  }
}

TEST_F(CommandLine, InstallPutsEveryPieceUnderThePrefixAndUninstallTakesItAway) {
  // The build's own manifest belongs to the user's last make install.
  fs::path manifest = fs::path(T88_BINARY_DIR) / "install_manifest.txt";
  bool had = fs::exists(manifest);
  std::string kept = had ? Read(manifest) : "";
  fs::path stage = dir_ / "stage";
  Result install = Shell("DESTDIR='" + stage.string() + "' cmake --install '" + T88_BINARY_DIR + "' --prefix /opt/t88");
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  for (const char* f : {"bin/t88", "bin/t88-data", "bin/t88-script", "bin/t88-pdf", "bin/t88-calc",
                        "share/man/man1/t88.1", "share/man/man1/t88-data.1",
                        "share/man/man1/t88-script.1", "share/man/man1/t88-pdf.1", "share/man/man1/t88-calc.1",
                        "share/doc/t88/README.md"})
    EXPECT_TRUE(fs::exists(stage / "opt/t88" / f)) << f;
  Result installed = Shell("'" + (stage / "opt/t88/bin/t88-data").string() + "' --version");
  EXPECT_EQ(installed.out, std::string("t88-data ") + T88_VERSION + " (tax year 1988)\n");

  Result uninstall = Shell("DESTDIR='" + stage.string() + "' cmake -DMANIFEST='" + manifest.string() + "' -P '" + T88_SOURCE_DIR +
                        "/cmake/uninstall.cmake'");
  EXPECT_EQ(uninstall.status, 0) << uninstall.err;
  for (const auto& e : fs::recursive_directory_iterator(stage))
    EXPECT_FALSE(e.is_regular_file()) << e.path();
  if (had) std::ofstream(manifest, std::ios::binary) << kept;
  else fs::remove(manifest);
}

}  // namespace
