// Watching a kept drive from the game: the report's button plays the drive
// just driven, the campaign's the chosen shift's best. The game only asks;
// the window plays the drive over it and comes back to the menu.
#pragma once

namespace kz {
class Game;
// The buttons show where their drive is kept and the window can play it.
void showWatchButtons(Game& g);
}  // namespace kz
