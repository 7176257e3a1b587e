// What a picture decoder may return for any input: a whole, opaque picture
// within the caps. Anything else stops the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/codec.h"

inline void requireWholePicture(const kz::Image& img) {
  if (img.width <= 0 || img.height <= 0 || img.width > kz::codec::kMaxSide || img.height > kz::codec::kMaxSide ||
      img.pixels.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height))
    __builtin_trap();
  for (const std::uint32_t p : img.pixels)
    if ((p >> 24) != 0xFF) __builtin_trap();
}
