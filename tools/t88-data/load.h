// t88-data load: returns read from the JSON that dump --json writes, checked
// whole against the catalogue before a byte is written, then stored through
// the program's own record store and name search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace t88data {

// One screen record as it will be stored: its six-character code (five of
// the code, then the instance letter or a blank) and its whole contents.
struct LoadRecord {
  std::string code6;
  std::vector<int32_t> values;  // as many as the record's context holds
  std::string text;             // 512 characters, code page 437, blank-padded
};

struct LoadReturn {
  long ref = 0;
  std::string search_key;  // six characters, as filed
  std::vector<LoadRecord> records;  // the taxpayer record first
};

// Reads and checks the document: a whole dump ({"returns": [...]}) or one
// return ({"ref": ...}). On the first fault returns false with `why` naming
// the return, the record and the field.
bool ReadReturns(const std::string& json, std::vector<LoadReturn>& out, std::string& why);

}  // namespace t88data
