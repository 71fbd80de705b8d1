// The calc tests run without a terminal. Until the program's own video
// output is linked in, these weak definitions stand in for the three calls
// that the exception list paints with; the real ones win when present.
#include "console/video.h"

namespace console {
__attribute__((weak)) void AttrNormal() {}
__attribute__((weak)) void GotoXY(int, int) {}
__attribute__((weak)) void PutStr(const char*) {}
}  // namespace console
