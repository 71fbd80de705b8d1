// The 1988 tax of a taxable income (Form 1040 line 38) from the Tax Table or
// the Tax Rate Schedules, whose figures are in tax_law_1988.h.
#pragma once

#include <cstdint>

#include "calc/tax_law_1988.h"

namespace calc {

// The tax in whole dollars of a taxable income in whole dollars: the tax
// table below its limit, the rate schedules from there on, with the
// surcharge of the last row limited by the number of exemptions.
int32_t TaxFromTable(int32_t income, law::FilingStatus status, int32_t exemptions);

}  // namespace calc
