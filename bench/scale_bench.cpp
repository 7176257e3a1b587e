// Scaling the whole 800 x 600 frame to a full screen, against the plain
// per-pixel lookup every output pixel could take and against the least any
// scaler does: writing each shown pixel once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "toolkit/scaler.h"

namespace kz {
namespace {

struct Screen {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Frame frame;
  Scaler scaler;
  explicit Screen(const benchmark::State& state)
      : width(static_cast<int>(state.range(0))),
        height(static_cast<int>(state.range(1))),
        pixels(static_cast<std::size_t>(width) * height) {
    for (std::size_t i = 0; i < frame.pixels.size(); ++i)
      frame.pixels[i] = kOpaque | static_cast<std::uint32_t>(i * 2654435761u);
    scaler.layout(width, height);
  }
};

void BM_ScaleFrame(benchmark::State& state) {
  Screen s(state);
  for (auto _ : state) {
    s.scaler.scale(s.frame, {0, 0, kSceneWidth, kSceneHeight}, s.pixels.data(), s.width);
    benchmark::DoNotOptimize(s.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScaleFrame)->Args({1920, 1080})->Args({2560, 1440})->Args({1600, 1200})->Unit(benchmark::kMicrosecond);

// The yardstick: a lookup for every output pixel, no row copied.
void BM_ScaleFramePerPixel(benchmark::State& state) {
  Screen s(state);
  const Rect shown = s.scaler.shown();
  const int dw = shown.x1 - shown.x0, dh = shown.y1 - shown.y0;
  std::vector<int> xmap(static_cast<std::size_t>(dw));
  for (int x = 0; x < dw; ++x) xmap[x] = (2 * x + 1) * kSceneWidth / (2 * dw);
  for (auto _ : state) {
    for (int y = 0; y < dh; ++y) {
      std::uint32_t* row = s.pixels.data() + static_cast<std::size_t>(y + shown.y0) * s.width + shown.x0;
      const std::uint32_t* src = s.frame.row((2 * y + 1) * kSceneHeight / (2 * dh));
      for (int x = 0; x < dw; ++x) row[x] = src[xmap[x]];
    }
    benchmark::DoNotOptimize(s.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScaleFramePerPixel)->Args({1920, 1080})->Args({2560, 1440})->Args({1600, 1200})->Unit(benchmark::kMicrosecond);

// The floor: every shown pixel written once with a single colour a row.
void BM_FillShownPixels(benchmark::State& state) {
  Screen s(state);
  const Rect shown = s.scaler.shown();
  for (auto _ : state) {
    for (int y = shown.y0; y < shown.y1; ++y)
      std::fill_n(s.pixels.data() + static_cast<std::size_t>(y) * s.width + shown.x0, shown.x1 - shown.x0,
                  kOpaque | static_cast<std::uint32_t>(y));
    benchmark::DoNotOptimize(s.pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillShownPixels)->Args({1920, 1080})->Args({2560, 1440})->Args({1600, 1200})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kz
