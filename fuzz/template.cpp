// The print template interpreter over arbitrary template bytes, printed as
// a file would be (to the null device) with the program's variable table.
//
// Input: a flags byte (bit 0: IRS copy, bit 1: emphasise data, bit 2: band
// lines, bit 3: form feed before each form), then the template: its lines,
// and after its first 7Fh byte the section table. Every section the table
// names is printed, in order. The template lies in a buffer of exactly its
// size, so that a read past it shows.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "printing/print_state.h"
#include "printing/template.h"
#include "printing/template_interpreter.h"
#include "printing/template_vars.h"
#include "support/harness.h"


namespace {
constexpr int kMaxSections = 16;
constexpr size_t kMaxTemplate = 0xFFFF;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::FILE* null_device = std::fopen("/dev/null", "wb");
  fuzz::Input in{data, size};
  uint8_t flags = in.Byte();
  std::vector<uint8_t> bytes = in.Take(kMaxTemplate);
  if (bytes.empty()) return 0;

  printing::Template t{};
  t.begin = bytes.data();
  t.size = static_cast<uint16_t>(bytes.size());
  const uint8_t* end = static_cast<const uint8_t*>(std::memchr(t.begin, 0x7F, bytes.size()));
  t.sections = end ? end + 1 : t.begin + t.size;
  size_t entries = static_cast<size_t>(t.begin + t.size - t.sections) / 2;
  t.section_count = static_cast<uint16_t>(1 + (entries < kMaxSections ? entries : kMaxSections));

  fuzz::ResetStorage();
  fuzz::UseHeadlessConsole();
  printing::Print = printing::PrintState{};
  printing::Print.destination = printing::kToFile;
  printing::Print.out = null_device;
  printing::Print.irs_copy = flags & 1;
  printing::Print.emphasise = flags & 2;
  printing::Print.band_lines = flags & 4;
  printing::Print.form_feed_before = flags & 8;
  printing::Print.seq[printing::kDataOn] = {{0x1B, 'E'}, 2};
  printing::Print.seq[printing::kDataOff] = {{0x1B, 'F'}, 2};
  printing::Print.seq[printing::kBandOn] = {{0x1B, '-', '1'}, 3};
  printing::Print.seq[printing::kBandOff] = {{0x1B, '-', '0'}, 3};
  printing::Print.tmpl = &t;
  printing::BindVariables();
  for (int n = 0; n < t.section_count; ++n)
    if (!fuzz::Guarded([&] { printing::PrintSection(n); })) break;
  return 0;
}
