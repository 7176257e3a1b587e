// A decoded picture: opaque 0xFFRRGGBB pixels, row-major, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/pixel_memory.h"

namespace kz {

// A picture's pixels; large ones lie on big pages (see pixel_memory.h).
using Pixels = std::vector<std::uint32_t, PixelAllocator<std::uint32_t>>;

struct Image {
  int width = 0, height = 0;
  Pixels pixels;

  // The pixel at column x of row y (0, 0 is the top-left); both must be in range.
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// Pictures are decoded once and shared read-only between the controls that show them.
using ImageRef = std::shared_ptr<const Image>;

}  // namespace kz
