/*
 * Runs periodic timers against a clock that the caller moves. Each timer stores its next due time,
 * and runUntil() repeatedly picks the earliest one, moves its deadline on and then dispatches it.
 */
#include "toolkit/timer.h"

#include <algorithm>
#include <memory>

namespace kz {

// The interval is at least 1, since at 0 a deadline would never pass `until` and merging would
// divide by zero.
Timer::Timer(Scheduler& s, std::string name, int interval, bool enabled, Handler h)
    : sched_(s), name_(std::move(name)), interval_(std::max(1, interval)), enabled_(enabled), handler_(h) {
  if (enabled_) due_ = sched_.now() + interval_;
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) due_ = sched_.now() + interval_;
}

void Timer::setInterval(int ms) {
  ms = std::max(1, ms);
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) due_ = sched_.now() + interval_;
}

Timer& Scheduler::add(std::string name, int interval, bool enabled, Handler h) {
  owned_.push_back(std::make_unique<Timer>(*this, std::move(name), interval, enabled, h));
  order_.push_back(owned_.back().get());
  return *owned_.back();
}

Timer* Scheduler::find(std::string_view name) const {
  for (Timer* t : order_)
    if (t->name() == name) return t;
  return nullptr;
}

std::int64_t Scheduler::nextDue() const {
  if (held_) return -1;
  std::int64_t best = -1;
  for (const Timer* t : order_)
    if (t->enabled_ && (best < 0 || t->due_ < best)) best = t->due_;
  return best;
}

void Scheduler::runUntil(std::int64_t until, bool merge, const std::function<void(Timer&)>& dispatch) {
  if (held_) {
    // With now 100, due 130 and until 150, due becomes 180: still 30 ms away.
    if (until > now_)
      for (Timer* t : order_) t->due_ += until - now_;
    now_ = std::max(now_, until);
    return;
  }
  for (;;) {
    Timer* next = nullptr;
    // The strict comparison leaves ties to the timer created first.
    for (Timer* t : order_)
      if (t->enabled_ && t->due_ <= until && (!next || t->due_ < next->due_)) next = t;
    if (!next) break;
    if (!merge) now_ = std::max(now_, next->due_);
    // Advance the deadline before the handler runs, so a handler that changes
    // its own interval or stops itself has the last word.
    std::int64_t due = next->due_ + next->interval_;
    // Skips to the first grid point after `until`: due 10, interval 10 and until 35 give 20, then
    // 40.
    if (merge && due <= until) due += (until - due) / next->interval_ * next->interval_ + next->interval_;
    next->due_ = due;
    dispatch(*next);
  }
  now_ = std::max(now_, until);
}

}  // namespace kz
