#include "storage/key_file.h"

#include <cstdlib>
#include <cstring>

#include "core/fatal_error.h"
#include "storage/byte_order.h"

namespace storage {

namespace {

constexpr int kMaxPage = PageSize(kMaxKeyLength);

// What InsertOrSearch does with the key: file it when missing, only look
// for it, or give an existing key a new value.
constexpr uint8_t kSearchMode = 0;
constexpr uint8_t kInsertMode = 1;
constexpr uint8_t kReplaceMode = 2;

KeyEngine& E = Engine;

// Copies at most `limit` characters of `key` into `dest` and ends it.
void CutKey(char* dest, const char* key, int limit) {
  int i = 0;
  while (i < limit && key[i]) {
    dest[i] = key[i];
    ++i;
  }
  dest[i] = '\0';
}

void CopyItem(Item& to, const Item& from) {
  std::memcpy(to.key, from.key, E.key_length + 1);
  to.value = from.value;
  to.child = from.child;
}

// A page with its key block: m = 0, p0 = 0, every item empty.
void BlankPage(Page& p) {
  char* block = static_cast<char*>(nodAlloc(kPageKeys * (E.key_length + 1)));
  p.m = 0;
  p.p0 = 0;
  for (int i = 0; i < kPageKeys; ++i) p.item[i] = {block + i * (E.key_length + 1), 0, 0};
}

int WritePage(int32_t number, const Page& p) {
  uint8_t buf[kMaxPage] = {};
  int kl = E.key_length;
  buf[0] = p.m;
  PutBe24(buf + 1, static_cast<uint32_t>(p.p0));
  for (int i = 0; i < p.m; ++i) {
    uint8_t* at = buf + ItemOffset(kl, i);
    std::strncpy(reinterpret_cast<char*>(at), p.item[i].key, kl);
    PutBe24(at + kl, static_cast<uint32_t>(p.item[i].child));
    PutBe24(at + kl + 3, static_cast<uint32_t>(p.item[i].value));
  }
  ++E.pages_written;
  return lioWrite(E.slot, number, buf);
}

int NewPage(Page& p, int32_t& number) {
  const FileSlot& s = Files.slot[E.slot];
  if (s.free_list == 0 && s.in_use >= kMax24) return kErrRange;
  int32_t n = lioAvl(E.slot);
  if (n < 0) return n;
  if (n == 0 || n > kMax24) return kErrCorrupt;
  BlankPage(p);
  number = n;
  return 0;
}

// Where x lies in p: found (at k) or between key r and key r + 1.
struct Place {
  bool found;
  int k;
  int r;
};

Place Find(const Page& p, const char* x) {
  int l = 0, r = p.m - 1, k = 0;
  bool found = false;
  while (l <= r) {
    k = (l + r) / 2;
    int c = std::strcmp(x, p.item[k].key);
    if (c <= 0) r = k - 1;
    if (c >= 0) l = k + 1;
    found = c == 0;
  }
  return {found, k, r};
}

int32_t Subtree(const Page& p, int r) { return r < 0 ? p.p0 : p.item[r].child; }

// ---- insert and search ----------------------------------------------------

// The new pages an insert below `levels` pages of path will take: one for
// each full page from the leaf up, and a new root when every one is full.
// Known before anything is written, so that a damaged free list stops the
// insert while the tree is still whole.
int PagesNeeded(int levels) {
  int n = 0;
  while (n < levels && E.full[levels - 1 - n]) ++n;
  return n == levels ? n + 1 : n;
}

int InsertIntoPage(Page& p, int r) {
  Item& u = E.emerging;
  if (p.m < kPageKeys) {
    for (int i = p.m; i > r + 1; --i) CopyItem(p.item[i], p.item[i - 1]);
    CopyItem(p.item[r + 1], u);
    ++p.m;
    E.h = 0;
    return 0;
  }
  Page b;
  int32_t bn;
  if (int e = NewPage(b, bn)) return e;
  char vkey[kMaxKeyLength + 1];
  Item v{vkey, 0, 0};
  if (r <= 8) {
    CopyItem(v, p.item[9]);
    for (int i = 9; i > r + 1; --i) CopyItem(p.item[i], p.item[i - 1]);
    CopyItem(p.item[r + 1], u);
    for (int i = 0; i < 10; ++i) CopyItem(b.item[i], p.item[10 + i]);
  } else if (r == 9) {
    CopyItem(v, u);
    for (int i = 0; i < 10; ++i) CopyItem(b.item[i], p.item[10 + i]);
  } else {
    CopyItem(v, p.item[10]);
    int j = 0;
    for (int i = 11; i <= r; ++i) CopyItem(b.item[j++], p.item[i]);
    CopyItem(b.item[j++], u);
    for (int i = r + 1; i < kPageKeys; ++i) CopyItem(b.item[j++], p.item[i]);
  }
  p.m = 10;
  b.m = 10;
  b.p0 = v.child;
  v.child = bn;
  CopyItem(u, v);
  return WritePage(bn, b);
}

int InsertStep(Page& p, int32_t n, int level) {
  const char* x = E.search_key;
  FileSlot& s = Files.slot[E.slot];
  if (n == 0) {
    CutKey(s.current_key, x, kMaxKeyLength);
    E.h = 0;
    if (E.insert_mode != kInsertMode) return 0;
    if (int e = lioCheckAvl(E.slot, PagesNeeded(level))) return e;
    CutKey(E.emerging.key, x, kMaxKeyLength);
    E.emerging.value = E.value;
    E.emerging.child = 0;
    ++s.keys;
    E.result = E.value;
    E.h = 1;
    return 0;
  }
  Place at = Find(p, x);
  if (at.found) {
    E.result = p.item[at.k].value;
    CutKey(s.current_key, x, kMaxKeyLength);
    E.h = 0;
    if (E.insert_mode != kReplaceMode) return 0;
    // One page write: the page holds the old value or the new one.
    p.item[at.k].value = E.value;
    return WritePage(n, p);
  }
  int32_t q = Subtree(p, at.r);
  if (level >= kPathEntries) return kErrCorrupt;
  E.full[level] = p.m == kPageKeys;
  Page child;
  if (q != 0) {
    if (s.depth >= kPathEntries || level >= kPathEntries) return kErrCorrupt;
    s.path[s.depth++] = q;
    if (int e = ReadPage(E.slot, q, child)) return e;
  }
  if (int e = InsertStep(child, q, level + 1)) return e;
  if (E.h) {
    if (int e = InsertIntoPage(p, at.r)) return e;
    return WritePage(n, p);
  }
  return 0;
}

// ---- delete ---------------------------------------------------------------

// C is the parent in memory, a the page that fell below 10 keys, s its
// position among C's children (-1 for p0).
int Underflow(Page& c, int32_t a, int s) {
  Page pa, pb;
  if (int e = ReadPage(E.slot, a, pa)) return e;
  if (s + 1 < c.m) {
    ++s;
    int32_t b = c.item[s].child;
    if (int e = ReadPage(E.slot, b, pb)) return e;
    int mb = pb.m;
    int k = (mb - 9) / 2;
    CopyItem(pa.item[9], c.item[s]);
    pa.item[9].child = pb.p0;
    if (k > 0) {
      for (int i = 0; i <= k - 2; ++i) CopyItem(pa.item[10 + i], pb.item[i]);
      CopyItem(c.item[s], pb.item[k - 1]);
      c.item[s].child = b;
      pb.p0 = pb.item[k - 1].child;
      for (int i = k; i < mb; ++i) CopyItem(pb.item[i - k], pb.item[i]);
      pb.m = static_cast<uint8_t>(mb - k);
      pa.m = static_cast<uint8_t>(9 + k);
      E.h = 0;
      if (int e = WritePage(b, pb)) return e;
      return WritePage(a, pa);
    }
    for (int i = 0; i < 10; ++i) CopyItem(pa.item[10 + i], pb.item[i]);
    for (int i = s; i < c.m - 1; ++i) CopyItem(c.item[i], c.item[i + 1]);
    pa.m = kPageKeys;
    --c.m;
    if (int e = lioFree(E.slot, b)) return e;
    E.h = c.m < kMinPageKeys;
    return WritePage(a, pa);
  }
  if (s < 0) return kErrCorrupt;  // an inner page without keys
  int32_t b = s == 0 ? c.p0 : c.item[s - 1].child;
  if (int e = ReadPage(E.slot, b, pb)) return e;
  int mb = pb.m + 1;
  int k = (mb - 10) / 2;
  if (k > 0) {
    for (int i = 8; i >= 0; --i) CopyItem(pa.item[i + k], pa.item[i]);
    CopyItem(pa.item[k - 1], c.item[s]);
    pa.item[k - 1].child = pa.p0;
    mb -= k;
    for (int i = 0; i <= k - 2; ++i) CopyItem(pa.item[i], pb.item[mb + i]);
    pa.p0 = pb.item[mb - 1].child;
    CopyItem(c.item[s], pb.item[mb - 1]);
    c.item[s].child = a;
    pb.m = static_cast<uint8_t>(mb - 1);
    pa.m = static_cast<uint8_t>(9 + k);
    E.h = 0;
    if (int e = WritePage(a, pa)) return e;
    return WritePage(b, pb);
  }
  CopyItem(pb.item[mb - 1], c.item[s]);
  pb.item[mb - 1].child = pa.p0;
  for (int i = 0; i < 9; ++i) CopyItem(pb.item[mb + i], pa.item[i]);
  pb.m = static_cast<uint8_t>(mb + 9);
  --c.m;
  if (int e = lioFree(E.slot, a)) return e;
  E.h = c.m < kMinPageKeys;
  return WritePage(b, pb);
}

// Replaces item k of page A by the greatest key below it, found from page p.
int TakePredecessor(int32_t p, Page& a, int k, int level) {
  if (level >= kPathEntries) return kErrCorrupt;
  Page q;
  if (int e = ReadPage(E.slot, p, q)) return e;
  if (q.m == 0) return kErrCorrupt;
  int32_t c = q.item[q.m - 1].child;
  if (c != 0) {
    if (int e = TakePredecessor(c, a, k, level + 1)) return e;
    if (!E.h) return 0;
    if (int e = Underflow(q, c, q.m - 1)) return e;
    return WritePage(p, q);
  }
  --q.m;
  q.item[q.m].child = a.item[k].child;
  CopyItem(a.item[k], q.item[q.m]);
  E.h = q.m < kMinPageKeys;
  return WritePage(p, q);
}

int DeleteStep(Page& p, int32_t n, int level) {
  if (n == 0) {
    E.h = 0;
    return 0;
  }
  if (level >= kPathEntries) return kErrCorrupt;
  Place at = Find(p, E.search_key);
  int32_t q = Subtree(p, at.r);
  if (at.found) {
    E.result = p.item[at.k].value;
    --Files.slot[E.slot].keys;
    if (q == 0) {
      for (int i = at.k; i < p.m - 1; ++i) CopyItem(p.item[i], p.item[i + 1]);
      --p.m;
      E.h = p.m < kMinPageKeys;
      return WritePage(n, p);
    }
    if (int e = TakePredecessor(q, p, at.k, level + 1)) return e;
    if (E.h)
      if (int e = Underflow(p, q, at.r)) return e;
    return WritePage(n, p);
  }
  Page child;
  if (q != 0)
    if (int e = ReadPage(E.slot, q, child)) return e;
  if (int e = DeleteStep(child, q, level + 1)) return e;
  if (!E.h) return 0;
  if (int e = Underflow(p, q, at.r)) return e;
  return WritePage(n, p);
}

// Starts an operation on `slot`: its key length and the cut search key.
bool Begin(int slot, const char* key) {
  if (!SlotOpen(slot) || Files.slot[slot].kind == kDataFileKind) return false;
  E.slot = slot;
  E.key_length = Files.slot[slot].key_length;
  CutKey(E.search_key, key ? key : "", E.key_length);
  E.result = 0;
  E.h = 0;
  E.emerging.key = E.emerging_key;
  return true;
}

int32_t Finish(int32_t result) {
  nodFreeAll();
  return result;
}

int32_t InsertOrSearch(int slot, const char* key, int32_t value) {
  if (!Begin(slot, key)) return kErrSeek;
  FileSlot& s = Files.slot[slot];
  E.value = value;
  s.depth = 1;
  s.path[0] = s.root;
  s.current_key[0] = '\0';
  Page root;
  if (s.root != 0)
    if (int e = ReadPage(slot, s.root, root)) return Finish(e);
  if (int e = InsertStep(root, s.root, 0)) return Finish(e);
  if (E.h) {
    Page top;
    int32_t tn;
    if (int e = NewPage(top, tn)) return Finish(e);
    top.m = 1;
    top.p0 = s.root;
    CopyItem(top.item[0], E.emerging);
    if (int e = WritePage(tn, top)) return Finish(e);
    s.root = tn;
  }
  return Finish(E.result);
}

// Runs back along the search path for the key nearest to the search key on
// one side (first key not below it, or last key not above it); when no page
// on the path has one, takes the file's extreme key on the other side from
// the deepest page visited.
int32_t WalkBack(int slot, bool upward, char* out) {
  FileSlot& s = Files.slot[slot];
  int32_t last = s.path[s.depth > 0 ? s.depth - 1 : 0];
  const char* k = E.search_key;
  Page p;
  const Item* hit = nullptr;
  while (s.depth > 0 && !hit) {
    int32_t n = s.path[s.depth - 1];
    if (int e = ReadPage(slot, n, p)) return Finish(e);
    if (upward) {
      for (int i = 0; i < p.m && !hit; ++i)
        if (std::strcmp(p.item[i].key, k) >= 0) hit = &p.item[i];
    } else {
      for (int i = p.m - 1; i >= 0 && !hit; --i)
        if (std::strcmp(p.item[i].key, k) <= 0) hit = &p.item[i];
    }
    if (!hit) s.path[--s.depth] = 0;
  }
  if (!hit) {
    if (int e = ReadPage(slot, last, p)) return Finish(e);
    if (p.m == 0) return Finish(kErrCorrupt);
    hit = upward ? &p.item[p.m - 1] : &p.item[0];
  }
  CutKey(s.current_key, hit->key, kMaxKeyLength);
  CutKey(out, hit->key, kMaxKeyLength);
  return Finish(hit->value);
}

bool Empty(int slot, char* out) {
  if (!SlotOpen(slot) || Files.slot[slot].root != 0) return false;
  out[0] = '\0';
  return true;
}

}  // namespace

int ReadPage(int slot, int32_t number, Page& page) {
  uint8_t buf[kMaxPage];
  int kl = Files.slot[slot].key_length;
  E.key_length = kl;
  ++E.pages_read;
  if (int e = lioRead(slot, number, buf)) return e;
  BlankPage(page);
  if (buf[0] > kPageKeys) return kErrCorrupt;
  page.m = buf[0];
  page.p0 = static_cast<int32_t>(GetBe24(buf + 1));
  for (int i = 0; i < page.m; ++i) {
    const uint8_t* at = buf + ItemOffset(kl, i);
    std::memcpy(page.item[i].key, at, kl);
    page.item[i].key[kl] = '\0';
    page.item[i].child = static_cast<int32_t>(GetBe24(at + kl));
    page.item[i].value = static_cast<int32_t>(GetBe24(at + kl + 3));
    // A leaf has no children, an inner page no child 0.
    if ((page.item[i].child == 0) != (page.p0 == 0)) return kErrCorrupt;
    if (page.item[i].key[0] == '\0') return kErrCorrupt;
    if (i > 0 && std::strcmp(page.item[i - 1].key, page.item[i].key) >= 0) return kErrCorrupt;
  }
  // Every page of a tree holds a key: the root 1 to 20, the others 10 to
  // 20. A page of none is a free page or damage.
  if (page.m == 0) return kErrCorrupt;
  return 0;
}

void lioInit() {
  for (FileSlot& s : Files.slot) s = FileSlot{};
  for (PageStackEntry& e : E.stack) e = {0, nullptr};
  E.insert_mode = 1;
}

int32_t lioInsert(int slot, const char* key, int32_t value) {
  if (value < 0 || value > kMax24) return kErrRange;
  return InsertOrSearch(slot, key, value);
}

int32_t lioSearch(int slot, const char* key) {
  E.insert_mode = kSearchMode;
  int32_t r = InsertOrSearch(slot, key, 0);
  E.insert_mode = kInsertMode;
  return r;
}

int32_t lioReplace(int slot, const char* key, int32_t value) {
  if (value < 0 || value > kMax24) return kErrRange;
  E.insert_mode = kReplaceMode;
  int32_t r = InsertOrSearch(slot, key, value);
  E.insert_mode = kInsertMode;
  return r;
}

int32_t lioDelete(int slot, const char* key) {
  if (!Begin(slot, key)) return kErrSeek;
  FileSlot& s = Files.slot[slot];
  if (s.root == 0) return 0;
  Page root;
  if (int e = ReadPage(slot, s.root, root)) return Finish(e);
  if (int e = DeleteStep(root, s.root, 0)) return Finish(e);
  if (E.h && root.m == 0) {
    int32_t old = s.root;
    s.root = root.p0;
    if (int e = lioFree(slot, old)) return Finish(e);
  }
  return Finish(E.result);
}

int32_t lioSeek(int slot, const char* key, char* out) {
  if (Empty(slot, out)) return 0;
  int32_t r = lioSearch(slot, key);
  if (r < 0) return r;
  return WalkBack(slot, true, out);
}

int32_t lioNext(int slot, char* out) {
  if (Empty(slot, out)) return 0;
  if (!SlotOpen(slot)) return kErrSeek;
  char k[kMaxKeyLength + 1];
  std::memcpy(k, Files.slot[slot].current_key, sizeof k);
  // Raise the last character; a last character of FFh carries into the one
  // before it (the key is then shortened), so that the result is never
  // below the current key.
  int i = static_cast<int>(std::strlen(k)) - 1;
  while (i >= 0 && static_cast<unsigned char>(k[i]) == 0xFF) k[i--] = '\0';
  if (i >= 0) k[i] = static_cast<char>(static_cast<unsigned char>(k[i]) + 1);
  else std::memcpy(k, Files.slot[slot].current_key, sizeof k);
  return lioSeek(slot, k, out);
}

int32_t lioPrev(int slot, char* out) {
  if (Empty(slot, out)) return 0;
  if (!SlotOpen(slot)) return kErrSeek;
  char k[kMaxKeyLength + 1];
  std::memcpy(k, Files.slot[slot].current_key, sizeof k);
  size_t len = std::strlen(k);
  if (len > 0) k[len - 1] = static_cast<char>(static_cast<unsigned char>(k[len - 1]) - 1);
  int32_t r = lioSearch(slot, k);
  if (r < 0) return r;
  return WalkBack(slot, false, out);
}

void lioSetKey(int slot, const char* key) {
  if (!SlotOpen(slot)) return;
  CutKey(Files.slot[slot].current_key, key ? key : "", kMaxKeyLength);
}

void* nodAlloc(int size) {
  void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
  if (!block) core::FatalError("nodAlloc: can't allocate any more space");
  for (PageStackEntry& e : E.stack) {
    if (!e.in_use) {
      e = {1, block};
      return block;
    }
  }
  std::free(block);
  core::FatalError("nodAlloc: no page stack space left");
}

void nodFreeAll() {
  for (PageStackEntry& e : E.stack) {
    if (e.in_use) std::free(e.block);
    e = {0, nullptr};
  }
}

}  // namespace storage
