#include "return_input.h"

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "directory/taxpayer.h"
#include "field_directory.h"
#include "fields/entry_checks.h"
#include "fields/field_table.h"
#include "fields/picture.h"
#include "platform/cp437.h"
#include "storage/rec_ctx.h"

namespace t88calc {

namespace {

using Json = nlohmann::json;

struct Reader {
  ReturnRecords& out;
  std::string& error;

  bool Fail(std::string reason) {
    error = std::move(reason);
    return false;
  }
};

std::string Padded6(std::string_view code, char instance) {
  std::string c(code);
  c.resize(5, ' ');
  c += instance;
  return c;
}

// UTF-8 to code page 437, every character one the screens can show.
bool ToCp437(const std::string& utf8, std::string& out) {
  out.clear();
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t u;
    int n;
    if (b < 0x80) u = b, n = 1;
    else if ((b & 0xE0) == 0xC0) u = b & 0x1F, n = 2;
    else if ((b & 0xF0) == 0xE0) u = b & 0x0F, n = 3;
    else if ((b & 0xF8) == 0xF0) u = b & 0x07, n = 4;
    else return false;
    if (i + n > utf8.size()) return false;
    for (int k = 1; k < n; ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    const int c = platform::FromUnicode(u);
    // Control characters, and the two bytes the record stream keeps for
    // itself, are never in a field.
    if (c < 0x20 || c == 0x7F || c == 0xFF) return false;
    out += static_cast<char>(c);
  }
  return true;
}

// A JSON whole number that a record's 32-bit value can hold.
bool WholeNumber(const Json& v, int64_t& out) {
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
    out = static_cast<int64_t>(v.get<uint64_t>());
    return true;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<int64_t>();
  return out >= INT32_MIN && out <= INT32_MAX;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// A number for a numeric field, scaled to its decimals; false when it has
// more decimals than the field or does not fit it as typed and shown.
bool ScaledNumber(const Json& v, const FieldInfo& f, int32_t& out) {
  int64_t scale = 1;
  for (int i = 0; i < f.decimals; ++i) scale *= 10;
  int64_t scaled;
  if (v.is_number_integer()) {
    int64_t whole;
    if (!WholeNumber(v, whole)) return false;
    scaled = whole * scale;
  } else if (v.is_number_float()) {
    const double x = v.get<double>() * static_cast<double>(scale);
    if (!(std::fabs(x) < 4e9)) return false;
    scaled = std::llround(x);
    if (std::fabs(x - static_cast<double>(scaled)) > 1e-4) return false;
  } else {
    return false;
  }
  if (scaled > INT32_MAX || scaled < -INT32_MAX) return false;
  // As typed: at most nine digits, in a field one column wider than its
  // width for the sign.
  int64_t a = scaled < 0 ? -scaled : scaled;
  int digits = 0, typed_decimals = f.decimals;
  while (typed_decimals > 0 && a % 10 == 0 && a != 0) a /= 10, --typed_decimals;
  for (int64_t m = a; m != 0; m /= 10) ++digits;
  if (digits < typed_decimals + 1) digits = typed_decimals + 1;
  const int typed = digits + (typed_decimals > 0 ? 1 : 0) + (scaled < 0 ? 1 : 0);
  if (digits > 9 || typed > f.width + 1) return false;
  char picture[fields::kPictureSize];
  fields::FieldPicture(picture, f.type, f.width);
  fields::FormatPicture(picture, static_cast<int32_t>(scaled));
  if (fields::Fields.Overflow != 0) return false;
  out = static_cast<int32_t>(scaled);
  return true;
}

// A text for a text field, as its type check leaves it; false when the
// editor would refuse it.
bool CheckedText(const std::string& cp437, const FieldInfo& f, std::string& out) {
  out = cp437;
  if (static_cast<int>(out.size()) > f.width) return false;
  if (f.upper)
    for (char& c : out)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const bool blank = out.find_first_not_of(' ') == std::string::npos;
  const char first = out.empty() ? ' ' : out[0];
  switch (f.type) {
    case fields::kCheckMark: {
      const char* at = std::strchr("X1x ", first);
      if (at == nullptr || out.size() > 1) return false;
      out = std::string(1, "XXX "[at - "X1x "]);
      return true;
    }
    case fields::kYesNo: {
      const char* at = std::strchr("YN12yn ", first);
      if (at == nullptr || out.size() > 1) return false;
      out = std::string(1, "YNYNYN "[at - "YN12yn "]);
      return true;
    }
    case fields::kTaxpayerSpouse:
      for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      return out.size() <= 1 && std::strchr("TS ", first) != nullptr;
    case fields::kDate:
    case fields::kDateOrWord: {
      if (blank) return true;
      char output[fields::kTemplateSize] = {};
      std::snprintf(output, sizeof output, "%-*s", f.width, out.c_str());
      if (!fields::CheckDate(output, out.c_str(), f.type == fields::kDateOrWord)) return false;
      out = output;
      out.erase(out.find_last_not_of(' ') + 1);
      return static_cast<int>(out.size()) <= f.width;
    }
    default:
      return true;
  }
}

bool SetField(Reader& r, MemRecord& m, const RecordInfo& rec, const std::string& name, const Json& v) {
  const FieldInfo* f = FindField(rec, name);
  const std::string where = "field " + Quoted(name) + " of record " + Quoted(rec.code);
  if (f == nullptr) return r.Fail("record " + Quoted(rec.code) + " has no field " + Quoted(name));
  if (!f->entered) return r.Fail(where + " is figured by the program, not entered");
  if (v.is_null()) return true;
  if (f->kind == FieldKind::Number) {
    int32_t n;
    if (!v.is_number() || v.is_boolean()) return r.Fail(where + " takes a number");
    if (!ScaledNumber(v, *f, n))
      return r.Fail(where + ": " + v.dump() + " does not fit the field (" + std::to_string(f->width) +
                    " characters, " + std::to_string(f->decimals) + " decimals)");
    m.val[f->at] = n;
    return true;
  }
  if (!v.is_string()) return r.Fail(where + " takes a text");
  std::string cp437, text;
  if (!ToCp437(v.get_ref<const std::string&>(), cp437))
    return r.Fail(where + " holds a character the screens cannot show");
  if (!CheckedText(cp437, *f, text))
    return r.Fail(where + ": " + v.dump() + " does not fit the field (" + std::to_string(f->width) +
                  " characters)");
  for (size_t i = 0; i < text.size(); ++i) m.txt[f->at - 1 + i] = text[i];
  return true;
}

bool ReadFields(Reader& r, const RecordInfo& rec, char instance, const Json& fields) {
  if (!fields.is_object()) return r.Fail("record " + Quoted(rec.code) + " must be an object of fields");
  MemRecord& m = r.out.Put(Padded6(rec.code, instance).c_str());
  // A new instance carries its selector letter at position 1, as the
  // screen puts it there.
  if (rec.instances) m.txt[0] = instance;
  for (const auto& [name, value] : fields.items())
    if (!SetField(r, m, rec, name, value)) return false;
  return true;
}

bool ReadOwnForm(Reader& r, const Json& records) {
  if (!records.is_object()) return r.Fail("\"records\" must be an object");
  for (const auto& [code, body] : records.items()) {
    const RecordInfo* rec = FindRecord(code);
    if (rec == nullptr) return r.Fail("unknown record " + Quoted(code));
    if (!rec->instances) {
      if (!ReadFields(r, *rec, ' ', body)) return false;
      continue;
    }
    if (!body.is_object()) return r.Fail("record " + Quoted(code) + " must be an object of instances");
    for (const auto& [letter, fields] : body.items()) {
      if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z')
        return r.Fail("instance " + Quoted(letter) + " of record " + Quoted(code) +
                      " is not a selector letter A to Z");
      if (!ReadFields(r, *rec, letter[0], fields)) return false;
    }
  }
  return true;
}

// The dump's form: numbers by index and text runs by position, as stored.
bool ReadDumpRecord(Reader& r, const Json& j) {
  if (!j.is_object()) return r.Fail("a record of \"records\" must be an object");
  if (j.contains("damaged")) return r.Fail("the dump marks a record damaged");
  const auto code = j.find("code");
  const auto instance = j.find("instance");
  if (code == j.end() || !code->is_string()) return r.Fail("a record without its \"code\"");
  std::string letter = instance != j.end() && instance->is_string() ? instance->get<std::string>() : "";
  const std::string& c = code->get_ref<const std::string&>();
  if (c.empty() || c.size() > 5 || letter.size() > 1) return r.Fail("record code " + Quoted(c) + " is not one");
  const auto key = j.find("key");
  if (key != j.end() && key->is_string() && key->get_ref<const std::string&>().size() == 15 &&
      key->get_ref<const std::string&>().compare(11, 4, "0000") != 0)
    return r.Fail("record " + Quoted(c) + " has a record number the screens never give");
  const int values = c == directory::kTaxpayerCode ? storage::kTaxpayerValues : storage::kGeneralValues;
  MemRecord& m = r.out.Put(Padded6(c, letter.empty() ? ' ' : letter[0]).c_str());
  if (const auto numbers = j.find("numbers"); numbers != j.end()) {
    if (!numbers->is_object()) return r.Fail("\"numbers\" of record " + Quoted(c) + " must be an object");
    for (const auto& [index, value] : numbers->items()) {
      char* end = nullptr;
      const long i = std::strtol(index.c_str(), &end, 10);
      if (index.empty() || *end != '\0' || i < 0 || i >= values)
        return r.Fail("record " + Quoted(c) + " has no number " + Quoted(index));
      int64_t n;
      if (!WholeNumber(value, n))
        return r.Fail("number " + index + " of record " + Quoted(c) + " is not a 32-bit whole number");
      m.val[i] = static_cast<int32_t>(n);
    }
  }
  if (const auto runs = j.find("text"); runs != j.end()) {
    if (!runs->is_array()) return r.Fail("\"text\" of record " + Quoted(c) + " must be an array");
    for (const Json& run : *runs) {
      const auto at = run.find("at");
      const auto text = run.find("text");
      std::string cp437;
      if (!run.is_object() || at == run.end() || !at->is_number_integer() || text == run.end() ||
          !text->is_string() || !ToCp437(text->get<std::string>(), cp437))
        return r.Fail("a text run of record " + Quoted(c) + " is not {\"at\": N, \"text\": \"...\"}");
      const int64_t p = at->get<int64_t>();
      if (p < 1 || p - 1 + static_cast<int64_t>(cp437.size()) > storage::kTextSize - 1)
        return r.Fail("a text run of record " + Quoted(c) + " lies outside the record");
      std::memcpy(m.txt + p - 1, cp437.data(), cp437.size());
    }
  }
  return true;
}

}  // namespace

bool ReadReturn(std::string_view line, ReturnRecords& out, InputLine& meta, std::string& error) {
  out.Clear();
  out.ref = 1;
  meta = InputLine{};
  Reader r{out, error};
  const Json j = Json::parse(line.begin(), line.end(), nullptr, false);
  if (j.is_discarded()) return r.Fail("not a JSON text");
  if (!j.is_object()) return r.Fail("not a JSON object");
  if (const auto id = j.find("id"); id != j.end()) meta.id = id->dump();
  const auto records = j.find("records");
  if (records == j.end()) return r.Fail("no \"records\"");
  if (!records->is_array()) return ReadOwnForm(r, *records);

  meta.dumped = true;
  if (const auto ref = j.find("ref"); ref != j.end()) {
    int64_t n;
    if (!WholeNumber(*ref, n) || n < 1 || n > directory::kMaxReference)
      return r.Fail("\"ref\" is not a reference number");
    out.ref = static_cast<int32_t>(n);
    if (meta.id.empty()) meta.id = ref->dump();
  }
  for (const Json& rec : *records)
    if (!ReadDumpRecord(r, rec)) return false;
  return true;
}

}  // namespace t88calc
