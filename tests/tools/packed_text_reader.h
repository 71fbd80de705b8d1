// A reader of packed screen text written for the tests from the rules of the
// format alone, so that the packer is checked against something it does not
// share code with: 7-bit codes, most significant bit first; 0-31 escape with
// 2 more bits to 128 + 4v + b; 127 ends; 128-207 column, 208-231 row at the
// margin, 232-255 that many minus 231 full stops; the first column move
// after a row move sets the margin.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_packed {

struct Code {
  int v;     // the 7-bit value read
  int b;     // the 2 escape bits, -1 when not an escape
  int code;  // the resulting code
};

struct Painted {
  std::array<std::string, 25> rows;  // 80 blanks each before painting
  std::vector<Code> codes;
  std::vector<std::string> faults;  // runs past column 80, missing end code
};

inline Painted ReadPacked(const uint8_t* stream, size_t size) {
  Painted p;
  for (auto& r : p.rows) r.assign(80, ' ');
  size_t bit = 0;
  bool overrun = false;
  auto get = [&](int n) {
    int v = 0;
    for (int i = 0; i < n; ++i, ++bit) {
      if (bit / 8 >= size) {
        overrun = true;
        return 127;
      }
      v = v * 2 + ((stream[bit / 8] >> (7 - bit % 8)) & 1);
    }
    return v;
  };
  int col = 0, row = 0, margin = 0;
  bool pending = false;
  std::string run;
  auto flush = [&] {
    if (run.size() > 80 || col + static_cast<int>(run.size()) > 80)
      p.faults.push_back("run of " + std::to_string(run.size()) + " at column " + std::to_string(col) +
                         " of row " + std::to_string(row));
    for (char c : run)
      if (col < 80) p.rows[row][col++] = c;
    run.clear();
  };
  for (;;) {
    Code c{get(7), -1, 0};
    if (overrun) {
      p.faults.push_back("no end code");
      break;
    }
    c.code = c.v;
    if (c.v < 32) {
      c.b = get(2);
      c.code = 128 + 4 * c.v + c.b;
    }
    p.codes.push_back(c);
    if (c.code == 127) break;
    if (c.code >= 232) {
      run.append(static_cast<size_t>(c.code - 231), '.');
    } else if (c.code < 128) {
      run.push_back(static_cast<char>(c.code));
    } else {
      flush();
      if (c.code >= 208) {
        row = c.code - 208;
        col = margin;
        pending = true;
      } else {
        col = c.code - 128;
        if (pending) margin = col;
        pending = false;
      }
    }
  }
  flush();
  return p;
}

}  // namespace testing_packed
