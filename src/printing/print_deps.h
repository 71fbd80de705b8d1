// Routines and records of other subsystems that printing uses, declared
// with the names and arguments those subsystems give them. Each line goes
// once the owning subsystem's header declares it.
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"

namespace storage {
int GetRec(RecCtx& rc, const char* code, int16_t mod);
int GetPrp(int16_t n);
}  // namespace storage

namespace directory {
void ListSelectors(char* buffer, const char* code);
}  // namespace directory

namespace fields {
const char* FormatPicture(const char* picture, int32_t value);
void LineEdit(int column, int row, char* output, int maximum, const char* options);
int AskYesNo(int row, const char* question);
}  // namespace fields

namespace printing {
// The preparer record (4 numbers, 176 bytes of text), the options record,
// the current preparer, today's date and the exception messages, as the
// program's data files and CALC keep them.
struct ExternalRecords {
  int32_t* prp_numbers;
  char* prp_text;
  int16_t* cur_prp;
  uint8_t* options;  // 271 bytes
  const char* today;  // 8 characters
  const char* const* exception_messages;  // 20 entries
};
extern ExternalRecords External;
}  // namespace printing
