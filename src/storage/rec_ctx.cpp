/*
 * Gives each record context its own static buffers and lets SelRec switch which one the shared Cur
 * points at.
 */
#include "storage/rec_ctx.h"

namespace storage {

namespace {
int32_t tp_val[kTaxpayerValues];
char tp_txt[kTextSize];
int32_t scr_val[kGeneralValues], scr_val_copy[kGeneralValues];
char scr_txt[kTextSize], scr_txt_copy[kTextSize];
int32_t gen_val[kGeneralValues], gen_val_copy[kGeneralValues];
char gen_txt[kTextSize], gen_txt_copy[kTextSize];
int32_t calc_val[kGeneralValues], calc_val_copy[kGeneralValues];
char calc_txt[kTextSize], calc_txt_copy[kTextSize];
}  // namespace

// The taxpayer context has no copy buffers, so its ValCopy and TxtCopy must not be dereferenced.
RecCtx TpRec{tp_val, tp_txt, nullptr, nullptr, kTaxpayerValues, kTextSize, 0, 0, 0, {}, {}};
RecCtx ScrRec{scr_val, scr_txt, scr_val_copy, scr_txt_copy, kGeneralValues, kTextSize, 0, 0, 0, {}, {}};
RecCtx GenRec{gen_val, gen_txt, gen_val_copy, gen_txt_copy, kGeneralValues, kTextSize, 0, 0, 0, {}, {}};
RecCtx CalcRec{calc_val, calc_txt, calc_val_copy, calc_txt_copy, kGeneralValues, kTextSize, 0, 0, 0, {}, {}};

// Copies pointers, not data: writes through Cur change rc itself, which must outlive its
// selection.
void SelRec(RecCtx& rc) {
  Cur.ctx = &rc;
  Cur.Val = rc.Val;
  Cur.Txt = rc.Txt;
}

}  // namespace storage
