// Errors found in the screen sources, each tied to a file and a line so the
// build log points at the place to mend.
#pragma once

#include <string>
#include <vector>

namespace screenc {

struct Diagnostic {
  std::string file;
  int line = 0;  // 0: the file as a whole
  std::string message;
};

struct Diagnostics {
  std::vector<Diagnostic> items;

  void Add(const std::string& file, int line, const std::string& message) {
    items.push_back({file, line, message});
  }
  bool Empty() const { return items.empty(); }
};

// "file:line: message", as compilers write it.
std::string FormatDiagnostic(const Diagnostic& d);

}  // namespace screenc
