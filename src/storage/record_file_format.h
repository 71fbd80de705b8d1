// The header every record file opens with (the screen data file, the
// preparer file and both key files): 128 bytes, numbers little-endian.
//
//   offset size  field
//   ------ ----  ---------------------------------------------------------
//        0   20  the path the file was created under, NUL-padded (not read)
//       20    1  minimum keys a key page holds: 10 (not read)
//       21    1  kind: 6 a data file; any other value a key file (new: 1)
//       22    1  a key file's key length, 1 to 20; in a data file the
//                record length's low byte (not checked)
//       23    4  first record of the free list, 0 when it is empty
//       27    2  record length: a data file's own, 4 to 65535; a key file's
//                is its page size, KeyPageSize(key length)
//       29    4  the root page of a key file's tree, 0 while it is empty
//       33    4  keys filed (key files)
//       37    4  records in use; with the free list empty, also the
//                highest record number
//       41    1  open-for-update flag: nonzero while an update is on its
//                way to the disk; a file that carries it is never opened
//       42   86  zero
//
// Records follow the header, numbered from 1: record n at
// 128 + (n - 1) * record length. A free record holds the number of the next
// free one in its first 4 bytes (little-endian, 0 in the last) and zeros
// behind them.
#pragma once

namespace storage {

inline constexpr int kHeaderSize = 128;
inline constexpr int kMaxKeyLength = 20;
inline constexpr int kDataFileKind = 6;
inline constexpr int kKeyFileKind = 1;  // the kind new key files get
inline constexpr int kCreatedPathLength = 20;
inline constexpr int kFreeLinkSize = 4;
inline constexpr int kMinDataRecordLength = kFreeLinkSize;

// Header offsets.
inline constexpr int kHdrPath = 0;
inline constexpr int kHdrMinKeys = 20;
inline constexpr int kHdrKind = 21;
inline constexpr int kHdrKeyLength = 22;
inline constexpr int kHdrFreeList = 23;
inline constexpr int kHdrRecordLength = 27;
inline constexpr int kHdrRoot = 29;
inline constexpr int kHdrKeys = 33;
inline constexpr int kHdrInUse = 37;
inline constexpr int kHdrFlag = 41;
inline constexpr int kHdrUnused = 42;

static_assert(kHdrPath + kCreatedPathLength == kHdrMinKeys);
static_assert(kHdrFreeList + 4 == kHdrRecordLength && kHdrRecordLength + 2 == kHdrRoot);
static_assert(kHdrRoot + 4 == kHdrKeys && kHdrKeys + 4 == kHdrInUse && kHdrInUse + 4 == kHdrFlag);
static_assert(kHdrUnused < kHeaderSize);

}  // namespace storage
