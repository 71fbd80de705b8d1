// The packed screen text: 7-bit codes read from the most significant bit of
// each byte down. 0-31 is an escape followed by 2 bits (code 128 + 4v + b),
// 32-126 a character, 127 the end. Escaped codes 128-207 move to a column of
// the current row, 208-231 move to a row at the margin column, 232-255 are
// runs of 1-24 full stops. The painter sets the margin from the first column
// move after a row move; a run of text between two moves is one write of at
// most 80 characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fields/field_descriptor_format.h"
#include "screenc/screen_source.h"

namespace screenc {

inline constexpr int kEndCode = 127;
inline constexpr int kColumnMove = 128;  // + column 0-79
inline constexpr int kRowMove = 208;     // + row 0-23
inline constexpr int kDotLeader = 231;   // + count 1-24
inline constexpr int kMaxDots = 24;
// The reader keeps a 16-bit bit counter.
inline constexpr size_t kMaxStreamBytes = 8192;

class BitWriter {
 public:
  // Appends the low n bits of v, highest first.
  void Put(unsigned v, int n);
  // Appends one code: a character or the end as 7 bits, an escaped code as 9.
  void PutCode(int code);
  // The bytes so far, the last one filled up with zero bits.
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  size_t Bits() const { return bits_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t bits_ = 0;
};

// Packs screen text (one string per row 0-23, no row longer than 80) into a
// stream ending with the end code. The codes come out in row order; every
// run is checked against the 80 columns of its row. Returns false (and a
// message in *error) when something cannot be packed.
bool PackScreenText(const std::array<std::string, kTextRows>& rows, std::vector<uint8_t>& stream,
                    std::string* error);

// The 8-byte header (field count, record code padded to six, NUL), the
// stream, and one zero byte because the reader looks a byte ahead.
std::vector<uint8_t> MakeTextBlock(int field_count, const std::string& record,
                                   const std::vector<uint8_t>& stream);

// The six bytes of a field descriptor (fields/field_descriptor_format.h).
std::array<uint8_t, fields::kDescriptorSize> PackField(const FieldSpec& f);

}  // namespace screenc
