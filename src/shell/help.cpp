#include "shell/help.h"

#include <cctype>

#include "shell/activity.h"
#include "shell/game.h"
#include "shell/road_rules.h"
#include "toolkit/compose.h"

namespace kz {

namespace {

// D where it does nothing: the door lamp blinks twice, lit for the first and
// third of four 150 ms beats. The press itself stays silent, as the doors'
// rule has it, and no sound is cut off by a cue.
constexpr std::int64_t kBlinkBeat = 150;

bool driving(const Game& g) { return onTheRoad(activity(g)); }

bool doorsAct(const Game& g) { return inDoorZone(g.c.Zastavka1->left()); }

// The junction is ahead while its left edge has not yet passed the bus (it
// is under the bus from kJunctionUnderBusFrom on) and it is on screen.
bool junctionAhead(const Game& g) {
  const int left = g.c.Krizovatka->left();
  return left >= kJunctionUnderBusFrom && left < kSceneWidth;
}

// The aspect the lights show at this point of their cycle: a, b or c.
const char* aspectPicture(const Game& g) {
  const int t = g.v.lightCycleTicks;
  return t < kAspectBFrom ? "LampaSemaforA" : t < kAspectCFrom ? "LampaSemaforB" : "LampaSemaforC";
}

bool blinkLit(const Game& g) {
  if (g.doorCueAt < 0) return false;
  const std::int64_t since = g.scene.scheduler().now() - g.doorCueAt;
  return since >= 0 && since < 4 * kBlinkBeat && (since / kBlinkBeat) % 2 == 0;
}

void showBuiltin(Game& g, Control& c, const char* name) {
  if (c.pictureSource() != name) c.setPicture(g.assets.builtin(name), name);
}

}  // namespace

void updateHelp(Game& g) {
  // The strip carries the lamps unlit; a lit one is laid over its pocket, and
  // only on a drive (the lamps lie above the menus in the stacking order).
  // A stop that is set up (phase not 0): at the instant of mission set-up the
  // stop picture still stands at its design place in the range, until the
  // route's first tick a millisecond later parks it.
  const bool stopInRange = doorsAct(g) && g.v.stopPhase != 0;
  g.c.imgLampaDvere->setVisible(driving(g) && (stopInRange || blinkLit(g)));
  const bool ahead = driving(g) && junctionAhead(g);
  if (ahead) showBuiltin(g, *g.c.imgLampaSemafor, aspectPicture(g));
  g.c.imgLampaSemafor->setVisible(ahead);
  if (!g.c.panPoznamka->visible()) g.c.panPricina->hide();
}

void helpBeforeKey(Game& g, char letter) {
  if (std::tolower(static_cast<unsigned char>(letter)) != 'd') return;
  if (!driving(g) || doorsAct(g)) return;
  g.doorCueAt = g.scene.scheduler().now();
  updateHelp(g);
}

// Worded without addressing the player: the warning above it says "vy", the
// campaign's texts "ty".
void showStopReason(Game& g, StopReason why) {
  g.c.panPricina->setCaption(why == StopReason::Speed ? "Celých 8 sekund jízdy o 10 km/h a víc nad povolenou rychlostí."
                                                      : "Vjezd do křižovatky, když semafor ukazoval červenou.");
  g.c.panPricina->show();
}

}  // namespace kz
