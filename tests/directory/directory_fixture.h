// The directory on fresh data files (made as t88-data init makes them) and
// the headless console with a scripted keyboard; snapshots of the screen at
// chosen key waits.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/console_fixture.h"
#include "core/loop_state.h"
#include "directory/current_return.h"
#include "directory/return_totals.h"
#include "directory/selection.h"
#include "directory/taxpayer.h"
#include "fields/field_table.h"
#include "storage/data_files.h"
#include "storage/installation.h"
#include "storage/key_file.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"
#include "support/open_installation.h"

namespace testing_directory {

using testing_console::Char;
using testing_console::Scan;

inline constexpr uint8_t kF2 = 0x3C, kF7 = 0x41, kF8 = 0x42, kUp = 0x48, kDown = 0x50,
                         kPgUp = 0x49, kPgDn = 0x51;

inline std::vector<std::function<void()>> checks;
inline void RunCheck(int mark) { checks.at(static_cast<size_t>(mark))(); }

class DirectoryTest : public testing_console::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ASSERT_TRUE(install_.Open("directory"));
    core::Loop = core::LoopState{};
    fields::Fields = fields::FieldState{};
    directory::Dir = directory::DirectoryState{};
    storage::CurRef = 0;
    directory::RegisterBanner();
    storage::ClrRec(storage::TpRec);
    storage::ClrRec(storage::GenRec);
    checks.clear();
    platform::Headless.on_snapshot = RunCheck;
  }
  void TearDown() override {
    install_.Close();
    ::unsetenv("TXDATA");
  }

  void Check(std::function<void()> f) {
    platform::PushSnapshot(static_cast<int>(checks.size()));
    checks.push_back(std::move(f));
  }
  void Key(uint8_t scan) { platform::PushKey(Scan(scan)); }
  void Type(const char* text) { platform::PushText(text); }
  bool Shows(int row, const char* text) { return Text(row).find(text) != std::string::npos; }

  // Stores a taxpayer record for return `ref` and files it under `key`.
  static void AddReturn(int32_t ref, const char* key, const char* names, char status = '1') {
    storage::CurRef = ref;
    directory::LoadTp();
    char six[7];
    std::snprintf(six, sizeof six, "%-6.6s", key);
    std::memcpy(storage::TpRec.Txt, six, 6);
    const size_t n = std::strlen(names);
    std::memcpy(storage::TpRec.Txt + directory::kNamesPosition - 1, names, n);
    storage::TpRec.Txt[8] = status;
    directory::StoreTp();
    directory::PutSrch(six);
  }
  // Stores a screen record of the selected return holding `text` at
  // string position `pos`.
  static void AddRecord(const char* code, const char* text, int pos = 1) {
    storage::GetRec(storage::GenRec, code, 0);
    std::memcpy(storage::GenRec.Txt + pos - 1, text, std::strlen(text));
    storage::PutRec(storage::GenRec, 1);
  }
  // Every key of a key file, in order, end entries included.
  static std::vector<std::string> Keys(int16_t file) {
    std::vector<std::string> keys;
    char key[storage::kMaxKeyLength + 1];
    if (storage::lioSeek(file, "", key) <= 0 && key[0] == '\0') return keys;
    keys.push_back(key);
    for (;;) {
      storage::lioNext(file, key);
      if (keys.back() == key) break;
      keys.push_back(key);
    }
    return keys;
  }
  static std::vector<std::string> KeysOfReturn(int32_t ref) {
    char prefix[6];
    std::snprintf(prefix, sizeof prefix, "%05d", ref);
    std::vector<std::string> out;
    for (const std::string& k : Keys(storage::ScKF))
      if (k.compare(0, 5, prefix) == 0) out.push_back(k);
    return out;
  }

  testing_support::OpenInstallation install_;
};

}  // namespace testing_directory
