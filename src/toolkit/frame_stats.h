// Frame pacing figures, reported on standard error by the measuring build
// (kurzovka-pacing, built with KZ_FRAME_STATS). In the game itself every hook
// is empty and inlined away.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

namespace kz {

// This thread's CPU time (ns): what it ran, without the time other programs
// had the core or it waited.
inline std::uint64_t threadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000000000u + static_cast<std::uint64_t>(t.tv_nsec);
}

#ifdef KZ_FRAME_STATS

// A frame is late when the change it shows may have happened more than two
// refresh periods before it was presented. A change noticed in a turn of the
// loop is taken to have happened just after the turn before, the earliest it
// can have.
class FrameStats {
 public:
  // `started` is when the program started; `now` the loop's clock as it
  // begins (start-up has its own figure: the first frame).
  FrameStats(std::chrono::steady_clock::time_point started, std::int64_t now) : started_(started), lastTurn_(now) {}
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  // The performance counter (ns), for the spans below.
  std::uint64_t clock() const {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
  }

  // Once a turn of the loop, after the timers ran.
  void turn(std::int64_t now, bool dirty) {
    if (dirty && changedAt_ < 0) changedAt_ = lastTurn_;
    lastTurn_ = now;
  }

  // The window surface the frames go to, told once.
  void surface(int width, int height, int bytesPerPixel, bool direct) {
    if (toldSurface_) return;
    toldSurface_ = true;
    std::fprintf(stderr, "window surface %dx%d, %d bytes a pixel, %s\n", width, height, bytesPerPixel,
                 direct ? "drawn into directly" : "copied into");
  }

  // This thread's CPU time (ns), for the spans below.
  std::uint64_t threadClock() const { return threadCpuNs(); }

  // Composing took from `since` until now, and `cpuSince` of the thread's
  // CPU time (threadClock) until now.
  void composed(std::uint64_t since, std::uint64_t cpuSince) {
    const std::uint64_t wall = clock() - since, cpu = threadClock() - cpuSince;
    compose_ += wall;
    composeWall_.push_back(wall);
    composeCpu_.push_back(cpu);
  }

  // A frame was presented at `now` (loop clock); composing and presenting
  // took from `since` until now.
  void presented(std::int64_t now, std::int64_t period, std::uint64_t since) {
    busy_ += clock() - since;
    if (changedAt_ >= 0) {
      const std::int64_t wait = now - changedAt_;
      worst_ = std::max(worst_, wait);
      if (wait > 2 * period) {
        ++late_;
        std::fprintf(stderr, "late frame at %lld ms: its change waited %lld ms\n", static_cast<long long>(now),
                     static_cast<long long>(wait));
      }
    }
    changedAt_ = -1;
    // The rate while the picture moves: the gaps of frames that followed
    // one another within two refreshes.
    if (frames_ > 0 && now - lastShown_ <= 2 * period) {
      ++moving_;
      movingMs_ += now - lastShown_;
    }
    lastShown_ = now;
    if (frames_ == 0)
      std::fprintf(stderr, "first frame presented %.0f ms after start\n",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count());
    ++frames_;
  }

  ~FrameStats() {
    const double us = frames_ ? 1e-3 / static_cast<double>(frames_) : 0.0;
    std::fprintf(stderr, "frames %lld late %lld longest wait %lld ms; a frame: %.0f us to compose, %.0f us in all\n",
                 static_cast<long long>(frames_), static_cast<long long>(late_), static_cast<long long>(worst_),
                 us * static_cast<double>(compose_), us * static_cast<double>(busy_));
    if (movingMs_ > 0)
      std::fprintf(stderr, "while the picture moved: %.2f frames a second\n",
                   1000.0 * static_cast<double>(moving_) / static_cast<double>(movingMs_));
    if (!composeWall_.empty())
      std::fprintf(stderr, "composing a frame: median %.0f us (mean %.0f), of it the thread on the processor: median %.0f us (mean %.0f)\n",
                   median(composeWall_), mean(composeWall_), median(composeCpu_), mean(composeCpu_));
  }

 private:
  std::chrono::steady_clock::time_point started_;
  std::int64_t lastTurn_;
  std::int64_t frames_ = 0, late_ = 0, worst_ = 0, changedAt_ = -1;
  std::int64_t lastShown_ = 0, moving_ = 0, movingMs_ = 0;
  std::uint64_t busy_ = 0;     // ns spent composing and presenting
  std::uint64_t compose_ = 0;  // of which composing
  // Each composed frame's time (ns) on the wall and on the thread's CPU clock.
  std::vector<std::uint64_t> composeWall_, composeCpu_;
  static double mean(const std::vector<std::uint64_t>& v) {
    double sum = 0;
    for (const std::uint64_t x : v) sum += static_cast<double>(x);
    return sum / static_cast<double>(v.size()) * 1e-3;
  }
  static double median(std::vector<std::uint64_t> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return static_cast<double>(v[v.size() / 2]) * 1e-3;
  }
  bool toldSurface_ = false;
};

#else

class FrameStats {
 public:
  FrameStats(std::chrono::steady_clock::time_point, std::int64_t) {}
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;
  std::uint64_t clock() const { return 0; }
  std::uint64_t threadClock() const { return 0; }
  void turn(std::int64_t, bool) {}
  void surface(int, int, int, bool) {}
  void composed(std::uint64_t, std::uint64_t) {}
  void presented(std::int64_t, std::int64_t, std::uint64_t) {}
};

#endif

}  // namespace kz
