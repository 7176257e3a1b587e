// JPEGs encoded here with libjpeg in each colour space, decoded back to near
// their colours; then damaged ones, which must raise the game's error rather
// than let libjpeg end the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/codec.h"

// After <cstdio>: jpeglib.h uses size_t and FILE without declaring them.
#include <jpeglib.h>

namespace kz::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Four solid quadrants of 16 x 16, aligned to the coder's blocks so that the
// colours come back nearly exact.
constexpr int kSide = 32;
constexpr std::uint32_t kQuadrants[4] = {0xFFE02010, 0xFF20C040, 0xFF3050E0, 0xFFF0F0F0};

std::uint32_t source(int x, int y) { return kQuadrants[(y / 16 % 2) * 2 + x / 16 % 2]; }

struct Encoding {
  const char* name;
  J_COLOR_SPACE in;    // what the rows hold
  J_COLOR_SPACE file;  // what the file stores
  bool progressive = false;
  bool subsampled = false;  // libjpeg's default halving of the colour planes
};

Bytes encode(const Encoding& e, int side = kSide) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buf = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buf, &size);
  c.image_width = static_cast<JDIMENSION>(side);
  c.image_height = static_cast<JDIMENSION>(side);
  c.in_color_space = e.in;
  c.input_components = e.in == JCS_GRAYSCALE ? 1 : e.in == JCS_CMYK ? 4 : 3;
  jpeg_set_defaults(&c);
  jpeg_set_colorspace(&c, e.file);
  jpeg_set_quality(&c, 95, TRUE);
  if (e.progressive) jpeg_simple_progression(&c);
  if (!e.subsampled)
    for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * c.input_components);
  while (c.next_scanline < static_cast<JDIMENSION>(side)) {
    const int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < side; ++x) {
      const std::uint32_t p = source(x, y);
      const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      JSAMPLE* o = &row[static_cast<std::size_t>(x * c.input_components)];
      if (e.in == JCS_GRAYSCALE) {
        o[0] = static_cast<JSAMPLE>(g);
      } else if (e.in == JCS_CMYK) {  // Adobe's inverted CMYK with no black ink
        o[0] = static_cast<JSAMPLE>(r), o[1] = static_cast<JSAMPLE>(g), o[2] = static_cast<JSAMPLE>(b), o[3] = 255;
      } else {
        o[0] = static_cast<JSAMPLE>(r), o[1] = static_cast<JSAMPLE>(g), o[2] = static_cast<JSAMPLE>(b);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  Bytes out(buf, buf + size);
  jpeg_destroy_compress(&c);
  std::free(buf);
  return out;
}

const Encoding kPlain{"YCbCr", JCS_RGB, JCS_YCbCr};

TEST(Jpeg, DecodesEveryColourSpaceToNearTheSource) {
  const Encoding cases[] = {
      kPlain,
      {"YCbCr, colour planes halved", JCS_RGB, JCS_YCbCr, false, true},
      {"progressive YCbCr", JCS_RGB, JCS_YCbCr, true, true},
      {"RGB", JCS_RGB, JCS_RGB},
      {"grey", JCS_GRAYSCALE, JCS_GRAYSCALE},
      {"CMYK", JCS_CMYK, JCS_CMYK},
      {"YCCK", JCS_CMYK, JCS_YCCK},
      {"YCCK, colour planes halved", JCS_CMYK, JCS_YCCK, false, true},
  };
  for (const Encoding& e : cases) {
    SCOPED_TRACE(e.name);
    const Image img = decodeJpeg(encode(e));
    ASSERT_EQ(img.width, kSide);
    ASSERT_EQ(img.height, kSide);
    // Smoothing of halved colour planes blends colours near the quadrant edges.
    const int margin = e.subsampled ? 3 : 0;
    auto inside = [&](int v) { return v % 16 >= margin && v % 16 < 16 - margin; };
    int worst = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        if (!inside(x) || !inside(y)) continue;
        const std::uint32_t got = img.at(x, y), want = source(x, y);
        ASSERT_EQ(got >> 24, 0xFFu);
        for (int shift : {16, 8, 0}) {
          // A grey file keeps what was written: the green channel.
          const int w = static_cast<int>((e.in == JCS_GRAYSCALE ? want >> 8 : want >> shift) & 255);
          worst = std::max(worst, std::abs(static_cast<int>((got >> shift) & 255) - w));
        }
      }
    EXPECT_LE(worst, 6);
  }
}

void expectInvalid(const Bytes& file) {
  try {
    decodeJpeg(file);
    ADD_FAILURE() << "decoded a damaged file";
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "JPEG image is not valid");
  }
}

// Where the first scan header begins, where its list of components ends (the
// three bytes after it only tune progression), and where its data begins.
struct Scan {
  std::size_t header, components, data;
};

Scan firstScan(const Bytes& f) {
  std::size_t p = 2;
  while (p + 4 <= f.size() && f[p] == 0xFF) {
    const std::size_t len = f[p + 2] << 8 | f[p + 3];
    if (f[p + 1] == 0xDA) return {p, p + 5 + 2 * std::size_t{f[p + 4]}, p + 2 + len};
    p += 2 + len;
  }
  ADD_FAILURE() << "no start of scan";
  return {f.size(), f.size(), f.size()};
}

std::size_t sofAt(const Bytes& f) {
  for (std::size_t p = 2; p + 1 < f.size(); ++p)
    if (f[p] == 0xFF && (f[p + 1] == 0xC0 || f[p + 1] == 0xC2)) return p;
  ADD_FAILURE() << "no frame header";
  return 0;
}

// Cut in the headers, a file cannot be read. Cut in the compressed data of a
// baseline file, libjpeg only warns and the picture comes back whole in size;
// a progressive file has more headers between its scans, and a cut in one of
// those may be refused, but nothing else may happen.
TEST(Jpeg, TruncatedFilesFailInTheHeadersAndDecodeInTheData) {
  for (const Encoding& e : {kPlain, Encoding{"progressive", JCS_RGB, JCS_YCbCr, true, true}}) {
    SCOPED_TRACE(e.name);
    const Bytes full = encode(e);
    const Scan scan = firstScan(full);
    for (std::size_t n = 0; n < full.size(); ++n) {
      SCOPED_TRACE(n);
      const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
      if (n < scan.components) {
        expectInvalid(cut);
        continue;
      }
      // Between the component list and the data libjpeg makes up the missing
      // progression bytes or gives up.
      const bool mustDecode = n >= scan.data && !e.progressive;
      try {
        const Image img = decodeJpeg(cut);
        EXPECT_EQ(img.width, kSide);
        EXPECT_EQ(img.height, kSide);
      } catch (const DecodeError& err) {
        EXPECT_FALSE(mustDecode) << err.what();
      }
    }
  }
}

Bytes withFrameSize(int width, int height) {
  Bytes f = encode(kPlain);
  const std::size_t sof = sofAt(f);
  f[sof + 5] = static_cast<std::uint8_t>(height >> 8), f[sof + 6] = static_cast<std::uint8_t>(height);
  f[sof + 7] = static_cast<std::uint8_t>(width >> 8), f[sof + 8] = static_cast<std::uint8_t>(width);
  return f;
}

// One progressive file with its last scan repeated far past any real encoder's count.
Bytes withRepeatedScans(int times, int side = kSide) {
  const Bytes f = encode({"progressive", JCS_RGB, JCS_YCbCr, true, true}, side);
  std::size_t lastSos = 0;
  for (std::size_t p = 0; p + 1 < f.size(); ++p)
    if (f[p] == 0xFF && f[p + 1] == 0xDA) lastSos = p;
  const Bytes scan(f.begin() + static_cast<std::ptrdiff_t>(lastSos), f.end() - 2);  // without the end marker
  Bytes out(f.begin(), f.end() - 2);
  for (int i = 0; i < times; ++i) out.insert(out.end(), scan.begin(), scan.end());
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

TEST(Jpeg, RefusesDamagedFiles) {
  struct Damage {
    const char* name;
    Bytes file;
  };
  Bytes garbage(300);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 91 + 7);
  Bytes noQuantTables = encode(kPlain);
  for (std::size_t p = 0; p + 1 < noQuantTables.size(); ++p)
    if (noQuantTables[p] == 0xFF && noQuantTables[p + 1] == 0xDB) noQuantTables[p + 1] = 0xEE;  // now APP14
  Bytes twelveBit = encode(kPlain);
  twelveBit[sofAt(twelveBit) + 4] = 12;
  Bytes badScanComponent = encode(kPlain);
  badScanComponent[firstScan(badScanComponent).header + 5] = 9;  // names a component the frame lacks
  Bytes badComponents = encode(kPlain);
  badComponents[sofAt(badComponents) + 9] = 0;
  const Damage cases[] = {
      {"empty", {}},
      {"start marker only", {0xFF, 0xD8}},
      {"start and end markers only", {0xFF, 0xD8, 0xFF, 0xD9}},
      {"not a JPEG", {'B', 'M', 0, 0, 0, 0}},
      {"PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
      {"garbage after the start marker",
       [&] {
         Bytes g = garbage;
         g[0] = 0xFF, g[1] = 0xD8;
         return g;
       }()},
      {"zero width", withFrameSize(0, kSide)},
      {"zero height", withFrameSize(kSide, 0)},
      {"width over the cap", withFrameSize(kMaxSide + 1, 8)},
      {"pixel count over the cap", withFrameSize(kMaxSide, kMaxSide)},
      {"no components", badComponents},
      {"quantisation tables missing", noQuantTables},
      {"12-bit samples", twelveBit},
      {"scan of an unknown component", badScanComponent},
      {"scans repeated past the limit", withRepeatedScans(600)},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    expectInvalid(c.file);
  }
}

TEST(Jpeg, WarningsDoNotAbort) {
  Bytes trailing = encode(kPlain);
  trailing.insert(trailing.end(), {0x12, 0x34, 0x56});
  EXPECT_EQ(decodeJpeg(trailing).width, kSide);
  // Repeated scans below the limit only earn warnings about a bogus progression.
  EXPECT_EQ(decodeJpeg(withRepeatedScans(20)).width, kSide);
}

// Each scan is a pass over the whole picture: the largest picture allowed may
// have 32 scans, a small one 100 (libjpeg's simple progression writes 10).
TEST(Jpeg, ScansAreCappedByWhatTheyCost) {
  struct Case {
    const char* name;
    int side, repeats;
    bool accepted;
  };
  const Case cases[] = {
      {"small, 100 scans", kSide, 90, true},
      {"small, 101 scans", kSide, 91, false},
      {"largest, 32 scans", 2048, 22, true},
      {"largest, 33 scans", 2048, 23, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = withRepeatedScans(c.repeats, c.side);
    if (c.accepted)
      EXPECT_EQ(decodeJpeg(file).width, c.side);
    else
      expectInvalid(file);
  }
}

}  // namespace
}  // namespace kz::codec
