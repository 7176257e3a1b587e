// How far the bus still rolls if the brake is held from now on, worked out
// from the game's own rules: each brake press takes 3 off the throttle (not
// below 0), coasting takes 1 every half second down to 1, the drive tick
// moves 5 road pixels at a period chosen from the throttle and stops itself,
// after its own move, once the throttle is below 5.
#pragma once

#include <cstdint>

namespace kz {

// The rhythm of a held key: the first press, the second `secondMs` after it
// (a keyboard's repeat delay), then one every `everyMs`.
struct PressRhythm {
  int firstMs;  // from now to the next press
  int secondMs;
  int everyMs;
};

struct RollState {
  std::int32_t throttle;
  bool rolling;           // the drive tick runs
  std::int64_t driveDue;  // ms from now to its next tick
  std::int64_t coastDue;  // ms from now to the next half-second tick
};

// Road pixels still driven before the bus stands. At the same millisecond
// the drive tick comes first, then coasting (the order of the timer table),
// then a press, as a press that waits on the clock is delivered after the
// ticks due by then.
std::int32_t rollDistance(RollState s, PressRhythm brake);

// The drive tick's period for a throttle level, 0 when it stops itself.
int drivePeriod(std::int32_t throttle);

}  // namespace kz
