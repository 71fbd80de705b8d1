// CALC: brings the selected return up to date in one go. It replays the
// recompute of Schedule B dividends, the 1040 front page, the 1040 back page
// and Schedule A in a fixed order on their stored records, marks the return
// calculated and stores the exceptions it noted in the "CALC" record.
// The W-2 worksheet is not replayed (its totals reach the return when its
// screen is edited), but its employer rows are read for the excess FICA
// that only the employer can refund.
//
// The 1040 pages are computed in CALC's own record context, the schedules
// in the general one, so that neither disturbs the other between passes.
#include "calc/calc_return.h"

#include <cstring>

#include "calc/exceptions.h"
#include "calc/handlers.h"
#include "calc/record_access.h"
#include "calc/tax_law_1988.h"
#include "calc/totals_map.h"
#include "directory/return_totals.h"
#include "directory/taxpayer.h"
#include "screen_fields.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"

namespace calc {

namespace {

// The record "CALC" keeps the exceptions' numbers from its first field on.
constexpr int kExceptionSlots = screen_fields::Named("CALC", "Exceptions").count;
static_assert(kExceptionSlots >= kMaxExceptions);
// The back page is recomputed after Schedule A until line 34 has taken up
// Schedule A's total and every line that follows from it has settled.
constexpr int kBackPagePasses = 4;

size_t ValBytes(const storage::RecCtx& rc) { return static_cast<size_t>(rc.NVal) * sizeof(int32_t); }

}  // namespace

void CalcScreen(const char* code, core::ScreenHandler handler, int16_t force) {
  storage::RecCtx& rc = storage::GenRec;
  storage::SelRec(rc);
  storage::GetRec(rc, code, 0);
  if (rc.Exists) {
    std::memcpy(rc.ValCopy, rc.Val, ValBytes(rc));
    std::memcpy(rc.TxtCopy, rc.Txt, static_cast<size_t>(rc.TxtLen));
  }
  handler(core::evRecalc);
  if (rc.Exists && (std::memcmp(rc.ValCopy, rc.Val, ValBytes(rc)) != 0 ||
                    std::memcmp(rc.TxtCopy, rc.Txt, static_cast<size_t>(rc.TxtLen)) != 0))
    rc.Changed = 1;
  storage::PutRec(rc, force);
}

uint16_t CalcReturn(int16_t) {
  using directory::TpChar;
  const law::FilingStatus status = law::StatusOf(RT(rt::FilingStatus));
  TpChar(directory::kStatusFiling) = law::IsKeyed(status) ? static_cast<char>('0' + RT(rt::FilingStatus)) : ' ';
  Calc.running = 1;
  Calc.count = 0;

  storage::SelRec(storage::GenRec);
  storage::GetRec(storage::GenRec, "W010", 0);
  NoteExcessFica();

  storage::GetRec(storage::CalcRec, "1040A", 0);
  CalcScreen("B020", SchBDivHandler, 0);  // dividends before the front page reads them
  storage::SelRec(storage::CalcRec);
  Front1040Handler(core::evRecalc);
  storage::PutRec(storage::CalcRec, 1);

  storage::GetRec(storage::CalcRec, "1040B", 0);
  storage::SelRec(storage::CalcRec);
  Back1040Handler(core::evRecalc);
  CalcScreen("A010", SchAHandler, 0);  // on the adjusted gross income just computed
  for (int pass = 0; pass < kBackPagePasses; ++pass) {
    storage::SelRec(storage::CalcRec);
    Back1040Handler(core::evRecalc);
  }
  storage::PutRec(storage::CalcRec, 1);

  storage::SelRec(storage::GenRec);
  TpChar(directory::kStatusChanged) = ' ';
  TpChar(directory::kStatusCalculated) = '1';
  TpChar(directory::kStatusFilingCopy) = TpChar(directory::kStatusFiling);
  directory::SyncTp();

  if (law::StatusOf(RT(rt::FilingStatus)) != law::FilingStatus::MarriedJoint &&
      (RT(rt::SchCProfitSpouse) != 0 || RT(rt::SchCGrossSpouse) != 0))
    NoteException(13);
  Calc.running = 0;

  storage::RecCtx& rc = storage::GenRec;
  storage::GetRec(rc, "CALC", 0);
  for (int i = 0; i < kExceptionSlots; ++i) rc.Val[fields_calc::Exceptions + i] = 0;
  for (int i = 0; i < Calc.count; ++i) rc.Val[fields_calc::Exceptions + i] = Calc.list[i];
  storage::PutRec(rc, 1);
  return static_cast<uint16_t>(Calc.count);
}

uint16_t CalcHandler(int16_t event) { return CalcReturn(event); }

}  // namespace calc
