// The Schedule C block of ReturnTotals (entries 120 to 176).
#pragma once

#include <cstdint>

namespace calc {

// Stores one business's gross income (line 5) and net profit (line 31)
// under its selector letter and its owner, then totals the block again for
// taxpayer and spouse. `block` points at entry 120. A letter below "A"
// counts as "A", one above "Z" as "Z".
void ScheduleCTotals(int32_t* block, int32_t gross, int32_t net, char letter, bool spouse);

}  // namespace calc
