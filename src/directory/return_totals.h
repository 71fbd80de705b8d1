// Layout of the taxpayer record "0010": which of its numbers hold the
// preparer and the totals the forms pass to each other, and where its
// string part keeps the return status block.
//
// The numeric part has 280 numbers: number 1 is the preparer, numbers 10 to
// 279 are ReturnTotals[0] to [269]. The status block takes string positions
// 413 to 512 (from 1); only its first four bytes are used.
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"

namespace directory {

inline constexpr int kPreparerNumber = 1;
inline constexpr int kReturnTotalsFirst = 10;
inline constexpr int kReturnTotalsCount = 270;

// ReturnTotals[0]: 1 single, 2 joint, 3 separate, 4 head of household,
// 5 qualifying widow(er).
inline constexpr int kFilingStatus = 0;

// String positions of the status block, counted from 1.
inline constexpr int kStatusBlockFirst = 413;
inline constexpr int kStatusBlockLength = 100;
inline constexpr int kStatusChanged = 413;     // "C" until the next CALC
inline constexpr int kStatusFiling = 414;      // filing status digit at CALC
inline constexpr int kStatusFilingCopy = 415;  // copy of 414 at the end of CALC
inline constexpr int kStatusCalculated = 416;  // "1" once CALC has run

static_assert(kReturnTotalsFirst + kReturnTotalsCount == storage::kTaxpayerValues);
static_assert(kStatusBlockFirst + kStatusBlockLength - 1 == storage::kTextSize - 1);

// ReturnTotals inside the loaded taxpayer record.
inline int32_t* ReturnTotals() { return storage::TpRec.Val + kReturnTotalsFirst; }

// The byte at a string position (from 1) of the loaded taxpayer record.
inline char& TpChar(int position) { return storage::TpRec.Txt[position - 1]; }

}  // namespace directory
