// Showing field values at their places on the screen.
#pragma once

namespace fields {

enum FieldForm { kEditForm, kDisplayForm };

// The selected field's value as text in Fields.Template; for numeric fields
// the picture's overflow flag, otherwise 0.
int FormatField(FieldForm form);
// Shows the selected field's value at its place (asking the handler first
// when the field has a check code).
void DisplayField();

}  // namespace fields
