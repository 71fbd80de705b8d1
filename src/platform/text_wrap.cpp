// Lines never exceed the width and keep the words' order; blanks between
// words collapse to one, and none lead or trail a line.
#include "platform/text_wrap.h"

namespace platform {

namespace {

void WrapParagraph(const std::string& text, size_t width, std::vector<std::string>& lines) {
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    at = end;
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    while (word.size() > width) {
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width) {
  const size_t w = width < 1 ? 1 : static_cast<size_t>(width);
  std::vector<std::string> lines;
  size_t at = 0;
  for (;;) {
    size_t end = text.find('\n', at);
    WrapParagraph(text.substr(at, end == std::string::npos ? std::string::npos : end - at), w, lines);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

}  // namespace platform
