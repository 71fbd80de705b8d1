// Field tables and the cursor. A field table is six bytes per field (see
// data/README.md for the layout); fields are numbered from 1.
#pragma once

#include <cstdint>

namespace fields {

inline constexpr int kEntryMask = 2;

enum FieldType : int16_t {
  kText = 0, kWhole = 1, kDate = 2, kDateOrWord = 3, kCheckMark = 7, kYesNo = 8,
  kTaxpayerSpouse = 9, kAmount = 10,  // 11-19: amounts with type - 10 decimals
};

// The selected field, filled by SelectField.
struct SelectedField {
  int16_t number = 0;
  int16_t column = 0, row = 0;
  int16_t CheckCode = 0;
  int16_t width = 0;
  int16_t subscript = 0;
  int16_t type = 0;
  int16_t entry = 0;  // entry bits AND kEntryMask
  int16_t upper = 0;
  int16_t required = 0;
};

inline constexpr int kTemplateSize = 128;  // a field's text, longest width + 1
inline constexpr int kPictureSize = 81;    // pictures have at most 80 characters

struct FieldState {
  const uint8_t* table = nullptr;  // the screen's field table
  int16_t count = 0;               // its number of fields
  SelectedField sel;
  int16_t CurField = 1;
  int16_t StickyCol = 0;
  int16_t SkipCount = 0;  // fields 1..SkipCount are never visited

  // The entry in progress, which the handlers inspect while checking it.
  char Template[kTemplateSize] = {};  // the field's text as edited and shown
  int32_t OldValue = 0;               // a numeric field's value before the edit
  int32_t NewValue = 0;               // a numeric entry, parsed, not yet stored
  int16_t TypedCount = 0;             // characters of the last entry; 0: nothing changed
  int16_t EntryOpen = 0;              // the field being typed into (0: none)

  // The number formatter's one result area and its overflow flag.
  char Picture[kPictureSize] = {};
  int16_t Overflow = 0;
};
inline FieldState Fields;

void SelectField(int n);
int IsNumeric();
int MoveCursor(uint16_t key);
int FirstField();
int LastField();
int NextField();
int PrevField();
void MoveVertical(int column, int direction);  // direction -1 up, +1 down
void MoveHorizontal(int direction);           // -1 left, +1 right

}  // namespace fields
