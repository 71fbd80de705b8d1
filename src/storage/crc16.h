// CRC-16/ARC (polynomial 8005h bit-reflected, initial 0, no final XOR),
// which protects every sub-record of the screen data file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace storage {

uint16_t Crc16(const void* bytes, size_t length);

}  // namespace storage
