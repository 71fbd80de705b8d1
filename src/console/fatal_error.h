// The console's screens for core's errors: a fatal error's message on row
// 22 with the bell, an acknowledged one in an error box. VidInit installs
// them, so that every layer below the console reports through core alone.
#pragma once

namespace console {

void InstallErrorScreens();

}  // namespace console
