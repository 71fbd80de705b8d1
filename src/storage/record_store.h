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
// The sub-records and the stream are laid out in record_stream_format.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "storage/rec_ctx.h"
#include "storage/record_stream_format.h"

namespace storage {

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

// The key of record `code` of the selected return (record_key_format.h):
// reference number, code (cut or blank-padded to 6) and `mod`.
void FormRecordKey(std::span<char, kScreenKeyLength + 1> key, std::string_view code, int16_t mod);

}  // namespace storage
