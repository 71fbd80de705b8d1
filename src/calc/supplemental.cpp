// The supplemental schedule (record "W090" with its selector letter): a
// free-form statement of up to 18 described amounts in cents, totalled in
// whole dollars for printing.
#include "calc/handlers.h"
#include "calc/money.h"
#include "calc/record_access.h"
#include "core/screen_handler.h"
#include "directory/current_return.h"
#include "directory/selection.h"
#include "screen_fields.h"

namespace calc {

uint16_t SuppHandler(int16_t event) {
  if (event == core::evOpen) {
    // The instance list names a statement by its form and description,
    // which follow each other in the record.
    using namespace fields_w090;
    static_assert(Form + screen_fields::Named("W090", "Form").width == Description);
    directory::Dir.InstNamePos = Form;
    directory::Dir.InstNameLen = Description + screen_fields::Named("W090", "Description").width - Form;
  }
  if (event == core::evRecalc) {
    using namespace fields_w090;
    F(Total) = SumFields(Item1_amount, Item18_amount);
    RoundToDollars(F(Total));
  }
  return directory::InstanceEvents(event);
}

}  // namespace calc
