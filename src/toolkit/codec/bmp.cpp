// Windows DIB/BMP decoding. Every read is bounds-checked against the file, and
// the size of the pixel data is checked before the picture is allocated.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

[[noreturn]] void invalid() { throw DecodeError("Bitmap image is not valid"); }

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
constexpr std::size_t kFileHeader = 14;

// Little-endian reads at absolute file offsets; a field that does not lie wholly inside the file
// ends the decoding with DecodeError.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> d) : d_(d) {}
  std::uint32_t u16(std::size_t at) const {
    need(at, 2);
    return d_[at] | (d_[at + 1] << 8);
  }
  std::uint32_t u32(std::size_t at) const {
    need(at, 4);
    // The top byte is widened to unsigned first, as shifted by 24 it can reach the sign bit of an
    // int.
    return d_[at] | (d_[at + 1] << 8) | (d_[at + 2] << 16) | (std::uint32_t{d_[at + 3]} << 24);
  }
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

 private:
  void need(std::size_t at, std::size_t n) const {
    // Subtracting after the first test, rather than adding at + n, keeps a huge offset from
    // wrapping round and passing.
    if (at > d_.size() || d_.size() - at < n) invalid();
  }
  std::span<const std::uint8_t> d_;
};

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// One colour channel of a 16- or 32-bit pixel, given by its bit mask.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0, bits = 0;

  std::uint32_t get(std::uint32_t v) const {
    if (bits == 0) return 0;
    const std::uint32_t x = (v & mask) >> shift;
    // A wide channel keeps its top eight bits: 1023 in a 10-bit channel becomes 1023 >> 2 = 255.
    if (bits >= 8) return x >> (bits - 8);
    // A narrow one is scaled with rounding to nearest: 16 of 31 in a 5-bit channel gives (4080 +
    // 15) / 31 = 132.
    const std::uint32_t max = (1u << bits) - 1;
    return (x * 255 + max / 2) / max;  // scale to the full 0..255 range
  }
};

// Splits a mask into its position and width: 0x7C00 has shift 10 and, once shifted down to 0x1F, 5
// bits. An empty mask gives a channel that reads as 0.
Channel channel(std::uint32_t mask, int bpp) {
  if (mask == 0) return {};
  // A mask may not reach past the pixel. Testing bpp < 32 first also avoids a shift by 32, which
  // is undefined; the test of bits below does the same for a full mask.
  if (bpp < 32 && (mask >> bpp) != 0) invalid();
  const int shift = std::countr_zero(mask);
  const std::uint32_t m = mask >> shift;
  const int bits = std::countr_one(m);
  if (bits < 32 && (m >> bits) != 0) invalid();  // the bits of a channel must be contiguous
  return {mask, shift, bits};
}

// What the headers say, already checked: the decoders rely on the dimensions being positive and
// within the limits, and on pixelsAt not lying past the end of the file.
struct Layout {
  int width = 0, height = 0, bpp = 0;
  bool topDown = false;
  std::uint32_t compression = kRgb;
  std::array<Channel, 3> channels{};
  std::array<std::uint32_t, 256> palette{};  // entries past the file's palette are black
  std::size_t pixelsAt = 0;
};

// Offsets are counted from the start of the file, so the first field after the size of the second
// header is at 18. Each refusal throws, and a returned Layout has a known compression method with
// a depth that suits it.
Layout readHeaders(std::span<const std::uint8_t> file) {
  const Reader r(file);
  if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M') invalid();
  Layout l;
  const std::size_t offBits = r.u32(10);
  const std::uint32_t headerSize = r.u32(kFileHeader);
  const bool core = headerSize == 12;
  // 64 bits wide, so that negating the lowest 32-bit height and multiplying the two sides cannot
  // overflow.
  std::int64_t width = 0, height = 0;
  std::uint32_t clrUsed = 0;
  if (core) {
    width = r.u16(18);
    height = r.u16(20);
    l.bpp = static_cast<int>(r.u16(24));
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
    width = r.i32(18);
    height = r.i32(22);
    l.bpp = static_cast<int>(r.u16(28));
    l.compression = r.u32(30);
    clrUsed = r.u32(46);
  } else {
    invalid();
  }
  std::size_t paletteAt = kFileHeader + headerSize;
  if (paletteAt > file.size()) invalid();

  // A negative height marks rows stored from the top down; only its absolute value is used from
  // here on.
  l.topDown = height < 0;
  if (l.topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) invalid();
  l.width = static_cast<int>(width);
  l.height = static_cast<int>(height);

  const int bpp = l.bpp;
  switch (l.compression) {
    case kRgb:
      if (core ? (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24)
               : (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32))
        invalid();
      // Without masks in the file, 16 bpp means five bits a channel with the top bit ignored, and
      // 32 bpp one byte a channel with the top byte ignored.
      if (bpp == 16) l.channels = {channel(0x7C00, 16), channel(0x03E0, 16), channel(0x001F, 16)};
      if (bpp == 32) l.channels = {channel(0xFF0000, 32), channel(0x00FF00, 32), channel(0x0000FF, 32)};
      break;
    case kRle8:
    case kRle4:
      if (bpp != (l.compression == kRle8 ? 8 : 4) || l.topDown) invalid();
      break;
    case kBitFields:
    case kAlphaBitFields: {
      if (bpp != 16 && bpp != 32) invalid();
      // The plain info header keeps its masks after it; later headers inside.
      const std::size_t masksAt = kFileHeader + 40;
      // Three or four masks of 4 bytes follow the 40-byte header, so the earliest place for pixels
      // moves past them. The larger headers hold the masks at the same offset, 54, and need no
      // adjustment.
      if (headerSize == 40) paletteAt += l.compression == kBitFields ? 12 : 16;
      for (std::size_t i = 0; i < 3; ++i) l.channels[i] = channel(r.u32(masksAt + 4 * i), bpp);
      break;
    }
    default:
      invalid();  // JPEG or PNG inside a bitmap, or an unknown method
  }

  // The pixels may not overlap the headers or masks. This also keeps offBits - paletteAt from
  // wrapping when the palette is counted.
  if (offBits < paletteAt || offBits > file.size()) invalid();
  l.pixelsAt = offBits;
  if (bpp <= 8) {
    l.palette.fill(rgb(0, 0, 0));
    const std::size_t full = std::size_t{1} << bpp;
    if (clrUsed > full) invalid();
    const std::size_t entrySize = core ? 3 : 4;
    // A count of 0 means a full palette, but no more entries are read than fit before the pixels:
    // at 8 bpp with paletteAt 54 and offBits 118, (118 - 54) / 4 = 16 are read, not 256.
    const std::size_t count = std::min<std::size_t>(clrUsed ? clrUsed : full, (offBits - paletteAt) / entrySize);
    if (count == 0) invalid();
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* e = &file[paletteAt + i * entrySize];
      // Entries are stored blue, green, red; a fourth byte, where there is one, is ignored.
      l.palette[i] = rgb(e[2], e[1], e[0]);
    }
  }
  return l;
}

void decodeRows(const Layout& l, std::span<const std::uint8_t> file, Image& img) {
  const std::size_t w = static_cast<std::size_t>(l.width);
  // Rows are rounded up to whole bytes, then to a multiple of four: 3 pixels at 24 bpp take 9
  // bytes and a stride of 12.
  const std::size_t rowBytes = (w * static_cast<std::size_t>(l.bpp) + 7) / 8;
  const std::size_t stride = (rowBytes + 3) / 4 * 4;
  // The last row may lack its padding: some writers leave it out.
  const std::size_t need = (static_cast<std::size_t>(l.height) - 1) * stride + rowBytes;
  // readHeaders made sure that pixelsAt is within the file, so the subtraction cannot wrap. After
  // this check the loops below index src without further tests.
  if (file.size() - l.pixelsAt < need) invalid();
  img.pixels.resize(w * static_cast<std::size_t>(l.height));

  const auto& pal = l.palette;
  const auto& [cr, cg, cb] = l.channels;
  const bool standard32 = cr.mask == 0xFF0000 && cg.mask == 0x00FF00 && cb.mask == 0x0000FF;
  for (int row = 0; row < l.height; ++row) {
    const std::uint8_t* __restrict src = &file[l.pixelsAt + static_cast<std::size_t>(row) * stride];
    // The picture is kept top row first, so in a bottom-up file of 10 rows, row 0 goes to y = 9.
    const int y = l.topDown ? row : l.height - 1 - row;
    std::uint32_t* __restrict dst = &img.pixels[static_cast<std::size_t>(y) * w];
    switch (l.bpp) {
      case 1:
        // The leftmost pixel is in the highest bit of its byte; at 4 bpp it is likewise in the
        // high half.
        for (std::size_t x = 0; x < w; ++x) dst[x] = pal[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        for (std::size_t x = 0; x < w; ++x) dst[x] = pal[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
        break;
      case 8:
        for (std::size_t x = 0; x < w; ++x) dst[x] = pal[src[x]];
        break;
      case 16:
        for (std::size_t x = 0; x < w; ++x) {
          const std::uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
          dst[x] = rgb(cr.get(v), cg.get(v), cb.get(v));
        }
        break;
      case 24:
        for (std::size_t x = 0; x < w; ++x) dst[x] = rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      case 32:
        if (standard32) {  // the usual layout: one mask per byte, blue lowest
          for (std::size_t x = 0; x < w; ++x) dst[x] = rgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
          break;
        }
        for (std::size_t x = 0; x < w; ++x) {
          const std::uint8_t* p = &src[4 * x];
          const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
          dst[x] = rgb(cr.get(v), cg.get(v), cb.get(v));
        }
        break;
    }
  }
}

// RLE8 and RLE4, always bottom-up. The stream must end with its end-of-bitmap
// mark; a run past the end of a row or above the top row is damage.
void decodeRle(const Layout& l, std::span<const std::uint8_t> file, Image& img) {
  const bool four = l.compression == kRle4;
  const std::size_t w = static_cast<std::size_t>(l.width), h = static_cast<std::size_t>(l.height);
  const auto& pal = l.palette;
  // Filling first means that line ends, deltas and an early end mark can skip pixels without
  // writing them.
  img.pixels.assign(w * h, pal[0]);
  const std::span<const std::uint8_t> s = file.subspan(l.pixelsAt);
  std::size_t p = 0, x = 0, y = 0;
  // Claims count pixels at the cursor and moves it on; a run cannot wrap to the next row. x never
  // exceeds w, so w - x does not wrap. y counts up from the bottom row.
  auto put = [&](std::size_t count) -> std::uint32_t* {
    if (y >= h || count > w - x) invalid();
    std::uint32_t* dst = &img.pixels[(h - 1 - y) * w + x];
    x += count;
    return dst;
  };
  for (;;) {
    // p never passes s.size(), since each advance follows a check like this one.
    if (s.size() - p < 2) invalid();
    const std::size_t count = s[p], value = s[p + 1];
    p += 2;
    if (count > 0) {  // a run of one index (RLE8) or of two alternating ones (RLE4)
      std::uint32_t* dst = put(count);
      // In RLE4 a count of 5 with value 0x37 gives the indices 3, 7, 3, 7, 3.
      for (std::size_t i = 0; i < count; ++i) dst[i] = pal[four ? ((i & 1) ? value & 15 : value >> 4) : value];
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        // y may equal h, because the top row can have its own line end before the end mark; put()
        // then refuses further pixels.
        if (++y > h) invalid();
        break;
      case 1:  // end of bitmap
        return;
      case 2:  // delta: move right and up
        if (s.size() - p < 2) invalid();
        x += s[p];
        y += s[p + 1];
        p += 2;
        // x may stop just past the last column, where only a line end, another delta or the end
        // mark can follow.
        if (x > w || y >= h) invalid();
        break;
      default: {  // absolute: `value` literal indices, padded to a 16-bit boundary
        // Five RLE4 indices take 3 bytes and are padded to 4; five RLE8 indices take 5 and are
        // padded to 6.
        const std::size_t bytes = four ? (value + 1) / 2 : value;
        const std::size_t padded = bytes + (bytes & 1);
        if (s.size() - p < padded) invalid();
        std::uint32_t* dst = put(value);
        for (std::size_t i = 0; i < value; ++i)
          dst[i] = pal[four ? ((i & 1) ? s[p + i / 2] & 15 : s[p + i / 2] >> 4) : s[p + i]];
        p += padded;
      }
    }
  }
}

}  // namespace

Image decodeBmp(std::span<const std::uint8_t> file) {
  const Layout l = readHeaders(file);
  Image img;
  img.width = l.width;
  img.height = l.height;
  // Both decoders size img.pixels themselves. readHeaders refuses unknown methods, so whatever is
  // not RLE is stored as plain rows.
  if (l.compression == kRle8 || l.compression == kRle4)
    decodeRle(l, file, img);
  else
    decodeRows(l, file, img);
  return img;
}

}  // namespace kz::codec
