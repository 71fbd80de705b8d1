// Code page 437 as Unicode: the one table the terminal draws every cell
// through, control-code glyphs and the mixed single/double box characters
// included.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

extern const char32_t kCp437[256];

// The character drawn for a cell outside a UTF-8 locale: printable ASCII as
// itself, lines and corners as - = | +, everything else as its nearest
// plain look-alike or '?'.
char AsciiFallback(uint8_t c);

// The code page 437 character for a typed Unicode character, or -1 when the
// code page has none. Control characters and ASCII map to themselves.
int FromUnicode(char32_t u);

// Appends `u` (a character of the Basic Multilingual Plane, as every entry of
// kCp437 is) to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t u);

}  // namespace platform
