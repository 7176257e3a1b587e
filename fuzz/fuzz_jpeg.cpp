// Arbitrary bytes into the JPEG decoder: it may refuse them, never crash or
// end the process, and what it accepts is a whole, opaque picture.
#include <cstddef>
#include <cstdint>

#include "toolkit/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const kz::Image img = kz::codec::decodeJpeg({data, size});
    if (img.width <= 0 || img.height <= 0 || img.width > kz::codec::kMaxSide || img.height > kz::codec::kMaxSide ||
        img.pixels.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height))
      __builtin_trap();
    for (const std::uint32_t p : img.pixels)
      if ((p >> 24) != 0xFF) __builtin_trap();
  } catch (const kz::DecodeError&) {
  }
  return 0;
}
