#include "printing/template_interpreter.h"

#include <cstring>

#include "core/fatal_error.h"
#include "fields/picture.h"
#include "printing/print_destination.h"
#include "printing/print_output.h"
#include "printing/print_preview.h"
#include "printing/print_state.h"
#include "printing/template_format.h"
#include "printing/template_vars.h"

namespace printing {

namespace {

constexpr char kStoppedNotice[] = "\r\n*** PRINTING STOPPED BY OPERATOR ***\r\n";

// A template is read only within its own bytes: a line that runs past the
// last one, or an operand byte below 32 (a count, offset or index below 0),
// makes it a faulty template, which is fatal like any other.
const uint8_t* TemplateEnd() { return Print.tmpl->begin + Print.tmpl->size; }

uint8_t Next(const uint8_t*& p) {
  if (p >= TemplateEnd()) core::FatalError("Print template ends inside a line");
  return *p++;
}

int Operand(const uint8_t*& p) {
  uint8_t b = Next(p);
  if (b < kOperandBias) core::FatalErrorF("Invalid Print Code: %d", b);
  return b - kOperandBias;
}

// The n bytes at p, which must lie within the template.
const uint8_t* Span(const uint8_t*& p, int n) {
  if (TemplateEnd() - p < n) core::FatalError("Print template ends inside a line");
  const uint8_t* at = p;
  p += n;
  return at;
}

// The output column stops at the end of the line buffer: nothing is
// written beyond it, however far a faulty template moves on.
void Advance(int n) {
  int column = Print.column + n;
  Print.column = static_cast<int16_t>(column < kLineColumns ? column : kLineColumns);
}

void Put(char c) {
  if (Print.column < kLineColumns) Print.line[Print.column] = c;
  Advance(1);
}

void CopyText(char letter, int length, int offset) {
  const TextArea& area = Vars.text[letter - 'a'];
  if (area.at == nullptr) core::FatalErrorF("Undefined String Variable: %c", letter);
  for (int i = 0; i < length; ++i) {
    int at = offset + i;
    char c = at < area.size ? area.at[at] : ' ';
    Put(static_cast<char>(c ^ 0x80));
  }
}

void FormatNumber(char letter, int index, bool force) {
  const NumberArea& area = Vars.numbers[letter - 'A'];
  if (area.at == nullptr) core::FatalErrorF("Undefined Numeric Variable: %c", letter);
  int32_t value = index < area.size ? area.at[index] : 0;
  // Negative amounts print in angle brackets.
  char picture[sizeof Print.picture];
  std::memcpy(picture, Print.picture, sizeof picture);
  if (char* minus = std::strchr(picture, '-')) *minus = '>';
  const char* text = fields::FormatPicture(picture, value);
  int length = static_cast<int>(std::strlen(text));
  if (value != 0 || force) {
    for (int i = 0; i < length; ++i) Put(static_cast<char>(text[i] | 0x80));
  } else {
    Advance(length);
  }
}

}  // namespace

bool RenderLine() {
  PollBreak();
  if (Print.stopped) {
    if (Print.destination != kToScreen) WriteOutput(kStoppedNotice, sizeof kStoppedNotice - 1);
    return false;
  }
  const uint8_t*& p = Print.pos;
  if (p >= TemplateEnd() || *p == kCodeTemplateEnd) return false;

  bool force = false;
  int subscript = 0;
  bool more = true;
  std::memset(Print.line, ' ', kLineColumns);
  Print.line[kLineColumns] = '\0';
  Print.column = 0;

  for (uint8_t code = Next(p); code != kCodeLineEnd; code = Next(p)) {
    if (IsTextVariable(code)) {
      int length = Operand(p);
      int offset = Operand(p) + subscript;
      CopyText(static_cast<char>(code), length, offset);
      subscript = 0;
    } else if (IsNumberVariable(code)) {
      int index = Operand(p) + subscript;
      FormatNumber(static_cast<char>(code), index, force);
      subscript = 0;
      force = false;
    } else if (IsFillCode(code)) {
      int count = Operand(p);
      if (Print.irs_copy) {
        Advance(count);
      } else {
        for (int i = 0; i < count; ++i) Put(static_cast<char>(code));
      }
    } else if (code == kCodeLiteral) {
      int count = Operand(p);
      const uint8_t* text = Span(p, count);
      if (Print.irs_copy) {
        Advance(count);
      } else {
        for (int i = 0; i < count; ++i) Put(static_cast<char>(text[i]));
      }
    } else if (code == kCodePicture) {
      int count = Operand(p);
      int kept = count < static_cast<int>(sizeof Print.picture) - 1
                     ? count
                     : static_cast<int>(sizeof Print.picture) - 1;
      std::memcpy(Print.picture, Span(p, count), kept);
      Print.picture[kept] = '\0';
    } else if (code == kCodeSubscript) {
      subscript = Operand(p) * kSubscriptStep;
    } else if (code == kCodeForce) {
      force = true;
    } else if (code == kCodeSectionEnd) {
      more = false;
    } else {
      core::FatalErrorF("Invalid Print Code: %d", code);
    }
  }

  int end = kLineColumns;
  while (end > 0 && (Print.line[end - 1] & 0x7F) == ' ') --end;
  Print.line[end] = '\0';

  if (PreviewGate(1)) {
    if (Print.destination == kToScreen)
      ScreenLine(Print.line);
    else
      LineOut(Print.line);
  }
  ++Print.line_counter;
  return more;
}

void PrintSection(int n) {
  if (Print.stopped || n >= Print.tmpl->section_count) return;
  Print.pos = Print.tmpl->begin;
  Print.section_started = true;
  Print.data_printed = true;
  if (n > 0) {
    const uint8_t* entry = Print.tmpl->sections + kSectionEntrySize * (n - 1);
    int offset = entry[0] | (entry[1] << 8);
    // A section that starts beyond the template's bytes prints nothing.
    Print.pos += offset < Print.tmpl->size ? offset : Print.tmpl->size;
  }
  if (n == 0 && Print.form_feed_before) FormFeed();
  while (RenderLine()) {
  }
}

}  // namespace printing
