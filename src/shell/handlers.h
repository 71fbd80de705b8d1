// Every screen handler the catalogue names, by the subsystem that owns it.
#pragma once

#include <cstdint>

namespace shell {
uint16_t TextScreenHandler(int16_t event);
uint16_t PlainHandler(int16_t event);
uint16_t ExitHandler(int16_t event);
}  // namespace shell

namespace setup {
uint16_t OrderHandler(int16_t event);
uint16_t ColourHandler(int16_t event);
uint16_t PrinterHandler(int16_t event);
uint16_t PreparerHandler(int16_t event);
}  // namespace setup

namespace directory {
uint16_t TaxpayerHandler(int16_t event);
}  // namespace directory

namespace calc {
uint16_t W2Handler(int16_t event);
// Notes exception 3 for each employer row of the current W-2 worksheet
// record whose FICA withheld is above the one-employer maximum.
void NoteExcessFica();
uint16_t SuppHandler(int16_t event);
uint16_t Front1040Handler(int16_t event);
uint16_t Back1040Handler(int16_t event);
uint16_t SchAHandler(int16_t event);
uint16_t SchBIntHandler(int16_t event);
uint16_t SchBDivHandler(int16_t event);
uint16_t SchCHandler(int16_t event);
uint16_t CalcHandler(int16_t event);
}  // namespace calc
