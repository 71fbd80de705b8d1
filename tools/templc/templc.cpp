// templc: compiles the readable print templates of data/templates into the
// byte code the print interpreter runs, as constant data in a generated C++
// source and header. A host tool of the build: it reads the source format
// described in data/templates/README.md, and shares with the program only
// the byte code's layout and the variables' areas (printing/template_format.h).
//
//   templc OUT_DIR FILE.tpl...
//
// writes OUT_DIR/print_templates.h and OUT_DIR/print_templates.cpp. Errors
// name the file and line and make the tool end with status 1, so that a
// faulty template stops the build instead of the program.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

struct Compiled {
  std::string name;              // identifier part, from the file name
  std::vector<uint8_t> bytes;    // lines, 7Fh, section table
  int end = 0;                   // offset of the 7Fh byte
  int sections = 1;
};

struct Compiler {
  std::string file;
  int line_no = 0;
  bool failed = false;
  int picture_length = -1;  // -1: no picture yet in this template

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

// "+" code in front of a variable whose offset or index reaches 64 or more.
int EmitSubscript(std::vector<uint8_t>& out, int position) {
  if (position >= printing::kSubscriptStep) {
    out.push_back(printing::kCodeSubscript);
    Operand(out, position / printing::kSubscriptStep);
  }
  return position % printing::kSubscriptStep;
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
  size_t at = 1;
  int n = 0;
  if (c == '=') {
    std::string picture = item.substr(1);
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
  if (c == '$') {
    std::string text = item.substr(1);
    if (text.empty() || static_cast<int>(text.size()) > kMaxOperand) {
      cc.Error("literal must have 1 to 94 characters");
      return -1;
    }
    out.push_back(printing::kCodeLiteral);
    Operand(out, static_cast<int>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    return static_cast<int>(text.size());
  }
  if (IsFillChar(c)) {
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
  bool force = false;
  if (c == '@') {
    force = true;
    if (item.size() < 2) {
      cc.Error("@ wants a numeric variable");
      return -1;
    }
    c = item[1];
    at = 2;
  }
  if (c >= 'a' && c <= 'z' && !force) {
    int offset = 0, length = 0;
    if (!ParseNumber(item, at, offset) || at >= item.size() || item[at] != ',') {
      cc.Error("string variable wants {x OFFSET,LENGTH}");
      return -1;
    }
    ++at;
    if (!ParseNumber(item, at, length) || at != item.size() || length < 1 ||
        length > kMaxOperand) {
      cc.Error("string variable wants a length of 1 to 94");
      return -1;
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
  if (c >= 'A' && c <= 'Z') {
    int index = 0;
    if (!ParseNumber(item, at, index) || at != item.size()) {
      cc.Error("numeric variable wants {X INDEX}");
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

bool CompileFile(const std::string& path, Compiled& result) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read\n", path.c_str());
    return false;
  }
  Compiler cc;
  cc.file = path;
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
    cc.Error("a line must start with '>', ';' or 'section'");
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

// "f1040p1.tpl" -> "F1040p1": the identifier part of the generated names.
std::string NameFromPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.find('.');
  if (dot != std::string::npos) base.resize(dot);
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

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: templc OUT_DIR FILE.tpl...\n");
    return 1;
  }
  std::string out_dir = argv[1];
  std::vector<Compiled> all;
  bool ok = true;
  for (int i = 2; i < argc; ++i) {
    Compiled c;
    c.name = NameFromPath(argv[i]);
    if (!CompileFile(argv[i], c)) ok = false;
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
  h += "\n}  // namespace printing\n";
  cpp += "\n}  // namespace printing\n";
  if (!WriteIfChanged(out_dir + "/print_templates.h", h) ||
      !WriteIfChanged(out_dir + "/print_templates.cpp", cpp)) {
    std::fprintf(stderr, "templc: cannot write into %s\n", out_dir.c_str());
    return 1;
  }
  return 0;
}
