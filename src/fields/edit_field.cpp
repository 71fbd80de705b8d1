// The record in memory changes only when an entry has passed every check;
// a refused entry re-opens the field on its stored value.
#include "fields/edit_field.h"

#include <cstring>

#include "console/keyboard.h"
#include "console/line_edit.h"
#include "console/video.h"
#include "console/window.h"
#include "core/loop_state.h"
#include "core/screen_handler.h"
#include "fields/entry_checks.h"
#include "fields/field_display.h"
#include "fields/field_table.h"
#include "fields/picture.h"
#include "fields/record_text.h"
#include "fields/value_slot.h"
#include "platform/fixed_text.h"
#include "storage/options.h"

namespace fields {

namespace {

bool UpperCaseOption();

// Whether the entry being typed is turned to upper case when it ends.
bool entry_upper = false;

void Upper(char* s) {
  for (; *s != '\0'; ++s)
    if (*s >= 'a' && *s <= 'z') *s = static_cast<char>(*s - 'a' + 'A');
}

// An empty string counts as blank too.
bool AllBlank(const char* s) {
  for (; *s != '\0'; ++s)
    if (*s != ' ' && *s != '\t') return false;
  return true;
}

// Sets Fields.Template to text padded with blanks to w characters.
void PadTemplate(const char* text, int w) {
  int i = 0;
  // Text longer than w is cut without an error.
  for (; i < w && i < kTemplateSize - 1 && text[i] != '\0'; ++i) Fields.Template[i] = text[i];
  for (; i < w && i < kTemplateSize - 1; ++i) Fields.Template[i] = ' ';
  Fields.Template[i] = '\0';
}

// The type check of the entry in input; sets core::Loop.ErrMsg on failure.
void CheckByType(const char* input) {
  const SelectedField& f = Fields.sel;
  if (IsNumeric()) {
    // ParseAmount gets a copy, so input stays as typed.
    char text[console::kInputBufferSize];
    platform::CopyText(text, input);
    // Apart from the two types without decimals, the type number less 10 is the count of decimals,
    // so 12 would give 2.
    const int decimals = f.type == kWhole || f.type == kAmount ? 0 : f.type - 10;
    Fields.NewValue = ParseAmount(text, decimals);
    if (core::Loop.ErrMsg != nullptr) return;
    // The new value is put in the record just long enough to see whether its display form fits,
    // then the old one goes back. Fields.OldValue must therefore be set before this call. The
    // formatted text stays in Fields.Template for the caller to paint.
    SetValue(f, Fields.NewValue);
    if (FormatField(kDisplayForm) != 0) core::Loop.ErrMsg = kNumberTooLong;
    SetValue(f, Fields.OldValue);
    return;
  }
  switch (f.type) {
    case kCheckMark: {
      const char* at = std::strchr("X1x ", input[0]);
      if (input[0] != '\0' && at != nullptr) Fields.Template[0] = "XXX "[at - "X1x "];
      else core::Loop.ErrMsg = kCheckMarkMessage;
      break;
    }
    case kYesNo: {
      const char* at = std::strchr("YN12yn ", input[0]);
      if (input[0] != '\0' && at != nullptr) Fields.Template[0] = "YNYNYN "[at - "YN12yn "];
      else core::Loop.ErrMsg = kYesNoMessage;
      break;
    }
    case kTaxpayerSpouse:
      Upper(Fields.Template);
      // strchr also matches the closing NUL of its list, so an empty entry has to be ruled out
      // first.
      if (input[0] == '\0' || std::strchr("TSts ", input[0]) == nullptr)
        core::Loop.ErrMsg = kTaxpayerSpouseMessage;
      break;
    case kDate:
    case kDateOrWord:
      // A blank date passes unless the field is required; the template then holds just the blanks
      // from PadTemplate.
      if ((f.required != 0 || !AllBlank(input)) &&
          !CheckDate(Fields.Template, input, f.type == kDateOrWord))
        core::Loop.ErrMsg = kInvalidDate;
      break;
    default:
      break;
  }
}

}  // namespace

// Runs one field until an entry is accepted or left empty, and returns the key that ended it. An
// accepted entry passes the type check, then the screen's evFieldCheck, is shown, and only then is
// stored. A refused one goes round the loop again. The caller's terminators and underlay are put
// back at the end.
uint16_t EditField(int n, const uint8_t* terminators, const char* extra) {
  const uint8_t* kept_terminators = console::Input.terminators;
  const char* kept_underlay = console::Input.underlay;
  console::Input.terminators = terminators;

  SelectField(n);
  const bool numeric = IsNumeric() != 0;
  if (numeric) Fields.OldValue = ValueOf(Fields.sel);
  char* input = console::InputBuffer;
  // The underlay must outlive the entry, and Fields.Template is rewritten
  // by the checks while the user may still type again.
  static char underlay[kTemplateSize];

  for (;;) {
    SelectField(n);
    const SelectedField f = Fields.sel;
    FormatField(kEditForm);
    // Underscores show the user how wide the field is, including blanks within its stored text.
    for (char* p = Fields.Template; *p != '\0'; ++p)
      if (*p == ' ') *p = '_';
    platform::CopyText(underlay, Fields.Template);
    console::Input.underlay = underlay;
    console::AttrKeyed();
    console::PutField(f.column, f.row, Fields.Template, 0);

    char options[8] = "np";
    if (f.upper != 0) platform::AppendText(options, "u");
    else if (UpperCaseOption()) platform::AppendText(options, std::string_view(extra).substr(0, 4));
    // Kept for TakeOpenEntry, which reads the line before LineEdit has finished with it.
    entry_upper = std::strchr(options, 'u') != nullptr;
    // Nonzero only while LineEdit runs; TakeOpenEntry learns from it which field is being typed.
    Fields.EntryOpen = static_cast<int16_t>(n);
    console::LineEdit(f.column, f.row, input, static_cast<int>(std::strlen(underlay)), options);
    Fields.EntryOpen = 0;
    // Escape drops what was typed, so it ends like an empty entry.
    if (console::Input.LastKey == console::kEscape) input[0] = '\0';

    const int w = numeric ? f.width + 1 : f.width;
    Fields.TypedCount = static_cast<int16_t>(std::strlen(input));
    // Nothing typed means no change: the stored value is painted over the underscores in its
    // display form and no check runs.
    if (Fields.TypedCount == 0) {
      FormatField(kDisplayForm);
      console::PutField(f.column, f.row, Fields.Template, w);
      break;
    }

    // The checks report failure only through ErrMsg, so a message left from before would refuse a
    // good entry.
    core::Loop.ErrMsg = nullptr;
    PadTemplate(input, w);
    CheckByType(input);
    if (f.CheckCode != 0 && core::Loop.ErrMsg == nullptr) {
      core::CallHandler(core::evFieldCheck);
      // The handler may have selected another field, while the steps below need this one.
      Fields.sel = f;
    }
    if (core::Loop.ErrMsg != nullptr) {
      console::ErrorBox(core::Loop.ErrMsg, 0);
      // The next pass formats the field from the record again. A preparer number of 25, above the
      // limit of 20, thus gets its message and the old number returns.
      continue;
    }

    console::GotoXY(f.column, f.row);
    bool show = true;
    if (f.CheckCode != 0) {
      // This runs before the entry is stored below, so a handler reading the record sees the old
      // value unless its evFieldCheck already stored the new one, as the taxpayer screen does with
      // the preparer number. A result of 0 means the field is not to be painted here.
      show = core::CallHandler(core::evFieldShow) != 0;
      Fields.sel = f;
    }
    if (show) {
      console::AttrKeyed();
      console::PutField(f.column, f.row, Fields.Template, w);
    }
    if (numeric) SetValue(f, Fields.NewValue);
    else StoreText(f.subscript, f.width, Fields.Template);
    break;
  }

  console::Input.terminators = kept_terminators;
  console::Input.underlay = kept_underlay;
  return console::Input.LastKey;
}

// Stores what has been typed so far in a field still being edited, with the same checks as
// EditField but without painting or an error box. True only when a value was stored; a refused
// entry leaves ErrMsg set and the field's stored value as it was.
bool TakeOpenEntry() {
  const int n = Fields.EntryOpen;
  const char* open = console::Input.open_line;
  // Cleared first, so a second call for the same entry finds nothing to take.
  Fields.EntryOpen = 0;
  if (n == 0 || open == nullptr) return false;
  char input[console::kInputBufferSize];
  std::strncpy(input, open, sizeof input - 1);
  // strncpy writes no NUL when the line fills the buffer.
  input[sizeof input - 1] = '\0';
  if (entry_upper) Upper(input);
  Fields.TypedCount = static_cast<int16_t>(std::strlen(input));
  if (Fields.TypedCount == 0) return false;

  SelectField(n);
  const SelectedField f = Fields.sel;
  const bool numeric = IsNumeric() != 0;
  // CheckByType puts this value back after its trial, so it must be read first.
  if (numeric) Fields.OldValue = ValueOf(f);
  core::Loop.ErrMsg = nullptr;
  PadTemplate(input, numeric ? f.width + 1 : f.width);
  CheckByType(input);
  if (f.CheckCode != 0 && core::Loop.ErrMsg == nullptr) {
    core::CallHandler(core::evFieldCheck);
    Fields.sel = f;
  }
  if (core::Loop.ErrMsg != nullptr) {
    Fields.TypedCount = 0;
    return false;
  }
  if (numeric) SetValue(f, Fields.NewValue);
  else StoreText(f.subscript, f.width, Fields.Template);
  return true;
}

namespace {

// Escape counts as no; any other key beeps and asks again.
int16_t YesNoAnswer(int column, int row) {
  for (;;) {
    // The echo of a wrong key moves the cursor, so it is set again on each pass.
    console::GotoXY(column, row);
    uint16_t k = console::GetKeyEcho();
    if (k >= 'a' && k <= 'z') k = static_cast<uint16_t>(k - 'a' + 'A');
    if (k == 'Y') return 1;
    if (k == 'N' || k == console::kEscape) return 0;
    console::Beep();
  }
}

}  // namespace

int AskYesNo(int row, const char* question) {
  char prompt[128];
  // Keeps seven bytes free for the seven characters of " (Y/N)?", so a long question cannot crowd
  // them out.
  platform::CopyText(std::span(prompt, sizeof prompt - 7), question);
  platform::AppendText(prompt, " (Y/N)?");
  return console::PromptBox(row, nullptr, prompt, 1, YesNoAnswer);
}

namespace {
// Read anew for each entry, so a changed option holds from the next one.
bool UpperCaseOption() { return storage::OptRec[storage::kOptUpperCase] != 0; }
}  // namespace

}  // namespace fields
