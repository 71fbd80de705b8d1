#include "storage/record_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "storage/byte_order.h"

namespace storage {

namespace {

constexpr int64_t kMaxOffset = INT32_MAX;  // record positions are 32-bit

FileSlot* Slot(int slot) {
  if (slot < 0 || slot >= kSlots || Files.slot[slot].handle == 0) return nullptr;
  return &Files.slot[slot];
}

int Fd(const FileSlot& s) { return s.handle - 1; }

// A positioned call that failed because of its position (as opposed to a
// failed transfer) reports the seek code.
bool PositionError() {
  int e = platform::LastError();
  return e == EINVAL || e == EOVERFLOW || e == ESPIPE || e == EFBIG;
}

// Where record n lies, or -1 when it has no position in a 32-bit file.
int64_t RecordOffset(const FileSlot& s, int32_t n) {
  if (n < 1) return -1;
  int64_t off = kHeaderSize + (int64_t{n} - 1) * s.record_length;
  if (off + s.record_length > kMaxOffset) return -1;
  return off;
}

int ReadHeader(const FileSlot& s, uint8_t* header) {
  ssize_t n = platform::ReadAt(Fd(s), header, kHeaderSize, 0);
  if (n < 0 && PositionError()) return kErrSeek;
  if (n != kHeaderSize) return kErrShort;
  return 0;
}

int WriteHeader(const FileSlot& s, const uint8_t* header) {
  ssize_t n = platform::WriteAt(Fd(s), header, kHeaderSize, 0);
  if (n < 0 && PositionError()) return kErrSeek;
  if (n != kHeaderSize) return kErrHeader;
  return 0;
}

// Sets the open-for-update flag on disk before the first record write
// since the last flush.
int Mark(FileSlot& s) {
  if (s.dirty) return 0;
  s.dirty = 1;
  uint8_t header[kHeaderSize];
  int r = ReadHeader(s, header);
  if (r) return r;
  header[kHdrFlag] = 1;
  return WriteHeader(s, header);
}

// A header that this layer could not work with: a key length that pages
// cannot have, a record length that does not match it, records too short to
// hold a free-list link, or negative counters.
bool HeaderUsable(const FileSlot& s) {
  if (s.kind == kDataFileKind) {
    if (s.record_length < 4) return false;
  } else {
    if (s.key_length < 1 || s.key_length > kMaxKeyLength) return false;
    if (s.record_length != kMaxKeyLength * s.key_length + 165) return false;
  }
  return s.in_use >= 0 && s.free_list >= 0 && s.root >= 0 && s.keys >= 0;
}

// Records lioAvl handed out in this run and lioFree has not taken back,
// by slot and record number: a free list that leads to one of them again
// runs in a circle.
std::vector<uint8_t> HandedOut[kSlots];

bool IsHandedOut(int slot, int32_t n) {
  const std::vector<uint8_t>& out = HandedOut[slot];
  return n >= 0 && static_cast<size_t>(n) < out.size() && out[static_cast<size_t>(n)];
}

void SetHandedOut(int slot, int32_t n, bool out) {
  std::vector<uint8_t>& v = HandedOut[slot];
  if (n < 0) return;
  if (static_cast<size_t>(n) >= v.size()) {
    if (!out) return;
    v.resize(static_cast<size_t>(n) + 1, 0);
  }
  v[static_cast<size_t>(n)] = out ? 1 : 0;
}

bool ZeroFrom(const uint8_t* record, int from, int length) {
  for (int i = from; i < length; ++i)
    if (record[i] != 0) return false;
  return true;
}

// Whether record n is what the file's counters say it is before it is
// handed out: from the free list, a whole record inside the file holding
// nothing behind its link; past the end of the list, a record that does
// not exist yet (or holds nothing at all). Neither may be out already.
// A record in use elsewhere would otherwise be overwritten. 0, with the
// next free record's number in `link`, or a negative code.
int CheckHandOut(int slot, const FileSlot& s, int32_t n, bool from_free_list, int32_t& link) {
  static uint8_t record[0x10000];
  link = 0;
  if (n < 1 || IsHandedOut(slot, n)) return kErrCorrupt;
  if (from_free_list) {
    if (int r = lioRead(slot, n, record)) return r;
    link = static_cast<int32_t>(GetLe32(record));
    if (link < 0 || !ZeroFrom(record, 4, s.record_length)) return kErrCorrupt;
    return 0;
  }
  int64_t off = RecordOffset(s, n);
  if (off < 0) return kErrSeek;
  ssize_t got = platform::ReadAt(Fd(s), record, s.record_length, off);
  if (got < 0) return PositionError() ? kErrSeek : kErrShort;
  if (got == 0) return 0;  // past the end of the file
  if (got != s.record_length || !ZeroFrom(record, 0, s.record_length)) return kErrCorrupt;
  return 0;
}

}  // namespace

bool SlotOpen(int slot) { return Slot(slot) != nullptr; }

int lioCheckAvl(int slot, int count) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  if (count > kPathEntries + 1) count = kPathEntries + 1;
  int32_t seen[kPathEntries + 1];
  int32_t head = s->free_list;
  int32_t in_use = s->in_use;
  for (int i = 0; i < count; ++i) {
    const bool listed = head != 0;
    const int32_t n = listed ? head : in_use + 1;
    for (int j = 0; j < i; ++j)
      if (seen[j] == n) return kErrCorrupt;
    int32_t link = 0;
    if (int r = CheckHandOut(slot, *s, n, listed, link)) return r;
    seen[i] = n;
    if (listed) head = link;
    ++in_use;
  }
  return 0;
}

int lioCreate(const char* path, int size, int kind) {
  int probe = platform::Open(path, platform::OpenMode::Read);
  if (probe >= 0) {
    platform::Close(probe);
    return kErrExists;
  }
  int8_t kind_byte = static_cast<int8_t>(kind);
  int record_length = kind_byte == kDataFileKind ? size : kMaxKeyLength * size + 165;
  bool fits = kind_byte == kDataFileKind ? (size >= 4 && size <= 0xFFFF)
                                         : (size >= 1 && size <= kMaxKeyLength);
  if (!fits) return kErrCreate;
  int fd = platform::Open(path, platform::OpenMode::CreateNew);
  if (fd < 0) return platform::LastError() == EEXIST ? kErrExists : kErrCreate;

  uint8_t header[kHeaderSize] = {};
  std::strncpy(reinterpret_cast<char*>(header), path, 20);
  header[kHdrMinKeys] = 10;
  header[kHdrKind] = static_cast<uint8_t>(kind);
  header[kHdrKeyLength] = static_cast<uint8_t>(size);
  PutLe16(header + kHdrRecordLength, static_cast<uint32_t>(record_length));
  ssize_t n = platform::WriteAt(fd, header, kHeaderSize, 0);
  platform::Close(fd);
  return n == kHeaderSize ? 0 : kErrHeader;
}

int lioOpen(const char* path) {
  int slot = 0;
  while (slot < kSlots && Files.slot[slot].handle != 0) ++slot;
  if (slot == kSlots) return kErrNoSlot;
  int fd = platform::Open(path, platform::OpenMode::ReadWrite);
  if (fd < 0) return kErrOpen;

  uint8_t header[kHeaderSize];
  ssize_t n = platform::ReadAt(fd, header, kHeaderSize, 0);
  if (n != kHeaderSize) {
    platform::Close(fd);
    return kErrShort;
  }
  if (header[kHdrFlag] != 0) {
    platform::Close(fd);
    return kErrFlagged;
  }
  FileSlot s;
  s.free_list = static_cast<int32_t>(GetLe32(header + kHdrFreeList));
  s.in_use = static_cast<int32_t>(GetLe32(header + kHdrInUse));
  s.keys = static_cast<int32_t>(GetLe32(header + kHdrKeys));
  s.key_length = static_cast<int8_t>(header[kHdrKeyLength]);
  s.kind = static_cast<int8_t>(header[kHdrKind]);
  s.record_length = static_cast<uint16_t>(GetLe16(header + kHdrRecordLength));
  s.root = static_cast<int32_t>(GetLe32(header + kHdrRoot));
  if (!HeaderUsable(s)) {
    platform::Close(fd);
    return kErrShort;
  }
  s.handle = fd + 1;
  Files.slot[slot] = s;
  HandedOut[slot].clear();
  return slot;
}

int lioFlush(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  uint8_t header[kHeaderSize];
  int r = ReadHeader(*s, header);
  if (r) return r;
  PutLe32(header + kHdrFreeList, static_cast<uint32_t>(s->free_list));
  header[kHdrFlag] = s->held ? 1 : 0;
  PutLe32(header + kHdrInUse, static_cast<uint32_t>(s->in_use));
  PutLe32(header + kHdrKeys, static_cast<uint32_t>(s->keys));
  PutLe32(header + kHdrRoot, static_cast<uint32_t>(s->root));
  s->dirty = s->held;
  return WriteHeader(*s, header);
}

int lioMark(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  return Mark(*s) ? kErrHeader : 0;
}

int lioHold(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  s->held = 1;
  return Mark(*s) ? kErrHeader : 0;
}

int lioRelease(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  s->held = 0;
  return lioFlush(slot);
}

int lioClose(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return 0;
  int r = lioFlush(slot);
  platform::Close(Fd(*s));
  *s = FileSlot{};
  HandedOut[slot].clear();
  return r;
}

void lioAbandon(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return;
  platform::Close(Fd(*s));
  *s = FileSlot{};
  HandedOut[slot].clear();
}

int lioRead(int slot, int32_t n, void* buffer) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  int64_t off = RecordOffset(*s, n);
  if (off < 0) return kErrSeek;
  ssize_t got = platform::ReadAt(Fd(*s), buffer, s->record_length, off);
  if (got < 0 && PositionError()) return kErrSeek;
  return got == s->record_length ? 0 : kErrShort;
}

int lioWrite(int slot, int32_t n, const void* buffer) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  if (Mark(*s)) return kErrHeader;
  int64_t off = RecordOffset(*s, n);
  if (off < 0) return kErrSeek;
  ssize_t put = platform::WriteAt(Fd(*s), buffer, s->record_length, off);
  if (put < 0 && PositionError()) return kErrSeek;
  return put == s->record_length ? 0 : kErrShort;
}

int32_t lioAvl(int slot) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  const bool listed = s->free_list != 0;
  const int32_t n = listed ? s->free_list : s->in_use + 1;
  int32_t link = 0;
  if (int r = CheckHandOut(slot, *s, n, listed, link)) return r;
  if (listed) s->free_list = link;
  ++s->in_use;
  SetHandedOut(slot, n, true);
  return n;
}

int lioFree(int slot, int32_t n) {
  FileSlot* s = Slot(slot);
  if (!s) return kErrSeek;
  static uint8_t record[0x10000];
  std::memset(record, 0, s->record_length);
  PutLe32(record, static_cast<uint32_t>(s->free_list));
  int r = lioWrite(slot, n, record);
  if (r) return r;
  --s->in_use;
  s->free_list = n;
  SetHandedOut(slot, n, false);
  return 0;
}

int lioHandle(int slot) {
  FileSlot* s = Slot(slot);
  return s ? Fd(*s) : 0;
}

}  // namespace storage
