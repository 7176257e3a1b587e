// Composing the driving scene into the 800 x 600 frame, against copying one
// frame: the ratio is what the drawing costs beyond the least it could.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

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

// The whole driving view drawn from scratch, as after the window was uncovered.
void BM_ComposeDrivingScene(benchmark::State& state) {
  Session s(benchSessionOptions());
  dressDrivingScene(s);
  for (auto _ : state) benchmark::DoNotOptimize(s.wholeFrame().pixels.data());
}
BENCHMARK(BM_ComposeDrivingScene);

void BM_ComposeMainMenu(benchmark::State& state) {
  Session s(benchSessionOptions());
  for (auto _ : state) benchmark::DoNotOptimize(s.wholeFrame().pixels.data());
}
BENCHMARK(BM_ComposeMainMenu);

}  // namespace
}  // namespace kz

namespace kz {
namespace {

std::unique_ptr<Session> mission1AtFullThrottle(std::int64_t ms) {
  auto s = std::make_unique<Session>(benchSessionOptions());
  Game& g = s->game();
  s->clickControl(*g.c.Label2);
  s->clickControl(*g.c.Button1);
  for (int i = 0; i < 200; ++i) g.key('p');
  s->wait(ms);
  return s;
}

// The frame as it stands a few seconds into mission 1 at full throttle, drawn whole.
void BM_ComposeMission1AtFullThrottle(benchmark::State& state) {
  auto s = mission1AtFullThrottle(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(s->wholeFrame().pixels.data());
}
BENCHMARK(BM_ComposeMission1AtFullThrottle)->Arg(3000)->Arg(6000);

// Mission 1 at full throttle as it is played: 16 ms of the game, then the
// frame with what changed in them. Every 8 s of driving the mission starts
// again (outside the timing), before the speed check ends it.
void BM_PlayMission1AtFullThrottleFrameByFrame(benchmark::State& state) {
  auto s = mission1AtFullThrottle(3000);
  for (auto _ : state) {
    if (s->now() > 11000) {
      state.PauseTiming();
      s = mission1AtFullThrottle(3000);
      s->frame();
      state.ResumeTiming();
    }
    s->wait(16);
    benchmark::DoNotOptimize(s->frame().pixels.data());
  }
}
BENCHMARK(BM_PlayMission1AtFullThrottleFrameByFrame);

}  // namespace
}  // namespace kz
