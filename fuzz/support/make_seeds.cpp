// Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/,
// made from the program's own files: a new installation, screen records
// stored by the record store, the screen texts and the print templates.
//
//   fuzz_make_seeds DIR     (DIR: the corpus folder)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/screen_text.h"
#include "directory/current_return.h"
#include "print_templates.h"
#include "printing/print_output.h"
#include "printing/print_state.h"
#include "shell/screen_table.h"
#include "storage/data_files.h"
#include "storage/installation.h"
#include "storage/key_file.h"
#include "storage/rec_ctx.h"
#include "storage/record_file.h"
#include "storage/record_store.h"
#include "support/harness.h"

namespace {

using Bytes = std::vector<uint8_t>;
std::string root;

void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
  std::filesystem::create_directories(root + "/" + target);
  std::ofstream out(root + "/" + target + "/seed-" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
void AppendLe16(Bytes& b, size_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void Install() {
  fuzz::UseMemoryFiles();
  fuzz::ResetStorage();
  if (!storage::CreateInstallation("").ok) {
    std::fprintf(stderr, "the installation could not be made\n");
    std::exit(1);
  }
}

void OpenScreenFiles() {
  storage::ScKF = static_cast<int16_t>(storage::lioOpen(storage::kScreenKeysName));
  storage::ScDF = static_cast<int16_t>(storage::lioOpen(storage::kScreenDataName));
}

Bytes File(const char* name) { return *fuzz::GetFile(name); }

Bytes GetRecInput(uint8_t flags) {
  Bytes key = File(storage::kScreenKeysName);
  Bytes in{flags};
  AppendLe16(in, key.size());
  Append(in, key);
  Append(in, File(storage::kScreenDataName));
  return in;
}

// Stores a record of return `ref` under `code` in `rc`.
void Store(storage::RecCtx& rc, int32_t ref, const char* code, void (*fill)(storage::RecCtx&)) {
  storage::CurRef = ref;
  storage::GetRec(rc, code, 0);
  fill(rc);
  storage::PutRec(rc, 1);
}

void SmallRecord(storage::RecCtx& rc) {
  rc.Val[0] = 1988;
  rc.Val[7] = -250000;
  std::memcpy(rc.Txt, "SMITH     JOHN Q", 16);
}
void TextRuns(storage::RecCtx& rc) {
  std::memcpy(rc.Txt + 3, "AB  C", 5);
  std::memcpy(rc.Txt + 300, "12/31/88", 8);
  rc.Txt[511] = 'Z';
}
void LongRecord(storage::RecCtx& rc) {
  for (int i = 0; i < rc.NVal; ++i) rc.Val[i] = i * 1000003 - 5000000;
  for (int i = 0; i < 400; ++i) rc.Txt[i] = static_cast<char>('A' + i % 26);
}
void TaxpayerRecord(storage::RecCtx& rc) {
  rc.Val[3] = 2;
  rc.Val[260] = 123456;
  rc.Val[279] = -1;
  std::memcpy(rc.Txt + 412, "TOTALS", 6);
}

void GetRecSeeds() {
  Install();
  OpenScreenFiles();
  Write("getrec", "new-installation", GetRecInput(0));
  Store(storage::GenRec, 1, "1040A ", SmallRecord);
  Write("getrec", "one-record", GetRecInput(0));
  Store(storage::GenRec, 1, "SCHC A", TextRuns);
  Store(storage::GenRec, 2, "W2    ", LongRecord);
  Store(storage::TpRec, 12345, "0010  ", TaxpayerRecord);
  Write("getrec", "four-records", GetRecInput(0));
  Write("getrec", "four-records-crc-fixed", GetRecInput(1));
  Write("getrec", "four-records-taxpayer", GetRecInput(2));
  Write("getrec", "four-records-erase", GetRecInput(4));
  // Enough records for a key file of more than one page.
  for (int ref = 3; ref < 40; ++ref) Store(storage::GenRec, ref, "1040B ", SmallRecord);
  Write("getrec", "forty-records", GetRecInput(1));
}

// ---- key files -------------------------------------------------------------

enum Op { kSearch, kInsert, kDelete, kSeek, kNext, kPrev, kSetKey, kFlush };

void OpKey(Bytes& ops, int op, const std::string& key) {
  ops.push_back(static_cast<uint8_t>(op));
  ops.push_back(static_cast<uint8_t>(key.size()));
  Append(ops, Bytes(key.begin(), key.end()));
}
void OpInsert(Bytes& ops, const std::string& key, int32_t v) {
  OpKey(ops, kInsert, key);
  ops.push_back(static_cast<uint8_t>(v >> 16));
  ops.push_back(static_cast<uint8_t>(v >> 8));
  ops.push_back(static_cast<uint8_t>(v));
}

std::string Key(int i, int length) {
  char k[32];
  std::snprintf(k, sizeof k, "%05d%-15s", (i * 7919) % 100000, "KEY");
  return std::string(k, length);
}

Bytes KeyFileInput(uint8_t flags, const Bytes& file, const Bytes& ops) {
  Bytes in{flags};
  AppendLe16(in, file.size());
  Append(in, file);
  Append(in, ops);
  return in;
}

Bytes Scans(int length) {
  Bytes ops;
  OpKey(ops, kSeek, "");
  for (int i = 0; i < 5; ++i) ops.push_back(kNext);
  OpKey(ops, kSeek, std::string(length, '~'));
  for (int i = 0; i < 5; ++i) ops.push_back(kPrev);
  OpKey(ops, kSearch, Key(3, length));
  OpKey(ops, kSeek, Key(3, length));
  return ops;
}

void KeyFileSeeds() {
  Install();
  Bytes scans = Scans(15);
  Bytes ops = scans;
  OpInsert(ops, Key(1, 15), 17);
  OpKey(ops, kDelete, std::string(15, '~'));
  ops.push_back(kFlush);
  Write("keyfile", "screen-keys-new", KeyFileInput(0, File(storage::kScreenKeysName), ops));
  Write("keyfile", "search-file-new", KeyFileInput(0, File(storage::kSearchFileName), Scans(11)));

  // A tree of three levels, built by the engine itself.
  int slot = storage::lioOpen(storage::kScreenKeysName);
  for (int i = 0; i < 500; ++i) storage::lioInsert(slot, Key(i, 15).c_str(), i + 1);
  storage::lioClose(slot);
  Bytes deep = scans;
  for (int i = 0; i < 40; ++i) OpKey(deep, kDelete, Key(i * 3, 15));
  for (int i = 0; i < 10; ++i) OpInsert(deep, Key(1000 + i, 15), i + 1);
  Write("keyfile", "screen-keys-500", KeyFileInput(0, File(storage::kScreenKeysName), deep));

  // The checked mode: a new file of key length 15 (flags 1 + 14 * 2) or 3.
  Bytes model;
  for (int i = 0; i < 120; ++i) OpInsert(model, Key(i, 15), i + 1);
  Append(model, Scans(15));
  for (int i = 0; i < 120; i += 2) OpKey(model, kDelete, Key(i, 15));
  Append(model, Scans(15));
  Write("keyfile", "checked-insert-delete", KeyFileInput(1 + 14 * 2, {}, model));
  Bytes small;
  for (int i = 0; i < 30; ++i) OpInsert(small, std::string(1, static_cast<char>('a' + i % 26)) + "zz", i + 1);
  OpKey(small, kSetKey, "mzz");
  small.push_back(kPrev);
  small.push_back(kNext);
  for (int i = 0; i < 26; ++i) OpKey(small, kDelete, std::string(1, static_cast<char>('a' + i)) + "zz");
  Write("keyfile", "checked-short-keys", KeyFileInput(1 + 2 * 2, {}, small));
}

// ---- the options file, typed entries, screens, templates ---------------------

void OptionSeeds() {
  Install();
  Bytes opt = File(storage::kOptionsFileName);
  Write("loadopt", "new-installation", opt);
  Bytes other = opt;
  other[135] ^= 0x01;
  Write("loadopt", "other-version", other);
  Write("loadopt", "short", Bytes(opt.begin(), opt.end() - 1));
}

void EntrySeeds() {
  struct Entry {
    const char* name;
    uint8_t choice;  // decimals + 10 * lenient
    const char* text;
  };
  static constexpr Entry kEntries[] = {
      {"amount", 0, "1234"},          {"cents", 2, "1234.56"},
      {"minus-front", 2, "-12.5"},     {"minus-back", 0, "12-"},
      {"blanks", 0, "  7 \t0 "},       {"nine-digits", 0, "123456789"},
      {"too-long", 0, "1234567890"},   {"decimals-9", 9, ".123456789"},
      {"date-digits", 0, "010188"},    {"date-slashes", 0, "12/31/88"},
      {"leap-day", 0, "2/29/88"},      {"lenient-word", 10, "VARIOUS"},
      {"lenient-year", 10, "1988"},    {"bad-date", 0, "13/01/88"},
  };
  for (const Entry& e : kEntries) {
    Bytes in{e.choice};
    Append(in, Bytes(e.text, e.text + std::strlen(e.text)));
    Write("entry_checks", e.name, in);
  }
}

void ScreenSeeds() {
  fuzz::ResetStorage();
  fuzz::UseHeadlessConsole();
  for (int row : {0, 1, 5, 10, 20, 40, 60, 80, 98, 100}) {
    const uint8_t* stream = shell::ScreenTable[row].text_block + 8;
    console::PaintScreenText(stream);
    size_t length = console::Reader.bits / 8 + 2;
    Bytes in{static_cast<uint8_t>(row & 1)};
    Append(in, Bytes(stream, stream + length));
    Write("screen_text", "row-" + std::to_string(row), in);
  }
}

void TemplateSeeds() {
  struct Named {
    const char* name;
    const printing::Template* t;
  };
  const Named kTemplates[] = {
      {"exc", &printing::TemplateExc},       {"f1040p1", &printing::TemplateF1040p1},
      {"f1040p2", &printing::TemplateF1040p2}, {"order", &printing::TemplateOrder},
      {"scha", &printing::TemplateScha},     {"schb", &printing::TemplateSchb},
      {"schc1", &printing::TemplateSchc1},   {"schc2", &printing::TemplateSchc2},
      {"supp", &printing::TemplateSupp},     {"w2", &printing::TemplateW2},
  };
  uint8_t flags = 0;
  for (const Named& n : kTemplates) {
    Bytes in{flags};
    Append(in, Bytes(n.t->begin, n.t->begin + n.t->size));
    Write("template", n.name, in);
    flags = static_cast<uint8_t>((flags + 5) & 15);
  }
}

// Print files as LineOut and FormFeed write them under three printer
// setups, behind the setup flags and sequences the target reads first.
void PrintStreamSeeds() {
  struct Setup {
    const char* name;
    uint8_t flags;  // 1 band lines, 2 emphasise data
    const char* seq[4];
  } setups[] = {
      {"plain", 0, {"", "", "", ""}},
      {"data-in-sequences-banded", 3, {"\x1b-1", "\x1b-0", "\x1b" "E", "\x1b" "F"}},
      {"data-overstruck-banded", 3, {"\x1b-1", "\x1b-0", "", ""}},
  };
  // "[...]" marks data, as bit 7 does in the line buffer.
  const char* lines[] = {"Form 1040   [1988]", "Name  [JOHN Q SMITH]   SSN [123-45-6789]", "",
                         " 7 Wages                    [  80,000]"};
  for (const Setup& setup : setups) {
    Bytes in{setup.flags};
    for (const char* seq : setup.seq) {
      in.push_back(static_cast<uint8_t>(std::strlen(seq)));
      Append(in, Bytes(seq, seq + std::strlen(seq)));
    }
    printing::Print = printing::PrintState{};
    printing::Print.destination = printing::kToFile;
    printing::Print.band_lines = setup.flags & 1;
    printing::Print.emphasise = setup.flags & 2;
    for (int i = 0; i < 4; ++i) {
      printing::Print.seq[i].length = static_cast<int16_t>(std::strlen(setup.seq[i]));
      std::memcpy(printing::Print.seq[i].bytes, setup.seq[i], std::strlen(setup.seq[i]));
    }
    char* buffer = nullptr;
    size_t size = 0;
    printing::Print.out = open_memstream(&buffer, &size);
    for (int form = 0; form < 2; ++form) {
      for (int16_t i = 0; i < 4; ++i) {
        std::string line;
        bool data = false;
        for (const char* c = lines[i]; *c; ++c) {
          if (*c == '[' || *c == ']') {
            data = *c == '[';
            continue;
          }
          line.push_back(data ? static_cast<char>(*c | 0x80) : *c);
        }
        printing::Print.line_counter = i;
        printing::LineOut(line.c_str());
      }
      printing::FormFeed();
    }
    std::fclose(printing::Print.out);
    printing::Print.out = nullptr;
    Append(in, Bytes(buffer, buffer + size));
    std::free(buffer);
    Write("print_stream", setup.name, in);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS-DIR\n");
    return 2;
  }
  root = argv[1];
  GetRecSeeds();
  KeyFileSeeds();
  OptionSeeds();
  EntrySeeds();
  ScreenSeeds();
  TemplateSeeds();
  PrintStreamSeeds();
  return 0;
}
