#include "printing/template_vars.h"

#include "printing/print_state.h"
#include "storage/options.h"
#include "storage/preparer.h"
#include "storage/rec_ctx.h"

namespace printing {

namespace {
void Text(char v, const char* at, int size) { Vars.text[v - 'a'] = {at, static_cast<int16_t>(size)}; }
void Numbers(char v, const int32_t* at, int size) {
  Vars.numbers[v - 'A'] = {at, static_cast<int16_t>(size)};
}
}  // namespace

void BindVariables() {
  Vars = VariableTable{};
  using namespace storage;
  Text('f', GenRec.Txt, kTextSize - 1);
  Numbers('F', GenRec.Val, kGeneralValues);
  Text('a', TpRec.Txt, kTextSize - 1);
  Numbers('A', TpRec.Val, kTaxpayerValues);
  Numbers('B', TpRec.Val + 10, kTaxpayerValues - 10);
  Text('b', TpRec.Txt + 412, kTextSize - 1 - 412);
  Text('g', CalcRec.Txt, kTextSize - 1);
  Numbers('G', CalcRec.Val, kGeneralValues);
  Text('h', ScrRec.Txt, kTextSize - 1);
  Numbers('H', ScrRec.Val, kGeneralValues);
  Text('n', Print.header, kHeaderSize);
  Text('w', Print.work_text, kWorkText);
  Numbers('W', Print.work_num, kWorkNumbers);
  Text('d', PrpRec.Txt, kPrpTextSize - 1);
  Numbers('D', PrpRec.Val, kPrpValues);
  Text('c', reinterpret_cast<const char*>(OptRec) + 140, kOptSize - 140);
}

}  // namespace printing
