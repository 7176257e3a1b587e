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
