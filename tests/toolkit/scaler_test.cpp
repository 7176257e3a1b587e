// The scaled picture must be nearest-pixel scaling of the frame, whatever the
// output size and however the frame changed rectangle by rectangle, and the
// scaler must touch nothing outside the rectangles it reports.
#include "toolkit/scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kz {
namespace {

constexpr std::uint32_t kUntouched = 0x12345678u;

struct Output {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Output(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kUntouched) {}
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

void scribble(Frame& f, std::mt19937& rng, Rect r) {
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) f.row(y)[x] = kOpaque | (rng() & 0xFFFFFF);
}

// Every output pixel against the frame pixel under its centre, worked out
// independently of the scaler: the centred picture of the largest size with
// the frame's aspect, the bars left as they were.
void expectNearest(const Frame& f, const Output& o, const char* what) {
  const bool wide = std::int64_t{o.width} * kSceneHeight > std::int64_t{o.height} * kSceneWidth;
  const int dw = wide ? o.height * kSceneWidth / kSceneHeight : o.width;
  const int dh = wide ? o.height : o.width * kSceneHeight / kSceneWidth;
  const int dx = (o.width - dw) / 2, dy = (o.height - dh) / 2;
  int wrong = 0;
  for (int y = 0; y < o.height && wrong < 5; ++y)
    for (int x = 0; x < o.width && wrong < 5; ++x) {
      const bool inside = x >= dx && x < dx + dw && y >= dy && y < dy + dh;
      const double cx = (x - dx + 0.5) * kSceneWidth / dw, cy = (y - dy + 0.5) * kSceneHeight / dh;
      const std::uint32_t want = inside ? f.row(static_cast<int>(cy))[static_cast<int>(cx)] : kUntouched;
      if (o.at(x, y) != want) {
        ADD_FAILURE() << what << " " << o.width << "x" << o.height << ": pixel " << x << "," << y << " is "
                      << std::hex << o.at(x, y) << ", nearest-pixel scaling gives " << want;
        ++wrong;
      }
    }
}

TEST(Scaler, EqualsNearestPixelScalingAtEverySize) {
  // Whole-number factors, the monitors' own sizes, odd sizes, smaller than the frame.
  const int sizes[][2] = {{800, 600},   {1600, 1200}, {2400, 1800}, {3200, 2400}, {1920, 1080}, {2560, 1440},
                          {1366, 768},  {1280, 1024}, {1024, 768},  {801, 601},   {1601, 1200}, {640, 480},
                          {333, 777},   {4, 3}};
  std::mt19937 rng(7);
  for (const auto& s : sizes) {
    Frame f;
    scribble(f, rng, {0, 0, kSceneWidth, kSceneHeight});
    Scaler scaler;
    scaler.layout(s[0], s[1]);
    Output o(s[0], s[1]);
    const Rect wrote = scaler.scale(f, {0, 0, kSceneWidth, kSceneHeight}, o.pixels.data(), o.width);
    const Rect shown = scaler.shown();
    EXPECT_TRUE(wrote.x0 == shown.x0 && wrote.y0 == shown.y0 && wrote.x1 == shown.x1 && wrote.y1 == shown.y1)
        << s[0] << "x" << s[1];
    expectNearest(f, o, "whole frame");
  }
}

// Frames changed in random rectangles, each scaled on its own: the output
// ends as the nearest-pixel scaling of the last frame, and each pass writes
// only inside the rectangle it returns, which covers the pixels fed by the change.
TEST(Scaler, ChangedRectanglesKeepTheWholePictureExact) {
  std::mt19937 rng(11);
  for (const auto& s : {std::pair{1920, 1080}, std::pair{1600, 1200}, std::pair{2560, 1440}, std::pair{1111, 555}}) {
    Frame f;
    scribble(f, rng, {0, 0, kSceneWidth, kSceneHeight});
    Scaler scaler;
    scaler.layout(s.first, s.second);
    Output o(s.first, s.second);
    scaler.scale(f, {0, 0, kSceneWidth, kSceneHeight}, o.pixels.data(), o.width);
    for (int round = 0; round < 40; ++round) {
      const int x0 = static_cast<int>(rng() % kSceneWidth), y0 = static_cast<int>(rng() % kSceneHeight);
      // Some one pixel wide or high, some reaching past the frame's edge.
      const Rect r{x0, y0, x0 + 1 + static_cast<int>(rng() % (round % 3 ? 200 : 2)),
                   y0 + 1 + static_cast<int>(rng() % (round % 4 ? 150 : 2))};
      scribble(f, rng, r.intersect({0, 0, kSceneWidth, kSceneHeight}));
      const std::vector<std::uint32_t> before = o.pixels;
      const Rect wrote = scaler.scale(f, r, o.pixels.data(), o.width);
      for (int y = 0; y < o.height; ++y)
        for (int x = 0; x < o.width; ++x) {
          const bool in = x >= wrote.x0 && x < wrote.x1 && y >= wrote.y0 && y < wrote.y1;
          if (!in && o.at(x, y) != before[static_cast<std::size_t>(y) * o.width + x]) {
            FAIL() << s.first << "x" << s.second << ": pixel " << x << "," << y << " changed outside " << wrote.x0
                   << "," << wrote.y0 << "-" << wrote.x1 << "," << wrote.y1;
          }
        }
    }
    expectNearest(f, o, "after changes");
  }
}

TEST(Scaler, MapsOutputPixelsBackToTheFrame) {
  Scaler scaler;
  scaler.layout(1920, 1080);  // 1440 x 1080 between bars of 240
  int fx = -1, fy = -1;
  EXPECT_TRUE(scaler.toFrame(240, 0, fx, fy));
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(fy, 0);
  EXPECT_TRUE(scaler.toFrame(1679, 1079, fx, fy));
  EXPECT_EQ(fx, 799);
  EXPECT_EQ(fy, 599);
  EXPECT_TRUE(scaler.toFrame(960, 540, fx, fy));
  EXPECT_EQ(fx, 400);
  EXPECT_EQ(fy, 300);
  // The bars are outside the frame, the one pixel left of it too.
  EXPECT_FALSE(scaler.toFrame(239, 500, fx, fy));
  EXPECT_FALSE(scaler.toFrame(1680, 500, fx, fy));
  EXPECT_FALSE(scaler.toFrame(10, 500, fx, fy));
}

}  // namespace
}  // namespace kz
