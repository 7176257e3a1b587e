#include "shell/aids.h"

#include <algorithm>
#include <cctype>

#include "driving/braking.h"
#include "shell/activity.h"
#include "shell/coach.h"
#include "shell/door_state.h"
#include "shell/game.h"
#include "shell/gamepad.h"
#include "shell/handlers.h"
#include "shell/road_rules.h"
#include "shell/tempo.h"

namespace kz {

namespace {

// A brake press this recent means the driver is braking now.
constexpr std::int64_t kBrakingMs = 700;
// Presses closer than this come from a held key; its rhythm is their gap.
constexpr std::int64_t kHeldGapMs = 200;
// The door range on the stop picture's left edge, and the zone it makes on
// the kerb: the bus standing with its front over the zone is the picture's
// edge standing in the range.
constexpr int kDoorsFrom = kDoorZoneAfter + 1, kDoorsTo = kDoorZoneBefore - 1;
constexpr int kZoneWidth = kDoorsTo - kDoorsFrom + 1;
// The junction picture's left edge at which the red-light window begins.
constexpr int kRedFrom = kJunctionUnderBusTo;
constexpr int kMarkerHalf = 8;
// The front when there is no bus picture to measure.
constexpr int kNoBusFront = 399;

void showBuiltin(Game& g, Control& c, const char* name) {
  if (c.pictureSource() != name) c.setPicture(g.assets.builtin(name), name);
}

// The sign of the limit in force; none for a limit the route never sets.
const char* limitPicture(std::int32_t limit) {
  switch (limit) {
    case 30:
      return "Limit30";
    case 50:
      return "Limit50";
    case 80:
      return "Limit80";
    case 101:
      return "Limit100";
    default:
      return nullptr;
  }
}

void showLimit(Game& g, bool road) {
  const char* picture = road ? limitPicture(g.v.speedLimit) : nullptr;
  if (picture) showBuiltin(g, *g.c.imgLimit, picture);
  g.c.imgLimit->setVisible(picture != nullptr);
}

// A stop in play that the doors have not served yet.
bool stopToServe(const Game& g) {
  return g.v.stopPhase > 0 && (g.c.btnDvere->enabled() || g.v.doorState != kDoorsClosed);
}

// The presses of B from now on if it were held: a held key goes on in its
// rhythm from the last press, a key just pressed repeats after the
// keyboard's delay, and one let go (or pressed longer ago than that) presses
// now.
PressRhythm heldBrake(const Game& g, std::int64_t now) {
  const AidState& a = g.aids;
  if (const int every = HeldKeys::rhythmOf(g, 'b')) {
    // The modern rhythm: on from its next press, or from a press now.
    const std::int64_t due = g.held.dueOf('b');
    return {static_cast<int>(due >= now ? due - now : 0), every, every};
  }
  const PadRhythm keys;
  // Let go: held again, it would press now and repeat after the delay.
  if (g.held.released('b')) return {0, keys.delayMs, keys.intervalMs};
  const bool held = a.brakeGap > 0 && a.brakeGap <= kHeldGapMs;
  const std::int64_t every = held ? a.brakeGap : keys.intervalMs;
  const std::int64_t next = a.lastBrake + (held ? a.brakeGap : keys.delayMs) - now;
  if (next < 0) return {0, keys.delayMs, keys.intervalMs};
  return {static_cast<int>(next), static_cast<int>(every), static_cast<int>(every)};
}

// The zone's left end on screen: the bus's front over it stands the stop
// picture's left edge at the range's upper end.
int zoneLeft(Game& g) { return plus(g.c.Zastavka1->left(), std::int64_t{busFront(g)} - kDoorsTo); }

// The stop line's left edge on screen: the front reaching it is the junction
// picture's edge reaching the red-light window.
int stopLine(Game& g) { return plus(g.c.Krizovatka->left(), std::int64_t{busFront(g)} - kRedFrom); }

void showMarker(Game& g, bool road) {
  Control& marker = *g.c.imgStani;
  const std::int64_t now = g.scene.scheduler().now();
  const bool braking = (g.aids.lastBrake >= 0 && now - g.aids.lastBrake <= kBrakingMs) || g.held.held('b');
  const bool rolling = g.t.tJedem->enabled();
  if (!road || !g.settings.stoppingHelp || !braking || !rolling) {
    marker.hide();
    return;
  }
  // The nearest place ahead to stop at: a stop whose zone the front has not
  // passed, or a junction whose stop line it has not reached.
  const int front = busFront(g), zone = zoneLeft(g), line = stopLine(g);
  const bool stopAhead =
      stopToServe(g) && g.v.doorState == kDoorsClosed && zone < 800 && std::int64_t{zone} + kZoneWidth - 1 >= front;
  const bool junctionAhead = g.v.crossingPhase == 1 && line < 800 && line > front;
  if (!stopAhead && !junctionAhead) {
    marker.hide();
    return;
  }
  const bool towardStop = stopAhead && (!junctionAhead || zone <= line);
  const RollState roll{g.v.throttle, rolling, g.t.tJedem->due() - now, g.t.tZpomalovani->due() - now};
  const int x = plus(front, rollDistance(roll, heldBrake(g, now)));
  const bool fits = towardStop ? zone <= x && x <= std::int64_t{zone} + kZoneWidth - 1 : x < line;
  showBuiltin(g, marker, fits ? "StaniVZone" : "StaniMimo");
  marker.setLeft(plus(x, -kMarkerHalf));
  marker.show();
}

void showZone(Game& g, bool road) {
  const int zone = zoneLeft(g);
  const bool on =
      road && g.settings.stoppingHelp && stopToServe(g) && zone < 800 && std::int64_t{zone} + kZoneWidth > 0;
  if (on) g.c.imgZonaDveri->setLeft(zone);
  g.c.imgZonaDveri->setVisible(on);
}

// The junction's stop line moves with its picture, always on the road.
void showStopLine(Game& g, bool road) {
  if (road) g.c.imgStopCara->setLeft(stopLine(g));
  g.c.imgStopCara->setVisible(road);
}

// The last opaque column along the body, between the windows and the wheels
// (the mirror sticks out higher up).
int measureFront(const Sprite& s) {
  int last = -1;
  for (int y = s.height() / 2; y < s.height() * 4 / 5; ++y) {
    const std::uint32_t from = s.rowRuns[static_cast<std::size_t>(y)], to = s.rowRuns[static_cast<std::size_t>(y) + 1];
    if (to > from) last = std::max(last, s.runs[to - 1].x + s.runs[to - 1].len - 1);
  }
  return last;
}

const char* onOff(bool on) { return on ? "zapnuto" : "vypnuto"; }

}  // namespace

int busFront(Game& g) {
  const Control& bus = *g.c.MainAutobus;
  const Sprite* picture = bus.picture().get();
  AidState& a = g.aids;
  if (picture != a.frontOf) {
    a.frontOf = picture;
    a.front = picture ? measureFront(*picture) : -1;
  }
  return a.front < 0 ? kNoBusFront : plus(bus.left(), a.front);
}

void updateAids(Game& g) {
  const bool road = onTheRoad(activity(g));
  showLimit(g, road);
  showStopLine(g, road);
  showZone(g, road);
  showMarker(g, road);
  updateCoach(g);
  updateTempo(g);
}

void aidsBeforeKey(Game& g, char letter) {
  const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (activity(g) != Activity::Driving) return;
  if (key == 'b') {
    AidState& a = g.aids;
    const std::int64_t now = g.scene.scheduler().now();
    a.brakeGap = a.lastBrake >= 0 ? now - a.lastBrake : 0;
    a.lastBrake = now;
  }
  if (key == 'd') explainDoors(g);
}

void startAids(Game& g) {
  g.aids = AidState{};
  startCoach(g);
}

void showAidSwitches(Game& g) {
  const Settings& s = g.settings;
  g.c.btnPomoc->setCaption(std::string("Pomoc při zastavování: ") + onOff(s.stoppingHelp));
  g.c.btnRady->setCaption(std::string("Rady pro začátečníka: ") + onOff(s.coach));
  g.c.btnModerni->setCaption(std::string("Moderní ovládání: ") + onOff(s.modernControls));
  g.c.btnZrychleni->setCaption(std::string("Zrychlení času: ") + scaleName(s.timeScale));
  g.c.labPauza1->setCaption(s.modernControls ? "P – plyn, drž a přidává" : "P – plyn, každý stisk přidá");
  g.c.labPauza2->setCaption(s.modernControls ? "B – brzda, drž a brzdí" : "B – brzda");
}

namespace {
void toggle(Game& g, bool Settings::*which) {
  g.settings.*which = !(g.settings.*which);
  showAidSwitches(g);
  g.keepSettings();
}
}  // namespace

void btnPomocClick(Game& g) { toggle(g, &Settings::stoppingHelp); }
void btnRadyClick(Game& g) { toggle(g, &Settings::coach); }
void btnModerniClick(Game& g) { toggle(g, &Settings::modernControls); }

// 1x, 1.5x, 2x and round again.
void btnZrychleniClick(Game& g) {
  int& scale = g.settings.timeScale;
  scale = scale >= 200 ? 100 : scale + 50;
  showAidSwitches(g);
  g.keepSettings();
}

}  // namespace kz
