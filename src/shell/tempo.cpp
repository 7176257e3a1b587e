/*
 * Works out the game clock's rate from the present activity, doors, held key and player's setting,
 * and puts it on two captions. No rate is stored, so the captions follow a change only when
 * updateTempo runs again.
 */
#include "shell/tempo.h"

#include <string>

#include "shell/activity.h"
#include "shell/door_state.h"
#include "shell/game.h"

namespace kz {

// The door button is disabled as an opening begins and enabled again when boarding ends, so open
// doors with an enabled button mean the exchange is over.
bool exchanging(const Game& g) { return (g.v.doorState == kDoorsOpening || g.v.doorState == kDoorsOpen) && !g.c.btnDvere->enabled(); }

int timeScale(const Game& g) {
  if (activity(g) != Activity::Driving) return 100;
  // The key replaces the player's setting and does not multiply it: at 200 the held key gives 400,
  // not 800.
  if (exchanging(g) && g.held.held(kFastKey)) return kFastScale;
  return g.settings.timeScale;
}

const char* scaleName(int percent) {
  switch (percent) {
    case 150:
      return "1,5×";
    case 200:
      return "2×";
    case kFastScale:
      return "4×";
    default:
      return "1×";
  }
}

void updateTempo(Game& g) {
  Control& line = *g.c.panZrychleni;
  const bool on = activity(g) == Activity::Driving && exchanging(g);
  if (on) {
    const char* text =
        g.held.held(kFastKey) ? "▶▶ Lidé vystupují a nastupují 4× rychleji" : "Drž Z – výstup a nástup 4× rychleji";
    if (line.caption() != text) line.setCaption(text);
  }
  line.setVisible(on);
  // Faster than 1x, the road says so, so that a quick clock is no surprise.
  Control& rate = *g.c.panTempo;
  const int scale = timeScale(g);
  const bool faster = activity(g) == Activity::Driving && scale != 100;
  if (faster) {
    const std::string text = std::string("▶▶ ") + scaleName(scale);
    if (rate.caption() != text) rate.setCaption(text);
  }
  rate.setVisible(faster);
}

}  // namespace kz
