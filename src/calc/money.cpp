#include "calc/money.h"

#include "storage/rec_ctx.h"

namespace calc {

namespace {
int32_t Clamp32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}
uint64_t Magnitude(int64_t v) {
  return v < 0 ? 0u - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// |a| * |b| / divisor rounded, with the sign of a * b; the magnitude is kept
// within half the 64-bit range so that it negates safely.
int64_t RoundedQuotient(int64_t a, int64_t b, uint64_t divisor) {
  const uint64_t product = Magnitude(a) * Magnitude(b);
  uint64_t q = product / divisor;
  const uint64_t r = product % divisor;
  // Twice the remainder against the divisor: exactly half rounds away from
  // zero, and an odd divisor (or 1) never rounds a smaller remainder up.
  if (2 * r >= divisor) ++q;
  const bool negative = (a < 0) != (b < 0);
  const int64_t magnitude = q > static_cast<uint64_t>(INT64_MAX / 2) ? INT64_MAX / 2
                                                                      : static_cast<int64_t>(q);
  return negative ? -magnitude : magnitude;
}
}  // namespace

int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
  if (a == 0 || b == 0 || c == 0) return 0;
  // The divisor is taken as unsigned, as the tables only ever divide by a
  // positive 100 or 1000.
  return Clamp32(RoundedQuotient(a, b, static_cast<uint32_t>(c)));
}

int64_t MulDivRound64(int64_t a, int64_t b, int64_t c) {
  if (a == 0 || b == 0 || c <= 0) return 0;
  return RoundedQuotient(a, b, static_cast<uint64_t>(c));
}

int32_t PerMille(int16_t rate, int32_t amount) { return MulDivRound(rate, amount, 1000); }

int32_t AbsL(int32_t x) { return x < 0 && x != INT32_MIN ? -x : x; }

int32_t SumFields(int first, int last) {
  uint32_t sum = 0;
  for (int i = first; i <= last; ++i) sum += static_cast<uint32_t>(storage::Cur.Val[i]);
  return static_cast<int32_t>(sum);
}

void ClearFields(int first, int last) {
  for (int i = first; i <= last; ++i) storage::Cur.Val[i] = 0;
}

void RoundToDollars(int32_t& amount) {
  const int64_t x = amount;
  amount = static_cast<int32_t>(x >= 0 ? (x + 50) / 100 : (x - 50) / 100);
}

}  // namespace calc
