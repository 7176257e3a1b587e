// The three stop styles, each in two pieces: the near side (where the bus
// stops, over the bus and the waiting people) and the far side across the
// road. Shelter, pole and platform.
#include <cmath>
#include <string>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {
namespace {

constexpr Rgb kSteel = hex(0x3D4A5C);
constexpr Rgb kGlassLine = hex(0xBFD6E6);

// A stop sign: a white plate with a red edge and a bus on it, on its pole.
void stopSign(cairo_t* cr, double x, double top, double bottom, double s) {
  rect(cr, x - 1.5 * s, top + 10 * s, 3 * s, bottom - top - 10 * s);
  paint(cr, pal::kMetal, Look{1.0, 0.2, 0.2}.withLine(pal::kMetalDark));
  roundedRect(cr, x - 12 * s, top, 24 * s, 21 * s, 2 * s);
  paint(cr, pal::kWhite, Look{1.2, 0.1, 0.15}.withLine(hex(0x5A1010)));
  roundedRect(cr, x - 10 * s, top + 2 * s, 20 * s, 17 * s, 1.5 * s);
  stroke(cr, pal::kSignRed, 1.8 * s);
  // The bus pictogram.
  roundedRect(cr, x - 7 * s, top + 5 * s, 14 * s, 8 * s, 1.5 * s);
  setColor(cr, hex(0x15151A));
  cairo_fill(cr);
  rect(cr, x - 5.5 * s, top + 6.5 * s, 11 * s, 3 * s);
  setColor(cr, pal::kWhite);
  cairo_fill(cr);
  for (double wx : {x - 4 * s, x + 4 * s}) {
    circle(cr, wx, top + 14 * s, 1.7 * s);
    setColor(cr, hex(0x15151A));
    cairo_fill(cr);
  }
  // The timetable case below.
  rect(cr, x - 6 * s, top + 26 * s, 12 * s, 15 * s);
  paint(cr, hex(0xF4F4EE), Look{1.0, 0.1, 0.2}.withLine(pal::kMetalDark));
  for (int k = 0; k < 4; ++k) {
    line(cr, x - 4 * s, top + (29 + k * 3) * s, x + 4 * s, top + (29 + k * 3) * s);
    stroke(cr, hex(0x8A8A8A), 0.8 * s);
  }
}

void glassStreaks(cairo_t* cr, double x0, double x1, double top, double bottom) {
  for (double x = x0 + 12; x < x1 - 10; x += 34) {
    line(cr, x, bottom - 8, x + 12, top + 10);
    stroke(cr, kGlassLine, 1.2);
  }
}

void bench(cairo_t* cr, double x, double y, double w, double s) {
  rect(cr, x, y, w, 3 * s);
  paint(cr, hex(0xB07A45), Look::flat(0.9));
  rect(cr, x, y - 7 * s, w, 3 * s);
  paint(cr, hex(0xB07A45), Look::flat(0.9));
  for (double lx : {x + 3 * s, x + w - 5 * s}) {
    rect(cr, lx, y - 7 * s, 2 * s, 16 * s);
    paint(cr, hex(0x3F444A), Look::flat(0.6));
  }
}

void bin(cairo_t* cr, double x, double bottom, double s) {
  roundedRect(cr, x, bottom - 20 * s, 13 * s, 14 * s, 2 * s);
  paint(cr, hex(0x3F7A55), Look{1.1, 0.3, 0.2});
  rect(cr, x + 5.5 * s, bottom - 6 * s, 2 * s, 6 * s);
  paint(cr, hex(0x3F444A), Look::flat(0.6));
}

// A glass shelter: posts, a roof, glass with a frame. `s` scales it for
// the far side; people stand inside on the far side.
void shelter(cairo_t* cr, double x0, double x1, double roof, double floor, double s, bool farSide) {
  if (farSide) {
    // The back wall seen through the open front: glass with a frame, a bench.
    rect(cr, x0 + 4, roof + 8 * s, x1 - x0 - 8, 2 * s);
    paint(cr, kSteel, Look::flat(0.8));
    glassStreaks(cr, x0, x1, roof + 10 * s, floor - 16 * s);
    bench(cr, x0 + 30 * s, floor - 14 * s, x1 - x0 - 60 * s, s);
  }
  const double postW = 3.5 * s;
  for (double px : {x0 + 2, (x0 + x1) / 2, x1 - 2 - postW}) {
    rect(cr, px, roof + 4 * s, postW, floor - roof - 4 * s);
    paint(cr, kSteel, Look::across(1.0, 0.2, 0.2));
  }
  if (!farSide) {
    rect(cr, x0 + 2, roof + 12 * s, x1 - x0 - 4, 2 * s);
    paint(cr, kSteel, Look::flat(0.6));
    rect(cr, x0 + 2, floor - 10 * s, x1 - x0 - 4, 2 * s);
    paint(cr, kSteel, Look::flat(0.6));
    glassStreaks(cr, x0, x1, roof + 14 * s, floor - 12 * s);
  }
  // Roof with its fascia.
  roundedRect(cr, x0 - 6 * s, roof, x1 - x0 + 12 * s, 8 * s, 2 * s);
  paint(cr, kSteel, Look{1.2, 0.35, 0.2});
  rect(cr, x0 - 6 * s, roof + 5 * s, x1 - x0 + 12 * s, 1.4 * s);
  setColor(cr, hex(0xF2C230));
  cairo_fill(cr);
}

void display(cairo_t* cr, double cx, double y, double s) {
  roundedRect(cr, cx - 46 * s, y, 92 * s, 14 * s, 2 * s);
  paint(cr, hex(0x15171B), Look{1.0, 0.2, 0.1});
  useFont(cr, Face::SansCondBold, 8 * s);
  setColor(cr, hex(0xFFA21F));
  text(cr, cx - 42 * s, y + 10.5 * s, "20  Klutovely");
  text(cr, cx + 42 * s, y + 10.5 * s, "3 min", Align::Right);
  line(cr, cx - 20 * s, y, cx - 20 * s, y - 4 * s);
  line(cr, cx + 20 * s, y, cx + 20 * s, y - 4 * s);
  stroke(cr, kSteel, 1.2 * s);
}

// A modern platform: a curved canopy on slim posts, a departure display.
void platform(cairo_t* cr, double x0, double x1, double roof, double floor, double s, bool farSide) {
  const double postW = 3 * s;
  for (double px : {x0 + 10 * s, x1 - 10 * s - postW}) {
    rect(cr, px, roof + 6 * s, postW, floor - roof - 6 * s);
    paint(cr, hex(0x9AA3AD), Look::across(1.0, 0.3, 0.2));
  }
  if (!farSide) {
    rect(cr, x0 + 10 * s, floor - 40 * s, x1 - x0 - 20 * s, 1.6 * s);
    paint(cr, hex(0x9AA3AD), Look::flat(0.5));
    glassStreaks(cr, x0 + 10, x1 - 10, roof + 20 * s, floor - 40 * s);
  } else {
    glassStreaks(cr, x0 + 10, x1 - 10, roof + 10 * s, floor - 12 * s);
    bench(cr, x0 + 40 * s, floor - 12 * s, 60 * s, s);
    bin(cr, x1 - 50 * s, floor, s);
  }
  cairo_move_to(cr, x0, roof + 8 * s);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, roof - 3 * s, x0 + (x1 - x0) * 0.7, roof - 3 * s, x1, roof + 8 * s);
  cairo_line_to(cr, x1, roof + 12 * s);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.7, roof + 1 * s, x0 + (x1 - x0) * 0.3, roof + 1 * s, x0, roof + 12 * s);
  cairo_close_path(cr);
  paint(cr, hex(0xE9EEF2), Look{1.2, 0.35, 0.25}.withLine(hex(0x56606B)));
  display(cr, (x0 + x1) / 2, roof + 14 * s, s);
  // The platform edge with its tactile strip.
  rect(cr, x0, floor, x1 - x0, 2.5 * s);
  paint(cr, hex(0xF2C230), Look::flat(0.6));
}

Picture near(int style) {
  Canvas cv(289, 133, true);
  cairo_t* cr = cv.cr();
  switch (style) {
    case 1:
      shelter(cr, 30, 272, 6, 128, 1.0, false);
      stopSign(cr, 12, 2, 128, 1.0);
      break;
    case 2:
      stopSign(cr, 16, 8, 128, 1.0);
      bench(cr, 120, 118, 80, 1.0);
      bin(cr, 240, 128, 1.0);
      break;
    default:
      platform(cr, 4, 285, 8, 130, 1.0, false);
      break;
  }
  return cv.finish();
}

Picture far(int style) {
  Canvas cv(289, 133, true);
  cairo_t* cr = cv.cr();
  const double s = 0.62, floor = 128;
  switch (style) {
    case 1:
      shelter(cr, 70, 230, floor - 80, floor, s, true);
      stopSign(cr, 56, floor - 74, floor, s);
      break;
    case 2:
      stopSign(cr, 90, floor - 74, floor, s);
      bench(cr, 120, floor - 6, 50, s);
      bin(cr, 190, floor, s);
      break;
    default:
      platform(cr, 40, 250, floor - 82, floor, s, true);
      break;
  }
  return cv.finish();
}

}  // namespace

void addStops(Catalogue& c) {
  for (int style = 1; style <= 3; ++style) {
    c.bmp(Tree::Data, "Zastavka/Stanice" + std::to_string(style) + ".bmp", [style] { return far(style); });
    c.bmp(Tree::Data, "Zastavka/Stanice" + std::to_string(style) + "a.bmp", [style] { return near(style); });
  }
}

}  // namespace ag
