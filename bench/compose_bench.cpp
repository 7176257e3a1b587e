// Composing the driving scene into the 800 x 600 frame, against copying one
// frame: the ratio is what the drawing costs beyond the least it could.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/session.h"
#include "bench/driving_scene.h"

namespace kz {
namespace {

void BM_CopyFrame(benchmark::State& state) {
  Frame src, dst;
  for (std::size_t i = 0; i < src.pixels.size(); ++i) src.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
  for (auto _ : state) {
    std::memcpy(dst.pixels.data(), src.pixels.data(), src.pixels.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(dst.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyFrame);

void BM_ComposeDrivingScene(benchmark::State& state) {
  Session s(benchSessionOptions());
  dressDrivingScene(s);
  for (auto _ : state) {
    // Something moved, as on every drive tick.
    s.game().c.Silnice1->moveBy(-5);
    s.game().c.Silnice1->moveBy(5);
    benchmark::DoNotOptimize(s.frame().pixels.data());
  }
}
BENCHMARK(BM_ComposeDrivingScene);

void BM_ComposeMainMenu(benchmark::State& state) {
  Session s(benchSessionOptions());
  for (auto _ : state) benchmark::DoNotOptimize(s.frame().pixels.data());
}
BENCHMARK(BM_ComposeMainMenu);

}  // namespace
}  // namespace kz

namespace kz {
namespace {

// The frame as it stands a few seconds into mission 1 at full throttle.
void BM_ComposeMission1AtFullThrottle(benchmark::State& state) {
  Session s(benchSessionOptions());
  Game& g = s.game();
  s.clickControl(*g.c.Label2);
  s.clickControl(*g.c.Button1);
  for (int i = 0; i < 200; ++i) g.key('p');
  s.wait(static_cast<std::int64_t>(state.range(0)));
  for (auto _ : state) {
    g.c.Silnice1->moveBy(-5);
    g.c.Silnice1->moveBy(5);
    benchmark::DoNotOptimize(s.frame().pixels.data());
  }
}
BENCHMARK(BM_ComposeMission1AtFullThrottle)->Arg(3000)->Arg(6000);

}  // namespace
}  // namespace kz
