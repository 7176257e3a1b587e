// Encoders for the file kinds the game reads. Each returns the whole file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "picture.h"

namespace ag {

using Bytes = std::vector<std::uint8_t>;

// Little-endian fields, as both the bitmap and the wave formats store them.
inline void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Windows bitmap, 24 bits per pixel, uncompressed, rows bottom-up.
Bytes encodeBmp(const Picture& p);

// JPEG through libjpeg, baseline, optimised Huffman tables.
Bytes encodeJpeg(const Picture& p, int quality);

// RIFF wave, 16-bit PCM, mono. Samples are in -1..1 and are expected to stay
// inside it; anything beyond is clamped.
Bytes encodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace ag
