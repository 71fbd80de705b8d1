#include "storage/record_dump.h"

#include <cstdio>
#include <map>
#include <vector>

#include "platform/cp437.h"

namespace storage {

namespace {

template <typename... A>
std::string Say(const char* format, A... args) {
  char text[200];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// Stored text is code page 437; both outputs give it as UTF-8.
void PutUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string Utf8(const std::string& cp437) {
  std::string out;
  for (unsigned char c : cp437) PutUtf8(out, c >= 0x20 && c < 0x7F ? c : platform::kCp437[c]);
  return out;
}

std::string Quoted(const std::string& cp437) {
  std::string out = "\"";
  for (unsigned char c : cp437) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      PutUtf8(out, platform::kCp437[c]);
    }
  }
  return out + "\"";
}

std::string Trimmed(const std::string& s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

struct Run {
  int at;  // position from 1
  std::string text;
};

// Stretches of text that hold no two blanks in a row, so that a name of
// several words stays one run while separate fields come apart.
std::vector<Run> TextRuns(const std::string& text) {
  std::vector<Run> runs;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < text.size() && !(text[i] == ' ' && (i + 1 == text.size() || text[i + 1] == ' '))) ++i;
    runs.push_back({static_cast<int>(start) + 1, text.substr(start, i - start)});
  }
  return runs;
}

struct Return {
  const StoredRecord* tp = nullptr;
  std::vector<const StoredRecord*> records;
};

std::string CodeOf(const StoredRecord& r) { return Trimmed(r.Code().substr(0, 5)); }
std::string InstanceOf(const StoredRecord& r) { return Trimmed(r.Code().substr(5, 1)); }

void TextRecord(std::string& out, const StoredRecord& r) {
  out += "  record " + Utf8(CodeOf(r));
  if (!InstanceOf(r).empty()) out += " instance " + Utf8(InstanceOf(r));
  if (r.key.compare(11, 4, "0000") != 0) out += " number " + r.key.substr(11, 4);
  if (!r.ok) {
    out += ": damaged, not shown (" + r.fault + ")\n";
    return;
  }
  out += "\n";
  for (size_t i = 0; i < r.values.size(); ++i)
    if (r.values[i] != 0) out += Say("    number %d = %ld\n", static_cast<int>(i), static_cast<long>(r.values[i]));
  for (const Run& run : TextRuns(r.text)) out += Say("    text at %d: ", run.at) + "\"" + Utf8(run.text) + "\"\n";
}

void JsonRecord(std::string& out, const StoredRecord& r) {
  out += "{\"code\": " + Quoted(CodeOf(r)) + ", \"instance\": " + Quoted(InstanceOf(r)) +
         ", \"key\": " + Quoted(r.key);
  if (!r.ok) {
    out += ", \"damaged\": " + Quoted(r.fault) + "}";
    return;
  }
  out += ", \"numbers\": {";
  bool first = true;
  for (size_t i = 0; i < r.values.size(); ++i) {
    if (r.values[i] == 0) continue;
    out += Say("%s\"%d\": %ld", first ? "" : ", ", static_cast<int>(i), static_cast<long>(r.values[i]));
    first = false;
  }
  out += "}, \"text\": [";
  first = true;
  for (const Run& run : TextRuns(r.text)) {
    out += Say("%s{\"at\": %d, \"text\": ", first ? "" : ", ", run.at) + Quoted(run.text) + "}";
    first = false;
  }
  out += "]}";
}

}  // namespace

std::string DumpReturns(const Installation& in, long ref, bool json) {
  std::map<long, Return> returns;
  for (const StoredRecord& r : in.records) {
    if (r.Ref() < 0 || (ref >= 0 && r.Ref() != ref)) continue;
    Return& ret = returns[r.Ref()];
    if (r.ok && r.Code() == kTaxpayerCode && r.key.compare(11, 4, "0000") == 0) ret.tp = &r;
    ret.records.push_back(&r);
  }
  std::string out;
  if (json) out += "{\"returns\": [";
  bool first = true;
  for (const auto& [number, ret] : returns) {
    std::string key = ret.tp ? TaxpayerSearchKey(*ret.tp) : "";
    std::string names = ret.tp ? Trimmed(TaxpayerNames(*ret.tp)) : "";
    if (json) {
      out += Say("%s\n {\"ref\": %ld, \"search_key\": ", first ? "" : ",", number) +
             (ret.tp ? Quoted(key) : "null") + ", \"names\": " + (ret.tp ? Quoted(names) : "null") +
             ", \"records\": [";
      for (size_t i = 0; i < ret.records.size(); ++i) {
        out += i ? ",\n  " : "\n  ";
        JsonRecord(out, *ret.records[i]);
      }
      out += "]}";
    } else {
      out += Say("return %05ld", number);
      if (ret.tp) out += "  search key \"" + Utf8(key) + "\"  names \"" + Utf8(names) + "\"\n";
      else out += "  (no taxpayer record)\n";
      for (const StoredRecord* r : ret.records) TextRecord(out, *r);
    }
    first = false;
  }
  if (json) out += "\n]}\n";
  else if (returns.empty()) out += ref >= 0 ? Say("return %05ld is not on file\n", ref) : "no returns on file\n";
  return out;
}

}  // namespace storage
