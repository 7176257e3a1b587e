#include "driving/braking.h"

#include <algorithm>

namespace kz {

namespace {
constexpr int kCoastMs = 500;
constexpr std::int64_t kHorizonMs = 120000;  // far beyond any stop from full speed
}  // namespace

int drivePeriod(std::int32_t throttle) {
  // Throttle 5 takes the 250 ms of the band above it and 180 the 50 ms of the
  // band below it; the design left both between bands.
  if (throttle < 5) return 0;
  if (throttle <= 15) return 250;
  if (throttle <= 30) return 150;
  if (throttle <= 60) return 100;
  if (throttle <= 120) return 75;
  if (throttle <= 180) return 50;
  return 20;
}

std::int32_t rollDistance(RollState s, PressRhythm brake) {
  std::int32_t distance = 0;
  std::int64_t press = brake.firstMs, drive = s.driveDue, coast = s.coastDue;
  const int every = std::max(1, brake.everyMs);
  int presses = 0;
  while (s.rolling) {
    const std::int64_t now = std::min({press, drive, coast});
    if (now > kHorizonMs) break;
    if (drive == now) {
      distance += 5;
      const int period = drivePeriod(s.throttle);
      if (period == 0) s.rolling = false;
      drive += period;
    } else if (coast == now) {
      if (s.throttle > 1) --s.throttle;
      coast += kCoastMs;
    } else {
      if (s.throttle > 2) s.throttle -= 3;
      press += presses++ == 0 ? std::max(1, brake.secondMs) : every;
    }
  }
  return distance;
}

}  // namespace kz
