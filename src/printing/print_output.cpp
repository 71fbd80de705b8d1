#include "printing/print_output.h"

#include "printing/print_destination.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace printing {

namespace {

void Write(const uint8_t* bytes, int n) {
  if (n > 0) WriteOutput(bytes, static_cast<size_t>(n));
}
void Write(const Sequence& s) { Write(s.bytes, s.length); }
void WriteChar(int c) {
  uint8_t byte = static_cast<uint8_t>(c);
  WriteOutput(&byte, 1);
}
void WriteBlanks(int n) {
  for (int i = 0; i < n; ++i) WriteChar(' ');
}

}  // namespace

void LineOut(const char* line) {
  const int m = Print.margin;
  const int length = static_cast<int>(std::strlen(line));
  const bool wrapped = Print.emphasise && Print.seq[kDataOn].length > 0;
  const bool overstrike = Print.emphasise && !wrapped;
  const bool band = !Print.irs_copy && Print.band_lines && Print.seq[kBandOn].length > 0 &&
                    (Print.line_counter & 1) != 0;
  const bool inline_band = band && !wrapped;
  const bool second_pass_band = band && wrapped;

  WriteBlanks(m);
  if (inline_band) Write(Print.seq[kBandOn]);

  int last_data = -1;
  if (wrapped) {
    bool in_run = false;
    for (int i = 0; i < length; ++i) {
      bool data = (line[i] & 0x80) != 0;
      if (data && !in_run) Write(Print.seq[kDataOn]);
      if (!data && in_run) Write(Print.seq[kDataOff]);
      in_run = data;
      WriteChar(line[i] & 0x7F);
    }
    if (in_run) Write(Print.seq[kDataOff]);
  } else {
    for (int i = 0; i < length; ++i) {
      WriteChar(line[i] & 0x7F);
      if ((line[i] & 0x80) != 0 && (line[i] & 0x7F) != ' ') last_data = i;
    }
  }

  if (inline_band) {
    WriteBlanks(kFormColumns - length);
    Write(Print.seq[kBandOff]);
  }
  if (overstrike && last_data >= 0) {
    WriteChar('\r');
    WriteBlanks(m);
    for (int i = 0; i <= last_data; ++i)
      WriteChar((line[i] & 0x80) != 0 ? line[i] & 0x7F : ' ');
  }
  if (second_pass_band) {
    WriteChar('\r');
    WriteBlanks(m);
    Write(Print.seq[kBandOn]);
    WriteBlanks(kFormColumns);
    Write(Print.seq[kBandOff]);
  }
  WriteChar('\r');
  WriteChar('\n');
}

void FormFeed() {
  if (Print.destination == kToScreen) return;
  WriteChar('\r');
  WriteChar('\f');
}

bool ParseSequence(Sequence& dest, const char* text) {
  dest.length = 0;
  for (int i = 0; i < kSequenceMax; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ') continue;
    if (c == '^') {
      if (i + 1 >= kSequenceMax) {
        dest.length = 0;
        return false;
      }
      int next = std::toupper(static_cast<unsigned char>(text[++i]));
      if (next >= '@' && next <= '_') {
        c = static_cast<unsigned char>(next - 64);
      } else if (next == '?') {
        c = 0x7F;
      } else if (next == '!') {
        c = '^';
      } else if (next == '#') {
        c = ' ';
      } else {
        dest.length = 0;
        return false;
      }
    }
    dest.bytes[dest.length++] = c;
  }
  return true;
}

}  // namespace printing
