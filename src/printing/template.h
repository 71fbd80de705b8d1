// A compiled print template: its lines of byte code, the end byte 7Fh and,
// directly behind it, the section table (16-bit little-endian offsets of
// sections 1, 2, ... from the first byte). The templates themselves are
// generated from data/templates into print_templates.h.
#pragma once

#include <cstdint>

namespace printing {

struct Template {
  const uint8_t* begin;
  const uint8_t* sections;  // the byte after 7Fh
  uint16_t size;            // all bytes, section table included
  uint16_t section_count;   // section 0 included
};

}  // namespace printing
