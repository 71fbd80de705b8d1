// The variable table of the print templates: 26 string and 26 numeric
// variables named by their letter, each bound to a memory area or to
// nothing. The size is kept with the address so that a template can never
// read past an area (the template compiler refuses such templates too).
#pragma once

#include <cstdint>

namespace printing {

struct TextArea {
  const char* at = nullptr;
  int16_t size = 0;
};
struct NumberArea {
  const int32_t* at = nullptr;
  int16_t size = 0;
};

struct VariableTable {
  TextArea text[26];      // "a" to "z"
  NumberArea numbers[26];  // "A" to "Z"
};

inline VariableTable Vars;

// Binds the program's areas: the record contexts, the preparer and options
// records, the form header and the work areas.
void BindVariables();

}  // namespace printing
