// The number of a numeric field in the current record. A subscript beyond
// the record's numbers reads as 0 and takes no writes, so a faulty table
// cannot reach memory outside the record.
#pragma once

#include <cstdint>

#include "fields/field_table.h"
#include "storage/rec_ctx.h"

namespace fields {

inline int32_t* ValueSlot(const SelectedField& f) {
  const storage::RecCtx* rc = storage::Cur.ctx;
  if (rc == nullptr || storage::Cur.Val == nullptr || f.subscript < 0 ||
      f.subscript >= rc->NVal)
    return nullptr;
  return storage::Cur.Val + f.subscript;
}

inline int32_t ValueOf(const SelectedField& f) {
  const int32_t* p = ValueSlot(f);
  return p != nullptr ? *p : 0;
}

inline void SetValue(const SelectedField& f, int32_t v) {
  if (int32_t* p = ValueSlot(f)) *p = v;
}

}  // namespace fields
