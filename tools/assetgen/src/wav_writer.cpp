// RIFF/WAVE, PCM 16-bit mono.
#include <algorithm>
#include <cmath>

#include "writers.h"

namespace ag {
namespace {

// Builds a whole wave file in memory: a 44 byte header whose sizes come from the sample count,
// then the samples as little-endian 16-bit values. Tags must have four characters.
void tag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

}  // namespace

Bytes encodeWav(const std::vector<float>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * 2;
  Bytes b;
  b.reserve(44 + dataBytes);
  tag(b, "RIFF");
  put32(b, 36 + dataBytes);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<std::uint32_t>(sampleRate));
  put32(b, static_cast<std::uint32_t>(sampleRate) * 2);
  put16(b, 2);   // block align
  put16(b, 16);  // bits
  tag(b, "data");
  put32(b, dataBytes);
  for (float s : samples) {
    // Clamping before scaling keeps the result within -32767 to 32767, so the narrowing below
    // cannot wrap.
    long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    put16(b, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF);
  }
  return b;
}

}  // namespace ag
