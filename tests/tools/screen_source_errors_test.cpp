// Faults in the screen sources and the catalogue must stop the build with a
// message that names the file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screenc/catalogue.h"
#include "screenc/compile.h"
#include "screenc/screen_source.h"

namespace {

struct SourceFault {
  const char* name;
  std::string source;
  int line;             // line the message must name (0: the whole file)
  const char* message;  // a piece of the message
};

const SourceFault kSourceFaults[] = {
    {"tab in the text", "text\n03|abc\tdef\nend\n", 2, "character 9 at column 3 is outside 32-126"},
    {"character above 126", "text\n03|caf\xc3\xa9\nend\n", 2, "outside 32-126"},
    {"row past column 80", "text\n04|" + std::string(81, 'x') + "\nend\n", 2, "passes column 80"},
    {"row number 24", "text\n24|x\nend\n", 2, "row 00-23"},
    {"row without two digits", "text\n3|x\nend\n", 2, "row 00-23"},
    {"row given twice", "text\n05|a\n05|b\nend\n", 3, "already given on line 2"},
    {"text section without end", "# c\ntext\n03|x\n", 2, "has no 'end'"},
    {"no text section", "fields\nend\n", 0, "no text section"},
    {"stray word", "text\nend\nfeilds\n", 3, "expected 'text', 'fields'"},
    {"field line too short", "text\nend\nfields\n5 66 9 amount 12 3 -\nend\n", 4, "8 to 10 columns"},
    {"unknown type", "text\nend\nfields\n5 66 9 money 12 3 - 0\nend\n", 4, "type 'money'"},
    {"type past 31", "text\nend\nfields\n5 66 9 32 12 3 - 0\nend\n", 4, "type '32'"},
    {"width past 127", "text\nend\nfields\n5 6 128 text 1 3 - 0\nend\n", 4, "width '128'"},
    {"row past 31", "text\nend\nfields\n32 6 1 text 1 3 - 0\nend\n", 4, "row '32'"},
    {"subscript past 511", "text\nend\nfields\n5 6 1 int 512 3 - 0\nend\n", 4, "subscript '512'"},
    {"entry bits past 3", "text\nend\nfields\n5 6 1 text 1 4 - 0\nend\n", 4, "entry bits '4'"},
    {"upper flag", "text\nend\nfields\n5 6 1 text 1 3 u 0\nend\n", 4, "upper-case flag 'u'"},
    {"check code past 15", "text\nend\nfields\n5 6 1 text 1 3 - 16\nend\n", 4, "check code '16'"},
    {"byte 5 not hex", "text\nend\nfields\n5 6 1 text 1 3 - 0 1G\nend\n", 4, "byte 5 '1G'"},
    {"fields section without end", "text\nend\nfields\n5 6 1 text 1 3 - 0\n", 3, "has no 'end'"},
};

TEST(ScreenSourceErrors, NameTheFileAndLine) {
  for (const SourceFault& c : kSourceFaults) {
    SCOPED_TRACE(c.name);
    screenc::Diagnostics diag;
    screenc::ParseScreenSource(c.source, "data/screens/024-I.scr", diag);
    ASSERT_FALSE(diag.Empty());
    const screenc::Diagnostic& d = diag.items.front();
    EXPECT_EQ(d.line, c.line) << d.message;
    EXPECT_NE(d.message.find(c.message), std::string::npos) << d.message;
    std::string formatted = screenc::FormatDiagnostic(d);
    std::string where = c.line ? "data/screens/024-I.scr:" + std::to_string(c.line) + ": error: "
                               : "data/screens/024-I.scr: error: ";
    EXPECT_EQ(formatted.rfind(where, 0), 0u) << formatted;
  }
}

TEST(ScreenSourceErrors, AcceptsCommentsBlankLinesAndTrailingBlanks) {
  screenc::Diagnostics diag;
  screenc::ScreenSource src = screenc::ParseScreenSource(
      "# a comment\n\ntext\r\n03|" + std::string(80, 'x') + "   \r\n\n05|  y\nend\n  # indented comment\nfields\n"
      "  3 40 6 text 1 3 U 3   # search key\nend\n",
      "t.scr", diag);
  EXPECT_TRUE(diag.Empty()) << screenc::FormatDiagnostic(diag.items.front());
  EXPECT_EQ(src.text[3], std::string(80, 'x'));
  EXPECT_EQ(src.text[5], "  y");
  EXPECT_EQ(src.fields.size(), 1u);
}

// A catalogue of 101 well-formed rows; a case changes one line.
std::vector<std::string> CatalogueLines() {
  std::vector<std::string> lines;
  for (int r = 0; r < 101; ++r)
    lines.push_back(std::to_string(r) + "|R" + std::to_string(r) + "|Row " + std::to_string(r) + "|S|A|X" +
                    std::to_string(r) + "|0|-|-");
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s = "# header comment\n";
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

struct CatalogueFault {
  const char* name;
  int row;  // the row replaced
  std::string replacement;
  const char* message;
};

const CatalogueFault kCatalogueFaults[] = {
    {"duplicate code", 40, "40|R12|Row 40|S|A|X|0|-|-", "already the code of row 12"},
    {"row out of order", 7, "8|R7|Row 7|S|A|X|0|-|-", "where row 7 comes next"},
    {"eight columns", 3, "3|R3|Row 3|S|A|X|0|-", "expected 9 columns"},
    {"code too long", 3, "3|ABCDEF|Row 3|S|A|X|0|-|-", "screen code 'ABCDEF'"},
    {"record too long", 3, "3|R3|Row 3|S|A|123456|0|-|-", "record code '123456'"},
    {"field count past 255", 3, "3|R3|Row 3|S|A|X|256|-|-", "field count '256'"},
    {"two-letter kind", 3, "3|R3|Row 3|SS|A|X|0|-|-", "kind 'SS'"},
    {"handler not a name", 3, "3|R3|Row 3|S|A|X|0|calc::9x|-", "handler 'calc::9x'"},
    {"unknown print list", 3, "3|R3|Row 3|S|A|X|0|-|D", "print list 'D'"},
};

TEST(CatalogueErrors, NameTheLine) {
  for (const CatalogueFault& c : kCatalogueFaults) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = CatalogueLines();
    lines[c.row] = c.replacement;
    screenc::Diagnostics diag;
    screenc::ParseCatalogue(Join(lines), "data/catalogue.txt", diag);
    ASSERT_FALSE(diag.Empty());
    const screenc::Diagnostic& d = diag.items.front();
    EXPECT_EQ(d.line, c.row + 2) << d.message;  // after the comment line
    EXPECT_NE(d.message.find(c.message), std::string::npos) << d.message;
  }
}

TEST(CatalogueErrors, WantsExactly101Rows) {
  std::vector<std::string> lines = CatalogueLines();
  lines.pop_back();
  screenc::Diagnostics diag;
  screenc::ParseCatalogue(Join(lines), "c.txt", diag);
  ASSERT_EQ(diag.items.size(), 1u);
  EXPECT_NE(diag.items[0].message.find("100 rows, not 101"), std::string::npos);
}

// The compile over a directory: sources must match their catalogue row by
// name and by field count.
class CompileDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("screenc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "screens");
    std::vector<std::string> lines = CatalogueLines();
    lines[13] = "13|W2|W-2 Forms|S|A|W010|2|calc::W2Handler|W2";
    Write("catalogue.txt", Join(lines));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Compile(screenc::Diagnostics& diag) {
    return screenc::CompileCatalogue((dir_ / "catalogue.txt").string(), (dir_ / "screens").string(), diag);
  }
  std::filesystem::path dir_;
};

TEST_F(CompileDir, FieldCountMustMatchTheCatalogue) {
  Write("screens/013-W2.scr", "text\n03|Wages\nend\nfields\n5 10 9 amount 0 3 - 0\nend\n");
  screenc::Diagnostics diag;
  EXPECT_EQ(Compile(diag), "");
  ASSERT_EQ(diag.items.size(), 1u);
  EXPECT_EQ(diag.items[0].line, 4);
  EXPECT_NE(diag.items[0].message.find("1 fields, but catalogue row 13 (W2) has 2"), std::string::npos)
      << diag.items[0].message;
}

TEST_F(CompileDir, SourceNameMustMatchARow) {
  Write("screens/013-W3.scr", "text\nend\n");
  Write("screens/200-R9.scr", "text\nend\n");
  Write("screens/W2.scr", "text\nend\n");
  screenc::Diagnostics diag;
  EXPECT_EQ(Compile(diag), "");
  ASSERT_EQ(diag.items.size(), 3u);
  std::string all;
  for (const auto& d : diag.items) all += screenc::FormatDiagnostic(d) + "\n";
  EXPECT_NE(all.find("013-W3.scr: error: catalogue row 13 has the code W2, not W3"), std::string::npos) << all;
  EXPECT_NE(all.find("200-R9.scr: error: the catalogue has no row 200"), std::string::npos) << all;
  EXPECT_NE(all.find("W2.scr: error: a screen source is named NNN-CODE.scr"), std::string::npos) << all;
}

TEST_F(CompileDir, WritesEveryRowWithItsHandlerAndMenuLine) {
  Write("screens/013-W2.scr",
        "text\n03|Wages\nend\nfields\n5 10 9 amount 0 3 - 0\n6 10 9 amount 1 3 - 0\nend\n");
  screenc::Diagnostics diag;
  std::string out = Compile(diag);
  ASSERT_TRUE(diag.Empty()) << screenc::FormatDiagnostic(diag.items.front());
  EXPECT_NE(out.find("{kText013, kFields013, &calc::W2Handler, PrintListId::W2, kMenu013}"), std::string::npos);
  EXPECT_NE(out.find("kMenu013[] = \"SAW2   W-2 Forms\""), std::string::npos);
  EXPECT_NE(out.find("{kText100, kNoFields, nullptr, PrintListId::None, kMenu100}"), std::string::npos);
}

}  // namespace
