#include "shell/activity.h"

#include "shell/game.h"

namespace kz {

Activity activity(const Game& g) {
  // Every end of a drive brings the main menu back over the scene; the
  // warning of a rule lies over it until its button is pressed.
  if (g.c.MainMenu->visible()) {
    if (g.c.panPoznamka->visible()) return Activity::Stopped;
    return g.c.Kampan->visible() ? Activity::Campaign : Activity::Menu;
  }
  // Only a drive pauses: a held scheduler means the road stands behind the panel.
  if (g.paused()) return Activity::Paused;
  return g.c.Vyhodnoceni->visible() ? Activity::Evaluation : Activity::Driving;
}

bool onTheRoad(Activity a) { return a == Activity::Driving || a == Activity::Evaluation || a == Activity::Paused; }

std::string_view activityName(Activity a) {
  switch (a) {
    case Activity::Menu:
      return "menu";
    case Activity::Campaign:
      return "campaign";
    case Activity::Driving:
      return "driving";
    case Activity::Evaluation:
      return "evaluation";
    case Activity::Paused:
      return "paused";
    case Activity::Stopped:
      break;
  }
  return "stopped";
}

}  // namespace kz
