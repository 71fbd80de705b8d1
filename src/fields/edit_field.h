// Taking one entry into one field, with its checks and messages, and the
// single-key yes/no question.
#pragma once

#include <cstdint>

namespace fields {

inline constexpr const char kNumberTooLong[] = "NUMBER TOO LONG";
inline constexpr const char kCheckMarkMessage[] = "MUST BE \"X, \"1\", or BLANK";
inline constexpr const char kYesNoMessage[] = "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK";
inline constexpr const char kTaxpayerSpouseMessage[] = "MUST BE \"T\" or \"S\"";
inline constexpr const char kInvalidDate[] = "INVALID DATE";

// Edits field n until a good entry is stored, the entry is empty or Escape
// abandons it; returns the key that ended the entry. terminators: a
// NUL-terminated list of key codes; extra: line-edit options added when the
// upper-case option is on.
uint16_t EditField(int n, const uint8_t* terminators, const char* extra);

// The program ends while the user types into a field: takes what is typed
// so far into that field as if the entry had ended there. True when there
// was an entry and it passed every check and is stored; nothing is shown
// and no message waits for a key.
bool TakeOpenEntry();

// 1 for Y, 0 for N or Escape.
int AskYesNo(int row, const char* question);

}  // namespace fields
