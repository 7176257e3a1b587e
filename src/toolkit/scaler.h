// Nearest-pixel scaling of the scene's frame into a bigger (or smaller)
// picture with its aspect kept, centred between black bars: what a full
// screen shows when no graphics card scales it.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/compose.h"

namespace kz {

class Scaler {
 public:
  // The output is `width` by `height` pixels.
  void layout(int width, int height);

  // Scales the part of the frame that `changed` covers into `out` (the
  // output's first pixel, `stride` pixels a row) and returns the output
  // pixels it wrote; nothing else is touched. Output rows that show the same
  // frame row as the row above are copied from it; along a row each frame
  // pixel is repeated as many times as it shows, without a lookup per pixel.
  Rect scale(const Frame& frame, Rect changed, std::uint32_t* out, std::size_t stride) const;

  // Where the scaled frame lies in the output, its bars around it.
  Rect shown() const { return {dx_, dy_, dx_ + dw_, dy_ + dh_}; }
  // Output pixel to frame pixel; false outside the frame.
  bool toFrame(int ox, int oy, int& fx, int& fy) const;

 private:
  int dx_ = 0, dy_ = 0, dw_ = kSceneWidth, dh_ = kSceneHeight;
  int factor_ = 1;          // a whole-number factor of both sides, else 0
  std::vector<int> xmap_;   // output column -> frame column
  std::vector<std::uint8_t> reps_;  // frame column -> how many output columns show it
  int spread_ = 0;                  // the most any frame column takes, between 2 and 4; else 0
};

}  // namespace kz
