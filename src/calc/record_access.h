// Short access to the current record for the computing handlers: F(n) is
// numeric field n, P(n) the character at string position n (from 1).
#pragma once

#include <cstdint>

#include "directory/return_totals.h"
#include "storage/rec_ctx.h"

namespace calc {

inline int32_t& F(int n) { return storage::Cur.Val[n]; }
inline char& P(int n) { return storage::Cur.Txt[n - 1]; }
inline bool IsYes(int position) { return P(position) == 'Y'; }
inline bool IsSpouseLetter(char c) { return c == 'S' || c == 's'; }
inline int32_t& RT(int entry) { return directory::ReturnTotals()[entry]; }

}  // namespace calc
