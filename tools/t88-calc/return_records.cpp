#include "return_records.h"

#include <cstring>

#include "directory/current_return.h"
#include "storage/record_source.h"
#include "storage/record_store.h"

namespace t88calc {

namespace {

ReturnRecords* Active = nullptr;

// What PutRec writes on file reads back as its numbers and the text up to
// its first NUL, with the stream's two marker bytes as blanks.
bool HoldsAnything(const storage::RecCtx& rc) {
  for (int i = 0; i < rc.NVal; ++i)
    if (rc.Val[i] != 0) return true;
  for (int i = 0; i < rc.TxtLen && rc.Txt[i] != '\0'; ++i) {
    const uint8_t c = static_cast<uint8_t>(rc.Txt[i]);
    if (c != ' ' && c != 0x1F && c != 0xFF) return true;
  }
  return false;
}

int16_t Load(storage::RecCtx& rc) {
  const MemRecord* r = Active->Find(rc.Key);
  if (r == nullptr) return 0;
  std::memcpy(rc.Val, r->val, sizeof(int32_t) * rc.NVal);
  std::memcpy(rc.Txt, r->txt, rc.TxtLen - 1);
  return 1;
}

void Store(const storage::RecCtx& rc) {
  MemRecord* r = Active->Find(rc.Key);
  if (!HoldsAnything(rc)) {
    if (r != nullptr) Active->Remove(*r);
    return;
  }
  if (r == nullptr) r = &Active->Put(rc.Key + 5);
  std::memcpy(r->val, rc.Val, sizeof(int32_t) * rc.NVal);
  bool ended = false;
  for (int i = 0; i < rc.TxtLen - 1; ++i) {
    const uint8_t c = static_cast<uint8_t>(rc.Txt[i]);
    ended = ended || c == 0;
    r->txt[i] = ended || c == 0x1F || c == 0xFF ? ' ' : rc.Txt[i];
  }
}

void Erase(const storage::RecCtx& rc) {
  if (MemRecord* r = Active->Find(rc.Key)) Active->Remove(*r);
}

constexpr storage::RecordSource kMemorySource{Load, Store, Erase};

}  // namespace

void RecordKey(char* key16, const char* code6) {
  char code[7];
  std::memcpy(code, code6, 6);
  code[6] = '\0';
  storage::FormRecordKey(key16, code, 0);
}

MemRecord* ReturnRecords::Find(const char* key) {
  for (int i = 0; i < count; ++i)
    if (std::memcmp(slots[i].key, key, 15) == 0) return &slots[i];
  return nullptr;
}

MemRecord& ReturnRecords::Put(const char* code6) {
  char key[16];
  const int32_t kept = directory::Dir.CurRef;
  directory::Dir.CurRef = ref;
  RecordKey(key, code6);
  directory::Dir.CurRef = kept;
  MemRecord* r = Find(key);
  if (r == nullptr) {
    if (count == static_cast<int>(slots.size())) slots.emplace_back();
    r = &slots[count++];
    std::memcpy(r->key, key, sizeof key);
  }
  std::memset(r->val, 0, sizeof r->val);
  std::memset(r->txt, ' ', sizeof r->txt - 1);
  r->txt[sizeof r->txt - 1] = '\0';
  return *r;
}

void ReturnRecords::Remove(MemRecord& r) {
  MemRecord& last = slots[count - 1];
  if (&r != &last) r = last;
  --count;
}

void UseRecords(ReturnRecords* records) {
  Active = records;
  storage::InstalledSource = records != nullptr ? &kMemorySource : nullptr;
}

}  // namespace t88calc
