// Printed pages as a PDF document, written with libharu in its built-in
// Courier and Courier-Bold faces (no font file is needed or embedded):
// US Letter, 10 characters and 6 lines an inch, so that the columns and
// lines of the printer stay where they were, emphasised characters in the
// bold face, shaded cells as the pale band of striped printer paper. The
// document carries no date and no ID: the same pages make the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "printing/printed_pages.h"

namespace printing {

// The document's bytes in `pdf`; no pages at all make one blank page.
// False, with the system's error number (ENOMEM, or EIO for any other
// failure of the library) in `error`, when it cannot be made.
bool MakePdf(const std::vector<PrintedPage>& pages, std::vector<uint8_t>& pdf, int& error);

}  // namespace printing
