// The taxpayer record of the selected return.
#pragma once

namespace directory {

// Writes the taxpayer record when the totals the forms pass on have changed.
void SyncTp();

}  // namespace directory
