// Alighting and boarding while the doors stand open: one off every 600 ms on
// tVystup, then one on every 900 ms on tNastup, up to a full bus.
#include "stops/passengers.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/handlers.h"
#include "stops/doors.h"

namespace kz {

namespace {

constexpr std::int32_t kCapacity = 70;

// How many get off, by the number on board: base + random(spread).
struct AlightingBand {
  std::int32_t fromOnBoard;
  std::int32_t base;
  std::int32_t spread;
};

// clang-format off
constexpr AlightingBand kAlightingBands[] = {
    // on board from  base  spread
    {50,              20,   25},
    {40,              15,   20},
    {30,              10,   15},
    {20,              5,    10},
    {10,              3,    7},
    {1,               0,    5},
};
// clang-format on

std::int32_t drawAlighting(Game& g, std::int32_t onBoard, std::int32_t unchanged) {
  for (const AlightingBand& band : kAlightingBands)
    if (onBoard >= band.fromOnBoard) return std::min(band.base + g.rng(band.spread), onBoard);
  return unchanged;  // nobody on board: the label's count stays
}

}  // namespace

void setUpAlighting(Game& g, std::string_view servedStop) {
  Vars& v = g.v;
  g.c.labVystupujici->show();
  v.alightingCount = Game::readNumber(*g.c.labVystupujici);
  v.passengerCount = Game::readNumber(*g.c.labPasazeru);
  // Chosen: at the mission's last stop everybody gets off and nobody boards,
  // as at a real terminus; everywhere else the draw decides.
  const std::string_view terminus = terminusStopName(g, v.missionNumber);
  v.servingTerminus = !terminus.empty() && servedStop == terminus;
  if (v.servingTerminus)
    v.alightingCount = v.passengerCount;
  else
    v.alightingCount = drawAlighting(g, v.passengerCount, v.alightingCount);
}

void tVystupTimer(Game& g) {
  Vars& v = g.v;
  v.passengerCount = Game::readNumber(*g.c.labPasazeru);
  v.alightingCount = Game::readNumber(*g.c.labVystupujici);
  if (v.alightingCount > 0) {
    countDown(v.alightingCount);
    countDown(v.passengerCount);
  }
  Game::writeNumber(*g.c.labPasazeru, v.passengerCount);
  Game::writeNumber(*g.c.labVystupujici, v.alightingCount);
  if (v.alightingCount == 0) {
    g.t.tNastup->enable();
    g.c.labVystupujici->hide();
    g.t.tVystup->disable();
  }
}

void tNastupTimer(Game& g) {
  Vars& v = g.v;
  v.waitingCount = Game::readNumber(*g.c.labCekajicich);
  v.passengerCount = Game::readNumber(*g.c.labPasazeru);
  const bool boards = !v.servingTerminus && v.waitingCount > 0 && v.passengerCount < kCapacity;
  if (boards) {
    countDown(v.waitingCount);
    countUp(v.passengerCount);
    noteBoarding(g);
  }
  Game::writeNumber(*g.c.labCekajicich, v.waitingCount);
  Game::writeNumber(*g.c.labPasazeru, v.passengerCount);
  // The exchange ends in this tick even when the picture cannot be shown.
  g.attempt([&] { g.loadPicture(*g.c.imgPeople, "Zastavka/People" + std::to_string(v.waitingCount) + ".bmp"); });
  if (v.servingTerminus || v.waitingCount == 0 || v.passengerCount >= kCapacity) {
    g.c.btnDvere->setEnabled(true);
    g.c.labCekajicich->hide();
    g.t.tNastup->disable();
  }
}

}  // namespace kz
