// Turning what curses reads from a terminal into PC keyboard keys.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace platform {

// Escape sequences that terminals send for the keys the program uses but
// that a terminal description may not list: both families of F1-F4
// (ESC O P and ESC [ 11 ~), the Linux console's ESC [ [ A, and the several
// spellings of Home and End. Each is registered with curses at start.
struct ExtraSequence {
  const char* sequence;
  int curses_key;
};
extern const ExtraSequence kExtraSequences[];
extern const int kExtraSequenceCount;

// A function or cursor key as curses reports it (get_wch returned
// KEY_CODE_YES) as a PC key; keys the program has no use for come back with
// kUnknownScan, so the console beeps and skips them.
RawKey DecodeCursesKey(int key);

// A typed character: Enter (CR or LF) as CR, Delete (127, what most
// terminals send for Backspace) as Backspace 8, other ASCII as itself and
// the rest through code page 437; a character the code page lacks is an
// unknown key.
RawKey DecodeCharacter(uint32_t ch);

// Within an escape sequence the terminal description does not list (a
// modified cursor key such as ESC [ 1 ; 5 A, F11, a keypad key): true when
// the byte after ESC [ or ESC O, or after the parameters, still belongs to
// it (a parameter or intermediate byte), false when it is the last.
bool ContinuesEscapeSequence(uint32_t byte);

}  // namespace platform
