// The protocol between the editing loop and the screens: a handler takes an
// event number and answers a 16-bit result; 1, the answer to every event a
// handler does not handle, lets the caller go on.
#pragma once

#include <cstdint>

namespace core {

using ScreenHandler = uint16_t (*)(int16_t event);

enum Event : int16_t {
  evOpen = 0,
  evSelect = 1,
  evLoaded = 2,
  evRecalc = 3,
  evFieldCheck = 4,
  evLeaveCheck = 5,
  evFieldShow = 7,
  evSaved = 8,
  evSaveQuery = 9,
  evEraseQuery = 10,
  evSetupShow = 20,
  evSetupEdit = 21,
};

// The answers to evOpen.
enum ScreenKind : uint16_t {
  kPlainScreen = 1,
  kMultiInstanceScreen = 2,
  kTaxpayerScreen = 3,
};

}  // namespace core
