#include "screenc/screen_source.h"

#include "screenc/text_util.h"

namespace screenc {
namespace {

struct TypeName {
  const char* name;
  int type;
};
constexpr TypeName kTypeNames[] = {
    {"text", 0},  {"int", 1},   {"date", 2},  {"dateword", 3}, {"check", 7},
    {"yn", 8},    {"ts", 9},    {"amount", 10}, {"dec1", 11},  {"dec2", 12},
    {"dec3", 13}, {"dec4", 14}, {"dec5", 15}, {"dec6", 16},    {"dec7", 17},
    {"dec8", 18}, {"dec9", 19},
};

bool ParseType(const std::string& s, int& out) {
  for (const TypeName& t : kTypeNames)
    if (s == t.name) {
      out = t.type;
      return true;
    }
  return ParseInt(s, 0, 31, out);
}

enum class Section { None, Text, Fields };

// One line of the fields section; false (with a message) when malformed.
bool ParseFieldLine(const std::string& line, int ln, const std::string& file, Diagnostics& diag,
                    FieldSpec& f) {
  std::vector<std::string> w = Words(line);
  // A word starting with '#' begins a comment that runs to the end of the line.
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i][0] == '#') {
      w.resize(i);
      break;
    }
  if (w.size() != 8 && w.size() != 9) {
    diag.Add(file, ln, "a field line has 8 or 9 columns (row col width type sub entry upper check [byte5]), found " +
                           std::to_string(w.size()));
    return false;
  }
  f.line = ln;
  bool ok = true;
  auto num = [&](const std::string& s, int lo, int hi, int& out, const char* what) {
    if (!ParseInt(s, lo, hi, out)) {
      diag.Add(file, ln, std::string(what) + " '" + s + "' is not a number " + std::to_string(lo) + "-" +
                             std::to_string(hi));
      ok = false;
    }
  };
  num(w[0], 0, 31, f.row, "row");
  num(w[1], 0, 127, f.col, "column");
  num(w[2], 0, 127, f.width, "width");
  if (!ParseType(w[3], f.type)) {
    diag.Add(file, ln, "type '" + w[3] + "' is none of text int date dateword check yn ts amount dec1-dec9 0-31");
    ok = false;
  }
  num(w[4], 0, 511, f.sub, "subscript");
  num(w[5], 0, 3, f.entry, "entry bits");
  if (w[6] == "U") f.upper = true;
  else if (w[6] == "-") f.upper = false;
  else {
    diag.Add(file, ln, "upper-case flag '" + w[6] + "' is neither 'U' nor '-'");
    ok = false;
  }
  num(w[7], 0, 15, f.check, "check code");
  if (w.size() == 9 && !ParseHex(w[8], 0, 255, f.byte5)) {
    diag.Add(file, ln, "byte 5 '" + w[8] + "' is not a hexadecimal byte");
    ok = false;
  }
  return ok;
}

}  // namespace

bool IsNumericType(int type) { return type == 1 || (type >= 10 && type <= 19); }

int FieldSpan(const FieldSpec& f) { return f.width + (IsNumericType(f.type) ? 1 : 0); }

ScreenSource ParseScreenSource(const std::string& content, const std::string& file,
                               Diagnostics& diag) {
  ScreenSource src;
  std::array<int, kTextRows> row_line{};
  bool had_text = false;
  Section section = Section::None;
  int section_line = 0;
  std::vector<std::string> lines = SplitLines(content);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    int ln = static_cast<int>(i) + 1;
    if (section == Section::Text) {
      if (TrimRight(line) == "end") {
        section = Section::None;
        continue;
      }
      if (TrimRight(line).empty()) continue;
      int row = -1;
      if (line.size() < 3 || line[2] != '|' || !ParseInt(line.substr(0, 2), 0, kTextRows - 1, row)) {
        diag.Add(file, ln, "a text line starts with the row 00-23 and '|' (\"05|text\"), or the section ends with 'end'");
        continue;
      }
      std::string text = TrimRight(std::string_view(line).substr(3));
      int bad = FirstBadChar(text);
      if (bad >= 0) {
        diag.Add(file, ln, "character " + std::to_string(static_cast<unsigned char>(text[bad])) +
                               " at column " + std::to_string(bad) + " is outside 32-126");
        continue;
      }
      if (static_cast<int>(text.size()) > kScreenCols) {
        diag.Add(file, ln, "text passes column 80: " + std::to_string(text.size()) +
                               " characters on row " + std::to_string(row));
        continue;
      }
      if (row_line[row] != 0) {
        diag.Add(file, ln, "row " + std::to_string(row) + " is already given on line " +
                               std::to_string(row_line[row]));
        continue;
      }
      row_line[row] = ln;
      src.text[row] = text;
      continue;
    }
    std::string trimmed = TrimRight(line);
    size_t lead = trimmed.find_first_not_of(" \t");
    if (lead == std::string::npos) continue;
    trimmed = trimmed.substr(lead);
    if (trimmed[0] == '#') continue;
    if (section == Section::Fields) {
      if (trimmed == "end") {
        section = Section::None;
        continue;
      }
      FieldSpec f;
      if (ParseFieldLine(trimmed, ln, file, diag, f)) src.fields.push_back(f);
      continue;
    }
    if (trimmed == "text") {
      if (had_text) diag.Add(file, ln, "a second text section");
      had_text = true;
      section = Section::Text;
      section_line = ln;
    } else if (trimmed == "fields") {
      if (src.has_fields_section) diag.Add(file, ln, "a second fields section");
      src.has_fields_section = true;
      src.fields_line = ln;
      section = Section::Fields;
      section_line = ln;
    } else {
      diag.Add(file, ln, "expected 'text', 'fields' or a '#' comment, found '" + trimmed + "'");
    }
  }
  if (section != Section::None)
    diag.Add(file, section_line, std::string("the ") + (section == Section::Text ? "text" : "fields") +
                                     " section that starts here has no 'end'");
  if (!had_text) diag.Add(file, 0, "no text section");
  return src;
}

}  // namespace screenc
