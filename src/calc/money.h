// Money arithmetic of the tax computations: signed 32-bit whole numbers,
// percentages through an exact 64-bit multiply-divide, and sums and clears
// over the current record's numeric fields. No floating point anywhere.
#pragma once

#include <cstdint>

namespace calc {

// a * b / c, exact over 64 bits, rounded half away from zero. 0 when any
// argument is 0. A quotient beyond 32 bits is limited to the 32-bit range.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c);
// The same on 64-bit amounts, for the tax on incomes whose cents pass 32
// bits; exact while |a * b| stays below 2^64 (a rate times any amount in
// cents of a 32-bit dollar field does).
int64_t MulDivRound64(int64_t a, int64_t b, int64_t c);
// rate per mille of amount: 75 is 7.5 %.
int32_t PerMille(int16_t rate, int32_t amount);

inline int32_t MinL(int32_t x, int32_t y) { return x > y ? y : x; }
inline int32_t MaxL(int32_t x, int32_t y) { return y > x ? y : x; }
inline int32_t NonNeg(int32_t x) { return x < 0 ? 0 : x; }
// -x for negative x; the most negative number stays as it is.
int32_t AbsL(int32_t x);

// Sum of the current record's numeric fields first..last (0 when last <
// first), wrapping around in 32 bits.
int32_t SumFields(int first, int last);
void ClearFields(int first, int last);

// Cents to whole dollars, half a dollar away from zero.
void RoundToDollars(int32_t& amount);

}  // namespace calc
