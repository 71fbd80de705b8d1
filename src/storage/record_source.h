// Where GetRec, PutRec and EraRec keep the screen records: the screen files
// (T88SC.DAT and T88SC.KEY) unless a run installs a source of its own, as a
// batch computation does to run the program's handlers on records held in
// memory. Everything above the record store sees the same calls either way;
// the interactive program never installs one.
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"

namespace storage {

struct RecordSource {
  // Called with rc cleared and rc.Key formed: fills rc from the record of
  // that key; 1 when there is one, 0 when there is none.
  int16_t (*load)(RecCtx& rc);
  // Keeps rc as the record of rc.Key (forced or changed, as PutRec decides);
  // a record of zeros and blanks is no record, as on file.
  void (*store)(const RecCtx& rc);
  // Removes the record of rc.Key.
  void (*erase)(const RecCtx& rc);
};

// Null: the screen files. A source is installed for a whole run, before the
// first record is read.
inline const RecordSource* InstalledSource = nullptr;

}  // namespace storage
