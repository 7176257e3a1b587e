// The real game: a window on the desktop, input, sound and the event loop.
#pragma once

#include <optional>

#include "shell/player_files.h"

namespace kz {

struct GameStart {
  PlayerFiles files;               // where the save and the settings live
  std::optional<bool> fullscreen;  // the command line's choice; else the settings'
};

// Runs the game in the current directory (the data tree) until its window is
// closed.
int runSdlGame(const GameStart& start);

}  // namespace kz
