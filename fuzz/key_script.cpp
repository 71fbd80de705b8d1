// The t88-script key-script reader over arbitrary text (the whole input).
// A script is either queued whole, with one label per snapshot mark, or
// refused with a reason and nothing queued.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/key_script.h"
#include "support/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  platform::OpenHeadless();
  std::vector<std::string> labels;
  std::string error;
  bool ok = false;
  fuzz::Check(fuzz::Guarded([&] { ok = platform::LoadKeyScript(text, labels, error); }),
              "reading a key script never stops the program");
  if (!ok) {
    fuzz::Check(!error.empty(), "a refused script says why");
    fuzz::Check(platform::Headless.script.empty() && labels.empty(), "a refused script queues nothing");
    return 0;
  }
  size_t marks = 0;
  for (const platform::ScriptStep& step : platform::Headless.script)
    if (step.kind == platform::ScriptStep::kSnapshot) ++marks;
  fuzz::Check(marks == labels.size(), "every snapshot mark has its label");
  return 0;
}
