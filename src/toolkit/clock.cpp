/*
 * Reads CLOCK_MONOTONIC as milliseconds since the clock was constructed, sleeps to deadlines on
 * that scale, and works out when late ticks merge and when to wake next.
 */
#include "toolkit/clock.h"

#include <cerrno>

namespace kz {

std::int64_t MonotonicClock::nowMs() const {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  const std::int64_t ns = (t.tv_sec - start_.tv_sec) * 1000000000LL + (t.tv_nsec - start_.tv_nsec);
  return ns / 1000000;
}

void MonotonicClock::sleepUntilMs(std::int64_t ms) const {
  timespec t = start_;
  t.tv_sec += ms / 1000;
  t.tv_nsec += (ms % 1000) * 1000000;
  // tv_nsec must stay below one second, or clock_nanosleep rejects the deadline.
  if (t.tv_nsec >= 1000000000) {
    t.tv_sec += 1;
    t.tv_nsec -= 1000000000;
  }
  // A signal interrupts the sleep; the deadline is absolute, so retrying adds no delay.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

}  // namespace kz

#include <algorithm>

#include "toolkit/timer.h"

namespace kz {

bool TimerPacing::merge(const Scheduler& s, std::int64_t now) { return now - s.now() > kMergeAfterMs; }

std::int64_t TimerPacing::nextWake(const Scheduler& s, std::int64_t now) {
  std::int64_t due = s.nextDue();
  return due < 0 ? -1 : std::max(due, now + kWakeQuantumMs);
}

}  // namespace kz
