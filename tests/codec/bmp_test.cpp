// Bitmaps written byte by byte in each layout Windows produces, decoded and
// compared with the picture they were drawn from; then damaged ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "toolkit/codec.h"

// g++ 12 warns when a designated initialiser leaves out members that have defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kz::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Colours by letter, so that the expected pictures read as pictures.
std::uint32_t colour(char c) {
  // g: 16 of 31 in every channel; h: 16 of 31, 32 of 63, 16 of 31.
  static const std::map<char, std::uint32_t> table = {
      {'K', 0xFF000000}, {'W', 0xFFFFFFFF}, {'R', 0xFFFF0000}, {'G', 0xFF00FF00}, {'B', 0xFF0000FF},
      {'Y', 0xFFFFFF00}, {'M', 0xFFFF00FF}, {'C', 0xFF00FFFF}, {'g', 0xFF848484}, {'h', 0xFF848284},
  };
  // A letter missing from the table adds a non-fatal failure and yields 0. Its alpha is 0 while
  // each table entry has alpha 0xFF, so it cannot pass for a listed colour.
  const auto it = table.find(c);
  if (it == table.end()) ADD_FAILURE() << "no colour " << c;
  return it == table.end() ? 0 : it->second;
}

// The palette entry of a colour letter, as RGBQUAD or RGBTRIPLE stores it (B, G, R).
void putEntry(Bytes& out, char c, bool triple) {
  // Colours are held as 0xAARRGGBB, so taking bytes from the low end gives B, G, R and drops the
  // alpha: 'R', 0xFFFF0000, is stored as 0, 0, 255. The fourth RGBQUAD byte is reserved and
  // written as 0.
  const std::uint32_t v = colour(c);
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  if (!triple) out.push_back(0);
}

// Overwrites two existing bytes, low byte first, and does not grow the vector, so at + 1 must
// already lie inside it. Bits above the sixteenth are dropped.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
// Same contract as put16 over four bytes. A negative int cast to unsigned arrives in two's
// complement, so a height of -2 is stored as FE FF FF FF.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Recipe for one file, turned into bytes by build. Nothing checks that the fields agree, which
// lets a test describe inconsistent files. The fixtures use designated initialisers, which must
// follow declaration order, so moving a member here breaks them.
struct Bmp {
  std::uint32_t headerSize = 40;
  int width = 0, height = 0;  // negative height: top-down
  int bpp = 24;
  std::uint32_t compression = 0;
  // Written as given, not counted from palette. In the format 0 means the full 2^bpp entries, so
  // an 8 bpp fixture with 0 here and five letters stores a palette shorter than its header
  // implies.
  std::uint32_t clrUsed = 0;
  std::string palette;               // colour letters
  std::vector<std::uint32_t> masks;  // written after a 40-byte header, inside a longer one
  std::vector<Bytes> rows;           // pixel rows in file order, unpadded
  Bytes stream;                      // RLE data instead of rows
  // False ends the file on the last pixel byte. It changes nothing for stream fixtures, which have
  // no rows.
  bool padLastRow = true;
};

// Lays the file out in order: 14-byte file header, info header, masks, palette, pixel data. The
// pixel offset and file size are filled in once the parts before them have been appended.
Bytes build(const Bmp& s) {
  // Starting from zeros means that a field not written below reads as 0, including the image size
  // at offset 34, even for RLE data.
  Bytes out(14 + s.headerSize, 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 14, s.headerSize);
  // The 12-byte core header has 16-bit sides and no compression, palette count or masks, so those
  // members of the recipe are ignored here.
  if (s.headerSize == 12) {
    put16(out, 18, static_cast<std::uint32_t>(s.width));
    put16(out, 20, static_cast<std::uint32_t>(s.height));
    put16(out, 22, 1);
    put16(out, 24, static_cast<std::uint32_t>(s.bpp));
  } else {
    put32(out, 18, static_cast<std::uint32_t>(s.width));
    put32(out, 22, static_cast<std::uint32_t>(s.height));
    put16(out, 26, 1);
    put16(out, 28, static_cast<std::uint32_t>(s.bpp));
    put32(out, 30, s.compression);
    put32(out, 46, s.clrUsed);
    for (std::size_t i = 0; i < s.masks.size(); ++i) {
      // Both branches put the first mask at file offset 54. A longer header already covers those
      // bytes, so they are overwritten; after a 40-byte header the file is exactly 54 bytes long,
      // so the masks are appended. The mask cases in RefusesDamagedFiles patch offset 54 and
      // depend on this.
      if (s.headerSize > 40)
        put32(out, 54 + 4 * i, s.masks[i]);
      else
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(s.masks[i] >> (8 * k)));
    }
  }
  for (char c : s.palette) putEntry(out, c, s.headerSize == 12);
  const std::size_t pixelsAt = out.size();
  put32(out, 10, static_cast<std::uint32_t>(pixelsAt));
  out.insert(out.end(), s.stream.begin(), s.stream.end());
  for (std::size_t r = 0; r < s.rows.size(); ++r) {
    out.insert(out.end(), s.rows[r].begin(), s.rows[r].end());
    // Rows are padded to four bytes counted from the start of the pixels, not of the file, because
    // pixelsAt need not be a multiple of four (it is 54 for a plain 24 bpp file). Three 24 bpp
    // pixels take 9 bytes and get 3 zeros.
    if (r + 1 < s.rows.size() || s.padLastRow)
      while ((out.size() - pixelsAt) % 4 != 0) out.push_back(0);
  }
  put32(out, 2, static_cast<std::uint32_t>(out.size()));
  return out;
}

// The size checks come first so that the loop indexes neither the image nor the rows out of range.
// A failed ASSERT leaves only this helper, so the calling loop goes on to its next layout. The
// picture needs at least one row.
void expectPicture(const Image& img, const std::vector<std::string>& rows) {
  ASSERT_EQ(img.height, static_cast<int>(rows.size()));
  ASSERT_EQ(img.width, static_cast<int>(rows[0].size()));
  ASSERT_EQ(img.pixels.size(), rows.size() * rows[0].size());
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) EXPECT_EQ(img.at(x, y), colour(rows[y][x])) << "at " << x << "," << y;
}

// The picture lists the top row first while bmp.rows is in file order, so a bottom-up fixture has
// the two reversed. In the first layout the bits 101 come first in the file and are the bottom
// row, WKW.
struct Layout {
  const char* name;
  Bmp bmp;
  std::vector<std::string> picture;  // top row first
};

// 16-bit pixels as the two little-endian bytes of each value.
Bytes words(std::initializer_list<std::uint32_t> vs) {
  // 0x7C00 becomes 00 7C. The comma operator keeps both pushes in the loop body.
  Bytes b;
  for (auto v : vs) b.push_back(static_cast<std::uint8_t>(v)), b.push_back(static_cast<std::uint8_t>(v >> 8));
  return b;
}

const std::vector<Layout>& layouts() {
  // Packed pixels start at the high bits: 0x01, 0x20 at 4 bpp holds indices 0, 1, 2 and a spare
  // nibble. Channels scale to 0..255 by rounding: 16 of 31 is 131.6, so 0x84, and 32 of 63 is
  // 129.5, so 0x82; truncation would fail the g and h pixels. In the first RLE4 stream an end of
  // line follows the top row and must still be accepted.
  static const std::vector<Layout> table = {
      {"1 bpp bottom-up, odd width",
       {.width = 3, .height = 2, .bpp = 1, .palette = "KW", .rows = {{0b10100000}, {0b01000000}}},
       {"KWK", "WKW"}},
      {"1 bpp wider than a byte",
       {.width = 10, .height = 1, .bpp = 1, .palette = "RB", .rows = {{0b11000000, 0b01000000}}},
       {"BBRRRRRRRB"}},
      {"4 bpp top-down, short palette",
       {.width = 3, .height = -2, .bpp = 4, .clrUsed = 3, .palette = "RGB", .rows = {{0x01, 0x20}, {0x21, 0x00}}},
       {"RGB", "BGR"}},
      {"8 bpp bottom-up",
       {.width = 2, .height = 2, .bpp = 8, .palette = "KRGBW", .rows = {{4, 1}, {2, 3}}},
       {"GB", "WR"}},
      {"8 bpp index past the palette is black",
       {.width = 2, .height = 1, .bpp = 8, .clrUsed = 2, .palette = "WR", .rows = {{1, 200}}},
       {"RK"}},
      {"8 bpp core header",
       {.headerSize = 12, .width = 3, .height = 1, .bpp = 8, .palette = "CMY", .rows = {{2, 1, 0}}},
       {"YMC"}},
      {"24 bpp core header",
       {.headerSize = 12, .width = 1, .height = 2, .rows = {{0, 0, 255}, {255, 0, 0}}},
       {"B", "R"}},
      {"24 bpp bottom-up, padded rows",
       {.width = 3, .height = 2, .rows = {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {255, 255, 255, 0, 0, 0, 0, 255, 255}}},
       {"WKY", "RGB"}},
      {"24 bpp top-down", {.width = 1, .height = -2, .rows = {{0, 0, 255}, {255, 0, 0}}}, {"R", "B"}},
      {"16 bpp default 5-5-5",
       {.width = 3, .height = 1, .bpp = 16, .rows = {words({0x7C00, 0x4210, 0x001F})}},
       {"RgB"}},
      {"16 bpp bit fields 5-6-5",
       {.width = 4,
        .height = 1,
        .bpp = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .rows = {words({0xF800, 0x07E0, 0x8410, 0xFFFF})}},
       {"RGhW"}},
      {"16 bpp 5-6-5 in a V5 header",
       {.headerSize = 124,
        .width = 2,
        .height = 1,
        .bpp = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .rows = {words({0x001F, 0xFFE0})}},
       {"BY"}},
      {"32 bpp plain, alpha byte ignored",
       {.width = 2, .height = 1, .bpp = 32, .rows = {{255, 0, 0, 0, 0, 255, 255, 77}}},
       {"BY"}},
      {"32 bpp bit fields in another order",
       {.width = 2,
        .height = -2,
        .bpp = 32,
        .compression = 3,
        .masks = {0xFF000000, 0x00FF0000, 0x0000FF00},
        .rows = {{0, 0, 0, 255, 0, 0, 255, 0}, {0, 255, 0, 0, 0, 255, 255, 255}}},
       {"RG", "BW"}},
      {"24 bpp V4 header", {.headerSize = 108, .width = 2, .height = 1, .rows = {{255, 0, 255, 0, 255, 255}}}, {"MY"}},
      {"8 bpp V5 header ignores its masks",
       {.headerSize = 124,
        .width = 2,
        .height = 1,
        .bpp = 8,
        .palette = "GM",
        .masks = {0xF, 0xF0, 0xF00},
        .rows = {{1, 0}}},
       {"MG"}},
      {"RLE8: runs, odd absolute run, delta, end of line, early end",
       {.width = 5,
        .height = 4,
        .bpp = 8,
        .compression = 1,
        .palette = "KRGBW",
        .stream = {2, 1, 0, 3, 2, 3, 4, 0,  // bottom row: R R, then absolute G B W (padded)
                   0, 0,                    // end of line
                   0, 2, 2, 1,              // delta: 2 right, 1 up (row 1 stays colour 0)
                   2, 3,                    // row 2: B B from x 2
                   0, 0, 5, 4,              // row 3 (top): five W
                   0, 1}},
       {"WWWWW", "KKBBK", "KKKKK", "RRGBW"}},
      {"RLE4: alternating run, odd absolute run, delta",
       {.width = 5,
        .height = 2,
        .bpp = 4,
        .compression = 2,
        .palette = "KRGB",
        .stream = {5, 0x12,                 // bottom: R G R G R
                   0, 0,                    // end of line
                   0, 2, 1, 0,              // delta: one right
                   0, 3, 0x32, 0x10, 0, 0,  // absolute B G R (two bytes, already even)
                   0, 1}},
       {"KBGRK", "RGRGR"}},
      {"RLE4: absolute run needing a pad byte",
       {.width = 6,
        .height = 1,
        .bpp = 4,
        .compression = 2,
        .palette = "KRGB",
        .stream = {0, 6, 0x12, 0x31, 0x23, 0,  // six literal indices in three bytes, then the pad
                   0, 1}},
       {"RGBRGB"}},
  };
  // The table is built on the first call and shared by the tests, so a test that wants to alter a
  // fixture copies its Bmp first.
  return table;
}

TEST(Bmp, DecodesEveryLayout) {
  for (const Layout& c : layouts()) {
    SCOPED_TRACE(c.name);
    expectPicture(decodeBmp(build(c.bmp)), c.picture);
  }
}

TEST(Bmp, LastRowWithoutPaddingStillDecodes) {
  for (const Layout& c : layouts()) {
    SCOPED_TRACE(c.name);
    Bmp b = c.bmp;
    // This also shows that the unpadded files are valid when whole, which EveryTruncationIsRefused
    // relies on when it cuts them.
    b.padLastRow = false;
    expectPicture(decodeBmp(build(b)), c.picture);
  }
}

// Passes only if decodeBmp throws DecodeError with exactly this message. Another exception type is
// not caught here and fails the running test.
void expectInvalid(const Bytes& file) {
  try {
    decodeBmp(file);
    ADD_FAILURE() << "decoded a damaged file";
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "Bitmap image is not valid");
  }
}

// Without the last row's padding each fixture is as short as a valid file can
// be, so every shorter prefix is damaged.
TEST(Bmp, EveryTruncationIsRefused) {
  for (const Layout& c : layouts()) {
    SCOPED_TRACE(c.name);
    Bmp b = c.bmp;
    b.padLastRow = false;
    const Bytes full = build(b);
    // Runs from the empty file to one byte short of the whole. The headers keep describing the
    // full file, so only the length gives the cut away.
    for (std::size_t n = 0; n < full.size(); ++n) {
      SCOPED_TRACE(n);
      expectInvalid(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
    }
  }
}

// An all-black picture whose row count is the absolute height, so a negative h gives a matching
// top-down file. At 1 x 1 the built file is 58 bytes: 54 of headers, 3 of pixel and 1 of padding.
Bmp plain24(int w, int h) {
  Bmp b{.width = w, .height = h};
  b.rows.assign(static_cast<std::size_t>(h < 0 ? -h : h), Bytes(static_cast<std::size_t>(w) * 3, 0));
  return b;
}

TEST(Bmp, AcceptsTheLargestAllowedSide) {
  const Image img = decodeBmp(build(plain24(kMaxSide, 1)));
  EXPECT_EQ(img.width, kMaxSide);
  // Reads the last pixel of the row, which must be opaque black. One more than this side is
  // refused in RefusesDamagedFiles.
  EXPECT_EQ(img.at(kMaxSide - 1, 0), 0xFF000000u);
}

// A 4 x 2 picture drawn from the bottom row up, so streams can be checked by hand. {5, 1} runs one
// pixel past the row. {0, 2, 4, 0} moves to x = 4, just past the last column, where even a run of
// one has no room. Two ends of line reach row 2, above the top, so a run after them must be
// refused, and so must a third end of line.
Bmp rle8(Bytes stream) {
  return {.width = 4, .height = 2, .bpp = 8, .compression = 1, .palette = "KW", .stream = std::move(stream)};
}

struct Damage {
  const char* name;
  Bytes file;
};

// A valid file with some header bytes changed.
Bytes patched(const Bmp& b, std::size_t at, std::uint32_t v, int size = 4) {
  // The file is complete before the change, so the other fields still describe the original
  // picture. Offsets count from the start of the file and assume a 40-byte header: 10 pixel
  // offset, 14 header size, 18 width, 22 height, 28 depth, 30 compression, 46 palette count.
  Bytes f = build(b);
  // The depth and the magic are two bytes wide. A four-byte write at 28 would also overwrite the
  // start of the compression field at 30.
  if (size == 2)
    put16(f, at, v);
  else
    put32(f, at, v);
  return f;
}

TEST(Bmp, RefusesDamagedFiles) {
  const Bmp p8{.width = 2, .height = 1, .bpp = 8, .palette = "KW", .rows = {{0, 1}}};
  // Base for the mask cases: 0xF801 sets bits 11 to 15 and bit 0, leaving a gap, and 0x1F800
  // reaches bit 16, outside a 16-bit pixel.
  const Bmp p16{
      .width = 1, .height = 1, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .rows = {{0, 0}}};
  const std::vector<Damage> cases = {
      {"empty", {}},
      {"magic only", {'B', 'M'}},
      {"wrong magic", patched(plain24(1, 1), 0, 'M' | 'B' << 8, 2)},
      {"header size 0", patched(plain24(1, 1), 14, 0)},
      {"header size 64", patched(plain24(1, 1), 14, 64)},
      {"header size past the file", patched(plain24(1, 1), 14, 124)},
      {"zero width", patched(plain24(1, 1), 18, 0)},
      {"zero height", patched(plain24(1, 1), 22, 0)},
      {"negative width", patched(plain24(1, 1), 18, 0xFFFFFFFF)},
      {"width over the cap", patched(plain24(1, 1), 18, kMaxSide + 1)},
      {"height over the cap", patched(plain24(1, 1), 22, kMaxSide + 1)},
      {"top-down height over the cap", patched(plain24(1, 1), 22, static_cast<std::uint32_t>(-(kMaxSide + 1)))},
      {"most negative height", patched(plain24(1, 1), 22, 0x80000000)},
      {"pixel count over the cap", [] {
         // Both sides sit exactly at the cap, so comparing each with kMaxSide lets them through.
         // Two fields change, which patched cannot do in one call.
         Bytes f = build(plain24(1, 1));
         put32(f, 18, kMaxSide);
         put32(f, 22, kMaxSide);
         return f;
       }()},
      {"huge picture, tiny data", patched(plain24(1, 1), 18, 4096)},
      {"RLE8 of a few bytes claiming 16384 x 4096", [] {
         Bmp b = rle8({0, 1});  // nothing but the end mark: every pixel skipped
         // That is 67,108,864 pixels from a two-byte stream. RLE data may legally end early, so a
         // short stream alone does not mark a file as damaged.
         b.width = 16384, b.height = 4096;
         return build(b);
       }()},
      {"0 bpp", patched(plain24(1, 1), 28, 0, 2)},
      {"2 bpp", patched(plain24(1, 1), 28, 2, 2)},
      {"7 bpp", patched(plain24(1, 1), 28, 7, 2)},
      {"64 bpp", patched(plain24(1, 1), 28, 64, 2)},
      {"16 bpp in a core header", [] {
         // Built rather than patched because the core header keeps its depth at offset 24. The
         // padded row still has four bytes, enough for one 16-bit pixel, so the data is not too
         // short.
         Bmp b = plain24(1, 1);
         b.headerSize = 12;
         b.bpp = 16;
         return build(b);
       }()},
      {"JPEG inside", patched(plain24(1, 1), 30, 4)},
      {"PNG inside", patched(plain24(1, 1), 30, 5)},
      {"unknown compression", patched(plain24(1, 1), 30, 99)},
      {"RLE8 at 24 bpp", patched(plain24(1, 1), 30, 1)},
      {"RLE4 at 8 bpp", patched(p8, 30, 2)},
      {"bit fields at 24 bpp", patched(plain24(1, 1), 30, 3)},
      {"bit fields at 8 bpp", patched(p8, 30, 3)},
      {"mask with a gap", patched(p16, 54, 0xF801)},
      {"mask wider than the pixel", patched(p16, 54, 0x1F800)},
      {"palette larger than the depth allows", patched(p8, 46, 257)},
      {"palette size absurd", patched(p8, 46, 0xFFFFFFFF)},
      {"palette missing", [] {
         // With no letters the pixels start right after the header. This differs from a short
         // palette, where an index past the end decodes as black.
         Bmp b{.width = 2, .height = 1, .bpp = 8, .rows = {{0, 1}}};
         return build(b);
       }()},
      {"pixel offset inside the header", patched(plain24(1, 1), 10, 20)},
      {"pixel offset past the end", patched(plain24(1, 1), 10, 1000)},
      {"pixel offset counted from the top of memory", patched(plain24(1, 1), 10, 0xFFFFFFF0)},
      {"RLE top-down", [] {
         Bmp b = rle8({0, 1});
         b.height = -2;
         return build(b);
       }()},
      {"RLE run past the end of the row", build(rle8({5, 1, 0, 1}))},
      {"RLE run after moving to the row end", build(rle8({0, 2, 4, 0, 1, 1, 0, 1}))},
      {"RLE absolute run past the end of the row", build(rle8({2, 1, 0, 3, 1, 1, 1, 0, 0, 1}))},
      {"RLE delta past the right edge", build(rle8({0, 2, 5, 0, 0, 1}))},
      {"RLE delta past the top", build(rle8({0, 2, 0, 2, 0, 1}))},
      {"RLE writes above the top row", build(rle8({0, 0, 0, 0, 1, 1, 0, 1}))},
      {"RLE more lines than the picture", build(rle8({0, 0, 0, 0, 0, 0, 0, 1}))},
      {"RLE without its end mark", build(rle8({4, 1, 0, 0, 4, 0}))},
      {"RLE absolute run cut short", build(rle8({0, 4, 1, 1}))},
      {"RLE stream empty", build(rle8({}))},
      {"garbage after the magic", [] {
         Bytes f(64);
         // A fixed formula gives the same bytes on each run. Bytes 14 to 17 come out as 11 36 5B
         // 80 in hex, a header size far beyond the 64 bytes present. The magic is set afterwards
         // so that the check on it passes.
         for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<std::uint8_t>(i * 37 + 11);
         f[0] = 'B';
         f[1] = 'M';
         return f;
       }()},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    // Failures in expectInvalid are non-fatal, so one wrongly accepted file does not hide the
    // cases after it.
    expectInvalid(c.file);
  }
  // The files the damage was done to are themselves fine.
  for (const Bmp& base : {plain24(1, 1), p8, p16, rle8({4, 1, 0, 0, 4, 0, 0, 1})})
    EXPECT_NO_THROW(decodeBmp(build(base)));
}

}  // namespace
}  // namespace kz::codec
