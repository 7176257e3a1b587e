// RIFF/WAVE parsing: finds and checks the format and data chunks, skipping
// every other chunk. Nothing is copied; the result points into the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

[[noreturn]] void invalid() { throw DecodeError("Sound is not valid"); }

constexpr std::uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
// The mixer converts every sound to its own rate and format in one buffer
// sized by the conversion's growth: a rate far below its own (1 Hz) or hours
// of samples overflow it. These bounds keep the largest buffer near 40 MB;
// the game's own sounds are 22 kHz and a few seconds long.
constexpr std::uint32_t kMinRate = 8000, kMaxRate = 96000;
constexpr std::size_t kMaxSeconds = 30, kMaxDataBytes = std::size_t{8} << 20;
// The tail shared by every WAVE_FORMAT_EXTENSIBLE sub-format GUID.
constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint32_t u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
bool is(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  int channels, rate, bits;
  std::size_t blockAlign;
};

Format readFormat(std::span<const std::uint8_t> c) {
  if (c.size() < 16) invalid();
  std::uint32_t tag = u16(&c[0]);
  const std::uint32_t channels = u16(&c[2]), rate = u32(&c[4]), align = u16(&c[12]), bits = u16(&c[14]);
  if (tag == kExtensible) {
    if (c.size() < 40 || u16(&c[16]) < 22 || std::memcmp(&c[26], kGuidTail, sizeof kGuidTail) != 0) invalid();
    tag = u16(&c[24]);
  }
  const bool known = (tag == kPcm && (bits == 8 || bits == 16)) || (tag == kFloat && bits == 32);
  if (!known || channels == 0 || channels > kMaxChannels || rate < kMinRate || rate > kMaxRate ||
      align != channels * bits / 8)
    invalid();
  return {static_cast<int>(channels), static_cast<int>(rate), static_cast<int>(bits), align};
}

}  // namespace

WavInfo parseWav(std::span<const std::uint8_t> file) {
  if (file.size() < 12 || !is(&file[0], "RIFF") || !is(&file[8], "WAVE")) invalid();
  const std::uint32_t riffSize = u32(&file[4]);
  if (riffSize < 4 || riffSize > file.size() - 8) invalid();  // a shorter file is truncated
  const std::span<const std::uint8_t> body = file.subspan(12, riffSize - 4);

  std::optional<Format> format;
  std::optional<std::span<const std::uint8_t>> data;
  for (std::size_t p = 0; p < body.size();) {
    if (body.size() - p < 8) invalid();
    const std::uint8_t* head = &body[p];
    const std::size_t size = u32(head + 4);
    p += 8;
    if (size > body.size() - p) invalid();
    const std::span<const std::uint8_t> chunk = body.subspan(p, size);
    if (is(head, "fmt ")) {
      if (format) invalid();
      format = readFormat(chunk);
    } else if (is(head, "data")) {
      if (data) invalid();
      data = chunk;
    }
    // Chunks are padded to an even size; the pad of the last one is often left out.
    p += size + (size & 1);
  }
  if (!format || !data) invalid();
  WavInfo info;
  info.channels = format->channels;
  info.sampleRate = format->rate;
  info.bitsPerSample = format->bits;
  info.frames = data->size() / format->blockAlign;
  if (data->size() > kMaxDataBytes || info.frames > kMaxSeconds * static_cast<std::size_t>(format->rate)) invalid();
  info.data = data->first(info.frames * format->blockAlign);
  if (format->bits == 32)  // a NaN or an infinity has no level: converting it to an integer sample is undefined
    for (std::size_t at = 0; at + 4 <= info.data.size(); at += 4) {
      const std::uint32_t bits = u32(&info.data[at]);
      if ((bits & 0x7F800000u) == 0x7F800000u) invalid();
    }
  return info;
}

std::vector<std::uint8_t> encodeWav(const WavInfo& w) {
  const std::uint32_t align = static_cast<std::uint32_t>(w.channels * w.bitsPerSample / 8);
  const std::uint32_t size = static_cast<std::uint32_t>(w.data.size()), pad = size & 1;
  std::vector<std::uint8_t> out(44 + size + pad, 0);
  std::size_t at = 0;
  auto put = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
  };
  tag("RIFF");
  put(36 + size + pad, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(w.bitsPerSample == 32 ? kFloat : kPcm, 2);
  put(static_cast<std::uint32_t>(w.channels), 2);
  put(static_cast<std::uint32_t>(w.sampleRate), 4);
  put(static_cast<std::uint32_t>(w.sampleRate) * align, 4);
  put(align, 2);
  put(static_cast<std::uint32_t>(w.bitsPerSample), 2);
  tag("data");
  put(size, 4);
  std::copy(w.data.begin(), w.data.end(), out.begin() + 44);
  return out;
}

}  // namespace kz::codec
