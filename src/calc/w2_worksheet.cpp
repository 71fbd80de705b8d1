// The W-2 worksheet (record "W010"): up to eight employers' wage statements
// in cents, each the taxpayer's or the spouse's, reduced to whole-dollar
// totals for Form 1040 and Schedule A. FICA counts at most the 1988 maximum
// per employer; what two or more employers withheld above it is excess.
#include "calc/exceptions.h"
#include "calc/handlers.h"
#include "calc/keyed_text.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "calc/totals_map.h"
#include "core/loop_state.h"
#include "core/screen_handler.h"

namespace calc {

namespace {

constexpr int kEmployers = 8;
constexpr int32_t kMaxFicaCents = 337950;  // $3,379.50 per employer
constexpr int32_t kMaxFicaDollars = 3380;  // the same, rounded, for line 5

// Field groups of an employer row: compensation, FICA, federal and state tax.
constexpr int kCompensation = 0, kFica = 15, kFederal = 30, kState = 45;
constexpr int kGroups[] = {kCompensation, kFica, kFederal, kState};

char OwnerLetter(int k) { return P(2 * k + 1); }
char KindLetter(int k) { return P(2 * k + 2); }

void RecalcW2() {
  NoteExcessFica();
  RT(rt::ChurchWages) = RT(rt::ChurchWages + 1) = 0;
  RT(rt::MedicareWages) = RT(rt::MedicareWages + 1) = 0;

  for (int g : kGroups) {
    F(g + 12) = 0;
    F(g + 13) = 0;
    for (int k = 0; k < kEmployers; ++k) {
      const int s = IsSpouseLetter(OwnerLetter(k)) ? 1 : 0;
      int32_t v = F(g + k);
      if (g == kFica) v = MinL(F(kFica + k), kMaxFicaCents);
      F(g + 12 + s) += v;
      if (g == kCompensation) {
        if (KindLetter(k) == 'C') RT(rt::ChurchWages + s) += F(k);
        if (KindLetter(k) == 'M') RT(rt::MedicareWages + s) += F(k);
      }
    }
    RoundToDollars(F(g + 12));
    RoundToDollars(F(g + 13));
    F(g + 14) = F(g + 12) + F(g + 13);
  }
  RoundToDollars(RT(rt::ChurchWages));
  RoundToDollars(RT(rt::ChurchWages + 1));
  RoundToDollars(RT(rt::MedicareWages));
  RoundToDollars(RT(rt::MedicareWages + 1));

  for (int s = 0; s < 2; ++s) {
    F(86 + s) = F(12 + s) + F(80 + s) + F(83 + s);
    F(89 + s) = NonNeg(F(27 + s) + F(92 + s) - kMaxFicaDollars);
  }
  for (int r = 80; r <= 92; r += 3) F(r + 2) = F(r) + F(r + 1);  // the total column

  RT(rt::Wages) = F(86);
  RT(rt::Wages + 1) = F(87);
  RT(rt::FicaWithheld) = F(27);
  RT(rt::FicaWithheld + 1) = F(28);
  RT(rt::FederalWithheld) = F(44);
  RT(rt::ExcessFica) = F(91);
  RT(rt::StateWithheld) = F(57);
  RT(rt::StateWithheld + 1) = F(58);
}

}  // namespace

void NoteExcessFica() {
  for (int k = 0; k < kEmployers; ++k)
    if (F(kFica + k) > kMaxFicaCents) NoteException(3);
}

uint16_t W2Handler(int16_t event) {
  if (event == core::evFieldCheck) {
    const char c = KeyedChar(0);
    if (c != 'C' && c != 'M' && c != ' ')
      core::Loop.ErrMsg = "MUST BE \"C\" (Church), \"M\" (Govt. Medicare Wages) or BLANK";
  }
  if (event == core::evRecalc || event == core::evFieldCheck) RecalcW2();
  return 1;
}

}  // namespace calc
