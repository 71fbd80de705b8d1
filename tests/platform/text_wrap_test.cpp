/*
 * Runs platform::WrapText over a table of texts and widths and compares the returned lines whole,
 * so a lost empty line or a stray blank fails too.
 */
#include "platform/text_wrap.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(TextWrap, LinesKeepToTheWidthAndTheWords) {
  struct Case {
    const char* text;
    int width;
    // A line may fill the width exactly: "break before" has 12 characters and stays whole at width
    // 12.
    Lines lines;
  } cases[] = {
      {"fits in one line", 80, {"fits in one line"}},
      {"exactly ten", 11, {"exactly ten"}},
      {"break before the word that passes", 12, {"break before", "the word", "that passes"}},
      {"two\nparagraphs here", 40, {"two", "paragraphs here"}},
      {"a  run   of blanks ", 40, {"a run of blanks"}},
      {"longword", 3, {"lon", "gwo", "rd"}},
      {"a longword b", 4, {"a", "long", "word", "b"}},
      {"", 10, {""}},
      {"narrow", 0, {"n", "a", "r", "r", "o", "w"}},
  };
  for (const Case& c : cases) {
    Lines got = platform::WrapText(c.text, c.width);
    EXPECT_EQ(got, c.lines) << "\"" << c.text << "\" in " << c.width;
  }
}

}  // namespace
