// The real game: a window on the desktop, input, sound and the event loop.
#pragma once

#include <optional>
#include <string>

#include "shell/player_files.h"

namespace kz {

struct GameStart {
  PlayerFiles files;               // where the save and the settings live
  std::optional<bool> fullscreen;  // the command line's choice; else the settings'
  std::string replayFile;          // --replay FILE: shows that drive and ends
};

// One message (standard error and a box) for a game that cannot start;
// returns the failing exit status.
int showStartFailure(const std::string& message);

// Runs the game in the current directory (the data tree) until its window is
// closed.
int runSdlGame(const GameStart& start);

}  // namespace kz
