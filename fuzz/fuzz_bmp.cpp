// Arbitrary bytes into the bitmap decoder: it may refuse them, never crash,
// and what it accepts is a whole, opaque picture within the caps.
#include <cstddef>
#include <cstdint>

#include "fuzz/whole_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    requireWholePicture(kz::codec::decodeBmp({data, size}));
  } catch (const kz::DecodeError&) {
  }
  return 0;
}
