// What the player is doing now, worked out from the scene each time it is
// asked: which panels are up and whether the timers stand. The panels stay
// the store; this is only their one reading, shared by the pause, the help
// lamps, the road sound and the runner.
#pragma once

#include <string_view>

namespace kz {

class Game;

enum class Activity {
  Menu,        // the main menu (or the credits over it)
  Campaign,    // the campaign screen, choosing a shift
  Driving,     // on the road, the timers running
  Evaluation,  // on the road with the evaluation panel up: the shift is over
  Paused,      // on the road, everything standing under the pause panel
  Stopped,     // the warning of a rule that ended the drive, over the menu
};

Activity activity(const Game& g);

// The scene of the drive is on screen: no menu lies over it.
bool onTheRoad(Activity a);

// The lower-case word the runner prints: menu, campaign, driving, ...
std::string_view activityName(Activity a);

}  // namespace kz
