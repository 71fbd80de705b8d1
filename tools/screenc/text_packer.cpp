#include "screenc/text_packer.h"

namespace screenc {

void BitWriter::Put(unsigned v, int n) {
  for (int i = n - 1; i >= 0; --i) {
    if (bits_ % 8 == 0) bytes_.push_back(0);
    if ((v >> i) & 1u) bytes_.back() |= static_cast<uint8_t>(0x80u >> (bits_ % 8));
    ++bits_;
  }
}

void BitWriter::PutCode(int code) {
  if (code < 128) {
    Put(static_cast<unsigned>(code), 7);
  } else {
    Put(static_cast<unsigned>((code - 128) / 4), 7);
    Put(static_cast<unsigned>((code - 128) % 4), 2);
  }
}

namespace {

// Follows the painter's state while codes are written, so that the packer
// knows where a row move lands and when a column move sets the margin.
struct PainterModel {
  BitWriter out;
  int col = 0;          // cursor column, after the pending run is written
  int margin = 0;
  bool margin_pending = false;
  int run_start = 0;    // column where the pending run will be written
  int run_length = 0;
  int row = 0;
  std::string error;

  bool Flush() {
    if (run_start + run_length > kScreenCols) {
      error = "a run of " + std::to_string(run_length) + " characters at column " +
              std::to_string(run_start) + " of row " + std::to_string(row) + " passes column 80";
      return false;
    }
    run_length = 0;
    run_start = col;
    return true;
  }
  bool RowMove(int r) {
    if (!Flush()) return false;
    out.PutCode(kRowMove + r);
    row = r;
    col = run_start = margin;
    margin_pending = true;
    return true;
  }
  bool ColumnMove(int c) {
    if (!Flush()) return false;
    out.PutCode(kColumnMove + c);
    col = run_start = c;
    if (margin_pending) {
      margin = c;
      margin_pending = false;
    }
    return true;
  }
  void Char(char ch) {
    out.PutCode(static_cast<unsigned char>(ch));
    ++col;
    ++run_length;
  }
  void Dots(int n) {
    out.PutCode(kDotLeader + n);
    col += n;
    run_length += n;
  }
};

}  // namespace

bool PackScreenText(const std::array<std::string, kTextRows>& rows, std::vector<uint8_t>& stream,
                    std::string* error) {
  PainterModel m;
  for (int r = 0; r < kTextRows; ++r) {
    const std::string& line = rows[r];
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() > static_cast<size_t>(kScreenCols)) {
      if (error) *error = "row " + std::to_string(r) + " passes column 80";
      return false;
    }
    if (!m.RowMove(r)) break;
    size_t i = 0;
    bool ok = true;
    while (i < line.size() && ok) {
      if (line[i] == ' ') {
        size_t j = i;
        while (j < line.size() && line[j] == ' ') ++j;
        if (j == line.size()) break;  // trailing blanks paint nothing
        // Two blanks or more cost more than a column move (7 bits each
        // against 9); so do the leading blanks of a row, whatever the margin.
        if (j - i >= 2 || static_cast<int>(i) != m.col) {
          if (static_cast<int>(j) != m.col) ok = m.ColumnMove(static_cast<int>(j));
        } else {
          m.Char(' ');
        }
        i = j;
        continue;
      }
      if (static_cast<int>(i) != m.col) {
        ok = m.ColumnMove(static_cast<int>(i));
        continue;
      }
      if (line[i] == '.') {
        size_t j = i;
        while (j < line.size() && line[j] == '.') ++j;
        size_t n = j - i;
        while (n > 0) {
          int chunk = static_cast<int>(n > kMaxDots ? kMaxDots : n);
          // A single full stop is cheaper as a character.
          if (chunk == 1) m.Char('.');
          else m.Dots(chunk);
          n -= static_cast<size_t>(chunk);
        }
        i = j;
        continue;
      }
      m.Char(line[i]);
      ++i;
    }
    if (!ok) break;
  }
  if (m.error.empty()) m.Flush();
  if (!m.error.empty()) {
    if (error) *error = m.error;
    return false;
  }
  m.out.PutCode(kEndCode);
  if (m.out.Bytes().size() > kMaxStreamBytes) {
    if (error) *error = "the packed text takes " + std::to_string(m.out.Bytes().size()) +
                        " bytes, more than the 8192 the reader can count";
    return false;
  }
  stream = m.out.Bytes();
  return true;
}

std::vector<uint8_t> MakeTextBlock(int field_count, const std::string& record,
                                   const std::vector<uint8_t>& stream) {
  std::vector<uint8_t> block;
  block.push_back(static_cast<uint8_t>(field_count));
  for (size_t i = 0; i < fields::kTextBlockCodeLength; ++i)
    block.push_back(static_cast<uint8_t>(i < record.size() ? record[i] : ' '));
  block.push_back(0);
  static_assert(fields::kTextBlockCode + fields::kTextBlockCodeLength + 1 == fields::kTextBlockStream);
  block.insert(block.end(), stream.begin(), stream.end());
  block.push_back(0);
  return block;
}

std::array<uint8_t, fields::kDescriptorSize> PackField(const FieldSpec& f) {
  fields::FieldDescriptor d;
  d.column = static_cast<unsigned>(f.col);
  d.row = static_cast<unsigned>(f.row);
  d.check = static_cast<unsigned>(f.check);
  d.width = static_cast<unsigned>(f.width);
  d.subscript = static_cast<unsigned>(f.sub);
  d.entry = static_cast<unsigned>(f.entry);
  d.upper = f.upper;
  d.type = static_cast<unsigned>(f.type);
  d.byte5 = static_cast<unsigned>(f.byte5);
  return fields::PackDescriptor(d);
}

}  // namespace screenc
