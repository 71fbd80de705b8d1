// The supplemental schedule (record "W090" with its selector letter): a
// free-form statement of up to 18 described amounts in cents, totalled in
// whole dollars for printing.
#include "calc/handlers.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "core/screen_handler.h"
#include "directory/current_return.h"
#include "directory/selection.h"

namespace calc {

uint16_t SuppHandler(int16_t event) {
  if (event == core::evOpen) {
    // The instance list names a statement by its form and description.
    directory::Dir.InstNamePos = 2;
    directory::Dir.InstNameLen = 55;
  }
  if (event == core::evRecalc) {
    F(20) = SumFields(0, 17);
    RoundToDollars(F(20));
  }
  return directory::InstanceEvents(event);
}

}  // namespace calc
