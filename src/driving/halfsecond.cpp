// The half-second tick: occupancy gauge, coasting, pedestrians, shift clock,
// traffic lights and the red-light stop, in that order.
#include <algorithm>
#include <limits>

#include "driving/pedestrians.h"
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/help.h"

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
    {80, "Silnice/Semafor1b.bmp", "Silnice/Semafor2b.bmp"},
    {100, "Silnice/Semafor1c.bmp", "Silnice/Semafor2c.bmp"},
    {160, "Silnice/Semafor1a.bmp", "Silnice/Semafor2a.bmp"},
};
constexpr std::int32_t kLightCycle = 160;

void setGauge(Game& g) {
  g.v.passengerCount = Game::readNumber(*g.c.labPasazeru);
  // Kept from the original design: the quotient is rounded to a 64-bit
  // significand before the product, so 21 and 42 passengers show 29 and 59.
  static_assert(std::numeric_limits<long double>::digits == 64, "the gauge needs x87 extended precision");
  constexpr long double kPerPassenger = 100.0L / 70.0L;
  // Clamped before the truncation so no caption can overflow it; the gauge
  // holds 0 to 100 anyway.
  const long double product = std::clamp(kPerPassenger * g.v.passengerCount, 0.0L, 100.0L);
  Control& gauge = *g.c.CGauge1;
  gauge.setValue(static_cast<int>(product));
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
    g.v.throttle = Game::readNumber(*g.c.labAkcelerace) - 1;
    Game::writeNumber(*g.c.labAkcelerace, g.v.throttle);
  }
}

void clockStep(Game& g) {
  Vars& v = g.v;
  v.clockSeconds = Game::readNumber(*g.c.labSekundy);
  v.clockMinutes = Game::readNumber(*g.c.labMinuty);
  v.clockHours = Game::readNumber(*g.c.labHodiny);
  if (++v.clockSeconds == 60) {
    v.clockSeconds = 0;
    ++v.clockMinutes;
  }
  if (v.clockMinutes == 60) {
    v.clockMinutes = 0;
    ++v.clockHours;
  }
  if (v.clockHours == 24) v.clockHours = 0;
  Game::writeTwoDigits(*g.c.labSekundy, v.clockSeconds);
  Game::writeTwoDigits(*g.c.labMinuty, v.clockMinutes);
  Game::writeTwoDigits(*g.c.labHodiny, v.clockHours);
}

// Two ticks make one clock second: the first shows the colon, the second
// hides it.
void walkPhase(Game& g) {
  ++g.v.walkFrame;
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
  ++g.v.lightCycleTicks;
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
  const bool stopAspect = g.v.lightCycleTicks >= 111 && g.v.lightCycleTicks <= 159;
  const int junction = g.c.Krizovatka->left();
  if (!stopAspect || junction < 201 || junction > 349) return;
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
}

}  // namespace kz
