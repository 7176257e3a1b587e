// What a picture decoder may return for any input: a whole, opaque picture
// within the caps, which then makes a sprite whose runs are exactly its
// pixels of other colours than the see-through one and whose solid blocks lie
// within it and hold none of that colour. Anything else stops the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/codec.h"
#include "toolkit/sprite.h"

inline void requireWholePicture(const kz::Image& img) {
  if (img.width <= 0 || img.height <= 0 || img.width > kz::codec::kMaxSide || img.height > kz::codec::kMaxSide ||
      img.pixels.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height))
    __builtin_trap();
  for (const std::uint32_t p : img.pixels)
    if ((p >> 24) != 0xFF) __builtin_trap();

  const kz::Sprite s{kz::Image(img)};
  auto px = [&](int x, int y) { return s.image.pixels[static_cast<std::size_t>(y) * s.width() + x]; };
  if (s.rowRuns.size() != static_cast<std::size_t>(s.height()) + 1) __builtin_trap();
  for (int y = 0; y < s.height(); ++y) {
    int x = 0;
    for (std::uint32_t i = s.rowRuns[y]; i < s.rowRuns[y + 1]; ++i) {
      const int a = s.runs[i].x, b = a + s.runs[i].len;
      if (a < x || b > s.width() || a >= b) __builtin_trap();
      for (; x < a; ++x)
        if (px(x, y) != s.key) __builtin_trap();
      for (; x < b; ++x)
        if (px(x, y) == s.key) __builtin_trap();
    }
    for (; x < s.width(); ++x)
      if (px(x, y) != s.key) __builtin_trap();
  }
  for (const kz::Sprite::Block& b : s.solid) {
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > s.width() || b.y1 > s.height() || b.x0 >= b.x1 || b.y0 >= b.y1) __builtin_trap();
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x)
        if (px(x, y) == s.key) __builtin_trap();
  }
}
