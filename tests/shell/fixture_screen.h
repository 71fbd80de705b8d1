// Data screens for tests, compiled from the same source format as the
// program's screens (data/README.md), with a handler of the test's choice.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screenc/catalogue.h"
#include "screenc/compile.h"
#include "screenc/screen_source.h"
#include "shell/screen_table.h"

// entry points into the two vectors, so this object must outlive every use of entry, and a copy's
// entry would still point into the original.
struct FixtureScreen {
  std::vector<uint8_t> text_block;
  std::vector<uint8_t> field_table;
  shell::ScreenEntry entry{};
};

// record: the record code without trailing blanks.
inline void BuildScreen(FixtureScreen& s, const std::string& source, const std::string& record,
                        core::ScreenHandler handler,
                        printing::PrintListId print = printing::PrintListId::None) {
  screenc::Diagnostics diag;
  const screenc::ScreenSource src = screenc::ParseScreenSource(source, "fixture.scr", diag);
  screenc::CatalogueRow row;
  row.row = 50;
  row.code = "TEST";
  row.description = "Test screen";
  row.kind = 'S';
  row.group = 'T';
  row.record = record;
  // Counted from the parsed source, so the row and the field table agree.
  row.fields = static_cast<int>(src.fields.size());
  row.handler = "test";
  const screenc::CompiledScreen c = screenc::CompileScreen(row, src, "fixture.scr", diag);
  // A faulty source fails the test with its diagnostics but does not stop it here.
  for (const auto& d : diag.items) ADD_FAILURE() << screenc::FormatDiagnostic(d);
  s.text_block = c.text_block;
  s.field_table.clear();
  // Joins the bytes of the separate fields into one unbroken table.
  for (const auto& f : c.fields) s.field_table.insert(s.field_table.end(), f.begin(), f.end());
  // The addresses are taken only after both vectors are filled, because growing a vector can move
  // its bytes.
  s.entry.text_block = s.text_block.data();
  s.entry.field_table = s.field_table.data();
  s.entry.handler = handler;
  s.entry.print_list = print;
  s.entry.menu_line = "ST TEST  Test screen";
}
