// Schedule B: interest (record "B010") and dividends (record "B020"), each
// reduced to the totals of 1040 lines 8a, 8b and 9.
#include "calc/handlers.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "calc/totals_map.h"
#include "core/screen_handler.h"

namespace calc {

uint16_t SchBIntHandler(int16_t event) {
  if (event == core::evRecalc) {
    F(19) = SumFields(1, 14);
    F(39) = SumFields(22, 34);
    F(20) = F(19) - F(39);
    RT(rt::TaxExemptInterest) = F(39);
    RT(rt::TaxableInterest) = F(20);
  }
  return 1;
}

uint16_t SchBDivHandler(int16_t event) {
  if (event == core::evRecalc) {
    F(20) = SumFields(1, 13);
    F(23) = F(21) + F(22);
    F(24) = F(20) - F(23);
    RT(rt::Dividends) = F(24);
    RT(rt::CapitalGainDistributions) = F(21);
  }
  return 1;
}

}  // namespace calc
