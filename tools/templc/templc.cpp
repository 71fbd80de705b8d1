// templc: compiles the readable print templates of data/templates into the
// byte code the print interpreter runs, as constant data in a generated C++
// source and header. A host tool of the build: it reads the source format
// described in data/templates/README.md, and shares with the program only
// the byte code's layout and the variables' areas (printing/template_format.h).
//
//   templc [--names LIST] OUT_DIR FILE.tpl...
//
// writes OUT_DIR/print_templates.h and OUT_DIR/print_templates.cpp. LIST is
// the list of the records' field names that screenc writes, one
// "record name N|T place width count" a line, so that a template may name a
// record's fields instead of numbering them. Errors
// name the file and line and make the tool end with status 1, so that a
// faulty template stops the build instead of the program.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "printing/template_format.h"

namespace {

using printing::kMaxOperand;
using printing::kMaxPicture;
constexpr int kMaxColumns = printing::kFormColumns;  // the printer adds its 5-column margin

// Sizes of the areas the variables are bound to, so that a template that
// reaches past one is refused here rather than read past at print time.
int StringAreaSize(char v) { return printing::IsTextVariable(v) ? printing::AreaSize(v) : 0; }
int NumericAreaSize(char v) { return printing::IsNumberVariable(v) ? printing::AreaSize(v) : 0; }

// A named place of a variable area: a record field from the names list, or
// a place the template names itself with a "name" line.
struct Place {
  bool numeric = false;
  int at = 0;      // numeric: index; text: offset from 0
  int length = 0;  // text: the characters the name covers by default
};
using Names = std::map<std::string, Place>;
// Record code -> its fields' names.
using RecordNames = std::map<std::string, Names>;

struct Compiled {
  std::string name;              // identifier part, from the file name
  std::string base;              // the file name without its extension
  // The places the template names itself, by variable, for the program's
  // drivers that fill them.
  std::map<char, Names> own_names;
  std::vector<std::pair<char, std::string>> own_order;  // as the name lines come
  std::vector<uint8_t> bytes;    // lines, 7Fh, section table
  int end = 0;                   // offset of the 7Fh byte
  int sections = 1;
};

struct Compiler {
  std::string file;
  int line_no = 0;
  bool failed = false;
  int picture_length = -1;  // -1: no picture yet in this template
  const RecordNames* records = nullptr;
  // By lower-case variable: the record whose field names it takes ("names").
  std::map<char, const Names*> bound;
  std::map<char, std::string> bound_code;
  std::map<char, Names>* own = nullptr;  // by variable as written
  std::vector<std::pair<char, std::string>>* own_order = nullptr;

  void Error(const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line_no, what.c_str());
    failed = true;
  }
};

void Operand(std::vector<uint8_t>& out, int n) { out.push_back(static_cast<uint8_t>(n + printing::kOperandBias)); }

bool IsFillChar(char c) { return printing::IsFillCode(c); }

// Plain text of a line: runs of three or more blanks, asterisks or dots
// become fills, everything else literals.
void EmitText(Compiler& cc, std::vector<uint8_t>& out, const std::string& text) {
  size_t i = 0;
  std::string literal;
  auto flush = [&] {
    size_t at = 0;
    while (at < literal.size()) {
      size_t n = std::min(literal.size() - at, static_cast<size_t>(kMaxOperand));
      out.push_back(printing::kCodeLiteral);
      Operand(out, static_cast<int>(n));
      out.insert(out.end(), literal.begin() + at, literal.begin() + at + n);
      at += n;
    }
    literal.clear();
  };
  while (i < text.size()) {
    char c = text[i];
    size_t j = i;
    while (j < text.size() && text[j] == c) ++j;
    size_t run = j - i;
    if (IsFillChar(c) && run >= 3) {
      flush();
      while (run > 0) {
        size_t n = std::min(run, static_cast<size_t>(kMaxOperand));
        out.push_back(static_cast<uint8_t>(c));
        Operand(out, static_cast<int>(n));
        run -= n;
      }
    } else {
      for (size_t k = i; k < j; ++k) {
        if (text[k] < 32 || text[k] > 126) {
          cc.Error("character outside 32-126 in text");
          return;
        }
      }
      literal.append(text, i, run);
    }
    i = j;
  }
  flush();
}

bool ParseNumber(const std::string& s, size_t& at, int& value) {
  while (at < s.size() && s[at] == ' ') ++at;
  if (at >= s.size() || !std::isdigit(static_cast<unsigned char>(s[at]))) return false;
  value = 0;
  while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) {
    value = value * 10 + (s[at] - '0');
    if (value > 100000) return false;
    ++at;
  }
  while (at < s.size() && s[at] == ' ') ++at;
  return true;
}

bool IsNameStart(char c) { return c >= 'A' && c <= 'Z'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool ParseName(const std::string& s, size_t& at, std::string& name) {
  while (at < s.size() && s[at] == ' ') ++at;
  if (at >= s.size() || !IsNameStart(s[at])) return false;
  size_t start = at;
  while (at < s.size() && IsNameChar(s[at])) ++at;
  name = s.substr(start, at - start);
  while (at < s.size() && s[at] == ' ') ++at;
  return true;
}

// The place a name stands for in variable v: the template's own names
// first, then the fields of the record bound to v. False, with a message,
// when there is none or it is of the other kind.
bool LookUp(Compiler& cc, char v, const std::string& name, bool numeric, Place& out) {
  auto own = cc.own->find(v);
  if (own != cc.own->end()) {
    auto it = own->second.find(name);
    if (it != own->second.end()) {
      out = it->second;
      return true;
    }
  }
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(v)));
  auto b = cc.bound.find(lower);
  if (b == cc.bound.end()) {
    cc.Error(std::string("name ") + name + " in variable " + v + ", which names no record (\"names " + lower +
             " RECORD\") and has no such place (\"name " + v + "...\")");
    return false;
  }
  auto it = b->second->find(name);
  if (it == b->second->end()) {
    cc.Error("record " + cc.bound_code[lower] + " has no field named " + name);
    return false;
  }
  if (it->second.numeric != numeric) {
    cc.Error(name + " is " + (it->second.numeric ? "a number" : "text") + " of record " + cc.bound_code[lower] +
             ", not " + (numeric ? "a number" : "text"));
    return false;
  }
  out = it->second;
  return true;
}

// "+" code in front of a variable whose offset or index reaches 64 or more.
int EmitSubscript(std::vector<uint8_t>& out, int position) {
  if (position >= printing::kSubscriptStep) {
    out.push_back(printing::kCodeSubscript);
    Operand(out, position / printing::kSubscriptStep);
  }
  return position % printing::kSubscriptStep;
}

// The items in braces. Each returns the columns it occupies, -1 on error;
// `at` is where the item's operands start.

// {=PICTURE}: the picture of the numbers that follow.
int EmitPicture(Compiler& cc, std::vector<uint8_t>& out, const std::string& picture) {
  if (picture.empty() || static_cast<int>(picture.size()) > kMaxPicture) {
    cc.Error("picture must have 1 to 80 characters");
    return -1;
  }
  out.push_back(printing::kCodePicture);
  Operand(out, static_cast<int>(picture.size()));
  out.insert(out.end(), picture.begin(), picture.end());
  cc.picture_length = static_cast<int>(picture.size());
  return 0;
}

// {$TEXT}: one literal, blanks included.
int EmitLiteral(Compiler& cc, std::vector<uint8_t>& out, const std::string& text) {
  if (text.empty() || static_cast<int>(text.size()) > kMaxOperand) {
    cc.Error("literal must have 1 to 94 characters");
    return -1;
  }
  out.push_back(printing::kCodeLiteral);
  Operand(out, static_cast<int>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
  return static_cast<int>(text.size());
}

// { N}, {*N}, {.N}: a fill, in as many codes as the operand's limit needs.
int EmitFill(Compiler& cc, std::vector<uint8_t>& out, const std::string& item) {
  const char c = item[0];
  size_t at = 1;
  int n = 0;
  if (!ParseNumber(item, at, n) || at != item.size() || n < 1) {
    cc.Error("fill wants a count: {" + std::string(1, c) + "N}");
    return -1;
  }
  int total = n;
  while (n > 0) {
    int k = std::min(n, kMaxOperand);
    out.push_back(static_cast<uint8_t>(c));
    Operand(out, k);
    n -= k;
  }
  return total;
}

// {x OFFSET,LENGTH}, {x NAME} or {x NAME,LENGTH}.
int EmitStringVariable(Compiler& cc, std::vector<uint8_t>& out, const std::string& item, char c, size_t at) {
  int offset = 0, length = 0;
  std::string name;
  if (ParseName(item, at, name)) {
    // The name's offset, its length unless given.
    Place place;
    if (!LookUp(cc, c, name, false, place)) return -1;
    offset = place.at;
    length = place.length;
    if (at < item.size() && item[at] == ',') {
      ++at;
      if (!ParseNumber(item, at, length)) length = -1;
    }
    if (at != item.size() || length < 1 || length > kMaxOperand) {
      cc.Error("string variable wants {x NAME} or {x NAME,LENGTH}, a length of 1 to 94");
      return -1;
    }
  } else if (!ParseNumber(item, at, offset) || at >= item.size() || item[at] != ',') {
    cc.Error("string variable wants {x OFFSET,LENGTH}");
    return -1;
  } else {
    ++at;
    if (!ParseNumber(item, at, length) || at != item.size() || length < 1 || length > kMaxOperand) {
      cc.Error("string variable wants a length of 1 to 94");
      return -1;
    }
  }
  int size = StringAreaSize(c);
  if (size == 0) {
    cc.Error(std::string("unbound string variable ") + c);
    return -1;
  }
  if (offset + length > size) {
    cc.Error(std::string("string variable ") + c + " reaches past its area");
    return -1;
  }
  int low = EmitSubscript(out, offset);
  out.push_back(static_cast<uint8_t>(c));
  Operand(out, length);
  Operand(out, low);
  return length;
}

// {X INDEX} or {X NAME}, and with @ in front ({@X ...}) printed also when 0.
int EmitNumericVariable(Compiler& cc, std::vector<uint8_t>& out, const std::string& item, char c, size_t at,
                        bool force) {
  int index = 0;
  std::string name;
  if (ParseName(item, at, name)) {
    Place place;
    if (!LookUp(cc, c, name, true, place)) return -1;
    index = place.at;
    if (at != item.size()) {
      cc.Error("numeric variable wants {X NAME}");
      return -1;
    }
  } else if (!ParseNumber(item, at, index) || at != item.size()) {
    cc.Error("numeric variable wants {X INDEX} or {X NAME}");
    return -1;
  }
  int size = NumericAreaSize(c);
  if (size == 0) {
    cc.Error(std::string("unbound numeric variable ") + c);
    return -1;
  }
  if (index >= size) {
    cc.Error(std::string("numeric variable ") + c + " reaches past its area");
    return -1;
  }
  if (cc.picture_length < 0) {
    cc.Error("numeric variable before the template's first picture");
    return -1;
  }
  if (force) out.push_back(printing::kCodeForce);
  int low = EmitSubscript(out, index);
  out.push_back(static_cast<uint8_t>(c));
  Operand(out, low);
  return cc.picture_length;
}

// One item in braces; returns the columns it occupies, -1 on error.
int EmitItem(Compiler& cc, std::vector<uint8_t>& out, const std::string& item, bool& bar) {
  if (item == "|") {
    out.push_back(printing::kCodeSectionEnd);
    bar = true;
    return 0;
  }
  if (item.empty()) {
    cc.Error("empty item {}");
    return -1;
  }
  char c = item[0];
  if (c == '=') return EmitPicture(cc, out, item.substr(1));
  if (c == '$') return EmitLiteral(cc, out, item.substr(1));
  if (IsFillChar(c)) return EmitFill(cc, out, item);
  if (c == '@') {
    if (item.size() < 2) {
      cc.Error("@ wants a numeric variable");
      return -1;
    }
    c = item[1];
    if (c >= 'A' && c <= 'Z') return EmitNumericVariable(cc, out, item, c, 2, true);
  } else {
    if (c >= 'a' && c <= 'z') return EmitStringVariable(cc, out, item, c, 1);
    if (c >= 'A' && c <= 'Z') return EmitNumericVariable(cc, out, item, c, 1, false);
  }
  cc.Error("unknown item {" + item + "}");
  return -1;
}

void CompileLine(Compiler& cc, std::vector<uint8_t>& out, const std::string& body) {
  int column = 0;
  bool bar = false;
  std::string text;
  size_t i = 0;
  while (i < body.size()) {
    char c = body[i];
    if (c == '{') {
      size_t close = body.find('}', i + 1);
      if (close == std::string::npos) {
        cc.Error("unclosed {");
        return;
      }
      std::string item = body.substr(i + 1, close - i - 1);
      if (!item.empty() && item[0] == '>') {
        // Tab: blanks up to the column, joined to the text around them.
        size_t at = 1;
        int target = 0;
        int here = column + static_cast<int>(text.size());
        if (!ParseNumber(item, at, target) || at != item.size() || target < here) {
          cc.Error("tab {" + item + "} at column " + std::to_string(here));
          return;
        }
        text.append(target - here, ' ');
        i = close + 1;
        continue;
      }
      EmitText(cc, out, text);
      column += static_cast<int>(text.size());
      text.clear();
      int width = EmitItem(cc, out, body.substr(i + 1, close - i - 1), bar);
      if (width < 0) return;
      column += width;
      i = close + 1;
    } else if (c == '}') {
      cc.Error("} without {");
      return;
    } else {
      text.push_back(c);
      ++i;
    }
  }
  EmitText(cc, out, text);
  column += static_cast<int>(text.size());
  if (column > kMaxColumns) {
    cc.Error("line is " + std::to_string(column) + " columns wide, more than " + std::to_string(kMaxColumns));
  }
  out.push_back(printing::kCodeLineEnd);
}

// "names v RECORD": from here on the variable pair v/V takes the field names
// of the record.
void BindRecord(Compiler& cc, const std::string& line) {
  std::istringstream words(line.substr(6));
  std::string var, code, extra;
  words >> var >> code;
  if (var.size() != 1 || var[0] < 'a' || var[0] > 'z' || code.empty() || (words >> extra)) {
    cc.Error("names wants a string variable and a record code: names f 1040B");
    return;
  }
  auto it = cc.records ? cc.records->find(code) : RecordNames::const_iterator{};
  if (!cc.records || it == cc.records->end()) {
    cc.Error("no names of record " + code + (cc.records ? "" : " (templc ran without --names)"));
    return;
  }
  cc.bound[var[0]] = &it->second;
  cc.bound_code[var[0]] = code;
}

// "name v OFFSET[,LENGTH] NAME" or "name V INDEX NAME": the template names a
// place of a variable area itself, for its driver to fill by that name.
void NamePlace(Compiler& cc, const std::string& line) {
  size_t at = 5;
  while (at < line.size() && line[at] == ' ') ++at;
  if (at >= line.size() || !std::isalpha(static_cast<unsigned char>(line[at]))) {
    cc.Error("name wants a variable, a place and a name: name w8 L38_table");
    return;
  }
  const char v = line[at++];
  Place place;
  place.numeric = std::isupper(static_cast<unsigned char>(v)) != 0;
  place.length = 1;
  std::string name;
  bool ok = ParseNumber(line, at, place.at);
  if (ok && !place.numeric && at < line.size() && line[at] == ',') {
    ++at;
    ok = ParseNumber(line, at, place.length) && place.length >= 1 && place.length <= kMaxOperand;
  }
  ok = ok && ParseName(line, at, name) && at == line.size();
  if (!ok) {
    cc.Error(std::string("name wants ") + (place.numeric ? "name V INDEX NAME" : "name v OFFSET[,LENGTH] NAME"));
    return;
  }
  const int size = place.numeric ? NumericAreaSize(v) : StringAreaSize(v);
  if (size == 0 || place.at + (place.numeric ? 1 : place.length) > size) {
    cc.Error(std::string("name ") + name + (size == 0 ? " of an unbound variable " : " reaches past the area of ") + v);
    return;
  }
  // One namespace of constants holds the names of every variable.
  for (const auto& [var, names] : *cc.own)
    if (names.count(name)) {
      cc.Error("the template names " + name + " twice");
      return;
    }
  (*cc.own)[v][name] = place;
  cc.own_order->push_back({v, name});
}

bool CompileFile(const std::string& path, const RecordNames* records, Compiled& result) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", path.c_str());
    return false;
  }
  Compiler cc;
  cc.file = path;
  cc.records = records;
  cc.own = &result.own_names;
  cc.own_order = &result.own_order;
  std::vector<int> section_starts;
  std::string line;
  while (std::getline(in, line)) {
    ++cc.line_no;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
      line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '>') {
      CompileLine(cc, result.bytes, line.substr(1));
      continue;
    }
    if (line.rfind("names ", 0) == 0) {
      BindRecord(cc, line);
      continue;
    }
    if (line.rfind("name ", 0) == 0) {
      NamePlace(cc, line);
      continue;
    }
    if (line.rfind("section ", 0) == 0) {
      size_t at = 8;
      int n = 0;
      if (!ParseNumber(line, at, n) || at != line.size()) {
        cc.Error("section wants its number");
        continue;
      }
      int expected = static_cast<int>(section_starts.size()) + 1;
      if (n == 0 && section_starts.empty() && result.bytes.empty()) continue;
      if (n != expected) {
        cc.Error("section " + std::to_string(n) + " where " + std::to_string(expected) +
                 " was due");
        continue;
      }
      section_starts.push_back(static_cast<int>(result.bytes.size()));
      continue;
    }
    cc.Error("a line must start with '>', ';', 'section', 'names' or 'name'");
  }
  if (result.bytes.size() > 0xFFFF) cc.Error("template longer than 65535 bytes");
  if (cc.failed) return false;
  result.end = static_cast<int>(result.bytes.size());
  result.bytes.push_back(printing::kCodeTemplateEnd);
  for (int start : section_starts) {
    result.bytes.push_back(static_cast<uint8_t>(start & 0xFF));
    result.bytes.push_back(static_cast<uint8_t>(start >> 8));
  }
  result.sections = static_cast<int>(section_starts.size()) + 1;
  return true;
}

// "data/templates/f1040p1.tpl" -> "f1040p1".
std::string BaseFromPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.find('.');
  if (dot != std::string::npos) base.resize(dot);
  return base;
}

// "f1040p1.tpl" -> "F1040p1": the identifier part of the generated names.
std::string NameFromPath(const std::string& path) {
  std::string base = BaseFromPath(path);
  std::string name;
  bool upper = true;
  for (char c : base) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    name.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    upper = false;
  }
  return name;
}

bool WriteIfChanged(const std::string& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::stringstream ss;
    ss << old.rdbuf();
    if (ss.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

// The names list of screenc; false (with a message) when it cannot be read
// or a line is malformed.
bool ReadNames(const std::string& path, RecordNames& out) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", path.c_str());
    return false;
  }
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    std::istringstream words(line);
    std::string code, name, kind;
    Place place;
    int count = 0;
    if (!(words >> code >> name >> kind >> place.at >> place.length >> count) || (kind != "N" && kind != "T")) {
      std::fprintf(stderr, "%s:%d: not \"record name N|T place width count\"\n", path.c_str(), line_no);
      return false;
    }
    place.numeric = kind == "N";
    if (!place.numeric) --place.at;  // text positions count from 1, offsets from 0
    out[code][name] = place;
  }
  return true;
}

// The places a template names itself, as constants of a namespace named
// after the template, for the driver that fills them.
std::string OwnNamesHeader(const Compiled& c) {
  if (c.own_names.empty()) return "";
  std::string h = "\n// Places of " + c.base + ".tpl's work areas, as its name lines give them.\nnamespace work_" +
                  c.base + " {\n";
  for (const auto& [var, name] : c.own_order) {
    const Place& place = c.own_names.at(var).at(name);
    h += "inline constexpr int " + name + " = " + std::to_string(place.at) + ";  // " + std::string(1, var) + "\n";
    if (!place.numeric && place.length > 1)
      h += "inline constexpr int " + name + "_length = " + std::to_string(place.length) + ";\n";
  }
  return h + "}  // namespace work_" + c.base + "\n";
}

int main(int argc, char** argv) {
  int first = 1;
  RecordNames records;
  bool have_names = false;
  if (argc > 2 && std::string(argv[1]) == "--names") {
    if (!ReadNames(argv[2], records)) return 1;
    have_names = true;
    first = 3;
  }
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: templc [--names LIST] OUT_DIR FILE.tpl...\n");
    return 1;
  }
  std::string out_dir = argv[first];
  std::vector<Compiled> all;
  bool ok = true;
  for (int i = first + 1; i < argc; ++i) {
    Compiled c;
    c.name = NameFromPath(argv[i]);
    c.base = BaseFromPath(argv[i]);
    if (!CompileFile(argv[i], have_names ? &records : nullptr, c)) ok = false;
    all.push_back(std::move(c));
  }
  if (!ok) return 1;

  std::string h =
      "// Generated by templc from data/templates; edit the sources there.\n"
      "#pragma once\n\n#include \"printing/template.h\"\n\nnamespace printing {\n\n";
  std::string cpp =
      "// Generated by templc from data/templates; edit the sources there.\n"
      "#include \"print_templates.h\"\n\nnamespace printing {\nnamespace {\n\n";
  for (const Compiled& c : all) {
    h += "extern const Template Template" + c.name + ";  // " + std::to_string(c.sections) +
         " section(s)\n";
    cpp += "constexpr uint8_t k" + c.name + "Bytes[" + std::to_string(c.bytes.size()) + "] = {";
    for (size_t i = 0; i < c.bytes.size(); ++i) {
      if (i % 16 == 0) cpp += "\n   ";
      cpp += " " + std::to_string(c.bytes[i]) + ",";
    }
    cpp += "\n};\n\n";
  }
  cpp += "}  // namespace\n\n";
  for (const Compiled& c : all) {
    cpp += "const Template Template" + c.name + " = {k" + c.name + "Bytes, k" + c.name +
           "Bytes + " + std::to_string(c.end + 1) + ", " + std::to_string(c.bytes.size()) +
           ", " + std::to_string(c.sections) + "};\n";
  }
  for (const Compiled& c : all) h += OwnNamesHeader(c);
  h += "\n}  // namespace printing\n";
  cpp += "\n}  // namespace printing\n";
  if (!WriteIfChanged(out_dir + "/print_templates.h", h) ||
      !WriteIfChanged(out_dir + "/print_templates.cpp", cpp)) {
    std::fprintf(stderr, "templc: cannot write into %s\n", out_dir.c_str());
    return 1;
  }
  return 0;
}
