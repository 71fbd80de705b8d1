// The print templates' byte code, written by tools/templc from
// data/templates and run by the template interpreter, and the variable
// areas a template may name. Both sides include this header: the compiler
// refuses what the interpreter could not run, and a reach past an area.
//
// A template: its lines, the end byte 7Fh, then the section table (one
// 16-bit little-endian offset from the first byte for each section from 1
// on). A line: codes, ended by the byte 0. An operand is one byte, its value
// plus 32 (so operand bytes are printable: 0 to 94 as 20h to 7Eh).
//
//   code       operands             meaning                        columns
//   ---------  -------------------  -----------------------------  -------
//   a-z        length, offset       string variable: `length`      length
//                                   characters from `offset`
//                                   (+ subscript)
//   A-Z        index                numeric variable: element      picture
//                                   `index` (+ subscript) with the
//                                   picture; blank when 0
//   ' ' * .    count                `count` blanks, asterisks,     count
//                                   dots (blank in an IRS copy)
//   $          count, count bytes   the bytes as literal text      count
//                                   (blank in an IRS copy)
//   #          count, count bytes   the picture of the numbers     0
//                                   that follow, to the end of
//                                   the template
//   +          n                    the next variable's offset     0
//                                   or index is raised by n * 64
//   @          -                    the next number prints even    0
//                                   when 0
//   |          -                    this line ends its section     0
//   0          -                    the line ends
//
// A line is at most 73 columns wide (the printer adds its margin).
#pragma once

#include <cstdint>

#include "storage/options.h"
#include "storage/preparer.h"
#include "storage/rec_ctx.h"
#include "storage/taxpayer_record_format.h"

namespace printing {

inline constexpr uint8_t kCodeLineEnd = 0;
inline constexpr uint8_t kCodeTemplateEnd = 0x7F;
inline constexpr uint8_t kCodeLiteral = '$';
inline constexpr uint8_t kCodePicture = '#';
inline constexpr uint8_t kCodeSubscript = '+';
inline constexpr uint8_t kCodeForce = '@';
inline constexpr uint8_t kCodeSectionEnd = '|';
inline constexpr uint8_t kCodeBlanks = ' ';
inline constexpr uint8_t kCodeAsterisks = '*';
inline constexpr uint8_t kCodeDots = '.';

inline constexpr bool IsFillCode(int c) { return c == kCodeBlanks || c == kCodeAsterisks || c == kCodeDots; }
inline constexpr bool IsTextVariable(int c) { return c >= 'a' && c <= 'z'; }
inline constexpr bool IsNumberVariable(int c) { return c >= 'A' && c <= 'Z'; }

inline constexpr int kOperandBias = 32;
inline constexpr int kMaxOperand = 126 - kOperandBias;
inline constexpr int kSubscriptStep = 64;  // an operand's part below the subscript
inline constexpr int kFormColumns = 73;    // the widest line
inline constexpr int kMaxPicture = 80;
inline constexpr int kSectionEntrySize = 2;

// The work areas the form drivers fill, and the form header.
inline constexpr int kWorkText = 200;
inline constexpr int kWorkNumbers = 128;
inline constexpr int kHeaderSize = 76;

// The variables and the sizes of the areas the program binds them to
// (characters of a string variable, elements of a numeric one). A variable
// missing here is unbound.
struct VariableArea {
  char variable;
  int size;
};
inline constexpr VariableArea kVariableAreas[] = {
    {'f', storage::kTextSize - 1},  // the record the driver read last (GenRec)
    {'F', storage::kGeneralValues},
    {'a', storage::kTextSize - 1},  // the taxpayer record
    {'A', storage::kTaxpayerValues},
    {'b', storage::kTpStatusBlockLength},  // its status block
    {'B', storage::kTpTotalsCount},        // its totals
    {'g', storage::kTextSize - 1},  // CALC's context
    {'G', storage::kGeneralValues},
    {'h', storage::kTextSize - 1},  // the screens' context
    {'H', storage::kGeneralValues},
    {'d', storage::kPrpTextSize - 1},  // the preparer record
    {'D', storage::kPrpValues},
    {'c', storage::kOptSize - storage::kOptTail},  // the options record's tail
    {'n', kHeaderSize},
    {'w', kWorkText},
    {'W', kWorkNumbers},
};

// The size of the area bound to `variable`, 0 when it is unbound.
inline constexpr int AreaSize(char variable) {
  for (const VariableArea& a : kVariableAreas)
    if (a.variable == variable) return a.size;
  return 0;
}

}  // namespace printing
