// A screen's compiled field table, as tools/screenc writes it and the field
// layer reads it: six bytes a field, in the screen's order, the 16-bit
// words little-endian.
//
//   bytes  bits   field
//   -----  -----  ----------------------------------------------------------
//   0-1     0-6   column (0 to 79)
//           7-11  row (0 to 24)
//          12-15  entry check code
//   2-3     0-6   width
//           7-15  subscript: the record's number index, or text position
//   4       0-1   entry bits (bit 1: the cursor may stand on the field)
//           2     upper case
//           3-7   type
//   5       0     required; the other bits are kept as the source gives them
//
// Ahead of a screen's packed text, its text block holds the field count
// (1 byte), the record code (6 characters, blank-padded) and a 0.
#pragma once

#include <array>
#include <cstdint>

namespace fields {

inline constexpr int kDescriptorSize = 6;
inline constexpr int kTextBlockCount = 0;
inline constexpr int kTextBlockCode = 1;
inline constexpr int kTextBlockCodeLength = 6;
inline constexpr int kTextBlockStream = 8;  // after the code's ending 0

struct FieldDescriptor {
  unsigned column = 0;
  unsigned row = 0;
  unsigned check = 0;
  unsigned width = 0;
  unsigned subscript = 0;
  unsigned entry = 0;
  bool upper = false;
  unsigned type = 0;
  unsigned byte5 = 0;  // bit 0: required
};

using PackedDescriptor = std::array<uint8_t, kDescriptorSize>;

constexpr PackedDescriptor PackDescriptor(const FieldDescriptor& f) {
  const unsigned w0 = (f.column & 0x7Fu) | ((f.row & 0x1Fu) << 7) | ((f.check & 0x0Fu) << 12);
  const unsigned w1 = (f.width & 0x7Fu) | ((f.subscript & 0x1FFu) << 7);
  const unsigned b4 = (f.entry & 3u) | (f.upper ? 4u : 0u) | ((f.type & 0x1Fu) << 3);
  return {static_cast<uint8_t>(w0 & 0xFF), static_cast<uint8_t>(w0 >> 8), static_cast<uint8_t>(w1 & 0xFF),
          static_cast<uint8_t>(w1 >> 8),   static_cast<uint8_t>(b4),      static_cast<uint8_t>(f.byte5 & 0xFF)};
}

constexpr FieldDescriptor UnpackDescriptor(const uint8_t* d) {
  const unsigned w0 = d[0] | (d[1] << 8);
  const unsigned w1 = d[2] | (d[3] << 8);
  FieldDescriptor f;
  f.column = w0 & 0x7F;
  f.row = (w0 >> 7) & 0x1F;
  f.check = w0 >> 12;
  f.width = w1 & 0x7F;
  f.subscript = w1 >> 7;
  f.entry = d[4] & 0x03;
  f.upper = ((d[4] >> 2) & 1) != 0;
  f.type = d[4] >> 3;
  f.byte5 = d[5];
  return f;
}

constexpr bool Required(const FieldDescriptor& f) { return (f.byte5 & 1) != 0; }

static_assert([] {
  const FieldDescriptor f{79, 24, 15, 127, 511, 3, true, 31, 0x81};
  const PackedDescriptor p = PackDescriptor(f);
  const FieldDescriptor g = UnpackDescriptor(p.data());
  return g.column == 79 && g.row == 24 && g.check == 15 && g.width == 127 && g.subscript == 511 && g.entry == 3 &&
         g.upper && g.type == 31 && g.byte5 == 0x81;
}());

}  // namespace fields
