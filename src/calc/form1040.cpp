// Form 1040: the front page (record "1040A", lines 6 to 31) and the back
// page (record "1040B", lines 32 to 65). Every computed line is rebuilt from
// the entered lines and ReturnTotals on each recompute.
#include "calc/handlers.h"
#include "calc/keyed_text.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "calc/tax_tables.h"
#include "calc/totals_map.h"
#include "core/loop_state.h"
#include "core/screen_handler.h"
#include "fields/field_table.h"

namespace calc {

namespace {

void RecalcFrontPage() {
  F(51) = (IsYes(1) ? 1 : 0) + (IsYes(2) ? 1 : 0);
  F(59) = F(51) + F(52) + F(53) + F(54);
  RT(rt::Exemptions) = F(59);

  F(1) = RT(rt::Wages) + RT(rt::Wages + 1);
  F(2) = RT(rt::TaxableInterest);
  F(17) = RT(rt::TaxExemptInterest);
  F(3) = RT(rt::Dividends);
  F(6) = RT(rt::SchCProfitYou) + RT(rt::SchCProfitSpouse);

  // Lines 7 to 13, 15, 17b to 20, then 14, 16b and 22; line 21b is added
  // for the total but not for the social security worksheet's income.
  const int32_t s = SumFields(1, 12) + F(16) + F(61) + F(14);
  F(20) = s + F(13);
  RT(rt::SocialSecurityIncome) = s + F(17);
  RT(rt::TotalIncome) = F(20);

  RT(rt::KeoghYou) = F(40);
  RT(rt::KeoghSpouse) = F(41);
  F(26) = F(40) + F(41);
  RT(rt::EarlyWithdrawal) = F(27);

  F(30) = SumFields(22, 29);
  F(31) = F(20) - F(30);
  RT(rt::Adjustments) = F(25) + F(27) + F(28) + F(29);
  RT(rt::AdjustedGrossIncome) = F(31);
}

void RecalcBackPage() {
  const int32_t status = RT(rt::FilingStatus);
  const int column = FilingStatusIndex(status);

  F(0) = RT(rt::AdjustedGrossIncome);
  F(1) = (IsYes(1) ? 1 : 0) + (IsYes(2) ? 1 : 0) + (IsYes(3) ? 1 : 0) + (IsYes(4) ? 1 : 0);
  // Only a joint or separate return has a spouse whose age and blindness
  // count; a qualifying widow(er) has none on the return.
  if (status == 1 || status == 4 || status == 5) F(1) = MinL(2, F(1));

  F(2) = RT(rt::ItemizedDeductions);
  F(19) = 0;
  F(16) = 0;
  F(3) = 0;
  if (IsYes(6)) {
    // No standard deduction: separate return with the spouse itemizing,
    // or a dual-status alien.
  } else if (!IsYes(5)) {
    F(3) = StandardDeduction[F(1)][column];
  } else {
    // A dependent: earned income, at least $500, at most the basic amount,
    // plus the additional amount for each box.
    F(16) = RT(rt::Wages);
    F(19) = F(16) + F(17) + F(18);
    F(3) = MinL(MaxL(F(19), 500), StandardDeduction[0][column]);
    if (F(1) > 0) F(3) = F(3) + F(1) * AdditionalPerBox[column];
  }

  if (F(2) > F(3) && F(2) > 0) {
    P(7) = 'Y';
    F(13) = F(2);
  } else {
    P(7) = 'N';
    F(13) = F(3);
  }
  RT(rt::StandardDeduction) = F(3);

  F(4) = F(0) - F(13);
  F(5) = static_cast<int32_t>(static_cast<uint32_t>(RT(rt::Exemptions)) * 1950u);
  F(6) = NonNeg(F(4) - F(5));
  RT(rt::IncomeLessExemptions) = F(4) - F(5);

  F(8) = 0;
  F(7) = 0;
  if (F(9) == 0) F(7) = TaxFromTable(F(6), status, RT(rt::Exemptions));

  RT(rt::Line38Tax) = F(7) + F(8) + F(9);
  F(15) = SumFields(7, 11);
  RT(rt::Line40) = F(15);
  RT(rt::ForeignTaxCredit) = F(22);

  F(30) = SumFields(23, 29);
  F(32) = SumFields(20, 29) + F(31) + F(60) + F(62);
  F(33) = NonNeg(F(15) - F(32));
  RT(rt::Line47) = F(33);

  F(36) = F(75) + F(76);
  RT(rt::RecaptureTaxes) = F(36);
  F(37) = F(70) + F(71);
  RT(rt::TaxAeic) = F(72);
  RT(rt::TaxEpp) = F(73);

  F(39) = SumFields(33, 38) + F(72) + F(73) + F(77);

  F(48) = RT(rt::FederalWithheld);
  F(41) = F(48) + F(49);
  F(45) = RT(rt::ExcessFica);
  RT(rt::GasolineCredit) = F(46);
  RT(rt::PaymentFm4469) = F(80);
  RT(rt::PaymentOwpt) = F(81);

  F(51) = SumFields(41, 47) + F(80) + F(81);

  ClearFields(52, 55);
  const int32_t d = F(39) + F(56) - F(51);
  if (d < 0) {
    F(52) = -d;
    F(53) = NonNeg(F(52) - AbsL(F(82)));
    F(54) = F(52) - F(53);
    RT(rt::AppliedNextYear) = F(54);
  } else {
    F(55) = d;  // the penalty included
    RT(rt::AppliedNextYear) = 0;
  }
  RT(rt::Balance) = F(55) - F(53);
}

}  // namespace

uint16_t Front1040Handler(int16_t event) {
  switch (event) {
    case core::evOpen:
      core::Loop.ErasePrompt = "ERASE FRONT PAGE OF 1040";
      break;
    case core::evRecalc:
      RecalcFrontPage();
      break;
    case core::evFieldCheck:
      if (fields::Fields.sel.CheckCode == 1 && !KeyedIs("D") && !KeyedIs(" "))
        core::Loop.ErrMsg = "MUST BE \"D\" OR BLANK AS PER SS WORKSHEET";
      break;
    default:
      break;
  }
  return 1;
}

uint16_t Back1040Handler(int16_t event) {
  switch (event) {
    case core::evOpen:
      core::Loop.ErasePrompt = "ERASE BACK PAGE OF 1040";
      break;
    case core::evRecalc:
      RecalcBackPage();
      break;
    case core::evFieldCheck:
      if (fields::Fields.sel.CheckCode == 1 && !KeyedIs("AMT") && !KeyedIs("   "))
        core::Loop.ErrMsg = "MUST BE \"AMT\" OR BLANK AS PER FORM 2441";
      else if (fields::Fields.sel.CheckCode == 2 && !KeyedIs("AMT") && !KeyedIs("   "))
        core::Loop.ErrMsg = "MUST BE \"AMT\" OR BLANK AS PER SCHEDULE R";
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace calc
