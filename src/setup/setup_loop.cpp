// The loop of Printer Setup and Screen Color Setup. Nothing is written while
// the user works; the options reach TOPTN.DAT once, on the way out, and only
// when something was typed or a colour changed, so a visit that changes
// nothing leaves the file untouched.
#include <cstring>

#include "console/keyboard.h"
#include "console/screen_text.h"
#include "console/video.h"
#include "core/catalogue_hooks.h"
#include "core/loop_state.h"
#include "core/start_settings.h"
#include "fields/field_table.h"
#include "setup/setup_state.h"
#include "storage/options.h"
#include "storage/rec_ctx.h"

namespace setup {

namespace {

void SaveSettings() {
  // The table goes back into the set it was loaded from at start-up: the
  // display's own, or the other one under -b. The other set stays as it is.
  const int table = core::Start.monochrome_set != 0 ? storage::kOptMono : storage::kOptColour;
  std::memcpy(storage::OptRec + table, console::AttrTable.data(), sizeof console::AttrTable);
  StoreScratch(storage::Cur.Txt, storage::OptRec);
  storage::SaveOpt();
}

}  // namespace

void RunSetupLoop(core::ScreenHandler field_handler) {
  const core::RowScreen entry = core::Catalogue.screen(core::Loop.CurRow);
  console::PaintScreenText(entry.text_block + 8);
  fields::Fields.table = entry.field_table;
  fields::Fields.count = entry.text_block[0];
  fields::Fields.SkipCount = 0;
  storage::SelRec(storage::GenRec);
  core::Loop.handler = field_handler;
  core::Loop.ErrMsg = nullptr;
  Setup.modified = 0;
  field_handler(core::evOpen);

  FillScratch(storage::OptRec, storage::Cur.Txt);
  fields::SelectField(1);
  Setup.first_row = fields::Fields.sel.row;
  for (int n = 1; n <= fields::Fields.count; ++n) {
    fields::SelectField(n);
    field_handler(core::evSetupShow);
  }
  fields::FirstField();

  for (;;) {
    console::PaintLegend(console::kLegendArrows);
    fields::SelectField(fields::Fields.CurField);
    fields::Fields.TypedCount = 0;
    const uint16_t k = field_handler(core::evSetupEdit);
    if (fields::Fields.TypedCount > 0) {
      Setup.modified = 1;
      fields::Fields.StickyCol = fields::Fields.sel.column;
    }
    if (k == 0 || fields::MoveCursor(k)) continue;
    const int r = core::Catalogue.key(k);
    if (r == 1) break;
    if (r == 2) console::Beep();
  }

  if (Setup.modified != 0) SaveSettings();
  core::Loop.handler = nullptr;
}

}  // namespace setup
