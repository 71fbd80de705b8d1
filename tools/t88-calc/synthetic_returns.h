// Synthetic returns for the benchmark and the tests: return number i is
// always the same line. They cover every filing status, zero to four W-2s of
// taxpayer and spouse, interest and dividends, itemized and standard
// deductions, the boxes for age and blindness, estimated payments, zero to
// two Schedule C businesses (losses too), and incomes from nothing to
// millions.
#pragma once

#include <cstdint>
#include <string>

namespace t88calc {

// Appends return `i` as one input line, newline included.
void SyntheticReturn(uint64_t i, std::string& out);

}  // namespace t88calc
