// Both accessors stay inside the string part's characters, so its final NUL
// survives a descriptor that reaches past the end.
#include "fields/record_text.h"

#include "storage/rec_ctx.h"

namespace fields {

namespace {
int Limit() {
  return storage::Cur.ctx != nullptr ? storage::Cur.ctx->TxtLen - 1 : storage::kTextSize - 1;
}
}  // namespace

void StoreText(int position, int width, const char* text) {
  char* txt = storage::Cur.Txt;
  if (txt == nullptr) return;
  const int limit = Limit();
  bool ended = false;
  for (int i = 0; i < width; ++i) {
    if (!ended && text[i] == '\0') ended = true;
    const char c = ended ? ' ' : text[i];
    const int at = position - 1 + i;
    if (at >= 0 && at < limit) txt[at] = c;
  }
}

void LoadText(char* output, int position, int width) {
  const char* txt = storage::Cur.Txt;
  const int limit = Limit();
  for (int i = 0; i < width; ++i) {
    const int at = position - 1 + i;
    const unsigned char c =
        txt != nullptr && at >= 0 && at < limit ? static_cast<unsigned char>(txt[at]) : ' ';
    output[i] = c < 32 || c > 127 ? ' ' : static_cast<char>(c);
  }
  output[width < 0 ? 0 : width] = '\0';
}

}  // namespace fields
