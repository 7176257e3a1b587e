// Periodic timers on one clock, run in order of due time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace kz {

class Scheduler;

class Timer {
 public:
  Timer(Scheduler& s, std::string name, int interval, bool enabled, Handler h);
  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  Handler handler() const { return handler_; }
  std::int64_t due() const { return due_; }

  // Enabling a running timer keeps its rhythm; enabling a stopped one starts a
  // new period.
  void setEnabled(bool on);
  void enable() { setEnabled(true); }
  void disable() { setEnabled(false); }
  // A different interval on a running timer starts a new period; the same one
  // changes nothing.
  void setInterval(int ms);

 private:
  friend class Scheduler;
  Scheduler& sched_;
  std::string name_;
  int interval_;
  bool enabled_;
  Handler handler_;
  std::int64_t due_ = 0;
};

// Keeps every timer's next due time on one millisecond clock. The clock is
// moved by the caller (real time in the game, virtual time in the runner).
class Scheduler {
 public:
  std::int64_t now() const { return now_; }
  Timer& add(std::string name, int interval, bool enabled, Handler h);
  const std::vector<Timer*>& timers() const { return order_; }
  Timer* find(std::string_view name) const;

  // The earliest due time of an enabled timer, or -1 when none is enabled.
  std::int64_t nextDue() const;

  // Runs every tick due at or before `until`, in order of due time (ties in
  // creation order). With `merge` a timer that fell more than one period
  // behind ticks once and resumes on its grid after `until` (real time); without
  // it every period is run and the clock follows each tick (virtual time).
  void runUntil(std::int64_t until, bool merge, const std::function<void(Timer&)>& dispatch);
  void setNow(std::int64_t t) { now_ = t; }

  // While held (the game is paused) no timer ticks and none falls due:
  // runUntil moves every due time on with the clock, so time spent held
  // costs nothing, and nextDue() is -1.
  void setHeld(bool on) { held_ = on; }
  bool held() const { return held_; }

 private:
  friend class Timer;
  std::vector<std::unique_ptr<Timer>> owned_;
  std::vector<Timer*> order_;
  std::int64_t now_ = 0;
  bool held_ = false;
};

}  // namespace kz
