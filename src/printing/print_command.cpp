#include "printing/print_command.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "console/keyboard.h"
#include "console/line_edit.h"
#include "console/video.h"
#include "console/window.h"
#include "directory/selection.h"
#include "fields/edit_field.h"
#include "printing/form_drivers.h"
#include "printing/own_files.h"
#include "printing/pdf_output.h"
#include "printing/print_destination.h"
#include "printing/print_jobs.h"
#include "printing/print_output.h"
#include "printing/print_preview.h"
#include "printing/print_state.h"
#include "printing/template_vars.h"
#include "storage/options.h"
#include "storage/rec_ctx.h"
#include "storage/taxpayer_record_format.h"

namespace printing {

namespace {

constexpr int kTpCalcMark = storage::TpOffset(storage::kTpStatusChanged);  // "C" while the return changed since CALC

int16_t OneKey(int, int) {
  uint16_t key = console::GetKeyEcho();
  return static_cast<int16_t>(key < 128 ? std::toupper(key) : key);
}

int16_t AnyKey(int, int) { return static_cast<int16_t>(console::GetKey()); }

bool FileExists(const char* name) {
  struct stat st;
  return stat(name, &st) == 0;
}

// The destination dialogue; false when cancelled or the output cannot be
// opened.
bool AskDestination() {
  for (;;) {
    int key = console::PromptBox(9, "Select destination for print file as follows:",
                                 "P=Printer, S=Screen, O=file Overwrite, A=file Append, ESC=cancel",
                                 1, OneKey);
    if (key == console::kEscape) return false;
    if (key == 'P' || key == 'N') {
      Print.destination = kToPrinter;
      return OpenOutput(static_cast<char>(key), nullptr);
    }
    if (key == 'S') {
      console::ClrLineAt(0, 23);
      Print.destination = kToScreen;
      Print.out = nullptr;
      return true;
    }
    if (key == 'O' || key == 'A') {
      Print.destination = kToFile;
      console::PromptBox(14, nullptr, "FILE NAME (or ESC):", 20,
                         [](int column, int row) -> int16_t {
                           // File names keep their case: on this system
                           // out.prn and OUT.PRN are different files.
                           console::LineEdit(column, row, console::InputBuffer, 20, "t");
                           return 0;
                         });
      if (console::Input.LastKey == console::kEscape || console::InputBuffer[0] == '\0')
        return false;
      // The prompt reads at most 20 characters.
      char name[21];
      std::memcpy(name, console::InputBuffer, sizeof name - 1);
      name[sizeof name - 1] = '\0';
      // Refused before the questions: overwriting it is never offered.
      if (IsOwnFile(name)) {
        RefuseOwnFile(name);
        return false;
      }
      if (key == 'A' && IsPdfName(name)) {
        RefuseAppendToPdf(name);
        return false;
      }
      char question[80];
      bool exists = FileExists(name);
      if (key == 'O' && exists) {
        std::snprintf(question, sizeof question, "\"%s\" EXISTS, OVERWRITE", name);
        if (!fields::AskYesNo(18, question)) return false;
      } else if (key == 'A' && !exists) {
        std::snprintf(question, sizeof question, "CREATE FILE \"%s\"", name);
        if (!fields::AskYesNo(18, question)) return false;
      }
      return OpenOutput(static_cast<char>(key), name);
    }
    console::Beep();
  }
}

}  // namespace

void RunForm(const QueueEntry& entry) {
  if (Print.stopped) return;
  const PrintJob& job = PrintJobs[entry.job];
  Print.job = entry.job;
  Print.instance = entry.instance;
  Print.tmpl = job.tmpl;
  Print.line_counter = 0;
  Print.margin = 5;
  std::memset(Print.work_text, ' ', sizeof Print.work_text);
  std::memset(Print.work_num, 0, sizeof Print.work_num);
  Print.irs_copy = Print.irs_chosen && (job.options & kIrsForm) != 0;
  Print.box_filler = Print.irs_copy ? ' ' : static_cast<char>(kBoxMark);
  Print.form_feed_before = Print.form_feed_choice == 2;
  // A printer that is a PDF file has no paper to mount forms on.
  if (Print.destination == kToPrinter && !KeepingPdf() &&
      (Print.form_feed_choice == 1 || Print.irs_copy)) {
    Print.form_feed_before = false;
    int key = console::PromptBox(18, nullptr,
                                 "MOUNT FORM IN PRINTER, THEN PRESS ANY KEY, OR ESC TO QUIT", 1,
                                 AnyKey);
    if (key == console::kEscape) {
      Print.stopped = true;
      return;
    }
  }
  SetFormHeader();
  Print.section_started = false;
  job.driver();
  if (Print.section_started) {
    if (!Print.form_feed_before) FormFeed();
    FlushOutput();
    PreviewGate(kGateFormEnd);
  }
}

void PrintCommand(PrintListId id) {
  using namespace storage;
  for (int i = 0; i < 4; ++i)
    ParseSequence(Print.seq[i],
                  reinterpret_cast<const char*>(OptRec + kOptSequences + kOptSequenceSize * i));
  Print.form_feed_choice = OptRec[kOptFeedOne] ? 1 : OptRec[kOptFeedTwo] ? 2 : 3;
  Print.band_lines = OptRec[kOptBand] != 0;
  Print.emphasise = OptRec[kOptEmphasis] != 0;
  console::Video.attribute = console::AttrTable[0];
  console::ClrLineAt(0, 23);
  storage::SelRec(storage::GenRec);
  BindVariables();

  static QueueEntry queue[kQueueSize];
  bool needs_calc = false, irs_possible = false;
  BuildQueue(PrintList(id), queue, needs_calc, irs_possible, directory::ListSelectors);

  if (needs_calc && storage::TpRec.Txt[kTpCalcMark] != ' ') {
    console::ErrorBox("CALCULATION MUST BE DONE BEFORE PRINTING", 0);
    return;
  }
  Print.out = nullptr;
  Print.irs_chosen = false;
  if (!AskDestination()) return;
  if (Print.destination == kToScreen) irs_possible = false;
  while (irs_possible) {
    int key = console::PromptBox(
        18, "IRS printout has data only, as needed for pre-printed forms, overlays, etc.",
        "Proof has descriptions, not submittable to IRS.  Enter: I=IRS, P=PROOF:", 1, OneKey);
    if (key == console::kEscape) {
      CloseOutput(false);
      return;
    }
    if (key == 'I' || key == 'P') {
      Print.irs_chosen = key == 'I';
      break;
    }
    console::Beep();
  }
  Print.stopped = false;
  Print.data_printed = false;
  ResetPreview();
  if (Print.destination != kToScreen) {
    CatchBreak();
    console::PaintLegendText("PRINTING NOW IN PROGRESS, CONTROL-BREAK TO STOP PRINTING");
  } else {
    console::ClrLineAt(0, 23);
  }
  for (const QueueEntry* e = queue; e->job >= 0; ++e) RunForm(*e);
  IgnoreBreak();
  if (CloseOutput() && !Print.data_printed)
    console::ErrorBox("NO DATA RECORDS FOUND TO PRINT", 0);
}

}  // namespace printing
