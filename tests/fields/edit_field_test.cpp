// One entry into one field on the headless console: what is stored, what
// is shown, and the message of a refused entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "console/video.h"
#include "console/window.h"
#include "core/loop_state.h"
#include "field_fixture.h"
#include "fields/edit_field.h"
#include "fields/field_table.h"
#include "platform/cell_screen.h"
#include "platform/headless.h"
#include "storage/rec_ctx.h"

namespace {

// Text of the screen at the latest snapshot, row after row without separators, so a cell is found
// at row * kColumns + column.
std::string screen_at_box;
// Runs when the input queue reaches a pushed snapshot, which is how a test sees the screen in the
// middle of an entry. Clearing first keeps an earlier picture from satisfying a later search.
void Shoot(int) {
  screen_at_box.clear();
  for (int i = 0; i < 24 * platform::kColumns; ++i)
    screen_at_box += static_cast<char>(platform::CellChar(platform::Screen.cells[i]));
}

TEST(EditField, EntriesByType) {
  // Refused entries must leave the old contents alone: 777 in the number and # in the text.
  // Accepted ones are stored in normal form: 1234.56 becomes 123456 in a field with two decimals,
  // 2 becomes N in type 8, and VARIOUS is padded to the field's width. The entry 99999999 has few
  // enough digits, but times 100 it no longer fits 32 bits.
  const struct {
    int type, width;
    const char* typed;    // then Enter
    const char* message;  // null: accepted at once
    int32_t value;        // numeric fields: stored afterwards
    const char* text;     // other fields: stored afterwards
  } cases[] = {
      {12, 10, "1234.56", nullptr, 123456, nullptr},
      {12, 10, "1234.567", "INVALID INTEGER", 777, nullptr},
      {12, 10, "1,234", "INVALID INTEGER", 777, nullptr},
      {1, 3, "1234", "NUMBER TOO LONG", 777, nullptr},
      {12, 10, "99999999", "NUMBER TOO LARGE", 777, nullptr},
      {1, 9, "-42", nullptr, -42, nullptr},
      {8, 1, "y", nullptr, 0, "Y"},
      {8, 1, "2", nullptr, 0, "N"},
      {8, 1, "q", "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK", 0, "#"},
      {7, 1, "1", nullptr, 0, "X"},
      {7, 1, "z", "MUST BE \"X, \"1\", or BLANK", 0, "#"},
      {9, 1, "s", nullptr, 0, "S"},
      {9, 1, "x", "MUST BE \"T\" or \"S\"", 0, "#"},
      {2, 8, "123188", nullptr, 0, "12/31/88"},
      {2, 8, "1/2/88", nullptr, 0, "01/02/88"},
      {2, 8, "2/29/89", "INVALID DATE", 0, "########"},
      {2, 8, "   ", nullptr, 0, "        "},
      {3, 8, "VARIOUS", nullptr, 0, "VARIOUS "},
      {3, 8, "02/30/88", "INVALID DATE", 0, "########"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " " + c.typed);
    // Screen, input and loop state are global, so each case rebuilds them; keys or a message left
    // by a failed case would otherwise spill into the next.
    platform::OpenHeadless();
    platform::Headless.on_snapshot = Shoot;
    console::Video = console::VideoState{};
    console::VidInit();
    console::Input = console::InputState{};
    console::Input.terminators = console::StandardTerminators;
    core::Loop = core::LoopState{};
    storage::SelRec(storage::ScrRec);
    std::memset(storage::ScrRec.Txt, '#', storage::kTextSize - 1);
    // Subscript 3 means Val[3] for a numeric field but the third character, Txt + 2, for a text
    // field. Both are filled so that either kind shows whether it was written.
    storage::ScrRec.Val[3] = 777;
    const auto t = PackFields({{5, 20, c.width, c.type, 3}});
    UseFields(t);
    fields::SelectField(1);
    const bool numeric = fields::IsNumeric() != 0;

    platform::PushText(c.typed);
    platform::PushText("\n");
    // All input is queued before EditField runs. The snapshot stands after Enter and before the
    // first Escape, so it is taken while the message box is still open.
    if (c.message != nullptr) {
      platform::PushSnapshot(1);
      platform::PushKey(platform::RawKey{0x01, 27});  // closes the box
      platform::PushKey(platform::RawKey{0x01, 27});  // abandons the field
    }
    screen_at_box.clear();
    fields::EditField(1, console::StandardTerminators, "u");
    if (c.message != nullptr) {
      EXPECT_NE(screen_at_box.find(c.message), std::string::npos);
      EXPECT_EQ(fields::Fields.TypedCount, 0);
    } else {
      // The count covers the typed characters without the Enter, blanks included: three spaces in
      // a date field count as 3.
      EXPECT_EQ(fields::Fields.TypedCount, static_cast<int>(std::strlen(c.typed)));
    }
    if (numeric) EXPECT_EQ(storage::ScrRec.Val[3], c.value);
    else EXPECT_EQ(std::string(storage::ScrRec.Txt + 2, c.width), c.text);
  }
}

TEST(EditField, BackspaceBringsBackTheOldCharacters) {
  platform::OpenHeadless();
  console::Video = console::VideoState{};
  console::VidInit();
  console::Input = console::InputState{};
  storage::SelRec(storage::ScrRec);
  std::memset(storage::ScrRec.Txt, ' ', storage::kTextSize - 1);
  std::memcpy(storage::ScrRec.Txt, "AB", 2);
  const auto t = PackFields({{5, 20, 4, 0, 1}});
  UseFields(t);
  platform::PushText("XY");
  platform::PushKey(platform::RawKey{0x0E, 8});
  platform::PushKey(platform::RawKey{0x0E, 8});
  // One backspace more than was typed: it has nothing left to undo and must not disturb the
  // restored AB.
  platform::PushKey(platform::RawKey{0x0E, 8});
  platform::PushSnapshot(1);
  platform::PushText("\n");
  platform::Headless.on_snapshot = Shoot;
  fields::EditField(1, console::StandardTerminators, "u");
  // The snapshot comes before Enter, so the field is still being edited and its two blank
  // positions show as underscores.
  EXPECT_EQ(screen_at_box.substr(5 * platform::kColumns + 20, 4), "AB__");
}

}  // namespace
