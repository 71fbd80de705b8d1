// The data-screen editing loop.
#pragma once

namespace shell {

// Runs the data screen of the current catalogue row until the user leaves it.
void EditScreen();

}  // namespace shell
