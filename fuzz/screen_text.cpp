// The packed-text painter over arbitrary streams on the headless screen.
//
// Input: a byte choosing whether a return is selected (its banner is then
// painted too), then the stream. The painter reads until the end code and
// takes no length (the program's streams come from the packing tool), so
// three FFh bytes follow the input: wherever a code straddles into them,
// the next 7-bit code read from them is the end code and the look-ahead
// byte is there too. Longer streams than the 16-bit bit counter can
// address are not given.
#include <cstdint>
#include <vector>

#include "console/screen_text.h"
#include "directory/selection.h"
#include "platform/cell_screen.h"
#include "storage/record_store.h"
#include "support/harness.h"

namespace {
constexpr size_t kMaxStream = 8192 - 3;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  uint8_t selected = in.Byte();
  std::vector<uint8_t> stream = in.Take(kMaxStream);
  stream.insert(stream.end(), {0xFF, 0xFF, 0xFF});
  fuzz::ResetStorage();
  fuzz::UseHeadlessConsole();
  directory::RegisterBanner();
  storage::CurRef = selected & 1 ? 12345 : 0;
  fuzz::Check(fuzz::Guarded([&] { console::PaintScreenText(stream.data()); }),
              "painting a stream never stops the program");
  fuzz::Check(console::Reader.bits <= stream.size() * 8, "the painter stops at the end code");
  return 0;
}
