// A compiled print template (its byte code is laid out in
// template_format.h): its lines, the end byte 7Fh and, directly behind it,
// the section table. The templates themselves are generated from
// data/templates into print_templates.h.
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
