// Text into fixed-size character buffers: whatever the source, the buffer
// ends with a NUL inside it, and what does not fit is cut.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

namespace platform {

// Copies `text` into `dest` (at most dest.size() - 1 characters) and ends
// it; the characters copied.
inline std::size_t CopyText(std::span<char> dest, std::string_view text) {
  if (dest.empty()) return 0;
  const std::size_t n = text.copy(dest.data(), dest.size() - 1);
  dest[n] = '\0';
  return n;
}

// Appends `text` to the text in `dest`, as far as it fits; the length of
// the text in `dest` afterwards.
inline std::size_t AppendText(std::span<char> dest, std::string_view text) {
  const std::size_t at = strnlen(dest.data(), dest.size());
  if (at >= dest.size()) return at;
  return at + CopyText(dest.subspan(at), text);
}

}  // namespace platform
