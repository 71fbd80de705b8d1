// Parsing and checking of typed entries.
#pragma once

#include <cstdint>
#include <span>

namespace fields {

inline constexpr const char kInvalidInteger[] = "INVALID INTEGER";
// A number that cannot be kept in a record's signed 32-bit value once
// scaled to the field's decimals.
inline constexpr const char kNumberTooLarge[] = "NUMBER TOO LARGE";

// Removes every blank and tab from text (in place) and reads a number with
// up to decimals implied decimals, a leading or trailing minus. A bad number
// sets core::Loop.ErrMsg; the value is returned either way.
int32_t ParseAmount(char* text, int decimals);

// 1 when typed is a good date (output: "MM/DD/YY", cut to its size) or, when
// lenient, acceptable as typed (output untouched); 0 otherwise. Leaves
// core::Loop.ErrMsg as it found it.
int CheckDate(std::span<char> output, const char* typed, int lenient);

}  // namespace fields
