// The areas are bound by the size of what they point into, so that a change
// of a record's or a work area's size shows as a difference from the
// template compiler's table (template_format.h), which a test compares.
#include "printing/template_vars.h"

#include <iterator>

#include "printing/print_state.h"
#include "storage/options.h"
#include "storage/preparer.h"
#include "storage/rec_ctx.h"
#include "storage/taxpayer_record_format.h"

namespace printing {

namespace {
void Text(char v, const char* at, int size) { Vars.text[v - 'a'] = {at, static_cast<int16_t>(size)}; }
void Numbers(char v, const int32_t* at, int size) {
  Vars.numbers[v - 'A'] = {at, static_cast<int16_t>(size)};
}
// A record context's text without its NUL, and its numbers.
void Record(char v, const storage::RecCtx& rc) {
  Text(v, rc.Txt, rc.TxtLen - 1);
  Numbers(static_cast<char>(v - 'a' + 'A'), rc.Val, rc.NVal);
}
}  // namespace

void BindVariables() {
  Vars = VariableTable{};
  using namespace storage;
  Record('f', GenRec);
  Record('a', TpRec);
  Numbers('B', TpRec.Val + kTpTotalsFirst, TpRec.NVal - kTpTotalsFirst);
  const int status = TpOffset(kTpStatusBlock);
  Text('b', TpRec.Txt + status, TpRec.TxtLen - 1 - status);
  Record('g', CalcRec);
  Record('h', ScrRec);
  Text('n', Print.header, static_cast<int>(std::size(Print.header)));
  Text('w', Print.work_text, static_cast<int>(std::size(Print.work_text)));
  Numbers('W', Print.work_num, static_cast<int>(std::size(Print.work_num)));
  Text('d', PrpRec.Txt, static_cast<int>(std::size(PrpRec.Txt)) - 1);
  Numbers('D', PrpRec.Val, static_cast<int>(std::size(PrpRec.Val)));
  Text('c', reinterpret_cast<const char*>(OptRec) + kOptTail, static_cast<int>(std::size(OptRec)) - kOptTail);
}

}  // namespace printing
