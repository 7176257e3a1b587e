// How often the 1 ms timers really tick on the real clock, paced as the event
// loop paces them, and what that costs in CPU time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "toolkit/clock.h"
#include "toolkit/timer.h"

namespace kz {
namespace {

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_OneMillisecondTimersOnTheRealClock(benchmark::State& state) {
  for (auto _ : state) {
    Scheduler s;
    MonotonicClock clock;
    s.add("tKontrola1", 1, true, nullptr);
    s.add("tKrajina", 1, true, nullptr);
    s.add("tZpomalovani", 500, true, nullptr);
    std::int64_t ticks = 0;
    const double cpu0 = cpuSeconds();
    const std::int64_t end = 2000;
    while (clock.nowMs() < end) {
      const std::int64_t now = clock.nowMs();
      s.runUntil(now, TimerPacing::merge(s, now), [&](Timer& t) { ticks += t.interval() == 1; });
      const std::int64_t wake = TimerPacing::nextWake(s, now);
      if (wake > clock.nowMs()) clock.sleepUntilMs(wake);
    }
    state.counters["ticks_per_s_each"] = ticks / 2.0 / (end / 1000.0);
    state.counters["cpu_percent"] = 100.0 * (cpuSeconds() - cpu0) / (end / 1000.0);
  }
}
BENCHMARK(BM_OneMillisecondTimersOnTheRealClock)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
