// The keys of the two key files (their pages are laid out in
// key_page_format.h). Every character is printable; keys compare as bytes.
//
// Screen key file T88SC.KEY, 15 characters, value: the record's first
// sub-record.
//
//   offset size  field
//   ------ ----  ---------------------------------------------------------
//        0    5  the return's reference number, 5 digits (00001 to 99999)
//        5    6  the record code, blank-padded ("0010  " the taxpayer)
//       11    4  the instance, 4 digits (0000 the first or only one)
//
//   The first 11 characters are the key every sub-record of the record
//   carries. One end entry lies above every record: 15 "~".
//
// Name-search file T88PT.SCH, 11 characters, value: the reference number.
//
//   offset size  field
//   ------ ----  ---------------------------------------------------------
//        0    6  the return's search key, trailing blanks kept (neither a
//                blank nor "~" in the first character)
//        6    5  the reference number, 5 digits
//
//   Two end entries lie below and above every return: 11 blanks, 11 "~".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace storage {

inline constexpr int kScreenKeyLength = 15;
inline constexpr int kKeyRef = 0;
inline constexpr int kKeyRefLength = 5;
inline constexpr int kKeyCode = 5;
inline constexpr int kKeyCodeLength = 6;
inline constexpr int kKeyInstance = 11;
inline constexpr int kKeyInstanceLength = 4;
inline constexpr std::string_view kFirstInstance = "0000";
static_assert(kKeyRef + kKeyRefLength == kKeyCode && kKeyCode + kKeyCodeLength == kKeyInstance);
static_assert(kKeyInstance + kKeyInstanceLength == kScreenKeyLength);

inline constexpr int kSearchKeyLength = 11;
inline constexpr int kEntrySearchKey = 0;
inline constexpr int kEntrySearchKeyLength = 6;
inline constexpr int kEntryRef = 6;
static_assert(kEntryRef + kKeyRefLength == kSearchKeyLength);

// End entries.
inline constexpr const char* kSearchLowEnd = "           ";       // 11 blanks
inline constexpr const char* kSearchHighEnd = "~~~~~~~~~~~";      // 11 tildes
inline constexpr const char* kScreenHighEnd = "~~~~~~~~~~~~~~~";  // 15 tildes
static_assert(std::string_view(kSearchLowEnd).size() == kSearchKeyLength);
static_assert(std::string_view(kSearchHighEnd).size() == kSearchKeyLength);
static_assert(std::string_view(kScreenHighEnd).size() == kScreenKeyLength);

// Whether a screen key names a record's first (or only) instance.
inline constexpr bool IsFirstInstance(std::string_view key) {
  return key.size() >= static_cast<size_t>(kScreenKeyLength) &&
         key.substr(kKeyInstance, kKeyInstanceLength) == kFirstInstance;
}

// A key of N characters and its NUL, held by value.
template <size_t N>
struct FixedKey {
  std::array<char, N + 1> chars{};
  const char* c_str() const { return chars.data(); }
  std::string_view view() const { return std::string_view(chars.data()); }
};
using SearchEntryKeyText = FixedKey<kSearchKeyLength>;

}  // namespace storage
