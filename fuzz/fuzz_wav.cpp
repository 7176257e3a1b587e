// Arbitrary bytes into the wave parser: it may refuse them, never crash, and
// what it accepts describes whole frames lying inside the input.
#include <cstddef>
#include <cstdint>

#include "toolkit/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const kz::codec::WavInfo w = kz::codec::parseWav({data, size});
    const std::size_t frameBytes = static_cast<std::size_t>(w.channels) * static_cast<std::size_t>(w.bitsPerSample) / 8;
    if (w.data.size() != w.frames * frameBytes) __builtin_trap();
    if (w.data.size() > 0 && (w.data.data() < data || w.data.data() + w.data.size() > data + size)) __builtin_trap();
  } catch (const kz::DecodeError&) {
  }
  return 0;
}
