// Arbitrary bytes into the JPEG decoder: it may refuse them, never crash or
// end the process, and what it accepts is a whole, opaque picture.
#include <cstddef>
#include <cstdint>

#include "fuzz/whole_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    requireWholePicture(kz::codec::decodeJpeg({data, size}));
  } catch (const kz::DecodeError&) {
  }
  return 0;
}
