// The folders of src/ build as layers: a file may include its own folder's
// headers and those of the folders below it in the order that
// cmake/layers.cmake writes (T88_LAYER_ORDER), never a higher folder's. The
// build refuses most upward includes already (each library's include root
// holds only the folders below it); this scan also finds those in headers
// that no source of their own folder includes, and folders left out of the
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

const std::vector<std::string>& Order() {
  static const std::vector<std::string> order = Split(T88_LAYER_ORDER, ',');
  return order;
}

// The folder an include line names ("console" for #include "console/x.h"),
// or "" for a system header, a generated one or no include at all.
std::string IncludedFolder(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, 1, "#") != 0) return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  const size_t open = line.find('"', at + 7);
  if (open == std::string::npos) return "";
  const size_t slash = line.find('/', open + 1);
  const size_t close = line.find('"', open + 1);
  if (slash == std::string::npos || close == std::string::npos || slash > close) return "";
  return line.substr(open + 1, slash - open - 1);
}

// Every include of the tree `src` that breaks the order, and every folder
// of it that the order leaves out, one line each.
std::vector<std::string> LayerFindings(const fs::path& src, const std::vector<std::string>& order) {
  std::vector<std::string> findings;
  auto rank = [&](const std::string& folder) {
    return static_cast<int>(std::find(order.begin(), order.end(), folder) - order.begin());
  };
  const int unplaced = static_cast<int>(order.size());
  std::error_code ec;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& e : fs::directory_iterator(src, ec))
    if (e.is_directory(ec)) folders.push_back(e.path());
  if (ec) findings.push_back(src.string() + " cannot be read: " + ec.message());
  std::sort(folders.begin(), folders.end());
  for (const std::string& layer : order)
    if (!fs::is_directory(src / layer, ec)) findings.push_back("layer " + layer + " has no folder");

  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    const int own = rank(name);
    if (own == unplaced) {
      findings.push_back("folder " + name + " is not in the layer order");
      continue;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file(ec) && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string used = IncludedFolder(line);
        if (used.empty() || used == name || !fs::is_directory(src / used, ec)) continue;
        const std::string where =
            fs::relative(file, src, ec).string() + ":" + std::to_string(number);
        if (rank(used) == unplaced)
          findings.push_back(where + " includes folder " + used +
                             ", which is not in the layer order");
        else if (rank(used) > own)
          findings.push_back(where + " includes " + used + ", a layer above " + name);
      }
    }
  }
  return findings;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(LayerOrder, TheOrderNamesEachFolderOfSrcOnce) {
  std::vector<std::string> sorted = Order();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_GE(Order().size(), 2u);
}

TEST(LayerOrder, NoFileOfSrcIncludesALayerAboveItsOwn) {
  const std::vector<std::string> findings =
      LayerFindings(fs::path(T88_SOURCE_DIR) / "src", Order());
  EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// A small tree of three layers shows that the scan finds what it must and
// lets through what the order allows.
class LayerScan : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("t88-layers-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::error_code ec;
    fs::remove_all(root_, ec);
    for (const char* f : {"low", "mid", "top"}) fs::create_directories(root_ / f);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }
  std::vector<std::string> Scan() { return LayerFindings(root_, {"low", "mid", "top"}); }
  fs::path root_;
};

TEST_F(LayerScan, IncludesAreJudgedByTheFolderTheyName) {
  struct Case {
    const char* line;
    const char* finding;  // "" when allowed
  } cases[] = {
      {"#include \"mid/own.h\"", ""},
      {"#include \"low/below.h\"", ""},
      {"#include <top/system.h>", ""},
      {"#include \"generated.h\"", ""},
      {"#include \"nowhere/x.h\"", ""},  // not a folder of the tree
      {"// #include \"top/commented.h\"", ""},
      {"#include \"top/above.h\"", "mid/file.cpp:1 includes top, a layer above mid"},
      {"  #  include \"top/spaced.h\"", "mid/file.cpp:1 includes top, a layer above mid"},
  };
  for (const Case& c : cases) {
    Write("mid/file.cpp", std::string(c.line) + "\n");
    const std::vector<std::string> findings = Scan();
    if (*c.finding == '\0') {
      EXPECT_TRUE(findings.empty()) << c.line << "\n" << Joined(findings);
    } else {
      EXPECT_EQ(findings, std::vector<std::string>{c.finding}) << c.line;
    }
  }
}

TEST_F(LayerScan, HeadersInSubfoldersAndLaterLinesAreScannedToo) {
  Write("low/inner/deep.h", "#pragma once\n\n#include \"low/x.h\"\n#include \"top/y.h\"\n");
  EXPECT_EQ(Scan(), std::vector<std::string>{"low/inner/deep.h:4 includes top, a layer above low"});
}

TEST_F(LayerScan, AFolderOutsideTheOrderAndALayerWithoutAFolderAreNamed) {
  Write("extra/thing.h", "#pragma once\n");
  Write("low/uses_extra.cpp", "#include \"extra/thing.h\"\n");
  fs::remove_all(root_ / "top");
  const std::vector<std::string> findings = Scan();
  EXPECT_EQ(findings,
            (std::vector<std::string>{
                "layer top has no folder",
                "folder extra is not in the layer order",
                "low/uses_extra.cpp:1 includes folder extra, which is not in the layer order",
            }))
      << Joined(findings);
}

}  // namespace
