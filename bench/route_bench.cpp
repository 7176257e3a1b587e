// The route tick, which runs every millisecond: its cost while no condition
// holds and while a stop's distance holds; and a whole drive of the line in
// virtual time against the real time it stands for.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/driving_scene.h"
#include "shell/handlers.h"

namespace kz {
namespace {

void BM_RouteTickNothingHolds(benchmark::State& state) {
  Session s(benchSessionOptions());
  Game& g = s.game();
  s.wait(1);  // the line has started
  Game::writeNumber(*g.c.labVzdalenost, 2000);  // between the events of the line
  for (auto _ : state) tKrajinaTimer(g);
}
BENCHMARK(BM_RouteTickNothingHolds);

void BM_RouteTickWhileAStopHolds(benchmark::State& state) {
  Session s(benchSessionOptions());
  Game& g = s.game();
  s.wait(1);
  Game::writeNumber(*g.c.labVzdalenost, 3500);  // the stop "Šimice"
  for (auto _ : state) tKrajinaTimer(g);
}
BENCHMARK(BM_RouteTickWhileAStopHolds);

// From the line start to its end at full throttle, in virtual time. The
// counter `speedup` is virtual time over wall time.
void BM_WholeLineInVirtualTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Session s(benchSessionOptions());
    Game& g = s.game();
    g.c.MainMenu->hide();
    // No coasting, no red lights, no over-speed stop: the bus only drives.
    g.t.tZpomalovani->disable();
    g.t.tKontrola1->disable();
    g.t.tVystraha->disable();
    g.t.tAuta->enable();
    s.wait(1);
    for (int i = 0; i < 200; ++i) g.key('p');
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const std::int64_t v0 = s.now();
    // Until the end of line sets the distance back to 0 and stops the bus.
    while (g.t.tJedem->enabled() && s.now() - v0 < 30LL * 60 * 1000) s.wait(1000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["virtual_s"] = static_cast<double>(s.now() - v0) / 1000.0;
    state.counters["speedup"] = (s.now() - v0) / 1000.0 / wall;
  }
}
BENCHMARK(BM_WholeLineInVirtualTime)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz
