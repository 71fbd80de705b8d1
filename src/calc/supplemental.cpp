// The supplemental schedule (record "W090" with its selector letter): a
// free-form statement of up to 18 described amounts in cents, totalled in
// whole dollars for printing.
#include "calc/money.h"
#include "calc/record_access.h"
#include "directory/current_return.h"
#include "directory/selection.h"
#include "shell/handlers.h"
#include "shell/screen_handler.h"
#include "screen_fields.h"

namespace calc {

uint16_t SuppHandler(int16_t event) {
  if (event == shell::evOpen) {
    // The instance list names a statement by its form and description.
    directory::Dir.InstNamePos = 2;
    directory::Dir.InstNameLen = 55;
  }
  if (event == shell::evRecalc) {
    using namespace fields_w090;
    F(Total) = SumFields(Item1_amount, Item18_amount);
    RoundToDollars(F(Total));
  }
  return directory::InstanceEvents(event);
}

}  // namespace calc
