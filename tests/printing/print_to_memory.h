// The print file of a printing test kept in memory: the print state fresh,
// its destination a file, and that file a buffer the test reads back. Also
// the two ways the tests write what a line or a setup holds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "printing/print_state.h"

namespace testing_printing {

class PrintToMemory {
 public:
  // A fresh print state printing to the buffer (again empty).
  void Open() {
    printing::Print = printing::PrintState{};
    printing::Print.destination = printing::kToFile;
    printing::Print.out = open_memstream(&buffer_, &size_);
  }
  void Close() {
    if (printing::Print.out != nullptr) std::fclose(printing::Print.out);
    printing::Print.out = nullptr;
    std::free(buffer_);
    buffer_ = nullptr;
    size_ = 0;
  }
  // Every byte printed so far.
  std::string Written() {
    std::fflush(printing::Print.out);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
};

// A line as the interpreter leaves it: "[...]" marks data (bit 7 set).
inline std::string Marked(const std::string& s) {
  std::string out;
  bool data = false;
  for (char c : s) {
    if (c == '[') data = true;
    else if (c == ']') data = false;
    else out.push_back(data ? static_cast<char>(c | 0x80) : c);
  }
  return out;
}

// A printer sequence of these bytes.
inline printing::Sequence Seq(const std::string& bytes) {
  printing::Sequence s{};
  std::memcpy(s.bytes, bytes.data(), bytes.size());
  s.length = static_cast<int16_t>(bytes.size());
  return s;
}

}  // namespace testing_printing
