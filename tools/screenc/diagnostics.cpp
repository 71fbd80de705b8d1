#include "screenc/diagnostics.h"

namespace screenc {

std::string FormatDiagnostic(const Diagnostic& d) {
  std::string s = d.file;
  if (d.line > 0) s += ":" + std::to_string(d.line);
  s += ": error: " + d.message;
  return s;
}

}  // namespace screenc
