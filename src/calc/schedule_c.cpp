// Schedule C, profit or loss from business (record "C010" with the
// business's selector letter): one business per letter, each owned by the
// taxpayer or the spouse. Every business's results are kept by letter in
// ReturnTotals, so the totals stay right whichever business was edited last.
#include "calc/schedule_c.h"

#include "calc/handlers.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "calc/totals_map.h"
#include "core/loop_state.h"
#include "core/screen_handler.h"
#include "directory/current_return.h"
#include "directory/selection.h"

namespace calc {

void ScheduleCTotals(int32_t* block, int32_t gross, int32_t net, char letter, bool spouse) {
  // The block starts at the spouse bit set; the other entries follow it.
  auto at = [block](int entry) -> int32_t& { return block[entry - rt::SchCSpouseBits]; };
  int n = letter - 'A';
  if (n < 0) n = 0;
  if (n > rt::SchCLetters - 1) n = rt::SchCLetters - 1;

  uint32_t bits = static_cast<uint32_t>(at(rt::SchCSpouseBits));
  bits &= ~(1u << n);
  if (spouse) bits |= 1u << n;
  at(rt::SchCSpouseBits) = static_cast<int32_t>(bits);

  at(rt::SchCGrossByLetter + n) = gross;
  at(rt::SchCProfitByLetter + n) = net;

  at(rt::SchCGrossYou) = at(rt::SchCGrossSpouse) = 0;
  at(rt::SchCProfitYou) = at(rt::SchCProfitSpouse) = 0;
  for (int i = 0; i < rt::SchCLetters; ++i) {
    const bool of_spouse = (bits >> i) & 1u;
    at(of_spouse ? rt::SchCGrossSpouse : rt::SchCGrossYou) += at(rt::SchCGrossByLetter + i);
    at(of_spouse ? rt::SchCProfitSpouse : rt::SchCProfitYou) += at(rt::SchCProfitByLetter + i);
  }
}

namespace {

void RecalcScheduleC() {
  const bool spouse = IsSpouseLetter(P(2));

  F(65) = F(60) + F(61) + F(62) + F(63) + F(64);
  F(68) = F(65) - F(66);
  F(8) = F(68);

  F(7) = F(5) - F(6);
  F(9) = F(7) - F(8);
  F(11) = F(9) + F(10);

  F(47) = PerMille(200, F(46));
  F(37) = F(45) + F(46) - F(47);
  F(39) = F(48) - F(49);
  // Lines 6 to 29, each once: the parts of 26d and 28c lie outside.
  F(51) = SumFields(15, 44);

  F(54) = F(11) - F(51);
  F(52) = F(54);
  // The part of a loss that is not allowed shrinks the loss, but never
  // turns it into a profit.
  F(53) = AbsL(F(53));
  if (F(52) < 0) F(54) = MinL(F(52) + F(53), 0);

  ScheduleCTotals(&RT(rt::SchCSpouseBits), F(11), F(54), P(1), spouse);
}

}  // namespace

uint16_t SchCHandler(int16_t event) {
  if (event == core::evOpen) {
    directory::Dir.InstNamePos = 77;
    directory::Dir.InstNameLen = 50;
    core::Loop.ErasePrompt = "ERASE ALL OF THIS SCHEDULE C";
  }
  if (event == core::evRecalc) RecalcScheduleC();
  return directory::InstanceEvents(event);
}

}  // namespace calc
