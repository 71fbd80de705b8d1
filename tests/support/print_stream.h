// What a print file of the program puts on paper, read by the program's own
// conventions rather than as a printer would: every form ends with CR FF
// and is one page, every line ends with CR LF, a CR inside a line starts a
// pass over it again (data struck a second time), data is printed between
// the data-on and data-off sequences, and a line holding the band-on
// sequence is banded. The tests hold a PDF made of the same bytes against
// this.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/pdf_reader.h"

namespace testing_pdf {

struct Sequences {
  std::string band_on, band_off, data_on, data_off;
};

struct Paper {
  // Every character that is not a blank, with its face.
  std::vector<Mark> bold, regular;
  // (page, line) of the banded lines.
  std::vector<std::pair<int, int>> banded;
  // The text of every page: its lines without the sequences or the passes
  // after the first.
  std::vector<std::vector<std::string>> text;
};

inline std::vector<std::string> Split(const std::string& s, const std::string& by) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (size_t end; (end = s.find(by, at)) != std::string::npos; at = end + by.size())
    parts.push_back(s.substr(at, end - at));
  parts.push_back(s.substr(at));
  return parts;
}

inline Paper ReadPrintFile(const std::string& prn, const Sequences& seq = {}) {
  Paper paper;
  std::vector<std::string> forms = Split(prn, "\r\f");
  forms.pop_back();  // what follows the last form feed: nothing
  for (size_t page = 0; page < forms.size(); ++page) {
    std::vector<std::string> lines = Split(forms[page], "\r\n");
    if (lines.back().empty()) lines.pop_back();
    paper.text.emplace_back();
    for (size_t line = 0; line < lines.size(); ++line) {
      const std::string& l = lines[line];
      if (!seq.band_on.empty() && l.find(seq.band_on) != std::string::npos)
        paper.banded.push_back({static_cast<int>(page), static_cast<int>(line)});
      std::string cells;
      std::vector<bool> bold;
      bool data = false;
      size_t column = 0;
      bool first_pass = true;
      for (size_t i = 0; i < l.size();) {
        bool matched = false;
        for (const std::string* s : {&seq.data_on, &seq.data_off, &seq.band_on, &seq.band_off}) {
          if (!s->empty() && l.compare(i, s->size(), *s) == 0) {
            if (s == &seq.data_on) data = true;
            if (s == &seq.data_off) data = false;
            i += s->size();
            matched = true;
            break;
          }
        }
        if (matched) continue;
        char c = l[i++];
        if (c == '\r') {
          column = 0;
          first_pass = false;
          continue;
        }
        if (column >= cells.size()) {
          cells.resize(column + 1, ' ');
          bold.resize(column + 1, false);
        }
        if (first_pass) {
          cells[column] = c;
          bold[column] = data && c != ' ';
        } else if (c != ' ') {
          bold[column] = true;
        }
        ++column;
      }
      while (!cells.empty() && cells.back() == ' ') cells.pop_back();
      paper.text.back().push_back(cells);
      for (size_t col = 0; col < cells.size(); ++col) {
        if (cells[col] == ' ') continue;
        Mark m{static_cast<int>(page), static_cast<int>(line), static_cast<int>(col), cells[col]};
        (bold[col] ? paper.bold : paper.regular).push_back(m);
      }
    }
  }
  std::sort(paper.bold.begin(), paper.bold.end());
  std::sort(paper.regular.begin(), paper.regular.end());
  return paper;
}

// The words of the text, at their places, as pdftotext splits them.
inline std::vector<Word> WordsOf(const Paper& paper) {
  std::vector<Word> words;
  for (size_t page = 0; page < paper.text.size(); ++page)
    for (size_t line = 0; line < paper.text[page].size(); ++line) {
      const std::string& l = paper.text[page][line];
      for (size_t at = l.find_first_not_of(' '); at != std::string::npos;) {
        size_t end = l.find(' ', at);
        if (end == std::string::npos) end = l.size();
        words.push_back({static_cast<int>(page), static_cast<int>(line), static_cast<int>(at),
                         l.substr(at, end - at)});
        at = l.find_first_not_of(' ', end);
      }
    }
  std::sort(words.begin(), words.end());
  return words;
}

// The lines of a page that hold something, without trailing blanks.
inline std::vector<std::string> Filled(const std::vector<std::string>& lines) {
  std::vector<std::string> filled;
  for (std::string l : lines) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    if (!l.empty()) filled.push_back(l);
  }
  return filled;
}

}  // namespace testing_pdf
