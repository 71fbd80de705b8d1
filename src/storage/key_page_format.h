// A page of a key file (a B-tree of order 10): one record of the key file,
// its length fixed by the file's key length KL. Numbers are big-endian
// 24-bit, so that a page or data value is at most 2^24 - 1.
//
//   offset             size  field
//   -----------------  ----  ---------------------------------------------
//   0                     1  m, the keys on the page: 1 to 20 in the root,
//                            10 to 20 in every other page
//   1                     3  child 0: the page below the first key, 0 in a
//                            leaf
//   4 + i * (KL + 6)     KL  key i (i from 0 to m - 1), NUL-padded; keys
//                            ascend within the page and through the tree
//     + KL                3  child i + 1: the page of the keys above key i
//                            (0 in a leaf, never 0 in an inner page)
//     + KL + 3            3  the data value of key i
//   4 + 20 * (KL + 6)    41  zero
//
// The page's length, 20 * KL + 165, is the key file's record length.
#pragma once

#include <cstdint>

namespace storage {

inline constexpr int kPageKeys = 20;
inline constexpr int kMinPageKeys = kPageKeys / 2;
inline constexpr int kPageCountAt = 0;
inline constexpr int kPageChild0At = 1;
inline constexpr int kPageItemsAt = 4;
inline constexpr int kItemNumberSize = 3;
inline constexpr int kItemFixedSize = 2 * kItemNumberSize;  // child and value
inline constexpr int kPageReserved = 41;
inline constexpr int32_t kMax24 = 0xFFFFFF;

// Where item i lies, and its child and value within it.
inline constexpr int ItemOffset(int key_length, int i) { return kPageItemsAt + i * (key_length + kItemFixedSize); }
inline constexpr int ItemChildAt(int key_length) { return key_length; }
inline constexpr int ItemValueAt(int key_length) { return key_length + kItemNumberSize; }

// The stored size of a page: the key file's record length.
inline constexpr int KeyPageSize(int key_length) { return ItemOffset(key_length, kPageKeys) + kPageReserved; }

static_assert(KeyPageSize(11) == 20 * 11 + 165 && KeyPageSize(15) == 20 * 15 + 165);

}  // namespace storage
