// Throttle and brake, the speedometer with its colours, and the over-speed
// countdown that stops the drive after eight seconds far too fast.
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/help.h"

namespace kz {

namespace {
constexpr std::int32_t kMaxThrottle = 200;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kOrange = 0xEFA800;
constexpr std::uint32_t kRed = 0xFF0000;
// Seconds without a break at 10 km/h or more over the limit before the stop.
constexpr std::int32_t kWarningSeconds = 8;
}  // namespace

void btnPlynClick(Game& g) {
  std::int32_t& throttle = g.v.throttle;
  throttle = Game::readNumber(*g.c.labAkcelerace);
  if (throttle < kMaxThrottle) ++throttle;
  Game::writeNumber(*g.c.labAkcelerace, throttle);
  // Enabling the running drive tick keeps its rhythm.
  if (throttle > 4) g.t.tJedem->enable();
}

void btnBrzdaClick(Game& g) {
  std::int32_t& throttle = g.v.throttle;
  throttle = Game::readNumber(*g.c.labAkcelerace);
  // The brake never takes the throttle below 0.
  if (throttle > 2) throttle -= 3;
  Game::writeNumber(*g.c.labAkcelerace, throttle);
}

void tKontrola1Timer(Game& g) {
  Vars& v = g.v;
  Control& tacho = *g.c.labTachometr;
  v.speedKmh = v.throttle / 2;
  const std::int32_t over = clampToInt(std::int64_t{v.speedKmh} - v.speedLimit);
  // Exactly at the limit no colour is set: the digits keep the last one.
  if (over < 0) tacho.setFontColor(kLime);
  if (over > 0 && over < 10) tacho.setFontColor(kOrange);
  if (over >= 10) {
    tacho.setFontColor(kRed);
    // Enabled again on every check; a running countdown keeps its rhythm.
    g.t.tVystraha->enable();
  } else {
    g.t.tVystraha->disable();
    v.warningTicks = 0;
  }
  Game::writeNumber(tacho, v.speedKmh);
}

void tVystrahaTimer(Game& g) {
  countUp(g.v.warningTicks);
  // Only the eighth second acts; the count runs on while the bus stays fast.
  if (g.v.warningTicks != kWarningSeconds) return;
  g.t.tJedem->disable();
  g.c.MainMenu->show();
  g.c.panPoznamka->show();
  showStopReason(g, StopReason::Speed);
  g.t.tAuta->disable();
}

void Button2Click(Game& g) {
  g.play("Zvuky//Tlacitko.wav");
  g.c.panPoznamka->hide();
}

}  // namespace kz
