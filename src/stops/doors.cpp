// The door button, the door state machine on tDvere and what the end of every
// closing does: the stop counter, the next-stop text, the map marker and the
// mission's terminus.
#include "stops/doors.h"

#include <optional>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/line20.h"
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

// One row of the end of closing, looked up by the new stopIndex.
struct ClosingRow {
  std::int32_t stopIndex;
  std::array<std::int32_t, 3> terminusFor;  // missions that end here; 0 = none
  bool applause;
  std::optional<MapMarker> marker;  // Shape1 in panMapa; none: not moved
  std::string_view information;     // caption of labInformace
};

// clang-format off
constexpr ClosingRow kClosingRows[] = {
    // stopIndex  terminus   applause  Shape1            labInformace
    {2,           {},        false,    MapMarker{456, 288}, "Šimice"},
    {3,           {},        false,    MapMarker{417, 365}, "Hradbařov"},
    {4,           {},        false,    MapMarker{360, 364}, "Hradbařov sever"},
    {5,           {},        false,    MapMarker{328, 360}, "Polná"},
    {6,           {},        false,    MapMarker{272, 350}, "Na statku"},
    {7,           {},        false,    MapMarker{225, 319}, "Výzkumný ústav"},
    {8,           {},        false,    MapMarker{201, 298}, "Slavkovo náměstí"},
    {9,           {1, 2},    true,     MapMarker{169, 282}, "HYPERNOVA"},
    {10,          {},        false,    MapMarker{153, 229}, "Restaurace U Kafků"},
    {11,          {},        false,    MapMarker{185, 205}, "Centrální banka"},
    {12,          {},        false,    MapMarker{233, 189}, "U divadla"},
    {13,          {},        false,    MapMarker{257, 173}, "Zámeček"},
    {14,          {3, 4},    false,    MapMarker{281, 157}, "Nábřeží"},
    {15,          {},        false,    MapMarker{297, 125}, "Stromovka"},
    {16,          {},        false,    MapMarker{289, 101}, "Olšanská"},
    {17,          {},        false,    MapMarker{249, 75},  "Loděnice"},
    {18,          {5, 6},    false,    MapMarker{217, 51},  "Vyhlídka"},
    {19,          {},        false,    MapMarker{193, 37},  "Mezi lesy"},
    {20,          {},        false,    MapMarker{105, 21},  "Klutovely točna"},
    {21,          {7, 8, 9}, false,    std::nullopt,     "SMĚR: Zdiby"},
};
// clang-format on

constexpr bool endsFor(const ClosingRow& row, std::int32_t mission) {
  for (std::int32_t m : row.terminusFor)
    if (m != 0 && m == mission) return true;
  return false;
}

// The closing at the n-th stop of the line announces stop n + 1 (a row's
// stopIndex less one, counted from 0) and moves the marker onto its dot; the
// closing at a shift's last stop ends it. The last row turns the bus round.
constexpr bool rowsFollowTheLine() {
  for (std::size_t i = 0; i < std::size(kClosingRows); ++i) {
    const ClosingRow& row = kClosingRows[i];
    if (row.stopIndex != static_cast<std::int32_t>(i) + 2) return false;
    for (const Mission& m : kMissions)
      if (endsFor(row, m.number) != (m.lastStop + 1 == row.stopIndex)) return false;
    if (row.stopIndex > kLine20Stops) return !row.marker && i + 1 == std::size(kClosingRows);
    const LineStop& next = kLine20[row.stopIndex - 1];
    if (!row.marker || *row.marker != mapMarker(next) || !namesStop(row.information, next)) return false;
  }
  return true;
}
static_assert(rowsFollowTheLine());

const ClosingRow* closingRow(std::int32_t stopIndex) {
  for (const ClosingRow& row : kClosingRows)
    if (row.stopIndex == stopIndex) return &row;
  return nullptr;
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
  if (const ClosingRow* row = closingRow(v.stopIndex)) {
    if (endsFor(*row, v.missionNumber)) {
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

std::string_view terminusStopName(std::int32_t mission) {
  // The bus heads for the last stop once the closing before it has written
  // its name: the row just above the one that ends the mission.
  for (std::size_t i = 1; i < std::size(kClosingRows); ++i)
    if (endsFor(kClosingRows[i], mission)) return kClosingRows[i - 1].information;
  return {};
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
    g.c.labInformace->setCaption("SMĚR: Klutovely");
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
