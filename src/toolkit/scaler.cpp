#include "toolkit/scaler.h"

#include <algorithm>
#include <cstring>

namespace kz {

namespace {
// Nearest-pixel scaling of `from` pixels to `to`: output pixel `o` shows the
// source pixel under its centre, as a graphics card's nearest filter does.
int underCentre(int o, int from, int to) {
  return static_cast<int>((2 * std::int64_t{o} + 1) * from / (2 * std::int64_t{to}));
}
// The first output pixel showing source pixel `s` or one after it.
int firstShowing(int s, int from, int to) {
  const std::int64_t n = 2 * std::int64_t{s} * to - from;
  return n <= 0 ? 0 : static_cast<int>((n + 2 * std::int64_t{from} - 1) / (2 * std::int64_t{from}));
}

// Each frame pixel of [x0, x1) written K times from `out`.
template <int K>
void repeatPixels(const std::uint32_t* src, int x0, int x1, std::uint32_t* out) {
  for (int x = x0; x < x1; ++x) {
    const std::uint32_t v = src[x];
    for (int k = 0; k < K; ++k) out[k] = v;
    out += K;
  }
}

// Frame pixels [x0, x1) each written `reps[x]` times from `out`, in runs of
// K stores (K the most any pixel takes): a store past a pixel's share is
// overwritten by the next pixel, and the last pixel writes only its own.
template <int K>
void spreadPixels(const std::uint32_t* src, const std::uint8_t* reps, int x0, int x1, std::uint32_t* out) {
  if (x0 >= x1) return;
  for (int x = x0; x < x1 - 1; ++x) {
    const std::uint32_t v = src[x];
    for (int k = 0; k < K; ++k) out[k] = v;
    out += reps[x];
  }
  for (int k = 0; k < reps[x1 - 1]; ++k) out[k] = src[x1 - 1];
}
}  // namespace

void Scaler::layout(int width, int height) {
  if (std::int64_t{width} * kSceneHeight > std::int64_t{height} * kSceneWidth) {
    dh_ = height, dw_ = height * kSceneWidth / kSceneHeight;
  } else {
    dw_ = width, dh_ = width * kSceneHeight / kSceneWidth;
  }
  dw_ = std::max(dw_, 0), dh_ = std::max(dh_, 0);
  dx_ = (width - dw_) / 2, dy_ = (height - dh_) / 2;
  factor_ = dw_ % kSceneWidth == 0 && dh_ == dw_ / kSceneWidth * kSceneHeight ? dw_ / kSceneWidth : 0;
  xmap_.resize(static_cast<std::size_t>(dw_));
  for (int x = 0; x < dw_; ++x) xmap_[x] = underCentre(x, kSceneWidth, dw_);
  // How many output columns each frame column feeds, when it feeds one or more.
  spread_ = 0;
  reps_.assign(kSceneWidth, 0);
  if (dw_ >= kSceneWidth && dw_ <= kSceneWidth * 4) {
    for (int x = 0; x < kSceneWidth; ++x) {
      const int r = firstShowing(x + 1, kSceneWidth, dw_) - firstShowing(x, kSceneWidth, dw_);
      reps_[x] = static_cast<std::uint8_t>(r);
      spread_ = std::max(spread_, r);
    }
  }
}

Rect Scaler::scale(const Frame& frame, Rect changed, std::uint32_t* out, std::size_t stride) const {
  const Rect d = changed.intersect({0, 0, std::min(frame.width, kSceneWidth), std::min(frame.height, kSceneHeight)});
  if (d.empty() || dw_ <= 0 || dh_ <= 0) return {0, 0, 0, 0};
  // The output pixels whose nearest frame pixel lies inside `d`.
  constexpr int W = kSceneWidth, H = kSceneHeight;
  const int x0 = firstShowing(d.x0, W, dw_), x1 = firstShowing(d.x1, W, dw_);
  const int y0 = firstShowing(d.y0, H, dh_), y1 = firstShowing(d.y1, H, dh_);
  if (x0 >= x1 || y0 >= y1) return {0, 0, 0, 0};
  const std::size_t bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(x1 - x0);
  std::uint32_t* prev = nullptr;
  int prevSource = -1;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = out + static_cast<std::size_t>(y + dy_) * stride + dx_;
    const int sy = underCentre(y, H, dh_);
    if (sy == prevSource) {
      std::memcpy(row + x0, prev + x0, bytes);
    } else {
      const std::uint32_t* src = frame.row(sy);
      switch (factor_) {
        case 1: std::memcpy(row + x0, src + x0, bytes); break;
        case 2: repeatPixels<2>(src, d.x0, d.x1, row + x0); break;
        case 3: repeatPixels<3>(src, d.x0, d.x1, row + x0); break;
        case 4: repeatPixels<4>(src, d.x0, d.x1, row + x0); break;
        default:
          switch (spread_) {
            case 2: spreadPixels<2>(src, reps_.data(), d.x0, d.x1, row + x0); break;
            case 3: spreadPixels<3>(src, reps_.data(), d.x0, d.x1, row + x0); break;
            case 4: spreadPixels<4>(src, reps_.data(), d.x0, d.x1, row + x0); break;
            default:
              for (int x = x0; x < x1; ++x) row[x] = src[xmap_[x]];
          }
      }
    }
    prev = row;
    prevSource = sy;
  }
  return {dx_ + x0, dy_ + y0, dx_ + x1, dy_ + y1};
}

bool Scaler::toFrame(int ox, int oy, int& fx, int& fy) const {
  if (dw_ <= 0 || dh_ <= 0) return false;
  if (ox < dx_ || oy < dy_ || ox >= dx_ + dw_ || oy >= dy_ + dh_) return false;
  fx = underCentre(ox - dx_, kSceneWidth, dw_);
  fy = underCentre(oy - dy_, kSceneHeight, dh_);
  return true;
}

}  // namespace kz
