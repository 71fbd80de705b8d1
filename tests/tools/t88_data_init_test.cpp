#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "storage/data_files.h"
#include "storage/installation.h"
#include "storage/key_file.h"
#include "storage/record_file.h"
#include "tools/data_tool.h"

namespace {

using testing_tools::Tool;
using testing_tools::ToolRun;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/t88-init-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  std::string dir_;
};

TEST_F(InitTest, CreatesTheFiveFilesWithTheirEndEntries) {
  std::string target = dir_ + "/inst";  // made when missing
  ToolRun r = Tool("init " + target);
  ASSERT_EQ(r.status, 0) << r.out;
  struct Expect {
    const char* name;
    size_t size;
  } files[] = {{"T88PT.SCH", 128 + 385}, {"T88SC.KEY", 128 + 465}, {"T88SC.DAT", 128},
               {"T88PR.DAT", 128 + 20 * 192}, {"TOPTN.DAT", 271}};
  for (const Expect& f : files) {
    std::string bytes = Slurp(target + "/" + f.name);
    EXPECT_EQ(bytes.size(), f.size) << f.name;
    EXPECT_NE(r.out.find(std::string("created ") + target + "/" + f.name), std::string::npos) << r.out;
    if (std::string(f.name) != "TOPTN.DAT") {
      EXPECT_EQ(bytes[41], 0) << f.name;  // closed clean
    }
  }
  std::string pr = Slurp(target + "/T88PR.DAT");
  EXPECT_EQ(pr.substr(128), std::string(20 * 192, '\0'));

  storage::lioInit();
  struct Key {
    const char* file;
    const char* probe;
    const char* first;
    const char* last;
  } keys[] = {{"T88PT.SCH", "SMITH 00001", storage::kSearchLowEnd, storage::kSearchHighEnd},
              {"T88SC.KEY", "00001AKEY  0000", storage::kScreenHighEnd, storage::kScreenHighEnd}};
  for (const Key& k : keys) {
    int s = storage::lioOpen((target + "/" + k.file).c_str());
    ASSERT_GE(s, 0);
    char out[21];
    storage::lioSeek(s, "", out);
    EXPECT_STREQ(out, k.first) << k.file;  // below every record
    storage::lioSeek(s, k.probe, out);
    EXPECT_STREQ(out, k.last) << k.file;  // above every record
    EXPECT_GT(std::string(k.last), std::string(k.probe).replace(0, 1, "9"));
    storage::lioClose(s);
  }
}

TEST_F(InitTest, RefusesAnyExistingFileAndChangesNothing) {
  for (const char* name : {"T88SC.KEY", "TOPTN.DAT"}) {
    std::string d = dir_ + "/" + name + ".d";
    ::mkdir(d.c_str(), 0777);
    std::string path = d + "/" + name;
    { std::ofstream(path) << "mine"; }
    ToolRun r = Tool("init " + d);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.out.find("already exists"), std::string::npos) << r.out;
    EXPECT_EQ(Slurp(path), "mine");
    for (const char* other : storage::InstallationFiles()) {
      struct stat st;
      if (std::string(other) != name) {
        EXPECT_NE(::stat((d + "/" + other).c_str(), &st), 0) << other;
      }
    }
  }
  ASSERT_EQ(Tool("init " + dir_).status, 0);
  std::string before = Slurp(dir_ + "/T88SC.KEY");
  EXPECT_EQ(Tool("init " + dir_).status, 1);
  EXPECT_EQ(Slurp(dir_ + "/T88SC.KEY"), before);
}

TEST_F(InitTest, UnknownCommandsAndArgumentsAreRefused) {
  EXPECT_EQ(Tool("").status, 2);
  EXPECT_EQ(Tool("frobnicate").status, 2);
  EXPECT_EQ(Tool("init a b").status, 2);
  ToolRun help = Tool("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("init [DIR]"), std::string::npos);
}

}  // namespace
