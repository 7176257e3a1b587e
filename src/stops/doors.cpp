// The door button, the door state machine on tDvere and what the end of every
// closing does: the stop counter, the next-stop text, the map marker and the
// mission's terminus.
#include "stops/doors.h"

#include <optional>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/line.h"
#include "shell/report.h"
#include "shell/road_rules.h"
#include "stops/passengers.h"

namespace kz {

namespace {

constexpr std::int32_t kOpenTicks = 14;  // doorTicks while the doors are open
constexpr std::int32_t kLastFrame = 13;

DoorFamily makeFamily(const std::string& dir, const std::string& stem) {
  DoorFamily f;
  for (int n = 1; n <= kLastFrame; ++n) f.frames[n] = dir + stem + "Dvere" + std::to_string(n) + ".bmp";
  f.open = dir + stem + "DvereOtevreno.bmp";
  f.alarm = dir + stem + "DvereAlarm.bmp";
  return f;
}

struct FamilyRow {
  std::array<std::string_view, 3> models;
  DoorFamily pictures;
};

const FamilyRow& renaultRow() {
  static const FamilyRow row{{"Kar. Renault", "Irisbus Citelis"}, makeFamily("Textures/Vozy/Renault/", "Renault")};
  return row;
}

const FamilyRow& karosaRow() {
  static const FamilyRow row{{"Karosa B732", "Karosa B731", "Karosa B951"},
                             makeFamily("Textures/Vozy/KarosaB732/", "KarosaB732")};
  return row;
}

// The end of a closing, looked up by the new stopIndex: the closing at the
// n-th stop of the line announces stop n + 1 (its information text) and moves
// the marker onto its dot; the closing at a shift's last stop ends it, with
// applause where the line says so. The closing after the last stop turns the
// bus round and leaves the marker where it is.
struct Closing {
  bool endsShift = false;
  bool applause = false;
  std::optional<MapMarker> marker;  // Shape1 in panMapa; none: not moved
  std::string_view information;     // caption of labInformace
};

std::optional<Closing> closingFor(const Game& g, std::int32_t stopIndex) {
  const LineFile& line = g.line.file();
  const auto stops = static_cast<std::int32_t>(line.stops.size());
  if (stopIndex < 2 || stopIndex > stops + 1) return std::nullopt;
  Closing row;
  const Mission* m = g.line.mission(g.v.missionNumber);
  row.endsShift = m && m->lastStop + 1 == stopIndex;
  row.applause = line.stops[static_cast<std::size_t>(stopIndex - 2)].applause;
  if (stopIndex > stops) {
    row.information = line.turnedRound;
  } else {
    row.marker = mapMarker(g.line.stops()[static_cast<std::size_t>(stopIndex - 1)]);
    row.information = line.stops[static_cast<std::size_t>(stopIndex - 1)].information;
  }
  return row;
}

// Frame n of the family that labVuz names now; other models keep their pictures.
void showFrame(Game& g, std::int32_t n) {
  const DoorFamily* f = doorFamily(g.c.labVuz->caption());
  if (f && n >= 1 && n <= kLastFrame) showDoors(g, f->frames[n]);
}

void showOpenDoors(Game& g) {
  if (const DoorFamily* f = doorFamily(g.c.labVuz->caption())) showDoors(g, f->open);
}

void endClosing(Game& g) {
  Vars& v = g.v;
  v.doorState = kDoorsClosed;
  noteDoorsClosed(g);
  g.c.btnDvere->setEnabled(false);  // the route script enables it at the next stop
  // Kept from the original design: the counter counts closings, not stops, so
  // a stop passed with the doors shut leaves the announcements one stop behind.
  countUp(v.stopIndex);
  if (const std::optional<Closing> row = closingFor(g, v.stopIndex)) {
    if (row->endsShift) {
      if (row->applause) g.play("Zvuky//Potlesk.wav");
      g.c.Vyhodnoceni->show();
      g.c.btnPlyn->setEnabled(false);
      showShiftReport(g);
    }
    if (row->marker) {
      g.c.Shape1->setLeft(row->marker->left);
      g.c.Shape1->setTop(row->marker->top);
    }
    g.c.labInformace->setCaption(row->information);
  }
  g.c.btnMenu->setEnabled(true);
}

}  // namespace

void showDoors(Game& g, const std::string& path) {
  g.loadPicture(*g.c.Dvere1, path);
  g.loadPicture(*g.c.Dvere2, path);
  g.loadPicture(*g.c.Dvere3, path);
}

const DoorFamily* doorFamily(std::string_view model) {
  for (const FamilyRow* row : {&renaultRow(), &karosaRow()})
    for (std::string_view m : row->models)
      if (!m.empty() && m == model) return &row->pictures;
  return nullptr;
}

bool karosaSounds(std::int32_t mission) { return mission == 1 || mission == 2 || mission == 3 || mission == 7; }

std::string_view terminusStopName(const Game& g, std::int32_t mission) {
  // The bus heads for the last stop once the closing before it has written
  // its name.
  const Mission* m = g.line.mission(mission);
  if (!m || m->lastStop < 2) return {};
  return g.line.file().stops[static_cast<std::size_t>(m->lastStop - 1)].information;
}

void btnDvereClick(Game& g) {
  Vars& v = g.v;
  // Kept from the original design: only the stop picture's place is tested,
  // not the speed, so the doors can be worked while the bus moves.
  const int stopLeft = g.c.Zastavka1->left();
  if (!inDoorZone(stopLeft)) return;
  g.t.tDvere->enable();
  g.c.btnMenu->setEnabled(false);
  const bool opening = v.doorState == kDoorsClosed;
  if (opening) {
    noteDoorsOpening(g);
    if (karosaSounds(v.missionNumber)) g.play("Zvuky//KarosaOpen.wav");
    g.c.btnDvere->setEnabled(false);  // the boarding tick releases it when the exchange is over
    setUpAlighting(g, g.c.labInformace->caption());
    g.c.labInformace->setCaption(g.line.file().direction);
    Game::writeNumber(*g.c.labVystupujici, v.alightingCount);
  }
  v.doorState = opening ? kDoorsOpening : kDoorsCloseRequested;
}

void tDvereTimer(Game& g) {
  Vars& v = g.v;
  if (v.doorState == kDoorsOpening) {
    countUp(v.doorTicks);
    if (v.doorTicks < kLastFrame) showFrame(g, v.doorTicks + 1);
    if (v.doorTicks == kLastFrame) showOpenDoors(g);
    if (v.doorTicks == kOpenTicks) v.doorState = kDoorsOpen;
  }
  if (v.doorState == kDoorsOpen) g.t.tVystup->enable();  // sets the exchange going again while the doors stay open
  if (v.doorState == kDoorsCloseRequested) {
    if (karosaSounds(v.missionNumber)) g.play("Zvuky//KarosaClose.wav");
    v.doorState = kDoorsClosing;
  }
  if (v.doorState == kDoorsClosing) {
    countDown(v.doorTicks);
    // Mended: a close request before an opening's first step would count on
    // below frame 1 for ever and never end the closing; it ends at frame 1.
    if (v.doorTicks < 1) v.doorTicks = 1;
    // The closing ends in this tick even when its frame cannot be shown.
    g.attempt([&] { showFrame(g, v.doorTicks); });
    if (v.doorTicks == 1) endClosing(g);
  }
}

}  // namespace kz
