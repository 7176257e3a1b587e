// Composing the driving scene into the 800 x 600 frame, against copying one
// frame: the ratio is what the drawing costs beyond the least it could.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#endif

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

// Beside the time, what a frame changed (the damage) and how much of that
// was moved within the frame rather than drawn, in pixels a frame.
struct FramePixels {
  double changed = 0, moved = 0;
  void add(const Compositor& c) {
    for (const Rect& d : c.damage()) changed += double(d.x1 - d.x0) * (d.y1 - d.y0);
    moved += double(c.movedPixels());
  }
  void report(benchmark::State& state) const {
    state.counters["changed_px"] = benchmark::Counter(changed, benchmark::Counter::kAvgIterations);
    state.counters["moved_px"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
  }
};

// Mission 1 at full throttle as it is played: 16 ms of the game, then the
// frame with what changed in them. Every 8 s of driving the mission starts
// again (outside the timing), before the speed check ends it.
void BM_PlayMission1AtFullThrottleFrameByFrame(benchmark::State& state) {
  auto s = mission1AtFullThrottle(3000);
  FramePixels px;
  for (auto _ : state) {
    if (s->now() > 11000) {
      state.PauseTiming();
      s = mission1AtFullThrottle(3000);
      s->frame();
      state.ResumeTiming();
    }
    s->wait(16);
    benchmark::DoNotOptimize(s->frame().pixels.data());
    px.add(s->compositor());
  }
  px.report(state);
}
BENCHMARK(BM_PlayMission1AtFullThrottleFrameByFrame);

}  // namespace
}  // namespace kz

namespace kz {
namespace {

// Takes `bytes` at `p` out of every cache, as 16 ms of other programs and of
// the X server reading the window do between two frames of the game.
void evict(const void* p, std::size_t bytes) {
#if defined(__x86_64__) || defined(__i386__)
  const auto* c = static_cast<const char*>(p);
  for (std::size_t at = 0; at < bytes; at += 64) _mm_clflush(c + at);
#else
  // Elsewhere, 64 MB of other work through the caches.
  static std::vector<char> other(64u << 20);
  for (std::size_t at = 0; at < other.size(); at += 64) other[at] += 1;
  benchmark::DoNotOptimize(other.data());
  (void)p, (void)bytes;
#endif
}

template <class T>
void evict(const std::vector<T>& v) {
  evict(v.data(), v.size() * sizeof(T));
}

// The frame and every picture the scene shows, out of the caches.
void coldCaches(Session& s, const Frame& frame) {
  evict(frame.pixels);
  for (const Control* c : s.game().scene.controls())
    for (const SpriteRef* sp : {&c->shownPicture(), &c->glyph()})
      if (*sp) {
        evict((*sp)->image.pixels);
        evict((*sp)->rowRuns);
        evict((*sp)->runs);
      }
#if defined(__x86_64__) || defined(__i386__)
  _mm_mfence();
#endif
}

// Mission 1 at full throttle frame by frame as the game shows it: between
// two frames the caches lose the frame and the pictures, so each frame reads
// its pictures from memory and writes the window's pixels back to it. This
// is the cost the game's pacing build reports; the warm figure above is the
// least a frame can cost.
void BM_PlayMission1AtFullThrottleFrameByFrameColdCaches(benchmark::State& state) {
  auto s = mission1AtFullThrottle(3000);
  const Frame* frame = &s->frame();
  FramePixels px;
  for (auto _ : state) {
    state.PauseTiming();
    if (s->now() > 11000) {
      s = mission1AtFullThrottle(3000);
      frame = &s->frame();
    }
    s->wait(16);
    coldCaches(*s, *frame);
    state.ResumeTiming();
    benchmark::DoNotOptimize(s->frame().pixels.data());
    px.add(s->compositor());
  }
  px.report(state);
}
BENCHMARK(BM_PlayMission1AtFullThrottleFrameByFrameColdCaches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kz
