// LoadOpt over an arbitrary TOPTN.DAT (the whole input is the file). A file
// that loads is written back by SaveOpt unchanged, since every byte of the
// record is kept as read; with DebugLevel set, any version is accepted.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/diagnostics.h"
#include "storage/data_files.h"
#include "storage/options.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int16_t level : {0, 1}) {
    fuzz::UseMemoryFiles();
    fuzz::ResetStorage();
    core::Diag.DebugLevel = level;
    fuzz::PutFile(storage::kOptionsFileName, data, size);
    std::memset(storage::OptRec, 0, sizeof storage::OptRec);
    if (!fuzz::Guarded([] { storage::LoadOpt(); })) {
      fuzz::Check(level == 0 || size != storage::kOptSize, "with DebugLevel set only the size is checked");
      continue;
    }
    fuzz::Check(size == storage::kOptSize, "only a file of the record's size loads");
    fuzz::Check(std::memcmp(storage::OptRec + storage::kOptVersion, storage::kOptVersionText,
                            storage::kOptVersionLength) == 0,
                "a loaded record carries the version");
    if (level != 0) continue;
    fuzz::Check(fuzz::Guarded([] { storage::SaveOpt(); }), "a loaded record can be saved");
    const std::vector<uint8_t>* saved = fuzz::GetFile(storage::kOptionsFileName);
    fuzz::Check(saved && saved->size() == size && std::memcmp(saved->data(), data, size) == 0,
                "saving a loaded record writes the file back unchanged");
  }
  return 0;
}
