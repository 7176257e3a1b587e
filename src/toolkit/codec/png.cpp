// PNG writing for screenshots: one 8-bit RGB image, every row unfiltered, the
// whole picture deflated by zlib into a single IDAT chunk.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

// PNG stores its numbers with the highest byte first: 0x01020304 is written as 01 02 03 04.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Appends length, type, data and CRC. The length counts the data alone, so an empty chunk still
// takes 12 bytes.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::uint8_t* data, std::size_t size) {
  putU32(out, static_cast<std::uint32_t>(size));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  if (size > 0) out.insert(out.end(), data, data + size);
  // The CRC covers the chunk type and its data.
  const uLong crc = crc32(0, &out[typeAt], static_cast<uInt>(out.size() - typeAt));
  putU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
  const std::size_t w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
  // The signs are tested before w * h is used, because a negative side has already become a huge
  // unsigned number above.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != w * h)
    throw std::invalid_argument("encodePng: the picture is empty or its pixels do not match its size");

  std::vector<std::uint8_t> raw;
  // Each row takes one filter byte and three bytes a pixel: a 2 by 2 picture needs 2 * (1 + 6) =
  // 14.
  raw.reserve(h * (1 + 3 * w));
  for (std::size_t y = 0; y < h; ++y) {
    raw.push_back(0);  // filter type: none
    for (std::size_t x = 0; x < w; ++x) {
      // Pixels are 0xAARRGGBB; the alpha byte is dropped.
      const std::uint32_t p = image.pixels[y * w + x];
      raw.push_back(static_cast<std::uint8_t>(p >> 16));
      raw.push_back(static_cast<std::uint8_t>(p >> 8));
      raw.push_back(static_cast<std::uint8_t>(p));
    }
  }
  // Goes into compress2 as the room available and comes back as the bytes written, so IDAT must
  // take packedSize, not packed.size().
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
    throw std::runtime_error("encodePng: zlib could not compress the picture");

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  putU32(header, static_cast<std::uint32_t>(w));
  putU32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, standard filters, no interlace
  putChunk(out, "IHDR", header.data(), header.size());
  putChunk(out, "IDAT", packed.data(), packedSize);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace kz::codec
