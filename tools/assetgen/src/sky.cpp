// The shared sky, hills, fields and meadow of the landscape.
#include <cmath>

#include "draw.h"
#include "land.h"
#include "palette.h"
#include "rng.h"

namespace ag::land {

// Paints the backdrop in layers that can be drawn piece by piece: sky gradient, clouds, two ranges
// of hills with fields, and grass. The span x0 to x1 is in the piece's own coordinates, and g0 is
// added to get the global position. Hill height, field colour, cloud shape and tuft place are
// worked out from that global position, so neighbouring pieces agree where they meet. Here the sky
// colour depends on the row alone and is held constant above row 0 and below row 165.
Rgb skyAt(double row) {
  if (row <= 0) return pal::kSkyTop;
  if (row < 90) return mix(pal::kSkyTop, pal::kSkyMid, row / 90);
  if (row < 165) return mix(pal::kSkyMid, pal::kSkyLow, (row - 90) / 75);
  return pal::kSkyLow;
}

void sky(cairo_t* cr, double x0, double x1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kHeight);
  for (double row : {0.0, 45.0, 90.0, 127.5, 165.0}) {
    Rgb c = skyAt(row);
    // Offsets are fractions of kHeight, and below the last stop at row 165 cairo carries the final
    // colour on down.
    cairo_pattern_add_color_stop_rgb(g, row / kHeight, c.r, c.g, c.b);
  }
  rect(cr, x0, 0, x1 - x0, kHeight);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void cloud(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  const double puffs[][3] = {{-30, 4, 13}, {-14, -6, 17}, {6, -11, 20}, {26, -3, 15}, {38, 5, 11}, {0, 6, 14}};
  for (const auto& p : puffs) circle(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s);
  rect(cr, cx - 30 * s, cy + 2 * s, 68 * s, 12 * s);
  cairo_save(cr);
  // The path is kept for the fill while the clip confines the shading ellipse to the puffs.
  cairo_clip_preserve(cr);
  setColor(cr, pal::kCloud);
  cairo_fill(cr);
  // The shaded underside.
  ellipse(cr, cx + 4 * s, cy + 16 * s, 44 * s, 9 * s);
  setColor(cr, pal::kCloudShade);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

namespace {

// Three waves of unrelated lengths hide the repetition. Their heights add up to 24, so the ridge
// stays between kHorizon - 38 and kHorizon + 10.
double farHill(double g) {
  return kHorizon - 14 - 12 * std::sin(g / 330 + 0.4) - 8 * std::sin(g / 131 + 1.3) - 4 * std::sin(g / 57 + 0.2);
}
double midHill(double g) { return kHorizon + 18 - 7 * std::sin(g / 240 + 2.0) - 4 * std::sin(g / 97 + 0.7); }

// Field colours of the patchwork, chosen per field by its place.
Rgb fieldColour(long field) {
  static constexpr Rgb kFields[] = {hex(0x8CC65A), hex(0xB4D56A), hex(0xE7CB63), hex(0x7DB850),
                                    hex(0xC9B27A), hex(0x9CCB5E), hex(0xE9DB5A), hex(0x86BE58)};
  // Multiplying scatters neighbouring numbers and the top bits pick the colour: fields 0, 1 and 2
  // take entries 0, 3 and 7. A negative field wraps to a large unsigned value, so the index stays
  // within 0 to 7.
  std::uint64_t h = static_cast<std::uint64_t>(field) * 0x9E3779B97F4A7C15ull;
  return kFields[(h >> 59) % 8];
}

}  // namespace

void countryside(cairo_t* cr, double x0, double x1, double g0) {
  // Far hills, blue with distance.
  cairo_move_to(cr, x0 - 1, kBase);
  for (double x = x0 - 1; x <= x1 + 1; x += 2) cairo_line_to(cr, x, farHill(g0 + x));
  cairo_line_to(cr, x1 + 1, kBase);
  cairo_close_path(cr);
  paint(cr, pal::kHillFar, Look{0, 0.18, 0});
  // Nearer green hills carrying the fields.
  cairo_move_to(cr, x0 - 1, kBase + 20);
  for (double x = x0 - 1; x <= x1 + 1; x += 2) cairo_line_to(cr, x, midHill(g0 + x));
  cairo_line_to(cr, x1 + 1, kBase + 20);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, pal::kHillMid);
  cairo_fill(cr);
  // Strips of fields, each 70-150 wide, in two rows of depth.
  for (int rowIdx = 0; rowIdx < 2; ++rowIdx) {
    double top = kHorizon + 8 + rowIdx * 20, h = 22;
    const double pitch = 110;
    // Starts one field early because the sine can push an edge 25 to the right. With g0 + x0 =
    // 1000, field 9 nominally starts 10 left of the edge but may start 15 inside it, and field 8
    // fills that gap.
    long first = static_cast<long>(std::floor((g0 + x0) / pitch)) - 1;
    for (long f = first; (f * pitch - g0) < x1 + pitch; ++f) {
      double a = f * pitch - g0 + 25 * std::sin(f * 1.7 + rowIdx), b = a + pitch + 2;
      Rgb c = fieldColour(f * 2 + rowIdx);
      polygon(cr, {{a, top}, {b, top}, {b + 6, top + h}, {a + 6, top + h}});
      setColor(cr, c);
      cairo_fill(cr);
      for (double y = top + 4; y < top + h; y += 4) {
        line(cr, a, y, b + 6, y);
        stroke(cr, darker(c, 0.08), 0.8);
      }
    }
  }
  cairo_restore(cr);
}

void clouds(cairo_t* cr, double x0, double x1, double g0) {
  const double pitch = 290;
  long first = static_cast<long>(std::floor((g0 + x0) / pitch)) - 1;
  for (long k = first; k * pitch - g0 < x1 + pitch; ++k) {
    // Seeding by k gives a cloud the same place and size whichever piece draws it.
    Rng r(static_cast<std::uint64_t>(k) * 7919 + 3);
    double cx = k * pitch - g0 + r.range(0, 120), cy = r.range(24, 92), s = r.range(0.7, 1.25);
    if (cx - 48 * s < x0 || cx + 48 * s > x1) continue;  // whole clouds only
    cloud(cr, cx, cy, s);
  }
}

void meadow(cairo_t* cr, double x0, double x1, double g0) {
  rect(cr, x0, kBase - 2, x1 - x0, kHeight - kBase + 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kBase - 2, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::kMeadow.r, pal::kMeadow.g, pal::kMeadow.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::kGrass.r, pal::kGrass.g, pal::kGrass.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Tufts of grass, placed by global x so that pieces join.
  for (double gx = std::floor((g0 + x0) / 9) * 9; gx < g0 + x1; gx += 9) {
    Rng r(static_cast<std::uint64_t>(gx) + 11);
    double x = gx - g0 + r.range(0, 6), y = kBase + 6 + r.range(0, kHeight - kBase - 10);
    cairo_move_to(cr, x - 2, y + 2);
    cairo_line_to(cr, x, y - 3);
    cairo_line_to(cr, x + 2, y + 2);
    stroke(cr, pal::kGrassDark, 1.0);
  }
}

}  // namespace ag::land
