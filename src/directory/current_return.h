// The selected tax return. The record store reads the reference number to
// form record keys; the directory sets it when a return is chosen.
#pragma once

#include <cstdint>

namespace directory {

struct DirectoryState {
  // Reference number of the selected return; 0 when none is selected.
  int32_t CurRef = 0;
  // The field that names an instance in the instance list: its string
  // position (from 1) and length, set by a multi-instance handler at open.
  int16_t InstNamePos = 0;
  int16_t InstNameLen = 0;
};

inline DirectoryState Dir;

}  // namespace directory
