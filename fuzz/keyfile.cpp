// The key-file engine over arbitrary key files: lioOpen, then a script of
// searches, inserts, deletes and ordered scans.
//
// Input: a flags byte, the length of the key file (16-bit LE), the key
// file, then the operations. Flag bit 0 clear: the file is the fuzzer's,
// and only a crash, a sanitizer report or a hang is a finding. Bit 0 set:
// the file is made new with lioCreate (key length from the flags), and
// every answer is checked against an ordered map holding the same keys; at
// the end the file is closed, opened again and read through in order.
//
// Operation: one byte (the kind in its low 3 bits), then for a key its
// length byte and characters, for an insert a 24-bit value as well.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "storage/key_file.h"
#include "storage/record_file.h"
#include "support/harness.h"

namespace {

constexpr const char* kFileName = "T88SC.KEY";
constexpr int kMaxOperations = 400;

enum Op { kSearch, kInsert, kDelete, kSeek, kNext, kPrev, kSetKey, kFlush };

struct Model {
  bool on = false;
  int key_length = 0;
  std::map<std::string, int32_t> keys;
  std::string current;
};

// The key of an operation. Keys never hold NUL; with the model on they all
// have the file's key length, as the program's keys do (the scans rely on
// it), padded with the character the key ends in.
std::string ReadKey(fuzz::Input& in, const Model& model) {
  std::string k;
  int n = in.Byte() % (storage::kMaxKeyLength + 2);
  for (int i = 0; i < n && !in.Empty(); ++i) {
    char c = static_cast<char>(in.Byte());
    k += c == '\0' ? 'A' : c;
  }
  if (model.on) {
    if (k.empty()) k.push_back('A');
    k.resize(model.key_length, k.back());
  }
  return k;
}

// The model's answers. Keys compare as unsigned bytes, as std::string does.
int32_t ModelSeek(Model& m, const std::string& k, std::string& out) {
  if (m.keys.empty()) {
    out.clear();
    return 0;
  }
  auto it = m.keys.lower_bound(k);
  if (it == m.keys.end()) --it;
  out = m.current = it->first;
  return it->second;
}

int32_t ModelPrev(Model& m, std::string& out) {
  if (m.keys.empty()) {
    out.clear();
    return 0;
  }
  auto it = m.keys.lower_bound(m.current);  // first key not below the current
  if (it == m.keys.begin()) {
    out = m.current = it->first;
    return it->second;
  }
  --it;
  out = m.current = it->first;
  return it->second;
}

int32_t ModelNext(Model& m, std::string& out) {
  if (m.keys.empty()) {
    out.clear();
    return 0;
  }
  auto it = m.keys.upper_bound(m.current);
  if (it == m.keys.end()) --it;
  out = m.current = it->first;
  return it->second;
}

void Expect(bool ok, const char* what) { fuzz::Check(ok, what); }

// Runs one operation; false when the program ended or an operation failed.
bool Step(fuzz::Input& in, int slot, Model& m) {
  int op = in.Byte() & 7;
  char out[storage::kMaxKeyLength + 1] = {};
  int32_t r = 0;
  std::string k, mout;
  bool went_on = true;
  switch (op) {
    case kSearch:
      k = ReadKey(in, m);
      went_on = fuzz::Guarded([&] { r = storage::lioSearch(slot, k.c_str()); });
      if (went_on && m.on) {
        auto it = m.keys.find(k);
        Expect(r == (it == m.keys.end() ? 0 : it->second), "lioSearch answers the stored value");
        m.current = k;
      }
      break;
    case kInsert: {
      k = ReadKey(in, m);
      int32_t v = in.Byte() << 16 | in.Byte() << 8 | in.Byte();
      if (m.on && v == 0) v = 1;  // 0 reads as "absent"
      went_on = fuzz::Guarded([&] { r = storage::lioInsert(slot, k.c_str(), v); });
      if (went_on && m.on) {
        auto [it, added] = m.keys.emplace(k, v);
        Expect(r == it->second, "lioInsert answers the stored value");
        (void)added;
        m.current = k;
      }
      break;
    }
    case kDelete:
      k = ReadKey(in, m);
      went_on = fuzz::Guarded([&] { r = storage::lioDelete(slot, k.c_str()); });
      if (went_on && m.on) {
        auto it = m.keys.find(k);
        Expect(r == (it == m.keys.end() ? 0 : it->second), "lioDelete answers the removed value");
        if (it != m.keys.end()) m.keys.erase(it);
      }
      break;
    case kSeek:
      k = ReadKey(in, m);
      went_on = fuzz::Guarded([&] { r = storage::lioSeek(slot, k.c_str(), out); });
      if (went_on && m.on) {
        Expect(r == ModelSeek(m, k, mout), "lioSeek answers the value of the key found");
        Expect(mout == out, "lioSeek finds the least key not below, else the greatest");
      }
      break;
    case kNext:
    case kPrev:
      // Scans need a current key; the program always sets one first.
      if (m.on && m.current.empty()) break;
      if (!m.on && storage::Files.slot[slot].current_key[0] == '\0') break;
      if (op == kNext) {
        went_on = fuzz::Guarded([&] { r = storage::lioNext(slot, out); });
        if (went_on && m.on) {
          Expect(r == ModelNext(m, mout), "lioNext answers the value of the next key");
          Expect(mout == out, "lioNext finds the next key, or the greatest again");
        }
      } else {
        went_on = fuzz::Guarded([&] { r = storage::lioPrev(slot, out); });
        if (went_on && m.on) {
          Expect(r == ModelPrev(m, mout), "lioPrev answers the value of the key before");
          Expect(mout == out, "lioPrev finds the key before, or the least again");
        }
      }
      break;
    case kSetKey:
      k = ReadKey(in, m);
      storage::lioSetKey(slot, k.c_str());
      if (m.on) m.current = k;
      break;
    default:
      went_on = fuzz::Guarded([&] { r = storage::lioFlush(slot); });
      break;
  }
  if (m.on) {
    Expect(went_on, "a sound key file never stops the program");
    Expect(r >= 0, "a sound key file never fails");
    Expect(storage::Files.slot[slot].keys == static_cast<int32_t>(m.keys.size()),
           "the key count follows the keys");
  }
  return went_on && r >= 0;
}

// The file as read back through a new open, in key order.
void CheckReopened(int& slot, const Model& m) {
  Expect(storage::lioClose(slot) == 0, "a sound key file closes");
  slot = storage::lioOpen(kFileName);
  Expect(slot >= 0, "a closed key file opens again");
  char out[storage::kMaxKeyLength + 1] = {};
  int32_t r = storage::lioSeek(slot, "", out);
  for (auto it = m.keys.begin(); it != m.keys.end(); ++it) {
    Expect(it->first == out && r == it->second, "the reopened file holds the keys in order");
    std::string before = out;
    r = storage::lioNext(slot, out);
    if (std::next(it) == m.keys.end()) Expect(before == out, "after the greatest key comes itself");
  }
  if (m.keys.empty()) Expect(out[0] == '\0' && r == 0, "an emptied file has no key");
  const storage::FileSlot& s = storage::Files.slot[slot];
  Expect(s.keys == static_cast<int32_t>(m.keys.size()), "the header's key count is right");
  Expect((s.root == 0) == m.keys.empty(), "an empty tree has no root, and only it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  uint8_t flags = in.Byte();
  std::vector<uint8_t> file = in.Take(in.Le16());
  fuzz::UseMemoryFiles();
  fuzz::ResetStorage();
  Model m;
  m.on = flags & 1;
  if (m.on) {
    m.key_length = 1 + (flags >> 1) % storage::kMaxKeyLength;
    Expect(storage::lioCreate(kFileName, m.key_length, storage::kKeyFileKind) == 0,
           "a new key file is made");
  } else {
    fuzz::PutFile(kFileName, file.data(), file.size());
  }
  int slot = storage::lioOpen(kFileName);
  if (slot < 0) return 0;
  for (int i = 0; i < kMaxOperations && !in.Empty(); ++i)
    if (!Step(in, slot, m)) return 0;
  if (m.on) CheckReopened(slot, m);
  return 0;
}
