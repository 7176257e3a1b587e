// The drive tick: the bus stands still on screen and the world moves left
// under it, 5 road pixels a tick at a period chosen from the throttle.
#include <initializer_list>
#include <string_view>

#include "driving/braking.h"
#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

namespace {

constexpr int kRoadStep = -5;
constexpr int kLandscapeStep = -2;  // the landscape lies farther away

void moveAll(std::initializer_list<Control*> controls, int dx) {
  for (Control* c : controls) c->moveBy(dx);
}

// Kolo2 runs one frame ahead of Kolo1; one turn takes four ticks.
constexpr std::string_view kWheel[] = {"Textures/Vozy/Kolo1.bmp", "Textures/Vozy/Kolo2.bmp", "Textures/Vozy/Kolo3.bmp",
                                       "Textures/Vozy/Kolo4.bmp"};

void turnWheels(Game& g) {
  std::int32_t& frame = g.v.wheelFrame;
  countUp(frame);
  if (frame < 1 || frame > 4) return;
  g.loadPicture(*g.c.Kolo1, kWheel[frame - 1]);
  g.loadPicture(*g.c.Kolo2, kWheel[frame % 4]);
  if (frame == 4) frame = 0;
}

void moveStop(Game& g) {
  Controls& c = g.c;
  std::int32_t& phase = g.v.stopPhase;
  if (phase == 1) {
    // A stop without road markings: the strips stay parked.
    moveAll({c.Zastavka1, c.Zastavka2, c.labNazev, c.imgPeople}, kRoadStep);
    if (c.Zastavka1->left() < -410) phase = 0;
  }
  for (std::int32_t marked : {2, 3}) {
    if (phase != marked) continue;
    moveAll({c.Zastavka1, c.Zastavka2, c.Oznaceni1, c.Oznaceni2, c.labNazev, c.imgPeople}, kRoadStep);
    if (c.Zastavka1->left() < -410) phase = 0;
  }
}

void moveJunction(Game& g) {
  Controls& c = g.c;
  if (g.v.crossingPhase != 1) return;
  moveAll({c.Krizovatka, c.Semafor1, c.Semafor2}, kRoadStep);
  if (c.Semafor2->left() < -20) g.v.crossingPhase = 0;
}

void moveSign(Game& g) {
  if (g.v.signPhase != 1) return;
  g.c.imgZnacka->moveBy(kRoadStep);
  if (g.c.imgZnacka->left() < -40) g.v.signPhase = 0;
}

}  // namespace

// One drive tick, step by step.
void tJedemTimer(Game& g) {
  Controls& c = g.c;
  Vars& v = g.v;
  v.distance = plus(Game::readNumber(*c.labVzdalenost), 5);
  Game::writeNumber(*c.labVzdalenost, v.distance);
  moveAll({c.Silnice1, c.Silnice2}, kRoadStep);
  moveAll({c.Krajina1, c.Krajina2, c.Krajina3, c.Krajina4, c.Krajina5, c.Krajina6}, kLandscapeStep);
  // Below 5 this tick still finishes its move; the bus rests after it.
  if (int period = drivePeriod(v.throttle)) {
    g.t.tJedem->setInterval(period);
  } else {
    g.t.tJedem->disable();
  }
  turnWheels(g);
  moveStop(g);
  moveJunction(g);
  moveSign(g);
}

}  // namespace kz
