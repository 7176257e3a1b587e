// A finished picture: 0xRRGGBB pixels, row-major, top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace ag {

// The colour the game leaves out of see-through pictures.
inline constexpr std::uint32_t kMagenta = 0xFF00FF;

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool seeThrough = false;  // drawn with the bottom-left colour left out

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace ag
