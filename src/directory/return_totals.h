// The taxpayer record "0010" as the directory uses it: its preparer, the
// totals the forms pass to each other (ReturnTotals[0] is number 10) and the
// return status block, where storage/taxpayer_record_format.h lays them out.
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"
#include "storage/taxpayer_record_format.h"

namespace directory {

inline constexpr int kPreparerNumber = storage::kTpPreparer;
inline constexpr int kReturnTotalsFirst = storage::kTpTotalsFirst;
inline constexpr int kReturnTotalsCount = storage::kTpTotalsCount;

// ReturnTotals[0]: 1 single, 2 joint, 3 separate, 4 head of household,
// 5 qualifying widow(er).
inline constexpr int kFilingStatus = 0;

// String positions of the status block, counted from 1.
inline constexpr int kStatusBlockFirst = storage::kTpStatusBlock;
inline constexpr int kStatusBlockLength = storage::kTpStatusBlockLength;
inline constexpr int kStatusChanged = storage::kTpStatusChanged;          // "C" until the next CALC
inline constexpr int kStatusFiling = storage::kTpStatusFiling;            // filing status digit at CALC
inline constexpr int kStatusFilingCopy = storage::kTpStatusFilingCopy;    // its copy at the end of CALC
inline constexpr int kStatusCalculated = storage::kTpStatusCalculated;    // "1" once CALC has run

// ReturnTotals inside the loaded taxpayer record.
inline int32_t* ReturnTotals() { return storage::TpRec.Val + kReturnTotalsFirst; }

// The byte at a string position (from 1) of the loaded taxpayer record.
inline char& TpChar(int position) { return storage::TpRec.Txt[position - 1]; }

}  // namespace directory
