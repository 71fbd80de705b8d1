// t88-calc's field directory, built from the compiled screens, against the
// names the screen compiler writes from the screen sources: every field of
// a computed record goes by its form line's name, and by its subscript as
// well; the name, place, width and decimals agree with the names table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "field_directory.h"
#include "screen_fields.h"

namespace {

using t88calc::FieldKind;

TEST(FieldDirectory, ComputedRecordsGoByTheSourcesNames) {
  ASSERT_EQ(t88calc::ComputedRecords().size(), 8u);
  for (const t88calc::RecordInfo* rec : t88calc::ComputedRecords()) {
    SCOPED_TRACE(rec->code);
    const screen_fields::Record* named = screen_fields::FindRecord(rec->code);
    ASSERT_NE(named, nullptr);
    std::set<std::string> names;
    for (const t88calc::FieldInfo& f : rec->fields) {
      SCOPED_TRACE(f.name);
      EXPECT_TRUE(names.insert(f.name).second) << "two fields of one name";
      const screen_fields::Field* n = screen_fields::FindField(*named, f.name);
      ASSERT_NE(n, nullptr) << "a field without a name of the screen sources";
      EXPECT_EQ(n->kind == screen_fields::Kind::Number, f.kind == FieldKind::Number);
      EXPECT_EQ(n->at, f.at);
      EXPECT_EQ(n->width, f.width);
      EXPECT_EQ(n->type, f.type);
      EXPECT_EQ(n->decimals, f.decimals);
      // The subscript is the same field's second name.
      const std::string subscript =
          (f.kind == FieldKind::Number ? "F" : "P") + std::to_string(f.at);
      EXPECT_EQ(t88calc::FindField(*rec, subscript), &f);
      EXPECT_EQ(t88calc::FindField(*rec, f.name), &f);
    }
  }
}

// The names a user meets first, where the forms put them.
TEST(FieldDirectory, FormLinesAtTheirPlaces) {
  struct Line {
    const char* record;
    const char* name;
    FieldKind kind;
    int at;
    int decimals;
  };
  const Line kLines[] = {
      {"0010", "Filing_status", FieldKind::Text, 9, 0},
      {"W010", "E1_wages", FieldKind::Number, 0, 2},
      {"1040A", "L31_agi", FieldKind::Number, 31, 0},
      {"1040B", "L37_taxable_income", FieldKind::Number, 6, 0},
      {"1040B", "L38_tax", FieldKind::Number, 7, 0},
      {"C010", "L31_net_profit", FieldKind::Number, 54, 0},
  };
  for (const Line& l : kLines) {
    SCOPED_TRACE(l.name);
    const t88calc::RecordInfo* rec = t88calc::FindRecord(l.record);
    ASSERT_NE(rec, nullptr);
    const t88calc::FieldInfo* f = t88calc::FindField(*rec, l.name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, l.kind);
    EXPECT_EQ(f->at, l.at);
    EXPECT_EQ(f->decimals, l.decimals);
  }
}

}  // namespace
