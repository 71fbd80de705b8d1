// One check over every screen of the built catalogue: the generated table
// agrees with data/catalogue.txt, and every field table fits its screen and
// its record. Rows whose source is not written yet carry a title screen
// without fields and are left out until their source exists.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "shell/screen_table.h"
#include "tools/packed_text_reader.h"

namespace {

struct CatalogueLine {
  std::string code, record;
  int fields = 0;
};

std::vector<CatalogueLine> ReadCatalogue() {
  std::ifstream in(std::string(T88_SOURCE_DIR) + "/data/catalogue.txt");
  std::vector<CatalogueLine> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::stringstream ss(line);
    std::string col;
    while (std::getline(ss, col, '|')) cols.push_back(col);
    if (cols.size() != 9) continue;
    rows.push_back({cols[1], cols[5] == "_" ? "" : cols[5], std::stoi(cols[6])});
  }
  return rows;
}

std::string Padded(std::string s, size_t n) {
  s.resize(n, ' ');
  return s;
}

struct Field {
  int col, row, width, sub, type;
};

Field Decode(const uint8_t* d) {
  int w0 = d[0] | d[1] << 8, w1 = d[2] | d[3] << 8;
  return {w0 & 0x7F, (w0 >> 7) & 0x1F, w1 & 0x7F, w1 >> 7, d[4] >> 3};
}

bool IsNumeric(int type) { return type == 1 || (type >= 10 && type <= 19); }

TEST(ScreenCatalogue, EveryFieldTableFitsItsScreenAndRecord) {
  std::vector<CatalogueLine> cat = ReadCatalogue();
  ASSERT_EQ(cat.size(), static_cast<size_t>(shell::kScreenRows));

  struct Use {
    int row, type, width;
  };
  // (record, numeric?, subscript) -> where it was first seen.
  std::map<std::tuple<std::string, bool, int>, Use> uses;
  std::vector<int> missing;

  for (int r = 0; r < shell::kScreenRows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r) + " " + cat[r].code);
    const shell::ScreenEntry& e = shell::ScreenTable[r];
    ASSERT_NE(e.text_block, nullptr);
    ASSERT_NE(e.field_table, nullptr);
    ASSERT_NE(e.menu_line, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e.text_block) + 1, 6), Padded(cat[r].record, 6));
    EXPECT_EQ(e.text_block[7], 0);
    EXPECT_EQ(std::string(e.menu_line + 2, 5), Padded(cat[r].code, 5));

    char name[16];
    std::snprintf(name, sizeof name, "%03d-", r);
    std::string source = std::string(T88_SOURCE_DIR) + "/data/screens/" + name + cat[r].code + ".scr";
    if (!std::filesystem::exists(source)) {
      missing.push_back(r);
      EXPECT_EQ(e.text_block[0], 0);
      continue;
    }
    int count = e.text_block[0];
    EXPECT_EQ(count, cat[r].fields);

    // The painted text, to see that no field covers it. The stream is read
    // only up to its end code; the block's size is not kept in the table.
    testing_packed::Painted p = testing_packed::ReadPacked(e.text_block + 8, 8192);
    EXPECT_TRUE(p.faults.empty()) << p.faults.front();

    const int numeric_size = cat[r].record == "0010" ? 280 : 130;
    std::array<std::array<int, 80>, 25> owner{};
    for (int n = 1; n <= count; ++n) {
      Field f = Decode(e.field_table + 6 * (n - 1));
      bool numeric = IsNumeric(f.type);
      int span = f.width + (numeric ? 1 : 0);
      std::string what = "field " + std::to_string(n);
      EXPECT_GE(f.row, 3) << what;
      EXPECT_LE(f.row, 22) << what;
      EXPECT_GE(f.width, 1) << what;
      EXPECT_LE(f.col + span, 80) << what << " at column " << f.col << " spans " << span;
      if (numeric) {
        EXPECT_LT(f.sub, numeric_size) << what;
      } else {
        EXPECT_GE(f.sub, 1) << what;
        EXPECT_LE(f.sub + f.width - 1, 512) << what;
      }
      if (f.row < 25) {
        for (int c = f.col; c < f.col + span && c < 80; ++c) {
          if (owner[f.row][c]) {
            ADD_FAILURE() << what << " overlaps field " << owner[f.row][c] << " at column " << c;
            break;
          }
          if (p.rows[f.row][c] != ' ') {
            ADD_FAILURE() << what << " covers the text '" << p.rows[f.row][c] << "' at column " << c;
            break;
          }
          owner[f.row][c] = n;
        }
      }
      // The setup screens keep no screen record (their record code is
      // blank or a placeholder), so their subscripts are not shared.
      if (cat[r].record.empty() || cat[r].record == "xxxx") continue;
      auto [it, fresh] = uses.emplace(std::make_tuple(cat[r].record, numeric, f.sub), Use{r, f.type, f.width});
      if (!fresh && (it->second.type != f.type || it->second.width != f.width))
        ADD_FAILURE() << what << ": subscript " << f.sub << " of record " << cat[r].record << " has type "
                      << f.type << " width " << f.width << ", but type " << it->second.type << " width "
                      << it->second.width << " on row " << it->second.row;
    }
  }
  std::string list;
  for (int r : missing) list += " " + std::to_string(r);
  std::printf("rows without a screen source yet (%zu):%s\n", missing.size(), list.c_str());
}

}  // namespace
