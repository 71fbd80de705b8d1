// Breaking a message into lines that fit a width, for the messages the
// terminal shows outside the 80 x 25 screen (a window too small for it).
#pragma once

#include <string>
#include <vector>

namespace platform {

// The text's words in lines of at most `width` characters, each line
// starting with a word; a newline in the text starts a new line. A word
// longer than the width is cut into pieces of the width. A width below 1
// counts as 1.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace platform
