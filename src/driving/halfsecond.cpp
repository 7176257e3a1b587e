// The half-second tick: occupancy gauge, coasting, pedestrians, shift clock,
// traffic lights and the red-light stop, in that order.
#include <algorithm>
#include <cstdint>

#include "driving/pedestrians.h"
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/help.h"
#include "shell/road_rules.h"

namespace kz {

namespace {

struct GaugeBand {
  int upTo;  // highest value of the band
  std::uint32_t color;
};
constexpr GaugeBand kGaugeBands[] = {{59, 0x73C832}, {79, 0xF0AA00}, {100, 0xC81414}};

struct LightChange {
  std::int32_t at;  // lightCycleTicks after the step
  const char* semafor1;
  const char* semafor2;
};
// The last aspect is the stop aspect.
constexpr LightChange kLightChanges[] = {
    {kAspectBFrom, "Silnice/Semafor1b.bmp", "Silnice/Semafor2b.bmp"},
    {kAspectCFrom, "Silnice/Semafor1c.bmp", "Silnice/Semafor2c.bmp"},
    {kLightCycle, "Silnice/Semafor1a.bmp", "Silnice/Semafor2a.bmp"},
};

// Kept from the original design: 100 / 70 is rounded to a 64-bit significand
// (x87 extended precision) before the product, and the product again, so 21
// and 42 passengers show 29 and 59. Done in integers, so that every machine
// gives the same gauge.
int gaugeValue(std::int32_t passengers) {
  if (passengers <= 0) return 0;
  using U128 = unsigned __int128;
  // 100 / 70 = kSignificand / 2^63, rounded to nearest.
  constexpr U128 kScaled = (U128{100} << 64) / 70;
  constexpr U128 kSignificand = (kScaled >> 1) + (kScaled & 1);
  U128 product = kSignificand * static_cast<U128>(passengers);
  int bits = 0;
  for (U128 p = product; p; p >>= 1) ++bits;
  if (bits > 64) {  // to 64 significant bits, ties to even
    const int drop = bits - 64;
    const U128 rest = product & ((U128{1} << drop) - 1), half = U128{1} << (drop - 1);
    product >>= drop;
    if (rest > half || (rest == half && (product & 1))) ++product;
    product <<= drop;
  }
  // Clamped before the truncation so no caption can overflow it; the gauge
  // holds 0 to 100 anyway.
  const U128 whole = product >> 63;
  return whole > 100 ? 100 : static_cast<int>(whole);
}

void setGauge(Game& g) {
  g.v.passengerCount = Game::readNumber(*g.c.labPasazeru);
  Control& gauge = *g.c.CGauge1;
  gauge.setValue(gaugeValue(g.v.passengerCount));
  for (const GaugeBand& b : kGaugeBands) {
    if (gauge.value() <= b.upTo) {
      gauge.setForeColor(b.color);
      break;
    }
  }
}

void coast(Game& g) {
  // Kept from the original design: the variable, not the caption, decides;
  // the traffic tick keeps the two in step.
  if (g.v.throttle > 1) {
    g.v.throttle = plus(Game::readNumber(*g.c.labAkcelerace), -1);
    Game::writeNumber(*g.c.labAkcelerace, g.v.throttle);
  }
}

void clockStep(Game& g) {
  Vars& v = g.v;
  v.clockSeconds = Game::readNumber(*g.c.labSekundy);
  v.clockMinutes = Game::readNumber(*g.c.labMinuty);
  v.clockHours = Game::readNumber(*g.c.labHodiny);
  countUp(v.clockSeconds);
  if (v.clockSeconds == 60) {
    v.clockSeconds = 0;
    countUp(v.clockMinutes);
  }
  if (v.clockMinutes == 60) {
    v.clockMinutes = 0;
    countUp(v.clockHours);
  }
  if (v.clockHours == 24) v.clockHours = 0;
  Game::writeTwoDigits(*g.c.labSekundy, v.clockSeconds);
  Game::writeTwoDigits(*g.c.labMinuty, v.clockMinutes);
  Game::writeTwoDigits(*g.c.labHodiny, v.clockHours);
}

// Two ticks make one clock second: the first shows the colon, the second
// hides it.
void walkPhase(Game& g) {
  countUp(g.v.walkFrame);
  if (g.v.walkFrame == 0) {
    loadWalkPictures(g, true);
    clockStep(g);
    g.c.labDvojtecka->show();
  }
  if (g.v.walkFrame == 1) {
    loadWalkPictures(g, false);
    g.c.labDvojtecka->hide();
    g.v.walkFrame = -1;
  }
}

void cycleLights(Game& g) {
  countUp(g.v.lightCycleTicks);
  for (const LightChange& change : kLightChanges) {
    if (g.v.lightCycleTicks != change.at) continue;
    g.loadPicture(*g.c.Semafor1, change.semafor1);
    g.loadPicture(*g.c.Semafor2, change.semafor2);
    if (change.at == kLightCycle) g.v.lightCycleTicks = 0;
  }
}

// After a grace of 11 ticks of the stop aspect, a junction under the bus
// ends the drive.
void checkRedLight(Game& g) {
  constexpr std::int32_t kGraceTicks = 11;
  const bool stopAspect = g.v.lightCycleTicks >= kAspectCFrom + kGraceTicks && g.v.lightCycleTicks < kLightCycle;
  const int junction = g.c.Krizovatka->left();
  if (!stopAspect || junction < kJunctionUnderBusFrom || junction > kJunctionUnderBusTo) return;
  g.t.tJedem->disable();
  g.c.MainMenu->show();
  g.c.panPoznamka->show();
  showStopReason(g, StopReason::RedLight);
  g.t.tZpomalovani->disable();
}

}  // namespace

void tZpomalovaniTimer(Game& g) {
  setGauge(g);
  coast(g);
  bringBackPedestrians(g);
  walkPhase(g);
  cycleLights(g);
  checkRedLight(g);
  sampleDriving(g);
}

}  // namespace kz
