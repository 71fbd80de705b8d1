// Schedule B: interest (record "B010") and dividends (record "B020"), each
// reduced to the totals of 1040 lines 8a, 8b and 9.
#include "calc/handlers.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "calc/totals_map.h"
#include "core/screen_handler.h"
#include "screen_fields.h"

namespace calc {

uint16_t SchBIntHandler(int16_t event) {
  if (event == core::evRecalc) {
    using namespace fields_b010;
    F(Total_interest) = SumFields(L1_interest, L2_interest_13);
    F(Tax_exempt_interest) = SumFields(L2_exempt_1, L2_exempt_13);
    F(L3_taxable_interest) = F(Total_interest) - F(Tax_exempt_interest);
    RT(rt::TaxExemptInterest) = F(Tax_exempt_interest);
    RT(rt::TaxableInterest) = F(L3_taxable_interest);
  }
  return 1;
}

uint16_t SchBDivHandler(int16_t event) {
  if (event == core::evRecalc) {
    using namespace fields_b020;
    F(L5_dividends) = SumFields(L4_dividends_1, L4_dividends_13);
    F(L8_not_taxed) = F(L6_capital_gain) + F(L7_nontaxable);
    F(L9_dividends) = F(L5_dividends) - F(L8_not_taxed);
    RT(rt::Dividends) = F(L9_dividends);
    RT(rt::CapitalGainDistributions) = F(L6_capital_gain);
  }
  return 1;
}

}  // namespace calc
