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

// The far side's glass shelter, seen through its open front: the back wall
// with a bench, posts, and the roof with its fascia. `s` scales it.
void shelter(cairo_t* cr, double x0, double x1, double roof, double floor, double s) {
  rect(cr, x0 + 4, roof + 8 * s, x1 - x0 - 8, 2 * s);
  paint(cr, kSteel, Look::flat(0.8));
  glassStreaks(cr, x0, x1, roof + 10 * s, floor - 16 * s);
  bench(cr, x0 + 30 * s, floor - 14 * s, x1 - x0 - 60 * s, s);
  const double postW = 3.5 * s;
  for (double px : {x0 + 2, (x0 + x1) / 2, x1 - 2 - postW}) {
    rect(cr, px, roof + 4 * s, postW, floor - roof - 4 * s);
    paint(cr, kSteel, Look::across(1.0, 0.2, 0.2));
  }
  roundedRect(cr, x0 - 6 * s, roof, x1 - x0 + 12 * s, 8 * s, 2 * s);
  paint(cr, kSteel, Look{1.2, 0.35, 0.2});
  rect(cr, x0 - 6 * s, roof + 5 * s, x1 - x0 + 12 * s, 1.4 * s);
  setColor(cr, hex(0xF2C230));
  cairo_fill(cr);
}

// The departure display: the line and its last stop, in smaller letters where
// the name would run into the minutes.
void display(cairo_t* cr, double cx, double y, double s, const std::string& departure) {
  roundedRect(cr, cx - 46 * s, y, 92 * s, 14 * s, 2 * s);
  paint(cr, hex(0x15171B), Look{1.0, 0.2, 0.1});
  useFont(cr, Face::SansCondBold, 8 * s);
  const double room = 84 * s - textWidth(cr, "3 min") - 4 * s;
  setColor(cr, hex(0xFFA21F));
  fittedText(cr, cx - 42 * s, y + 10.5 * s, departure, Face::SansCondBold, 8 * s, room);
  useFont(cr, Face::SansCondBold, 8 * s);
  text(cr, cx + 42 * s, y + 10.5 * s, "3 min", Align::Right);
  line(cr, cx - 20 * s, y, cx - 20 * s, y - 4 * s);
  line(cr, cx + 20 * s, y, cx + 20 * s, y - 4 * s);
  stroke(cr, kSteel, 1.2 * s);
}

// The far side's modern platform: a curved canopy on slim posts over a
// glass wall, a bench and a bin, the departure display under the canopy.
void platform(cairo_t* cr, double x0, double x1, double roof, double floor, double s, const std::string& departure) {
  const double postW = 3 * s;
  for (double px : {x0 + 10 * s, x1 - 10 * s - postW}) {
    rect(cr, px, roof + 6 * s, postW, floor - roof - 6 * s);
    paint(cr, hex(0x9AA3AD), Look::across(1.0, 0.3, 0.2));
  }
  glassStreaks(cr, x0 + 10, x1 - 10, roof + 10 * s, floor - 12 * s);
  bench(cr, x0 + 40 * s, floor - 12 * s, 60 * s, s);
  bin(cr, x1 - 50 * s, floor, s);
  cairo_move_to(cr, x0, roof + 8 * s);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, roof - 3 * s, x0 + (x1 - x0) * 0.7, roof - 3 * s, x1, roof + 8 * s);
  cairo_line_to(cr, x1, roof + 12 * s);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.7, roof + 1 * s, x0 + (x1 - x0) * 0.3, roof + 1 * s, x0, roof + 12 * s);
  cairo_close_path(cr);
  paint(cr, hex(0xE9EEF2), Look{1.2, 0.35, 0.25}.withLine(hex(0x56606B)));
  display(cr, (x0 + x1) / 2, roof + 14 * s, s, departure);
  rect(cr, x0, floor, x1 - x0, 2.5 * s);
  paint(cr, hex(0xF2C230), Look::flat(0.6));
}

// The near side stands between the viewer and the bus, over its doors: every
// piece of it stays below the doors' bottom edge (row kDoorsEnd), so the
// doors are seen opening and the people boarding. The shelters are low,
// their glass drawn only as its frame and a few glints.
constexpr double kDoorsEnd = 50, kFloor = 128;

// A low glass shelter: a flat roof on three posts over the waiting people,
// the back wall towards the viewer as a frame with glints.
void nearShelter(cairo_t* cr, double x0, double x1) {
  const double roof = kDoorsEnd + 1;
  for (double px : {x0 + 2, (x0 + x1) / 2 - 1.5, x1 - 5.5}) {
    rect(cr, px, roof + 4, 3.5, kFloor - roof - 4);
    paint(cr, kSteel, Look::across(1.0, 0.2, 0.2));
  }
  rect(cr, x0 + 2, kFloor - 9, x1 - x0 - 4, 2);
  paint(cr, kSteel, Look::flat(0.6));
  for (double x = x0 + 16; x < x1 - 16; x += 38) {
    line(cr, x, kFloor - 14, x + 7, roof + 16);
    line(cr, x + 4, kFloor - 20, x + 8, roof + 26);
    stroke(cr, kGlassLine, 1.0);
  }
  roundedRect(cr, x0 - 6, roof, x1 - x0 + 12, 7, 2);
  paint(cr, kSteel, Look{1.2, 0.35, 0.2});
  rect(cr, x0 - 6, roof + 4, x1 - x0 + 12, 1.4);
  setColor(cr, hex(0xF2C230));
  cairo_fill(cr);
}

// The near platform: a shallow canopy on two posts, a low glass windbreak,
// and the departure display on a pillar of its own at the left end.
// `line`: the number on the display pillar.
void nearPlatform(cairo_t* cr, double x0, double x1, const std::string& line) {
  const double roof = kDoorsEnd + 1;
  for (double px : {x0 + 40, x1 - 12}) {
    rect(cr, px, roof + 5, 3, kFloor - roof - 5);
    paint(cr, hex(0x9AA3AD), Look::across(1.0, 0.3, 0.2));
  }
  rect(cr, x0 + 40, kFloor - 34, x1 - x0 - 52, 1.6);
  paint(cr, hex(0x9AA3AD), Look::flat(0.5));
  glassStreaks(cr, x0 + 40, x1 - 12, kFloor - 34, kFloor - 4);
  cairo_move_to(cr, x0 + 30, roof + 6);
  cairo_curve_to(cr, x0 + 30 + (x1 - x0 - 30) * 0.3, roof, x0 + 30 + (x1 - x0 - 30) * 0.7, roof, x1, roof + 6);
  cairo_line_to(cr, x1, roof + 10);
  cairo_curve_to(cr, x0 + 30 + (x1 - x0 - 30) * 0.7, roof + 4, x0 + 30 + (x1 - x0 - 30) * 0.3, roof + 4, x0 + 30,
                 roof + 10);
  cairo_close_path(cr);
  paint(cr, hex(0xE9EEF2), Look{1.2, 0.35, 0.25}.withLine(hex(0x56606B)));
  // The display pillar.
  rect(cr, x0 + 14, roof + 20, 3, kFloor - roof - 20);
  paint(cr, hex(0x9AA3AD), Look::across(1.0, 0.3, 0.2));
  roundedRect(cr, x0 + 1, roof + 4, 30, 18, 2);
  paint(cr, hex(0x15171B), Look{1.0, 0.2, 0.1}.withLine(hex(0x56606B)));
  useFont(cr, Face::SansCondBold, 7);
  setColor(cr, hex(0xFFA21F));
  fittedText(cr, x0 + 16, roof + 12, line, Face::SansCondBold, 7, 26, Align::Centre);
  useFont(cr, Face::SansCondBold, 7);
  text(cr, x0 + 16, roof + 19.5, "3 min", Align::Centre);
  rect(cr, x0, kFloor, x1 - x0, 2.5);
  paint(cr, hex(0xF2C230), Look::flat(0.6));
}

Picture near(int style, const std::string& line) {
  Canvas cv(289, 133, true);
  cairo_t* cr = cv.cr();
  switch (style) {
    case 1:
      nearShelter(cr, 30, 272);
      stopSign(cr, 12, kDoorsEnd + 1, kFloor, 1.0);
      break;
    case 2:
      // Only the pole: a bench or a bin here would be drawn over the waiting
      // people, who stand in this picture's lower rows.
      stopSign(cr, 16, kDoorsEnd + 1, kFloor, 1.0);
      break;
    default:
      nearPlatform(cr, 4, 285, line);
      break;
  }
  return cv.finish();
}

// `departure`: what the platform's display shows.
Picture far(int style, const std::string& departure) {
  Canvas cv(289, 133, true);
  cairo_t* cr = cv.cr();
  const double s = 0.62, floor = 128;
  switch (style) {
    case 1:
      shelter(cr, 70, 230, floor - 80, floor, s);
      stopSign(cr, 56, floor - 74, floor, s);
      break;
    case 2:
      stopSign(cr, 90, floor - 74, floor, s);
      bench(cr, 120, floor - 6, 50, s);
      bin(cr, 190, floor, s);
      break;
    default:
      platform(cr, 40, 250, floor - 82, floor, s, departure);
      break;
  }
  return cv.finish();
}

}  // namespace

void addStops(Catalogue& c) {
  for (int style = 1; style <= 3; ++style) {
    if (style == 3) continue;
    c.bmp(Tree::Data, "Zastavka/Stanice" + std::to_string(style) + ".bmp", [style] { return far(style, ""); });
    c.bmp(Tree::Data, "Zastavka/Stanice" + std::to_string(style) + "a.bmp", [style] { return near(style, ""); });
  }
}

// The platform's displays show the line's number, the far one its last stop
// too, so each line has its own platform.
void addLineStops(Catalogue& c, const LineArt& line) {
  const std::string number = std::to_string(line.number());
  const std::string departure = number + "  " + line.file.stops.back().name;
  c.bmp(Tree::Data, line.path("Zastavka/Stanice3.bmp"), [departure] { return far(3, departure); });
  c.bmp(Tree::Data, line.path("Zastavka/Stanice3a.bmp"), [number] { return near(3, number); });
}

}  // namespace ag
