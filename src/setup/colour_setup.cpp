// Screen Color Setup: each field is a sample of one byte of the attribute
// table, painted in that attribute; F and B step its colours and the
// change shows at once.
#include "console/keyboard.h"
#include "console/line_edit.h"
#include "console/video.h"
#include "directory/current_return.h"
#include "fields/field_display.h"
#include "fields/field_table.h"
#include "setup/handlers.h"
#include "setup/setup_state.h"

namespace setup {

namespace {

// Samples in the right-hand column are the bright halves of their pairs.
inline constexpr int kBrightColumn = 56;

void ShowSample() {
  const fields::SelectedField& f = fields::Fields.sel;
  console::Video.attribute = console::AttrTable[AttrByteOf(f.row, f.column)];
  console::PutField(f.column, f.row, f.column < kBrightColumn ? " Normal " : " Bright ", 0);
}

uint16_t EditSample() {
  const fields::SelectedField& f = fields::Fields.sel;
  // The cursor marks the sample the keys act on.
  console::GotoXY(f.column, f.row);
  console::CurOn();
  uint16_t k = console::GetKey();
  console::CurOff();
  if (k >= 'a' && k <= 'z') k = static_cast<uint16_t>(k - 'a' + 'A');
  uint16_t result = k;
  if (k == 'F' || k == 'B') {
    uint8_t& a = console::AttrTable[AttrByteOf(f.row, f.column)];
    a = k == 'F' ? NextForeground(a) : NextBackground(a);
    ShowSample();
    Setup.modified = 1;
    result = 0;
  }
  console::SetBorder();
  return result;
}

}  // namespace

int AttrByteOf(int row, int column) {
  const int byte = ((row - 7) & ~1) + (column >= kBrightColumn ? 1 : 0);
  // A field off the table's rows must not reach past the 14 bytes.
  return byte < 0 ? 0 : byte > 13 ? 13 : byte;
}

uint8_t NextForeground(uint8_t attribute) {
  return static_cast<uint8_t>((attribute & 0xF0) | ((attribute + 1) & 0x0F));
}

uint8_t NextBackground(uint8_t attribute) {
  return static_cast<uint8_t>((((attribute >> 4) + 1) & 0x07) << 4 | (attribute & 0x0F));
}

uint16_t ColourFieldHandler(int16_t event) {
  switch (event) {
    case core::evSetupShow:
      ShowSample();
      return 1;
    case core::evSetupEdit:
      return EditSample();
    default:
      return 1;
  }
}

uint16_t ColourHandler(int16_t event) {
  if (event == core::evOpen) {
    storage::CurRef = 0;
    RunSetupLoop(ColourFieldHandler);
  }
  return 1;
}

}  // namespace setup
