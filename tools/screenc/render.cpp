#include "screenc/render.h"

namespace screenc {
namespace {

struct BitReader {
  const std::vector<uint8_t>& bytes;
  size_t pos = 0;
  bool overrun = false;
  unsigned Get(int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i, ++pos) {
      size_t byte = pos / 8;
      if (byte >= bytes.size()) {
        overrun = true;
        return 127;
      }
      v = (v << 1) | ((bytes[byte] >> (7 - pos % 8)) & 1u);
    }
    return v;
  }
};

}  // namespace

bool PaintStream(const std::vector<uint8_t>& stream, ScreenImage& image, std::string* error) {
  BitReader in{stream};
  int col = 0, row = 0, margin = 0;
  bool pending = false;
  std::string run;
  auto flush = [&]() {
    for (char c : run) {
      if (col >= 80 || row >= kScreenRows) {
        if (error) *error = "text written past column 80 on row " + std::to_string(row);
        return false;
      }
      image[row][col++] = c;
    }
    run.clear();
    return true;
  };
  for (;;) {
    int v = static_cast<int>(in.Get(7));
    if (in.overrun) {
      if (error) *error = "the stream has no end code";
      return false;
    }
    if (v == 127) break;
    if (v < 32) v = 128 + 4 * v + static_cast<int>(in.Get(2));
    if (v >= 232) {
      run.append(static_cast<size_t>(v - 231), '.');
    } else if (v < 128) {
      run.push_back(static_cast<char>(v));
    } else {
      if (!flush()) return false;
      if (v >= 208) {
        row = v - 208;
        col = margin;
        pending = true;
      } else {
        col = v - 128;
        if (pending) {
          margin = col;
          pending = false;
        }
      }
    }
  }
  return flush();
}

ScreenImage RenderScreen(const ScreenSource& src, const std::vector<uint8_t>& stream,
                         std::vector<std::string>& warnings) {
  ScreenImage image;
  for (std::string& line : image) line.assign(80, ' ');
  int label = static_cast<int>(sizeof kVersionLabel) - 1;
  image[0].replace(static_cast<size_t>(80 - label), static_cast<size_t>(label), kVersionLabel);
  image[1].assign(80, '-');
  std::string error;
  if (!PaintStream(stream, image, &error)) warnings.push_back("packed text: " + error);

  // Which field, if any, covers each cell; text cells are checked against the
  // painted image before the fields are drawn over it.
  std::array<std::array<int, 80>, kScreenRows> owner{};
  for (size_t n = 0; n < src.fields.size(); ++n) {
    const FieldSpec& f = src.fields[n];
    std::string name = "field " + std::to_string(n + 1) + " (line " + std::to_string(f.line) + ")";
    int span = FieldSpan(f);
    if (f.row < 3 || f.row > 22) warnings.push_back(name + " stands on row " + std::to_string(f.row) + ", outside rows 3-22");
    if (f.col + span > 80)
      warnings.push_back(name + " covers columns " + std::to_string(f.col) + "-" + std::to_string(f.col + span - 1) +
                         ", past column 79");
    if (f.row >= kScreenRows) continue;
    for (int c = f.col; c < f.col + span && c < 80; ++c) {
      if (owner[f.row][c] != 0) {
        warnings.push_back(name + " overlaps field " + std::to_string(owner[f.row][c]) + " at column " + std::to_string(c));
        break;
      }
      if (image[f.row][c] != ' ' && f.row >= 2) {
        warnings.push_back(name + " covers the text '" + std::string(1, image[f.row][c]) + "' at column " +
                           std::to_string(c));
        break;
      }
    }
    for (int c = f.col; c < f.col + span && c < 80; ++c) owner[f.row][c] = static_cast<int>(n + 1);
  }
  for (const FieldSpec& f : src.fields) {
    if (f.row >= kScreenRows) continue;
    for (int c = f.col; c < f.col + FieldSpan(f) && c < 80; ++c) image[f.row][c] = '_';
  }
  return image;
}

}  // namespace screenc
