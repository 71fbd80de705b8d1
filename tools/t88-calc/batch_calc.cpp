// The editing loop recomputes a screen's record on every entry and keeps
// the totals it passes on in the taxpayer record; a return read from a line
// was never typed, so its screens are recomputed here, each once on its
// complete record, before CALC runs exactly as the CALC screen runs it.
// The screens that feed CALC (taxpayer, W-2 worksheet, Schedule B interest,
// each Schedule C business, each supplemental schedule) read only their own
// record and write ReturnTotals entries no other of them writes, so their
// order among themselves does not change the result; they run in the
// catalogue's order, instances by letter.
#include "batch_calc.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "calc/calc_return.h"
#include "calc/handlers.h"
#include "core/screen_handler.h"
#include "directory/handlers.h"
#include "directory/taxpayer.h"
#include "storage/rec_ctx.h"
#include "storage/record_key_format.h"
#include "storage/record_store.h"

namespace t88calc {

namespace {

struct ScreenRecompute {
  const char* code;  // five characters, blank-padded
  core::ScreenHandler handler;
};

// The data screens whose recompute CALC relies on but does not run itself.
constexpr ScreenRecompute kBeforeCalc[] = {
    {"W010 ", calc::W2Handler},
    {"B010 ", calc::SchBIntHandler},
    {"C010 ", calc::SchCHandler},
    {"W090 ", calc::SuppHandler},
};

}  // namespace

void ComputeReturn(ReturnRecords& records) {
  UseRecords(&records);
  storage::CurRef = records.ref;

  directory::LoadTp();
  storage::SelRec(storage::TpRec);
  directory::TaxpayerHandler(core::evRecalc);

  for (const ScreenRecompute& s : kBeforeCalc) {
    // Every instance on file; at most 26 letters and one without.
    std::array<std::array<char, 7>, 27> found;
    int n = 0;
    for (int i = 0; i < records.count && n < 27; ++i) {
      const char* code6 = records.slots[i].key + storage::kKeyCode;
      if (std::memcmp(code6, s.code, 5) != 0) continue;
      std::memcpy(found[n].data(), code6, 6);
      found[n++][6] = '\0';
    }
    std::sort(found.begin(), found.begin() + n);
    for (int i = 0; i < n; ++i) calc::CalcScreen(found[i].data(), s.handler, 0);
  }
  directory::SyncTp();

  calc::CalcReturn(0);
}

}  // namespace t88calc
