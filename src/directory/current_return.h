// The selected tax return. Its reference number is storage::CurRef, which
// the record store forms record keys with; the directory sets it when a
// return is chosen, and keeps here what it knows of the loaded return.
#pragma once

#include <cstdint>

#include "storage/record_store.h"

namespace directory {

struct DirectoryState {
  // The field that names an instance in the instance list: its string
  // position (from 1) and length, set by a multi-instance handler at open.
  int16_t InstNamePos = 0;
  int16_t InstNameLen = 0;
  // Filing status - 1 of the loaded taxpayer record.
  int16_t FilingIndex = -1;
  // The search key under which the loaded return is filed (six characters):
  // what the search entry must be moved from when the key is changed.
  char FiledKey[7] = "      ";
  // What the taxpayer record's totals and status block held when it was
  // last read, cleared or written; SyncTp writes it only when they differ.
  int32_t TotalsCopy[270] = {};
  char StatusCopy[100] = {};
};

inline DirectoryState Dir;

// Writes the taxpayer record when its totals or status block changed since
// it was last read or written.
void SyncTp();

}  // namespace directory
