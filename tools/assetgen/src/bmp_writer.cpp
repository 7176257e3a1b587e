// 24-bit bottom-up Windows bitmap with a BITMAPINFOHEADER.
#include "writers.h"

namespace ag {

// Serialises a picture into one byte buffer: file header, info header, then the pixel rows from
// the last to the first, as a positive height demands.
Bytes encodeBmp(const Picture& p) {
  // Rows are padded to a multiple of 4 bytes: at width 5, 15 bytes of pixels become 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(p.width) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(p.height);
  const std::uint32_t offset = 14 + 40;
  Bytes b;
  b.reserve(offset + imageBytes);
  b.push_back('B');
  b.push_back('M');
  put32(b, offset + imageBytes);
  put32(b, 0);  // reserved
  put32(b, offset);
  put32(b, 40);  // BITMAPINFOHEADER
  put32(b, static_cast<std::uint32_t>(p.width));
  put32(b, static_cast<std::uint32_t>(p.height));  // positive: bottom-up
  put16(b, 1);                                     // planes
  put16(b, 24);
  put32(b, 0);  // BI_RGB
  put32(b, imageBytes);
  put32(b, 2835);  // 72 dpi
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  for (int y = p.height - 1; y >= 0; --y) {
    for (int x = 0; x < p.width; ++x) {
      std::uint32_t c = p.at(x, y);
      // The low byte goes out first and must hold blue; the top byte is dropped.
      b.push_back(c & 0xFF);
      b.push_back((c >> 8) & 0xFF);
      b.push_back((c >> 16) & 0xFF);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(p.width) * 3; pad < rowBytes; ++pad) b.push_back(0);
  }
  return b;
}

}  // namespace ag
