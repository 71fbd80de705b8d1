#include "printing/pdf_document.h"

#include <hpdf.h>

#include <cerrno>
#include <string>

#include "platform/cp437.h"

namespace printing {

namespace {

// Courier advances 600/1000 of its size: 12 points give 7.2 points, a tenth
// of an inch, and a line of 12 points is a sixth of an inch.
constexpr double kFontSize = 12;
constexpr double kColumnWidth = 7.2;
constexpr double kLineHeight = 12;
constexpr double kPageHeight = kPageLines * kLineHeight;  // 792: 11 inches
constexpr double kPageWidth = kPageColumns * kColumnWidth;  // 612: 8.5 inches
// The baseline above the bottom of a line's cell: Courier's descenders
// (157/1000) fit below it and its capitals (562/1000) are centred.
constexpr double kBaseline = 3;
// The pale green of striped printer paper.
constexpr double kBand[3] = {0.84, 0.94, 0.84};

void NoteError(HPDF_STATUS error, HPDF_STATUS, void* user) {
  HPDF_STATUS* first = static_cast<HPDF_STATUS*>(user);
  if (*first == HPDF_OK) *first = error;
}

double Bottom(int line) { return kPageHeight - kLineHeight * (line + 1); }

// The fonts are in WinAnsiEncoding: ASCII as it is, and the characters of
// the PC's code page that Latin-1 also has at their Latin-1 codes.
char Encoded(uint8_t c) {
  if (c < 0x80) return static_cast<char>(c);
  char32_t u = platform::kCp437[c];
  return u >= 0xA0 && u <= 0xFF ? static_cast<char>(u) : '?';
}

void ShadeLine(HPDF_Page page, const PrintedCell* cells, int line) {
  for (int c = 0; c < kPageColumns;) {
    if (!cells[c].shaded) {
      ++c;
      continue;
    }
    int end = c;
    while (end < kPageColumns && cells[end].shaded) ++end;
    HPDF_Page_Rectangle(page, kColumnWidth * c, Bottom(line), kColumnWidth * (end - c),
                        kLineHeight);
    c = end;
  }
}

// Runs of one face, each from a character that is not a blank to the last
// such character before the face changes; blanks go with the run they are
// in, so a data field printed with blanks inside stays one run.
void TextLine(HPDF_Page page, const PrintedCell* cells, int line, HPDF_Font regular,
              HPDF_Font bold, HPDF_Font& current) {
  int c = 0;
  while (c < kPageColumns) {
    while (c < kPageColumns && cells[c].c == ' ') ++c;
    if (c == kPageColumns) return;
    bool face = cells[c].bold;
    int start = c, last = c;
    std::string text;
    for (; c < kPageColumns; ++c) {
      if (cells[c].c != ' ') {
        if (cells[c].bold != face) break;
        last = c;
      }
    }
    for (int i = start; i <= last; ++i) text += Encoded(cells[i].c);
    c = last + 1;
    HPDF_Font font = face ? bold : regular;
    if (font != current) {
      HPDF_Page_SetFontAndSize(page, font, kFontSize);
      current = font;
    }
    HPDF_Page_TextOut(page, kColumnWidth * start, Bottom(line) + kBaseline, text.c_str());
  }
}

void DrawPage(HPDF_Doc pdf, const PrintedPage& printed, HPDF_Font regular, HPDF_Font bold) {
  HPDF_Page page = HPDF_AddPage(pdf);
  HPDF_Page_SetWidth(page, kPageWidth);
  HPDF_Page_SetHeight(page, kPageHeight);
  bool shaded = false;
  for (int line = 0; line < kPageLines; ++line)
    for (const PrintedCell& cell : printed.cells[line]) shaded = shaded || cell.shaded;
  if (shaded) {
    HPDF_Page_SetRGBFill(page, kBand[0], kBand[1], kBand[2]);
    for (int line = 0; line < kPageLines; ++line) ShadeLine(page, printed.cells[line], line);
    HPDF_Page_Fill(page);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
  }
  HPDF_Page_BeginText(page);
  HPDF_Font current = nullptr;
  for (int line = 0; line < kPageLines; ++line)
    TextLine(page, printed.cells[line], line, regular, bold, current);
  HPDF_Page_EndText(page);
}

}  // namespace

bool MakePdf(const std::vector<PrintedPage>& pages, std::vector<uint8_t>& pdf, int& error) {
  pdf.clear();
  HPDF_STATUS failed = HPDF_OK;
  HPDF_Doc doc = HPDF_New(NoteError, &failed);
  if (doc == nullptr) {
    error = ENOMEM;
    return false;
  }
  HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(doc, HPDF_INFO_CREATOR, "t88");
  HPDF_Font regular = HPDF_GetFont(doc, "Courier", "WinAnsiEncoding");
  HPDF_Font bold = HPDF_GetFont(doc, "Courier-Bold", "WinAnsiEncoding");
  if (failed == HPDF_OK) {
    if (pages.empty()) {
      static const PrintedPage blank{};
      DrawPage(doc, blank, regular, bold);
    }
    for (const PrintedPage& page : pages) {
      if (failed != HPDF_OK) break;
      DrawPage(doc, page, regular, bold);
    }
  }
  if (failed == HPDF_OK) HPDF_SaveToStream(doc);
  if (failed == HPDF_OK) {
    pdf.resize(HPDF_GetStreamSize(doc));
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(pdf.size());
    HPDF_ReadFromStream(doc, pdf.data(), &size);
    // The library answers "end of stream" for a read that takes the rest.
    if (failed == HPDF_STREAM_EOF) failed = HPDF_OK;
    if (size != pdf.size()) failed = failed != HPDF_OK ? failed : HPDF_FILE_IO_ERROR;
  }
  HPDF_Free(doc);
  if (failed != HPDF_OK) {
    pdf.clear();
    error = failed == HPDF_FAILD_TO_ALLOC_MEM ? ENOMEM : EIO;
    return false;
  }
  return true;
}

}  // namespace printing
