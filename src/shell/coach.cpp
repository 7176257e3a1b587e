/*
 * Chooses the one line of Czech that the hint bar shows on the road. updateCoach lets a message
 * from say() win until its time runs out, and after that coachHint keeps or picks a hint. Both
 * work on g.aids, where hint is the one on screen and given remembers those already used.
 * explainDoors looks at the doors, the stop and the door button and hands say() the reason why a
 * press does nothing. startCoach clears the used hints, so it has to run before a drive that is to
 * offer them again.
 */
#include "shell/coach.h"

#include <string>

#include "shell/activity.h"
#include "shell/aids.h"
#include "shell/door_state.h"
#include "shell/game.h"
#include "shell/road_rules.h"

namespace kz {

namespace {

constexpr std::int64_t kMessageMs = 3000;
constexpr std::int64_t kLimitHintMs = 6000;
constexpr std::int64_t kJunctionHintMs = 15000;

// The order is the priority, because coachHint takes the first hint that fits. The values are also
// bit positions in given, and kHints stays last as the bound of that loop.
enum Hint { Start, Stop, Doors, Limit, Junction, kHints };

bool inRange(const Game& g) { return inDoorZone(g.c.Zastavka1->left()); }

// Whether hint `h` belongs on screen now: `fresh` asks whether it may begin,
// else whether the one on screen still holds.
bool holds(const Game& g, Hint h, bool fresh, std::int64_t shown) {
  const Vars& v = g.v;
  const Controls& c = g.c;
  switch (h) {
    case Start:
      // The distance limits only the beginning: a hint begun at 49 stays past 50 until tJedem is
      // enabled or the doors leave kDoorsClosed.
      return !g.t.tJedem->enabled() && v.doorState == kDoorsClosed && (!fresh || v.distance < 50);
    case Stop:
      return v.stopPhase > 0 && c.btnDvere->enabled() && v.doorState == kDoorsClosed &&
             c.Zastavka1->left() > kDoorZoneAfter && c.Zastavka1->left() < 800;
    case Doors:
      return v.doorState == kDoorsOpening || v.doorState == kDoorsOpen;
    case Limit:
      // Begins by the sign's position but then holds by time alone: at 5999 ms it still stands, at
      // 6000 it ends, wherever the sign is by then.
      return fresh ? v.signPhase == 1 && c.imgZnacka->left() < 800 && v.speedLimit < 101 : shown < kLimitHintMs;
    case Junction:
      return v.crossingPhase == 1 && c.Krizovatka->left() < 800 && c.Krizovatka->left() >= kJunctionUnderBusFrom &&
             shown < kJunctionHintMs;
    case kHints:
      break;
  }
  return false;
}

std::string text(const Game& g, Hint h) {
  switch (h) {
    case Start:
      return "Drž P a autobus se rozjede. Když P pustíš, jede dál setrvačností.";
    case Stop:
      return g.settings.stoppingHelp ? "Zastávka! Brzdi B, zastav přídí v zelené zóně a otevři dveře klávesou D."
                                     : "Zastávka! Brzdi B, zastav u ní a otevři dveře klávesou D.";
    case Doors:
      return "Lidé vystupují a nastupují. Až bude hotovo, zavři dveře zase klávesou D.";
    case Limit: {
      const std::string limit = std::to_string(g.v.speedLimit);
      return "Značka " + limit + ": jeď nejvýš " + limit + " km/h. Platí hned, ukazuje ji i kolečko u rychloměru.";
    }
    case Junction:
      return "Křižovatka: když svítí červená, zastav před bílou čárou a počkej na zelenou.";
    case kHints:
      break;
  }
  return {};
}

void say(Game& g, std::string message) {
  g.aids.message = std::move(message);
  // A new message replaces the old one and starts the time again: said at 10000, it shows while
  // the clock is below 13000.
  g.aids.messageUntil = g.scene.scheduler().now() + kMessageMs;
  updateCoach(g);  // a refused press dispatches nothing that would show it
}

// The coach's hint of the moment, or none.
const std::string* coachHint(Game& g, std::string& out) {
  AidState& a = g.aids;
  const std::int64_t now = g.scene.scheduler().now();
  // The old hint is tested before a new one is sought, so one that ends here can be followed by
  // another in the same call.
  if (a.hint >= 0 && !holds(g, static_cast<Hint>(a.hint), false, now - a.hintSince)) a.hint = -1;
  if (a.hint < 0 && g.settings.coach && newcomer(g))
    for (int h = 0; h < kHints; ++h) {
      // With given at 5, bits 0 and 2 are set, so Start and Doors are passed over and Stop is the
      // first one tested.
      if ((a.given >> h & 1u) || !holds(g, static_cast<Hint>(h), true, 0)) continue;
      a.given |= 1u << h;
      a.hint = h;
      a.hintSince = now;
      break;
    }
  // Switching the coach off only keeps the hint back. If it still holds when the coach is switched
  // on again, it shows again.
  if (a.hint < 0 || !g.settings.coach) return nullptr;
  out = text(g, static_cast<Hint>(a.hint));
  return &out;
}

}  // namespace

bool newcomer(const Game& g) {
  for (const auto& result : g.best)
    if (result) return false;
  // A save text that is no number counts as 0, so its player is still a newcomer.
  return tryParseInteger(g.c.editSave->caption()).value_or(0) <= 1;
}

void startCoach(Game& g) {
  g.aids.given = 0;
  g.aids.hint = -1;
}

void updateCoach(Game& g) {
  Control& bar = *g.c.panRada;
  const Activity now = activity(g);
  if (now == Activity::Paused) return;  // it waits under the pause as it was
  // The timetable lies under the bar: while it is open the player reads it,
  // and the bar would hide its heading.
  if (now != Activity::Driving || g.c.imgJizdniRad->visible()) {
    bar.hide();
    return;
  }
  std::string hint;
  // While a message runs coachHint is not called, so no hint is begun and used up unseen behind
  // it.
  const std::string* line = g.aids.messageUntil > g.scene.scheduler().now() ? &g.aids.message : coachHint(g, hint);
  if (line && bar.caption() != *line) bar.setCaption(*line);
  bar.setVisible(line != nullptr);
}

void explainDoors(Game& g) {
  const Vars& v = g.v;
  const Control& stop = *g.c.Zastavka1;
  const bool toServe = v.stopPhase > 0 && g.c.btnDvere->enabled() && v.doorState == kDoorsClosed;
  // Outside the zone, doors that are not closed come first. Then, with a stop to serve, a left
  // edge from 400 to 799 means just ahead and -100 or less means passed; other positions get the
  // general answer.
  if (!inRange(g)) {
    if (v.doorState != kDoorsClosed)
      say(g, "Mimo zastávku dveře nezavřeš – zavřeš je až u další zastávky.");
    else if (toServe && stop.left() >= 400 && stop.left() < 800)
      say(g, g.settings.stoppingHelp ? "Ještě kousek – zastav přídí v zelené zóně, pak stiskni D."
                                     : "Ještě kousek – dveře otevřeš, až budeš u zastávky.");
    else if (toServe && stop.left() <= -100)
      say(g, "Zastávku jsi přejel – tady už dveře neotevřeš.");
    else
      say(g, "Tady není zastávka – dveře otevřeš jen u zastávky.");
    return;
  }
  if (g.c.btnDvere->enabled()) return;  // the press acts
  if (v.doorState == kDoorsOpening)
    say(g, "Dveře se ještě otvírají – chvilku počkej.");
  else if (v.doorState == kDoorsOpen && g.c.labVystupujici->visible())
    say(g, "Ještě vystupují – počkej, pak dveře zavřeš klávesou D.");
  else if (v.doorState == kDoorsOpen)
    say(g, "Ještě nastupují – počkej, pak dveře zavřeš klávesou D.");
  else
    say(g, "Tady už máš hotovo – jeď dál k další zastávce.");
}

}  // namespace kz
