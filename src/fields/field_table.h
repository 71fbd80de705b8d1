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

struct FieldState {
  const uint8_t* table = nullptr;  // the screen's field table
  int16_t count = 0;               // its number of fields
  SelectedField sel;
  int16_t CurField = 1;
  int16_t StickyCol = 0;
  int16_t SkipCount = 0;  // fields 1..SkipCount are never visited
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
