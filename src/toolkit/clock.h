// The real clock the game's timers run on: milliseconds since a start, and a
// sleep to an absolute deadline (drift-free, no spinning).
#pragma once

#include <time.h>

#include <cstdint>

namespace kz {

class MonotonicClock {
 public:
  MonotonicClock() { clock_gettime(CLOCK_MONOTONIC, &start_); }
  std::int64_t nowMs() const;
  void sleepUntilMs(std::int64_t ms) const;

 private:
  timespec start_{};
};

}  // namespace kz

namespace kz {

class Scheduler;

// How the event loop serves the timers on the real clock. The 1 ms timers are
// served about once a display refresh, sixteen at a time: waking a thousand
// times a second would cost more than all the game's handlers together, and
// nothing they do shows before the next frame anyway. Every tick that fell due since the
// last turn then runs in order of its due time, as on the virtual clock; only
// after a long stall (a message box, a suspended process) are missed ticks
// merged into one.
struct TimerPacing {
  static constexpr std::int64_t kWakeQuantumMs = 16;
  static constexpr std::int64_t kMergeAfterMs = 250;
  // Whether the ticks due by `now` are to be merged rather than all run.
  static bool merge(const Scheduler& s, std::int64_t now);
  // When to wake next for the timers: -1 when none is enabled.
  static std::int64_t nextWake(const Scheduler& s, std::int64_t now);
};

}  // namespace kz
