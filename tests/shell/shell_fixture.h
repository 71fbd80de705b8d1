// The shell on the headless console with the built-in catalogue, no
// return selected, and snapshots of the screen at chosen key waits.
#pragma once

#include <functional>
#include <vector>

#include "console/console_fixture.h"
#include "core/loop_state.h"
#include "directory/current_return.h"
#include "directory/selection.h"
#include "shell/catalogue.h"
#include "shell/dispatcher.h"
#include "support/open_installation.h"

namespace testing_shell {

using testing_console::Char;
using testing_console::Scan;

inline constexpr uint8_t kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40,
                         kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kEnd = 0x4F, kDown = 0x50,
                         kPgDn = 0x51;

// Each snapshot mark runs the check given for it, on the screen as the
// user sees it while the program waits for the next key.
inline std::vector<std::function<void()>> checks;
inline void RunCheck(int mark) { checks.at(static_cast<size_t>(mark))(); }

class ShellTest : public testing_console::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Data screens read their records, so every run has fresh data files.
    ASSERT_TRUE(install_.Open("shell"));
    shell::Cat = shell::Catalogue{};
    shell::InstallCatalogueHooks();
    directory::RegisterBanner();
    core::Loop = core::LoopState{};
    shell::Disp = shell::DispatchState{};
    storage::CurRef = 0;
    checks.clear();
    platform::Headless.on_snapshot = RunCheck;
  }
  void TearDown() override {
    install_.Close();
    ConsoleTest::TearDown();
  }
  void Check(std::function<void()> f) {
    platform::PushSnapshot(static_cast<int>(checks.size()));
    checks.push_back(std::move(f));
  }
  void Key(uint8_t scan) { platform::PushKey(Scan(scan)); }
  void Type(const char* text) { platform::PushText(text); }

 private:
  testing_support::OpenInstallation install_;
};

}  // namespace testing_shell
