// Field tables for tests, packed as the screens' tables are.
#pragma once

#include <cstdint>
#include <vector>

#include "fields/field_table.h"

struct FieldSpec {
  int row, column, width, type = 0, subscript = 1, entry = 3, upper = 0, check = 0,
      byte5 = 0x12;
};

inline std::vector<uint8_t> PackFields(const std::vector<FieldSpec>& specs) {
  std::vector<uint8_t> t;
  for (const FieldSpec& f : specs) {
    const unsigned w0 = f.column | (f.row << 7) | (f.check << 12);
    const unsigned w1 = f.width | (f.subscript << 7);
    t.push_back(w0 & 0xFF);
    t.push_back(w0 >> 8);
    t.push_back(w1 & 0xFF);
    t.push_back(w1 >> 8);
    t.push_back(static_cast<uint8_t>(f.entry | (f.upper << 2) | (f.type << 3)));
    t.push_back(static_cast<uint8_t>(f.byte5));
  }
  return t;
}

// Installs a table as the screen's; the vector must outlive its use.
inline void UseFields(const std::vector<uint8_t>& table, int skip = 0) {
  fields::Fields.table = table.data();
  fields::Fields.count = static_cast<int16_t>(table.size() / 6);
  fields::Fields.SkipCount = static_cast<int16_t>(skip);
  fields::Fields.CurField = 1;
  fields::Fields.StickyCol = 0;
}
