// The order blank for the full edition: record "O010" on two screens.
#pragma once

#include <cstdint>

namespace setup {

// Numbers of the order record.
enum OrderValue : int {
  kQuantityA = 0, kAmountA = 1,
  kQuantityB = 2, kAmountB = 3,
  kQuantityC = 4, kAmountC = 5,
  kSubtotal = 6,
  kTaxRate = 7,  // hundredths of a per cent
  kSalesTax = 8,
  kTotal = 9,
};

inline constexpr int kOrderItems = 3;
// Prices in cents, shipping included; the screen and the printed form
// show them as text.
inline constexpr int32_t kPrices[kOrderItems] = {7900, 1500, 5900};
inline constexpr int32_t kMaxQuantity = 99;
inline constexpr int32_t kMaxTaxRate = 1500;

// Fills in the amounts, the subtotal, the sales tax (rounded to the cent,
// half up) and the total from the quantities and the rate.
void ComputeOrder(int32_t* values);

}  // namespace setup
