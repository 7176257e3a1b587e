/*
 * Draws one scene on a 256-unit square and saves it as PNG in three pixel sizes and once as SVG.
 * The same drawing routine serves every output: writeIcons makes a surface, sets the scale where
 * needed, has the scene drawn and then saves the result. The fonts must be loaded beforehand, as
 * main does, because the stop sign carries text. A failed write ends in an exception that names
 * the file.
 */
#include "icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <stdexcept>
#include <string>

#include "buses.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {

namespace {

constexpr double kUnit = 256;  // the icon is drawn on a 256-unit square

void drawIcon(cairo_t* cr) {
  // The tile: sky, a far hill, grass and the road, clipped to rounded corners.
  cairo_save(cr);
  roundedRect(cr, 8, 8, 240, 240, 44);
  cairo_clip(cr);
  verticalGradient(cr, 0, 0, kUnit, 176, pal::kSkyTop, pal::kSkyLow);
  ellipse(cr, 70, 182, 150, 46);
  paint(cr, pal::kHillMid, Look::flat(0));
  rect(cr, 0, 168, kUnit, 30);
  paint(cr, pal::kGrass, Look::flat(0));
  rect(cr, 0, 196, kUnit, 6);
  paint(cr, pal::kKerb, Look::flat(0));
  rect(cr, 0, 202, kUnit, 60);
  paint(cr, pal::kAsphalt, Look::flat(0));
  for (double x = 14; x < kUnit; x += 56) {
    rect(cr, x, 232, 30, 5);
    paint(cr, pal::kWallWhite, Look::flat(0));
  }

  // The stop sign of line 20 on its post, behind the bus.
  rect(cr, 62, 60, 8, 140);
  paint(cr, pal::kMetal, Look::across(1.5, 0.3, 0.3));
  circle(cr, 66, 62, 42);
  paint(cr, pal::kGold, Look{3, 0.25, 0.2});
  useFont(cr, Face::Black, 46);
  setColor(cr, pal::kInk);
  text(cr, 66, 78, "20", Align::Centre);

  // The bus, its front two thirds, standing on the kerb.
  const BusModel& m = kBusModels[0];
  // The bus is 330 units long with its right end at 238, so its left end falls at -92 and the
  // tile's clip cuts it off at 8. The vertical shift puts the bottom of the wheels at 210, just
  // below the kerb.
  const double scale = 330.0 / (m.x1 - m.x0);
  cairo_save(cr);
  cairo_translate(cr, 238 - m.x1 * scale, 210 - (m.wheelY + kWheelRadius) * scale);
  cairo_scale(cr, scale, scale);
  drawBus(cr, m, kLiveries[0]);
  cairo_restore(cr);
  cairo_restore(cr);

  // The clip is gone after the last restore, so the outline shows on both sides of the tile's edge
  // instead of losing its outer half.
  roundedRect(cr, 8, 8, 240, 240, 44);
  stroke(cr, pal::kInk, 4);
}

void check(cairo_surface_t* s, const std::string& what) {
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + what);
}

}  // namespace

void writeIcons(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (int px : {48, 128, 256}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, px / kUnit, px / kUnit);
    drawIcon(cr);
    cairo_destroy(cr);
    const std::string file = (dir / ("kurzovka-" + std::to_string(px) + ".png")).string();
    // The status is kept until the surface is destroyed, so a failed write does not leak it.
    cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file);
  }
  const std::string svg = (dir / "kurzovka.svg").string();
  cairo_surface_t* s = cairo_svg_surface_create(svg.c_str(), kUnit, kUnit);
  check(s, svg);
  cairo_t* cr = cairo_create(s);
  drawIcon(cr);
  cairo_destroy(cr);
  // Finishing flushes the SVG to disk, so the check after it also catches errors that arise only
  // while the file is being written.
  cairo_surface_finish(s);
  check(s, svg);
  cairo_surface_destroy(s);
}

}  // namespace ag
