// What real PDF readers make of a document: poppler's pdftotext (the text
// as laid out, and every word with its place) and qpdf (the file checked,
// its content streams uncompressed and read for the face and place of
// every run of text and every shaded box). Places are pages, lines and
// columns from 0 on the printer's grid: 10 columns and 6 lines an inch on
// US Letter, the first line at the top.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace testing_pdf {

inline constexpr double kColumn = 7.2;
inline constexpr double kLine = 12;
inline constexpr double kHeight = 792;

struct Output {
  int status = -1;
  std::string out;
};

// The command's standard output and exit status; its errors go with it.
inline Output Run(const std::string& command) {
  Output r;
  std::FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// qpdf --check: status 0 and its report.
inline Output Check(const std::string& pdf) { return Run("qpdf --check " + Quoted(pdf)); }

// pdftotext -layout on the printer's pitch, one string a page.
inline std::vector<std::string> LayoutPages(const std::string& pdf) {
  std::string text = Run("pdftotext -layout -fixed 7.2 " + Quoted(pdf) + " -").out;
  std::vector<std::string> pages;
  size_t at = 0;
  for (size_t ff; (ff = text.find('\f', at)) != std::string::npos; at = ff + 1)
    pages.push_back(text.substr(at, ff - at));
  return pages;
}

struct Word {
  int page, line, column;
  std::string text;
  bool operator==(const Word&) const = default;
  auto operator<=>(const Word&) const = default;
};

// Every word pdftotext finds, with the place of its top left corner.
inline std::vector<Word> Words(const std::string& pdf) {
  std::string tsv = Run("pdftotext -tsv " + Quoted(pdf) + " -").out;
  std::vector<Word> words;
  size_t at = 0;
  while (at < tsv.size()) {
    size_t end = tsv.find('\n', at);
    if (end == std::string::npos) end = tsv.size();
    std::string row = tsv.substr(at, end - at);
    at = end + 1;
    std::vector<std::string> f;
    size_t from = 0;
    for (size_t tab; (tab = row.find('\t', from)) != std::string::npos; from = tab + 1)
      f.push_back(row.substr(from, tab - from));
    f.push_back(row.substr(from));
    if (f.size() < 12 || f[0] != "5") continue;
    words.push_back({std::atoi(f[1].c_str()) - 1,
                     static_cast<int>(std::floor(std::atof(f[7].c_str()) / kLine)),
                     static_cast<int>(std::lround(std::atof(f[6].c_str()) / kColumn)), f[11]});
  }
  return words;
}

// A run of text as the content stream shows it, and a filled box.
struct TextRun {
  int page, line, column;
  std::string font;  // the base font: Courier, Courier-Bold
  std::string text;
};
struct Box {
  int page, line, first, end;  // columns [first, end)
  bool operator==(const Box&) const = default;
  auto operator<=>(const Box&) const = default;
};
struct Content {
  std::vector<TextRun> runs;
  std::vector<Box> boxes;
  int pages = 0;
};

namespace detail {

// One token of a content stream: a number, a name, a string or an
// operator.
struct Token {
  char kind;  // 'n' number, '/' name, '(' string, 'o' operator
  std::string text;
  double value = 0;
};

inline std::vector<Token> Tokens(const std::string& s) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      ++i;
    } else if (c == '(') {
      std::string text;
      int depth = 1;
      for (++i; i < s.size() && depth > 0; ++i) {
        char d = s[i];
        if (d == '\\' && i + 1 < s.size()) {
          char e = s[++i];
          if (e >= '0' && e <= '7') {
            int v = 0;
            for (int k = 0; k < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k, ++i)
              v = v * 8 + (s[i] - '0');
            --i;
            text += static_cast<char>(v);
          } else {
            text += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
          }
        } else if (d == '(') {
          ++depth;
          text += d;
        } else if (d == ')') {
          if (--depth > 0) text += d;
        } else {
          text += d;
        }
      }
      tokens.push_back({'(', text});
    } else if (c == '/') {
      size_t end = s.find_first_of(" \n\r\t/[(<", i + 1);
      if (end == std::string::npos) end = s.size();
      tokens.push_back({'/', s.substr(i + 1, end - i - 1)});
      i = end;
    } else {
      size_t end = s.find_first_of(" \n\r\t/[(<", i + 1);
      if (end == std::string::npos) end = s.size();
      std::string word = s.substr(i, end - i);
      char* rest = nullptr;
      double v = std::strtod(word.c_str(), &rest);
      if (rest != nullptr && *rest == '\0' && !word.empty())
        tokens.push_back({'n', word, v});
      else
        tokens.push_back({'o', word});
      i = end;
    }
  }
  return tokens;
}

}  // namespace detail

// The document's content streams, uncompressed by qpdf --qdf, with the
// text matrix followed through BT, Td and Tf (the only operators that
// place text in the documents made here) and the boxes of "re".
inline Content ReadContent(const std::string& pdf) {
  std::string qdf = Run("qpdf --qdf --object-streams=disable " + Quoted(pdf) + " -").out;
  Content content;
  // The base font of every font object, then the resource names that
  // refer to them.
  std::map<std::string, std::string> font_of_object, font_of_name;
  for (size_t at = 0; (at = qdf.find("/BaseFont /", at)) != std::string::npos; ++at) {
    size_t obj = qdf.rfind(" 0 obj", at);
    size_t start = qdf.rfind('\n', obj);
    std::string number = qdf.substr(start + 1, obj - start - 1);
    size_t end = qdf.find_first_of("\n /", at + 11);
    font_of_object[number] = qdf.substr(at + 11, end - at - 11);
  }
  for (size_t at = 0; (at = qdf.find("/F", at)) != std::string::npos; ++at) {
    size_t space = qdf.find(' ', at);
    size_t ref = qdf.find(" 0 R", space);
    if (space == std::string::npos || ref == std::string::npos || ref - space > 8) continue;
    std::string number = qdf.substr(space + 1, ref - space - 1);
    if (font_of_object.count(number)) font_of_name[qdf.substr(at + 1, space - at - 1)] = font_of_object[number];
  }
  const std::string marker = "%% Contents for page ";
  for (size_t at = 0; (at = qdf.find(marker, at)) != std::string::npos; ++at) {
    int page = std::atoi(qdf.c_str() + at + marker.size()) - 1;
    content.pages = page + 1;
    size_t begin = qdf.find("stream\n", at) + 7;
    size_t end = qdf.find("endstream", begin);
    std::vector<detail::Token> tokens = detail::Tokens(qdf.substr(begin, end - begin));
    std::vector<detail::Token> operands;
    double x = 0, y = 0;
    std::string font;
    for (const detail::Token& t : tokens) {
      if (t.kind != 'o') {
        operands.push_back(t);
        continue;
      }
      size_t n = operands.size();
      if (t.text == "BT") {
        x = y = 0;
      } else if (t.text == "Td" && n >= 2) {
        x += operands[n - 2].value;
        y += operands[n - 1].value;
      } else if (t.text == "Tf" && n >= 2) {
        font = font_of_name[operands[n - 2].text];
      } else if (t.text == "Tj" && n >= 1) {
        // The baseline stands 3 points above the bottom of its line.
        int line = static_cast<int>(std::lround((kHeight + 3 - y) / kLine)) - 1;
        content.runs.push_back(
            {page, line, static_cast<int>(std::lround(x / kColumn)), font, operands[n - 1].text});
      } else if (t.text == "re" && n >= 4) {
        double bx = operands[n - 4].value, by = operands[n - 3].value, w = operands[n - 2].value;
        int line = static_cast<int>(std::lround((kHeight - by) / kLine)) - 1;
        content.boxes.push_back({page, line, static_cast<int>(std::lround(bx / kColumn)),
                                 static_cast<int>(std::lround((bx + w) / kColumn))});
      }
      operands.clear();
    }
  }
  return content;
}

// A character that is not a blank, at its place, in the face it is drawn
// in.
struct Mark {
  int page, line, column;
  char c;
  bool operator==(const Mark&) const = default;
  auto operator<=>(const Mark&) const = default;
};

// The characters of the runs drawn in `font`, one by one.
inline std::vector<Mark> MarksIn(const Content& content, const std::string& font) {
  std::vector<Mark> marks;
  for (const TextRun& r : content.runs) {
    if (r.font != font) continue;
    for (size_t i = 0; i < r.text.size(); ++i)
      if (r.text[i] != ' ') marks.push_back({r.page, r.line, r.column + static_cast<int>(i), r.text[i]});
  }
  std::sort(marks.begin(), marks.end());
  return marks;
}

}  // namespace testing_pdf
