/*
 * Collects the numbers of the messages raised during a calculation and paints each new one as it
 * comes. CalcReturn sets the running flag and empties the list first, then copies the list into
 * the "CALC" record once the flag is down again.
 */
#include "calc/exceptions.h"

#include "console/video.h"

namespace calc {

// The position in this table is the number that callers pass and the record stores, so moving an
// entry changes the meaning of stored numbers.
const char* const ExceptionText[kExceptionMessages] = {
    "",
    "You may qualify for Earned Income Credit.  Go to screen EIC.",
    "You must supply a value for screen EICC, line 2b.",
    "Excess FICA withheld by one employer, obtain refund from employer.",
    "Schedule D line 1 should equal the sum of lines 2b and 9b.",
    "",
    "You must complete Form 8606.",
    "You may need to file Form 6251, Alternative Minimum Tax.",
    "You need to complete Form 6251 for Form 2441 Worksheet.",
    "You need to complete Form 6251 for Schedule R Worksheet.",
    "Filing status must be \"Single\" (1) for Form 8615",
    "You may owe a penalty, complete Form 2210 to find out.",
    "Not joint return, but \"S\" (spouse) selected on screen \"W2\"",
    "Not joint return, but \"S\" (spouse) selected on Schedule C",
    "Not joint return, but \"S\" (spouse) selected on Schedule F",
    "Not joint return, but \"S\" (spouse) selected on Schedule SE",
    "Not joint return, but \"S\" (spouse) selected on Form 2106",
    "Not joint return, but \"S\" (spouse) selected on Form 4137",
    "Not joint return, but \"S\" (spouse) selected on Form 8606",
    "Form 6251 Lines 4c, 4d, 4e & 4g set to zero since Sch A not applicable",
};

void NoteException(int n) {
  if (!Calc.running) return;
  // A repeat leaves before the painting too, so two employers over the FICA maximum give one line.
  for (int i = 0; i < Calc.count; ++i)
    if (Calc.list[i] == n) return;
  if (Calc.count < kMaxExceptions) Calc.list[Calc.count++] = static_cast<uint8_t>(n);
  // The list starts on row 3; with the list full the text lands on row 22.
  console::AttrNormal();
  console::GotoXY(0, Calc.count + 2);
  // A number outside the table paints an empty text instead of reading past its end.
  console::PutStr(n >= 0 && n < kExceptionMessages ? ExceptionText[n] : "");
}

}  // namespace calc
