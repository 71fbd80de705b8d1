// The options record and the scratch copy the setup screens edit. The
// form-feed choice is one digit on the screen but two flags in the record.
#include <cstring>

#include "setup/setup_state.h"
#include "storage/options.h"

namespace setup {

namespace {

char YesNo(uint8_t flag) { return flag != 0 ? 'Y' : 'N'; }
uint8_t Flag(char c) { return c == 'Y' ? 1 : 0; }

}  // namespace

void FillScratch(const uint8_t* options, char* scratch) {
  std::memset(scratch, ' ', 512);
  scratch[512] = '\0';
  scratch[kScratchUpperCase - 1] = YesNo(options[storage::kOptUpperCase]);
  scratch[kScratchFeed - 1] = options[storage::kOptFeedOne] != 0   ? '1'
                              : options[storage::kOptFeedTwo] != 0 ? '2'
                                                                   : '3';
  scratch[kScratchBand - 1] = YesNo(options[storage::kOptBand]);
  scratch[kScratchEmphasis - 1] = YesNo(options[storage::kOptEmphasis]);
  std::memcpy(scratch + kScratchSequences - 1, options + storage::kOptSequences,
              4 * storage::kOptSequenceSize);
}

void StoreScratch(const char* scratch, uint8_t* options) {
  options[storage::kOptUpperCase] = Flag(scratch[kScratchUpperCase - 1]);
  const char feed = scratch[kScratchFeed - 1];
  options[storage::kOptFeedOne] = feed == '1' ? 1 : 0;
  options[storage::kOptFeedTwo] = feed == '2' ? 1 : 0;
  std::memcpy(options + storage::kOptSequences, scratch + kScratchSequences - 1,
              4 * storage::kOptSequenceSize);
  options[storage::kOptBand] = Flag(scratch[kScratchBand - 1]);
  options[storage::kOptEmphasis] = Flag(scratch[kScratchEmphasis - 1]);
}

}  // namespace setup
