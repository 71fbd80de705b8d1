// The screen record store: records of a return by record code.
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"

namespace storage {

// 1 when the record was on file and is loaded into rc, 0 when not (rc is
// then cleared); either way rc's key is set and Got is 1.
int GetRec(RecCtx& rc, const char* code, int16_t mod);
// Stores rc when force is not 0 or Changed is set.
void PutRec(RecCtx& rc, int16_t force);
// Removes the record from the files, then clears rc.
void EraRec(RecCtx& rc);

}  // namespace storage
