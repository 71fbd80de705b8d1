// The taxpayer record, screen record "0010" (instance 0) of each return: the
// Taxpayer Information screen's fields and what the forms pass to each
// other. Its numbers and text are stored as any screen record's
// (record_stream_format.h); this is where they lie in the record.
//
//   numbers (280, from 0)
//   index    count  field
//   -------  -----  -----------------------------------------------------
//         1      1  the paid preparer's number (1 to 20), 0 for none
//    10-279    270  the return's totals: 10 the filing status (1 single,
//                   2 joint, 3 separate, 4 head of household, 5 qualifying
//                   widow(er)), the rest as the forms file them
//
//   text (512 characters, positions from 1)
//   position  length  field
//   --------  ------  ----------------------------------------------------
//          1       6  the search key (neither blank nor "~" in position 1)
//         31      45  the name(s) as shown on the return
//        413     100  the status block: only its first four bytes are used
//        413       1  "C" while the return changed since the last CALC
//        414       1  the filing status digit at CALC
//        415       1  its copy at the end of CALC
//        416       1  "1" once CALC has run
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"

namespace storage {

inline constexpr const char kTpCode[] = "0010";
inline constexpr const char kTpCode6[] = "0010  ";  // as it stands in a record key
inline constexpr int kTpInstance = 0;

// Numbers.
inline constexpr int kTpPreparer = 1;
inline constexpr int kTpTotalsFirst = 10;
inline constexpr int kTpTotalsCount = 270;
static_assert(kTpTotalsFirst + kTpTotalsCount == kTaxpayerValues);

// Text positions, counted from 1.
inline constexpr int kTpSearchKey = 1;
inline constexpr int kTpSearchKeyWidth = 6;
inline constexpr int kTpNames = 31;
inline constexpr int kTpNamesWidth = 45;
inline constexpr int kTpStatusBlock = 413;
inline constexpr int kTpStatusBlockLength = 100;
inline constexpr int kTpStatusChanged = 413;
inline constexpr int kTpStatusFiling = 414;
inline constexpr int kTpStatusFilingCopy = 415;
inline constexpr int kTpStatusCalculated = 416;
static_assert(kTpStatusBlock + kTpStatusBlockLength - 1 == kTextSize - 1);

// Offsets into the text from 0.
inline constexpr int TpOffset(int position) { return position - 1; }

}  // namespace storage
