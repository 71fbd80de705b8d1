// What a screen that runs its own key loop (the setup screens) needs of the
// screen catalogue, which the shell owns: the screen of a row and the keys
// that leave a row for another. The shell installs them at start-up.
#pragma once

#include <cstdint>

namespace core {

// A row's screen: its text block (field count and record code, then the
// packed text from byte 8) and its field table (six bytes a field).
struct RowScreen {
  const uint8_t* text_block = nullptr;
  const uint8_t* field_table = nullptr;
};

struct CatalogueHooks {
  RowScreen (*screen)(int16_t row) = nullptr;
  // The catalogue's keys (F1 the screen menu, F5 or PgUp the row before,
  // F6 or PgDn the row after): 1 when the key chose another row (back to
  // the dispatcher), 0 when it has nothing to do, 2 when the key means
  // nothing here.
  int (*key)(uint16_t key) = nullptr;
};
inline CatalogueHooks Catalogue;

}  // namespace core
