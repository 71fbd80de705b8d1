#include "printing/form_drivers.h"

#include <cstdio>
#include <cstring>

#include "calc/exceptions.h"
#include "core/start_settings.h"
#include "fields/picture.h"
#include "printing/print_state.h"
#include "printing/template_interpreter.h"
#include "storage/preparer.h"
#include "storage/rec_ctx.h"
#include "storage/record_store.h"

namespace printing {

namespace {

// Taxpayer record text, positions from 0.
constexpr int kTpNameLine = 30, kTpNameLineLength = 45;
constexpr int kTpSsn = 190, kTpSpouseSsn = 201, kSsnLength = 11;
constexpr int kTpOwnName = 330, kTpSpouseName = 370, kOwnNameLength = 40;
constexpr int kTpFilingStatus = 8;
constexpr int kHeaderSsn = 10, kHeaderName = 21, kHeaderNameLength = 55;

char* W() { return Print.work_text; }
char* Text() { return storage::GenRec.Txt; }
int32_t* Num() { return storage::GenRec.Val; }

bool Load(const char* code) {
  char key[7];
  std::snprintf(key, sizeof key, "%-4.4s %c", code, Print.instance);
  return storage::GetRec(storage::GenRec, Print.instance == ' ' ? code : key, 0) != 0;
}

bool AllBlank(const char* s, int n) {
  for (int i = 0; i < n; ++i)
    if (s[i] != ' ') return false;
  return true;
}

void SetHeader(const char* name, int name_length, const char* ssn) {
  std::memset(Print.header + kHeaderName, ' ', kHeaderNameLength);
  std::memcpy(Print.header + kHeaderName, name, name_length);
  std::memcpy(Print.header + kHeaderSsn, ssn, kSsnLength);
}

}  // namespace

void SetFormHeader() {
  std::memset(Print.header, ' ', kHeaderSize);
  SetHeader(storage::TpRec.Txt + kTpNameLine, kTpNameLineLength, storage::TpRec.Txt + kTpSsn);
}

void CheckMark(int p, const char* source, int q) { W()[p] = source[q] == 'Y' ? 'X' : ' '; }

void YesNoPair(int p, const char* source, int q) {
  W()[p] = source[q] == 'Y' ? 'X' : ' ';
  W()[p + 1] = source[q] == 'N' ? 'X' : ' ';
}

void YesNoWord(int p, const char* source, int q) {
  const char* word = source[q] == 'Y' ? "YES" : source[q] == 'N' ? "NO " : "   ";
  std::memcpy(W() + p, word, 3);
}

int Annotate(int end, const char* picture, int32_t value) {
  const char* text = fields::FormatPicture(picture, value);
  char squeezed[82];
  int n = 0;
  for (int i = 0; text[i] != '\0' && n < 81; ++i) {
    // A blank stays when the next character is not a blank, the end of
    // the text included: the sign place of a positive amount stays blank.
    if (i == 0 || text[i] != ' ' || text[i + 1] != ' ')
      squeezed[n++] = text[i];
  }
  int start = end - n;
  if (start < 0) start = 0;
  std::memcpy(W() + start, squeezed + (n - (end - start)), end - start);
  return start;
}

void PrintW2Worksheet() {
  if (!Load("W010")) return;
  std::memcpy(W(), Text(), 20);
  PrintSection(0);
}

void Print1040Page1() {
  Load("1040A");
  const char* tp = storage::TpRec.Txt;
  YesNoPair(0, tp, 6);
  YesNoPair(2, tp, 7);
  int status = tp[kTpFilingStatus] - '0';
  if (status >= 1 && status <= 5) W()[4 + status - 1] = 'X';
  W()[9] = tp[9];
  W()[10] = tp[10];
  for (int i = 0; i <= 8; ++i) CheckMark(11 + i, Text(), i);
  W()[20] = Text()[10] == 'D' ? 'D' : Print.box_filler;
  PrintSection(0);
}

void Print1040Page2() {
  std::memset(W() + 30, Print.box_filler, 99);
  Load("1040B");
  char* t = Text();
  int32_t* f = Num();
  for (int i = 0; i <= 7; ++i) CheckMark(i, t, i);
  if (f[9] > 0) {
    W()[10] = 'X';
    f[7] = f[9];
  } else if (f[6] < 50000) {
    W()[8] = 'X';
  } else {
    W()[9] = 'X';
  }
  if (f[10] != 0) W()[11] = 'X';
  if (f[11] != 0) W()[12] = 'X';
  f[10] += f[11];
  if (t[11] == ' ') std::memset(t + 11, Print.box_filler, 3);
  {
    int end = 55;
    if (f[60] != 0) end = Annotate(end, " MIC##,###.-", f[60]);
    if (f[62] != 0) Annotate(end, " FNS##,###.-", f[62]);
  }
  if (f[23] != 0) W()[13] = 'X';
  {
    static const char* const kForms[6] = {"3468", "5884", "6478", "6765", "8586", "8609"};
    int k = 0;
    for (int i = 0; i < 6; ++i) {
      if (f[24 + i] == 0) continue;
      W()[14] = 'X';
      if (k < 2) std::memcpy(W() + 55 + 5 * k, kForms[i], 4);
      ++k;
    }
  }
  if (f[75] != 0) W()[15] = 'X';
  if (f[76] != 0) W()[16] = 'X';
  if (f[71] != 0) std::memcpy(W() + 68, "RRTA", 4);
  {
    int end = 96;
    if (f[72] != 0) end = Annotate(end, " AEIC####.-", f[72]);
    if (f[73] != 0) Annotate(end, " EPP###,###.-", f[73]);
  }
  CheckMark(17, t, 14);
  if (f[80] != 0) Annotate(111, " Fm4469 ##,###.-", f[80]);
  if (f[81] != 0) Annotate(128, " OWPT ###,###.-", f[81]);
  CheckMark(18, t, 15);
  storage::GetPrp(static_cast<int16_t>(storage::TpRec.Val[1]));
  if (storage::CurPrp > 0) {
    std::memcpy(W() + 150, core::Start.TodayDate, 8);
    if (storage::PrpRec.Txt[0] == 'Y') W()[19] = 'X';
    if (Print.irs_copy) std::memset(storage::PrpRec.Txt + 114, ' ', 25);
  }
  PrintSection(0);
}

void PrintScheduleA() {
  if (!Load("A010")) return;
  CheckMark(0, Text(), 0);
  PrintSection(0);
  if (Num()[42] != 0) PrintSection(1);
  PrintSection(2);
}

void PrintScheduleB() {
  bool others = Load("B020");
  others = Load("B030") || others;
  bool interest = Load("B010");
  if (!interest && !others) return;
  PrintSection(0);
  if (Num()[39] != 0) PrintSection(1);
  PrintSection(2);
  Load("B020");
  PrintSection(3);
  Load("B030");
  YesNoWord(0, Text(), 0);
  YesNoWord(3, Text(), 1);
  PrintSection(4);
}

namespace {
void SchCHeader() {
  const char* tp = storage::TpRec.Txt;
  if (Text()[1] == 'S')
    SetHeader(tp + kTpSpouseName, kOwnNameLength, tp + kTpSpouseSsn);
  else
    SetHeader(tp + kTpOwnName, kOwnNameLength, tp + kTpSsn);
}
}  // namespace

void PrintScheduleC1() {
  Load("C010");
  SchCHeader();
  char* t = Text();
  CheckMark(0, t, 2);
  CheckMark(1, t, 3);
  if (!AllBlank(t + 211, 20)) W()[2] = 'X';
  CheckMark(3, t, 4);
  CheckMark(4, t, 5);
  if (!AllBlank(t + 233, 20)) W()[5] = 'X';
  YesNoWord(6, t, 6);
  YesNoWord(9, t, 7);
  YesNoWord(12, t, 8);
  CheckMark(15, t, 9);
  CheckMark(16, t, 18);
  CheckMark(17, t, 19);
  Num()[46] += Num()[45];
  PrintSection(0);
}

void PrintScheduleC2() {
  Load("C010");
  SchCHeader();
  PrintSection(0);
}

void PrintSupplemental() {
  Load("W090");
  const char* t = Text();
  int count = 1;
  for (int j = 1; j <= 17; ++j) {
    if (!AllBlank(t + 62 + 25 * j, 25) || Num()[j] != 0) count = j + 1;
  }
  W()[0] = Print.instance;
  PrintSection(0);
  for (int j = 0; j < count; ++j) {
    std::memcpy(W() + 20, t + 62 + 25 * j, 25);
    Print.work_num[0] = Num()[j];
    PrintSection(1);
  }
  PrintSection(2);
}

void PrintExceptions() {
  Load("CALC");
  if (Num()[0] == 0) return;
  PrintSection(0);
  for (int i = 0; i < storage::GenRec.NVal && Num()[i] != 0; ++i) {
    int n = Num()[i];
    const char* text = n > 0 && n < calc::kExceptionMessages ? calc::ExceptionText[n] : nullptr;
    if (text == nullptr) text = "";
    std::memset(W() + 10, ' ', 72);
    size_t length = std::strlen(text);
    std::memcpy(W() + 10, text, length < 72 ? length : 72);
    PrintSection(1);
  }
  PrintSection(2);
}

void PrintOrderForm() {
  Load("O010");
  PrintSection(0);
}

}  // namespace printing
