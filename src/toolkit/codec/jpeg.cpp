// JPEG decoding through libjpeg. libjpeg reports a fatal error by calling
// error_exit, whose default ends the process; ours longjmps back instead. The
// jump only crosses libjpeg's C frames: each function that calls setjmp holds
// nothing with a destructor, and all state lives in a Session owned by the
// caller, which turns a failed step into DecodeError.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "toolkit/codec.h"

// After <cstdio>: jpeglib.h uses size_t and FILE without declaring them.
#include <jpeglib.h>

namespace kz::codec {
namespace {

[[noreturn]] void invalid() { throw DecodeError("JPEG image is not valid"); }

// A progressive file can hold any number of scans, each a pass over the whole
// picture. Encoders write about ten; a small picture may have up to 100, a
// large one as many as make 32 passes over the largest picture allowed.
constexpr int kMaxScans = 100;
constexpr std::int64_t kScanPixels = 32 * kMaxPixels;
// What libjpeg may allocate for one picture (a progressive one keeps all its
// coefficients: 8 bytes a pixel for four full-size components).
constexpr long kMaxMemory = 64L << 20;

struct ErrorManager {
  jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to us
  std::jmp_buf jump;
};

struct Session {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  jpeg_progress_mgr progress;
};

void jumpOut(j_common_ptr c) { std::longjmp(reinterpret_cast<ErrorManager*>(c->err)->jump, 1); }

void stayQuiet(j_common_ptr) {}  // warnings are neither printed nor fatal

// Called as each scan is read, before its pass is paid for.
void limitScans(j_common_ptr c) {
  const auto* d = reinterpret_cast<j_decompress_ptr>(c);
  const std::int64_t pixels = std::max<std::int64_t>(1, std::int64_t{d->image_width} * d->image_height);
  if (d->input_scan_number > std::min<std::int64_t>(kMaxScans, kScanPixels / pixels)) jumpOut(c);
}

// Reads the headers and chooses the output colour space. False on any error.
bool readHeader(Session* s, const std::uint8_t* data, std::size_t size) {
  if (setjmp(s->err.jump)) return false;
  jpeg_create_decompress(&s->cinfo);
  s->cinfo.mem->max_memory_to_use = kMaxMemory;  // past it libjpeg fails: it has no backing store
  s->cinfo.progress = &s->progress;
  jpeg_mem_src(&s->cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&s->cinfo, TRUE) != JPEG_HEADER_OK) return false;
  switch (s->cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
      s->cinfo.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      s->cinfo.out_color_space = JCS_CMYK;  // libjpeg turns YCCK into CMYK
      break;
    default:
      s->cinfo.out_color_space = JCS_RGB;
  }
  jpeg_calc_output_dimensions(&s->cinfo);
  return true;
}

std::uint32_t fromCmyk(unsigned c, unsigned m, unsigned y, unsigned k, bool inverted) {
  // Adobe's writers store CMYK inverted (255 = no ink), as nearly all CMYK JPEGs are.
  if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
  return 0xFF000000u | ((c * k + 127) / 255) << 16 | ((m * k + 127) / 255) << 8 | ((y * k + 127) / 255);
}

// Decompresses into out (width * height pixels, already allocated). False on any error.
bool readPixels(Session* s, std::uint32_t* out, JDIMENSION width, JDIMENSION height) {
  if (setjmp(s->err.jump)) return false;
  j_decompress_ptr c = &s->cinfo;
  jpeg_start_decompress(c);
  if (c->output_width != width || c->output_height != height) return false;
  const int n = c->output_components;
  if (n != 1 && n != 3 && n != 4) return false;
  JSAMPARRAY row = (*c->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(c), JPOOL_IMAGE, width * n, 1);
  const bool inverted = c->saw_Adobe_marker;
  while (c->output_scanline < height) {
    std::uint32_t* dst = out + static_cast<std::size_t>(c->output_scanline) * width;
    if (jpeg_read_scanlines(c, row, 1) != 1) return false;
    const JSAMPLE* p = row[0];
    for (JDIMENSION x = 0; x < width; ++x, p += n) {
      if (n == 1)
        dst[x] = 0xFF000000u | p[0] * 0x010101u;
      else if (n == 3)
        dst[x] = 0xFF000000u | p[0] << 16 | p[1] << 8 | p[2];
      else
        dst[x] = fromCmyk(p[0], p[1], p[2], p[3], inverted);
    }
  }
  jpeg_finish_decompress(c);
  return true;
}

struct Destroy {
  Session& s;
  ~Destroy() { jpeg_destroy_decompress(&s.cinfo); }
};

}  // namespace

Image decodeJpeg(std::span<const std::uint8_t> file) {
  if (file.empty()) invalid();
  Session s{};  // zeroed, so destroying it is safe even if creation failed
  s.cinfo.err = jpeg_std_error(&s.err.pub);
  s.err.pub.error_exit = jumpOut;
  s.err.pub.output_message = stayQuiet;
  s.progress.progress_monitor = limitScans;
  const Destroy guard{s};

  if (!readHeader(&s, file.data(), file.size())) invalid();
  const JDIMENSION w = s.cinfo.output_width, h = s.cinfo.output_height;
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || std::int64_t{w} * h > kMaxPixels) invalid();
  Image img;
  img.width = static_cast<int>(w);
  img.height = static_cast<int>(h);
  img.pixels.resize(static_cast<std::size_t>(w) * h);
  if (!readPixels(&s, img.pixels.data(), w, h)) invalid();
  return img;
}

}  // namespace kz::codec
