// The real game: a window on the desktop, input, sound and the event loop.
#pragma once

namespace kz {
// Runs the game in the current directory until its window is closed.
int runSdlGame();
}  // namespace kz
