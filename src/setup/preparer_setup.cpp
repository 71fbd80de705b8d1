// Preparer Setup: the screen runs itself. The user names a preparer by
// number, the record is loaded (or starts empty), edited in place and
// written back only when something was typed into it.
#include "console/keyboard.h"
#include "console/line_edit.h"
#include "console/screen_text.h"
#include "console/video.h"
#include "console/window.h"
#include "core/catalogue_hooks.h"
#include "core/loop_state.h"
#include "directory/current_return.h"
#include "fields/edit_field.h"
#include "fields/field_display.h"
#include "fields/field_table.h"
#include "fields/picture.h"
#include "setup/handlers.h"
#include "storage/preparer.h"
#include "storage/rec_ctx.h"

namespace setup {

namespace {

inline constexpr const char kOutOfRange[] = "PREPARER NUMBER OUT OF RANGE";
inline constexpr int kMaxPreparer = 20;
inline constexpr int kNumberField = 1;

// The preparer record in memory as the field layer's current record.
storage::RecCtx PrpCtx{storage::PrpRec.Val, storage::PrpRec.Txt, nullptr, nullptr,
                       storage::kPrpValues, storage::kPrpTextSize, 0, 0, 0, {}, {}};

bool LeavingKey(uint16_t k) {
  return k == console::kF1 || k == console::kF5 || k == console::kF6 ||
         k == console::kPgUp || k == console::kPgDn;
}

void ShowRecordFields() {
  for (int n = kNumberField + 1; n <= fields::Fields.count; ++n) {
    fields::SelectField(n);
    fields::DisplayField();
  }
}

enum class Next { kAnotherPreparer, kAskNumber, kLeave };

// Takes a preparer number. kLeave: the user left the screen; otherwise the
// number is in the record's number 0.
Next AskNumber() {
  for (;;) {
    storage::ClrPrp();
    console::PaintLegend(0);
    console::AttrKeyed();
    const uint16_t k = fields::EditField(kNumberField, console::StandardTerminators, "");
    if (LeavingKey(k)) {
      if (core::Catalogue.key(k) == 1) return Next::kLeave;
      continue;
    }
    if (k != console::kEnter) {
      console::Beep();
      continue;
    }
    if (fields::Fields.TypedCount == 0) continue;
    const int32_t n = storage::PrpRec.Val[0];
    if (n < 1 || n > kMaxPreparer) {
      console::ErrorBox(kOutOfRange, 0);
      continue;
    }
    return Next::kAnotherPreparer;
  }
}

// Edits the loaded preparer until the user asks for another one, erases it
// or leaves.
Next EditPreparer() {
  bool modified = false;
  for (;;) {
    console::PaintLegend(console::kLegendF2 | console::kLegendF3);
    const uint16_t k =
        fields::EditField(fields::Fields.CurField, console::StandardTerminators, "u");
    console::ClrLineAt(0, 23);
    if (fields::Fields.TypedCount > 0) {
      modified = true;
      fields::Fields.StickyCol = fields::Fields.sel.column;
    } else {
      fields::SelectField(fields::Fields.CurField);
      fields::DisplayField();
    }
    if (fields::MoveCursor(k)) continue;
    if (k == console::kF2) {
      if (modified) storage::PutPrp();
      return Next::kAnotherPreparer;
    }
    if (k == console::kF3) {
      if (console::ConfirmYes("ERASE PREPARER")) {
        storage::ClrPrp();
        storage::PutPrp();
        ShowRecordFields();
        return Next::kAskNumber;
      }
      continue;
    }
    if (LeavingKey(k)) {
      if (modified) storage::PutPrp();
      modified = false;
      if (core::Catalogue.key(k) == 1) return Next::kLeave;
      continue;
    }
    console::Beep();
  }
}

}  // namespace

uint16_t PreparerHandler(int16_t event) {
  if (event != core::evOpen) return 1;
  const core::RowScreen entry = core::Catalogue.screen(core::Loop.CurRow);
  Next next = Next::kAnotherPreparer;
  for (;;) {
    if (next == Next::kAnotherPreparer) {
      storage::CurRef = 0;
      storage::SelRec(PrpCtx);
      console::PaintScreenText(entry.text_block + 8);
      fields::Fields.table = entry.field_table;
      fields::Fields.count = entry.text_block[0];
      fields::Fields.SkipCount = 0;
      core::Loop.handler = nullptr;  // every event goes on
    }
    if (AskNumber() == Next::kLeave) return 1;

    const int16_t n = static_cast<int16_t>(storage::PrpRec.Val[0]);
    fields::SelectField(kNumberField);
    console::AttrField();
    console::PutField(fields::Fields.sel.column, fields::Fields.sel.row,
                      fields::FormatPicture("##0-", n), 0);
    storage::GetPrp(n);
    storage::PrpRec.Val[0] = n;  // an empty record becomes preparer n
    ShowRecordFields();
    fields::FirstField();

    next = EditPreparer();
    if (next == Next::kLeave) return 1;
  }
}

}  // namespace setup
