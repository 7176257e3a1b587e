// What the menus share with the help around them.
#pragma once

namespace kz {
class Game;
class Control;

// The campaign screen's button of mission n (1 to 9).
Control& missionButton(Game& g, int n);
// What "Play" does with the save text: only the shifts up to the level it
// holds can be chosen.
void openShifts(Game& g);

}  // namespace kz
