// A console on the headless backend: a cleared screen in the default
// attributes, the standard terminator list, echo on, a visible cursor shape
// saved as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/keyboard.h"
#include "console/video.h"
#include "console/window.h"
#include "platform/cell_screen.h"
#include "platform/headless.h"

namespace testing_console {

inline constexpr uint8_t kDefaultAttrs[14] = {0x07, 0x0F, 0x70, 0x0F, 0x0F, 0x0F, 0x70,
                                              0x0F, 0x70, 0x0F, 0x70, 0x0F, 0x07, 0x00};

inline platform::RawKey Scan(uint8_t scan) { return platform::RawKey{scan, 0}; }
inline platform::RawKey Char(uint8_t c) { return platform::RawKey{0, c}; }
inline constexpr uint8_t kScanF1 = 0x3B, kScanF4 = 0x3E, kScanDelete = 0x53,
                         kScanInsert = 0x52, kScanDown = 0x50, kScanUp = 0x48;

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::OpenHeadless();
    console::Video = console::VideoState{};
    for (int i = 0; i < 14; ++i) console::AttrTable[i] = kDefaultAttrs[i];
    console::VidInit();
    console::Video.cursor_shape = 0x0607;
    console::CurOff();
    console::Keyboard.echo = 1;
    console::Input = console::InputState{};
    console::Input.terminators = console::StandardTerminators;
  }

  static uint16_t CellAt(int column, int row) {
    return platform::Screen.cells[row * platform::kColumns + column];
  }
  static char CharAt(int column, int row) {
    return static_cast<char>(platform::CellChar(CellAt(column, row)));
  }
  static uint8_t AttrAt(int column, int row) { return platform::CellAttr(CellAt(column, row)); }
  // The characters of a row (or part of it) as a string.
  static std::string Text(int row, int column = 0, int count = platform::kColumns) {
    std::string s;
    for (int c = column; c < column + count; ++c) s += CharAt(c, row);
    return s;
  }
  // Every cell holds a different character and attribute, so a restore
  // that misses or shifts a cell shows.
  static void FillPattern() {
    for (int i = 0; i < platform::kCells; ++i)
      platform::Screen.cells[i] =
          platform::MakeCell(static_cast<uint8_t>(33 + i % 90), static_cast<uint8_t>(i % 251));
  }
};

}  // namespace testing_console
