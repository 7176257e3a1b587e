/*
 * Wraps a cairo drawing in a pixel buffer and converts between that buffer and plain 24-bit
 * pictures. Art is drawn through the context, then finish() reads the pixels out, turning soft
 * alpha into a hard choice between a colour and the magenta key. toSurface() goes the other way,
 * taking the key from the bottom-left pixel, where finish() puts it.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace ag {

Canvas::Canvas(int width, int height, bool seeThrough)
    : width_(width),
      height_(height),
      seeThrough_(seeThrough),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A context made on a failed surface carries the error too, so this one check covers both calls.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot create a canvas");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  if (!seeThrough) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_paint(cr_);
  }
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// Moves a colour that a viewer could mistake for the see-through magenta (or
// that a loose decoder threshold might) out of its neighbourhood.
std::uint32_t awayFromMagenta(std::uint32_t c) {
  int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  // 0xF020E0 becomes 0xF03DE0: only green moves, just past the limit.
  if (r >= 200 && b >= 200 && g <= 60) g = 61;
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

}  // namespace

Picture Canvas::finish() const {
  cairo_surface_flush(surface_);
  Picture p;
  p.width = width_;
  p.height = height_;
  p.seeThrough = seeThrough_;
  p.pixels.resize(static_cast<std::size_t>(width_) * height_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      std::uint32_t v = row[x];
      unsigned a = v >> 24;
      unsigned r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
      std::uint32_t out;
      if (!seeThrough_) {
        // Opaque art covers the canvas; anything left uncovered shows black.
        out = (r << 16) | (g << 8) | b;
      } else if (a < 128) {
        out = kMagenta;
      } else {
        // Cairo stores colours multiplied by alpha, so this divides it out, rounding to nearest:
        // 64 at alpha 128 gives 128.
        auto un = [a](unsigned c) { return std::min(255u, (c * 255 + a / 2) / a); };
        out = awayFromMagenta((un(r) << 16) | (un(g) << 8) | un(b));
      }
      p.at(x, y) = out;
    }
  }
  // Overwrites whatever was drawn in this corner, since toSurface() reads its key here.
  if (seeThrough_) p.at(0, height_ - 1) = kMagenta;
  return p;
}

cairo_surface_t* toSurface(const Picture& p) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // For opaque pictures the key has its top byte set, which no 24-bit colour matches.
  std::uint32_t key = p.seeThrough ? p.at(0, p.height - 1) : 0xFFFFFFFFu;
  for (int y = 0; y < p.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < p.width; ++x) {
      std::uint32_t c = p.at(x, y);
      row[x] = (c == key) ? 0u : (0xFF000000u | c);
    }
  }
  // Cairo must be told that its pixels were written directly. The caller then owns the surface and
  // destroys it.
  cairo_surface_mark_dirty(s);
  return s;
}

}  // namespace ag
