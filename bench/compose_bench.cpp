// Composing the driving scene into the 800 x 600 frame, against copying one
// frame: the ratio is what the drawing costs beyond the least it could.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#endif

#include "app/session.h"
#include "bench/driving_scene.h"
#include "toolkit/frame_stats.h"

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

template <class T, class A>
void evict(const std::vector<T, A>& v) {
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

// Mission 1 at full throttle frame by frame, with the frame and the pictures
// taken out of the caches between two frames: each frame reads its pictures
// from memory and writes the window's pixels back to it, while the rest (the
// compositor's own state, the scene, the code) stays warm. Between the warm
// figure above and what a frame costs in the game (the paced one below).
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

// What the X server does with each frame the game shows: from another core,
// it copies the changed rectangles out of the window's shared memory into its
// screen. It sleeps until a frame is handed to it, as the server waits for a
// request.
class ScreenReader {
 public:
  ScreenReader() : screen_(kSceneWidth * kSceneHeight), thread_([this] { run(); }) {}
  ~ScreenReader() {
    // A copy still running would mark itself done over the stop.
    waitDone();
    handed_.store(kStop);
    handed_.notify_one();
    thread_.join();
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Hands over the frame and its changed rectangles; the copy runs meanwhile.
  void read(const Frame& frame, const std::vector<Rect>& damage) {
    waitDone();
    frame_ = &frame;
    damage_ = damage;
    handed_.store(kHanded);
    handed_.notify_one();
  }
  void waitDone() {
    for (int h; (h = handed_.load()) == kHanded;) handed_.wait(h);
  }

 private:
  static constexpr int kIdle = 0, kHanded = 1, kStop = 2;
  void run() {
    for (;;) {
      handed_.wait(kIdle);
      if (handed_.load() == kStop) return;
      for (const Rect& d : damage_)
        for (int y = d.y0; y < d.y1; ++y)
          std::memcpy(&screen_[static_cast<std::size_t>(y) * kSceneWidth + d.x0], frame_->row(y) + d.x0,
                      static_cast<std::size_t>(d.x1 - d.x0) * sizeof(std::uint32_t));
      benchmark::DoNotOptimize(screen_.data());
      handed_.store(kIdle);
      handed_.notify_one();
    }
  }
  std::vector<std::uint32_t> screen_;
  const Frame* frame_ = nullptr;
  std::vector<Rect> damage_;
  std::atomic<int> handed_{kIdle};
  std::thread thread_;
};

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

double threadCpuUs() { return static_cast<double>(threadCpuNs()) * 1e-3; }

// Mission 1 at full throttle frame by frame at the game's own pace, which is
// what the game's pacing build reports: frames are due on the beats of a
// 60 Hz display (17, 17 and 16 ms apart, as the game's loop paces them) and
// the thread sleeps until each is due; then the game runs the time since the
// last beat and, if that changed the scene, the frame is composed; then a
// second thread copies the changed rectangles out, as the X server does.
// Nothing is flushed by hand: whatever the machine does in those 16 ms to the
// caches, the TLB and the branch predictors, this frame finds as the game's
// finds it. Beside the mean (the time), the median frame on the wall
// (median_us) and on the thread's CPU clock (cpu_median_us), as the pacing
// build reports them.
//
// With `onlyWrite`, what is timed is instead the least any compositor could
// do for the frame: each pixel the frame before changed (a frame at a steady
// speed changes the same) written once, into a frame of its own, after the
// same sleep. The composing then runs untimed.
void playAtTheGamesPace(benchmark::State& state, bool onlyWrite) {
  using Clock = std::chrono::steady_clock;
  auto s = mission1AtFullThrottle(3000);
  const Frame* frame = &s->frame();
  Frame bare;
  std::vector<Rect> changed = s->compositor().damage();
  ScreenReader reader;
  FramePixels px;
  std::vector<double> wall, cpu;
  wall.reserve(static_cast<std::size_t>(state.max_iterations));
  cpu.reserve(static_cast<std::size_t>(state.max_iterations));
  const auto beat = [](std::int64_t k) { return std::chrono::milliseconds((k * 1000 + 59) / 60); };
  std::int64_t k = 0;
  const Clock::time_point beats = Clock::now();
  for (auto _ : state) {
    state.PauseTiming();
    reader.waitDone();
    if (s->now() > 11000) {
      s = mission1AtFullThrottle(3000);
      frame = &s->frame();
    }
    // As the game's loop: a beat that finds nothing changed shows no frame.
    for (int idle = 0; idle < 60 && !s->game().scene.dirty(); ++idle) {
      ++k;
      std::this_thread::sleep_until(beats + beat(k));
      s->wait((beat(k) - beat(k - 1)).count());
    }
    state.ResumeTiming();
    const Clock::time_point t0 = Clock::now();
    const double c0 = threadCpuUs();
    if (onlyWrite) {
      const auto ink = static_cast<std::uint32_t>(kOpaque | k);
      for (const Rect& d : changed)
        for (int y = d.y0; y < d.y1; ++y) std::fill(bare.row(y) + d.x0, bare.row(y) + d.x1, ink);
      benchmark::DoNotOptimize(bare.pixels.data());
    } else {
      benchmark::DoNotOptimize(s->frame().pixels.data());
    }
    cpu.push_back(threadCpuUs() - c0);
    wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    state.PauseTiming();
    if (onlyWrite) {
      s->frame();
      reader.read(bare, changed);
    } else {
      reader.read(*frame, s->compositor().damage());
    }
    px.add(s->compositor());
    changed = s->compositor().damage();
    state.ResumeTiming();
  }
  px.report(state);
  state.counters["median_us"] = median(wall);
  state.counters["cpu_median_us"] = median(cpu);
}

void BM_PlayMission1AtFullThrottleAtTheGamesPace(benchmark::State& state) { playAtTheGamesPace(state, false); }
// 300 frames: about five seconds of play.
BENCHMARK(BM_PlayMission1AtFullThrottleAtTheGamesPace)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_WriteTheChangedPixelsOnlyAtTheGamesPace(benchmark::State& state) { playAtTheGamesPace(state, true); }
BENCHMARK(BM_WriteTheChangedPixelsOnlyAtTheGamesPace)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace kz
