// Printer Setup: the form-feed choice, banding, emphasis and the four
// printer commands, edited in the scratch copy of the options.
#include <cstring>

#include "console/window.h"
#include "core/loop_state.h"
#include "fields/edit_field.h"
#include "fields/field_display.h"
#include "fields/field_table.h"
#include "printing/print_output.h"
#include "setup/handlers.h"
#include "setup/setup_state.h"

namespace setup {

namespace {

enum PrinterCheck : int16_t { kCheckSequence = 2, kCheckFeed = 3 };

inline constexpr const char kInvalidSequence[] = "INVALID COMMAND SEQUENCE";
inline constexpr const char kFeedChoice[] = "MUST BE 1, 2 OR 3";

void CheckEntry() {
  const char* entry = fields::Fields.Template;
  switch (fields::Fields.sel.CheckCode) {
    case kCheckSequence: {
      // The template holds the entry padded with blanks to the field's 15
      // characters, as the options will keep it.
      printing::Sequence bytes{};
      if (std::strlen(entry) < printing::kSequenceMax ||
          !printing::ParseSequence(bytes, entry))
        core::Loop.ErrMsg = kInvalidSequence;
      break;
    }
    case kCheckFeed:
      if (entry[0] == '\0' || std::strchr("123", entry[0]) == nullptr)
        core::Loop.ErrMsg = kFeedChoice;
      break;
    default:
      break;
  }
}

}  // namespace

uint16_t PrinterFieldHandler(int16_t event) {
  switch (event) {
    case core::evFieldCheck:
      CheckEntry();
      return 1;
    case core::evSetupShow:
      fields::DisplayField();
      return 1;
    case core::evSetupEdit:
      return fields::EditField(fields::Fields.CurField, console::StandardTerminators, "");
    default:
      return 1;
  }
}

uint16_t PrinterHandler(int16_t event) {
  if (event == core::evOpen) RunSetupLoop(PrinterFieldHandler);
  return 1;
}

}  // namespace setup
