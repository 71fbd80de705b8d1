// The screen record store. A record (a RecCtx in memory) is stored as a
// byte stream that drops zero numbers and runs of blanks, cut into 256-byte
// sub-records of the screen data file, chained by number and each protected
// by a CRC; the screen key file maps the record's key to its first
// sub-record. Every storage failure stops the program with a message.
// A record already on file is stored copy on write: its new chain goes to
// other sub-records and is on the disk before the key names it, and the old
// chain is freed only after the key file is on the disk (the order of every
// update's writes and waits is listed in this folder's README.md).
//
// Sub-record layout: 0 key (11 bytes), 11 sequence character (30h + place
// in the chain), 12 next sub-record (16-bit LE, 0 in the last), 14 the next
// 240 stream bytes (the last filled up with EEh), 254 CRC-16 of bytes 0-253.
#pragma once

#include <cstdint>

#include "storage/rec_ctx.h"

namespace storage {

inline constexpr int kSrKey = 0;
inline constexpr int kSrKeyLength = 11;
inline constexpr int kSrSeq = 11;
inline constexpr int kSrNext = 12;
inline constexpr int kSrData = 14;
inline constexpr int kSrDataLength = 240;
inline constexpr int kSrCrc = 254;
inline constexpr int kSrSize = 256;
inline constexpr int kMaxValues = 1000;

// The one sub-record buffer and the stream position shared by GetRec,
// PutRec and EraRec (which never nest).
struct RecordStore {
  uint8_t Sr[kSrSize];
  int pos;      // next byte of SrData
  int entry;    // current Nextp entry
  uint8_t seq;  // expected sequence character while reading
  RecCtx* rc;   // the context being read or written
  int16_t* chain;  // the sub-record numbers PutRec is writing (a new chain)
  int16_t SrCount;  // sub-records read by the last GetRec / written by the last PutRec
};
inline RecordStore Store;

int16_t GetRec(RecCtx& rc, const char* code, int16_t mod);
void PutRec(RecCtx& rc, int16_t force);
void EraRec(RecCtx& rc);
void ClrRec(RecCtx& rc);
int16_t AvlRec(int16_t& entry);
void PackByt(const void* source, int n);
void UnpkByt(void* destination, int n);

// The reference number of the selected return, whose records GetRec, PutRec
// and EraRec reach; 0 while none is selected. The directory sets it when a
// return is chosen; it is kept here, below the directory, because every
// record key begins with it.
inline int32_t CurRef = 0;

// The key of record `code` of the selected return: reference number (5
// digits), code (6 characters, blank-padded) and `mod` (4 digits).
void FormRecordKey(char* key16, const char* code, int16_t mod);

}  // namespace storage
