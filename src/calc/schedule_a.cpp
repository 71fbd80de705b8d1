// Schedule A, itemized deductions (record "A010"): the medical and
// miscellaneous floors on the adjusted gross income, and the total that
// 1040 line 34 compares with the standard deduction.
#include "calc/handlers.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "calc/totals_map.h"
#include "core/loop_state.h"
#include "core/screen_handler.h"

namespace calc {

namespace {

void RecalcScheduleA() {
  const int32_t agi = NonNeg(RT(rt::AdjustedGrossIncome));
  F(5) = F(1) + F(2) + F(3) + F(4);
  F(6) = PerMille(75, agi);
  F(7) = NonNeg(F(5) - F(6));
  RT(rt::SchALine4) = F(7);

  F(60) = RT(rt::StateWithheld) + RT(rt::StateWithheld + 1);
  F(8) = F(60) + F(61);
  F(11) = F(8) + F(9) + F(10);
  RT(rt::SchALine8) = F(11);

  F(19) = PerMille(400, F(18));
  RT(rt::SchALine12b) = F(19);
  F(20) = F(14) + F(15) + F(16) + F(17) + F(19);

  F(32) = F(24) + F(30) + F(31);

  F(39) = F(37) + F(38);
  F(40) = PerMille(20, agi);
  F(41) = NonNeg(F(39) - F(40));
  RT(rt::SchALine24) = F(41);

  F(50) = F(7) + F(11) + F(20) + F(32) + F(35) + F(36) + F(41) + F(42) + F(43);
  RT(rt::ItemizedDeductions) = F(50);
}

}  // namespace

uint16_t SchAHandler(int16_t event) {
  if (event == core::evOpen) core::Loop.ErasePrompt = "ERASE ALL OF SCHEDULE A";
  if (event == core::evRecalc) RecalcScheduleA();
  return 1;
}

}  // namespace calc
