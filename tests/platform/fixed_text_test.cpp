// Text into fixed buffers: always ended inside the buffer, cut to fit.
#include <gtest/gtest.h>

#include <string>

#include "platform/fixed_text.h"

namespace {

TEST(FixedText, CopyAndAppendEndInsideTheBufferAndCutWhatDoesNotFit) {
  const struct {
    const char* start;  // already in the buffer (appending), or null (copying)
    const char* text;
    std::string want;
  } cases[] = {
      {nullptr, "abc", "abc"},     {nullptr, "abcde", "abcd"},  // four characters and the NUL
      {nullptr, "", ""},           {"ab", "c", "abc"},
      {"ab", "cdef", "abcd"},      {"abcd", "e", "abcd"},
  };
  for (const auto& c : cases) {
    char buffer[6] = {'x', 'x', 'x', 'x', 'x', '!'};  // the last byte lies outside the span
    std::span<char> five(buffer, 5);
    if (c.start) {
      platform::CopyText(five, c.start);
      EXPECT_EQ(platform::AppendText(five, c.text), c.want.size()) << c.start << "+" << c.text;
    } else {
      EXPECT_EQ(platform::CopyText(five, c.text), c.want.size()) << c.text;
    }
    EXPECT_EQ(std::string(buffer), c.want);
    EXPECT_EQ(buffer[5], '!');
  }
  char none[1] = {'x'};
  EXPECT_EQ(platform::CopyText(std::span<char>(none, 0), "abc"), 0u);
  EXPECT_EQ(none[0], 'x');
}

}  // namespace
