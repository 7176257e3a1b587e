// The main-menu backdrop and the credits' emblem and banner.
#include <cmath>
#include <string>
#include <vector>

#include "buildings.h"
#include "buses.h"
#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "land.h"
#include "palette.h"
#include "scenes.h"

namespace ag {
namespace {

void titleText(cairo_t* cr, double cx, double y, const char* s, double px) {
  useFont(cr, Face::Black, px);
  // A deep drop shadow, a thick ink outline, then the yellow letters with a
  // light band across their tops.
  textPath(cr, cx + 5, y + 6, s, Align::Centre);
  setColor(cr, hex(0x141226), 0.45);
  cairo_fill(cr);
  textPath(cr, cx, y, s, Align::Centre);
  setColor(cr, hex(0x141226));
  cairo_set_line_width(cr, px / 6);
  cairo_stroke(cr);
  textPath(cr, cx, y, s, Align::Centre);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - px * 0.75, 0, y);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.86, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.62, 0.05);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The main menu, 800 x 605: the title over the line's country, from the
// village at the left through the town to the forest, the bus at its stop, and a board at the left where the three menu
// items sit (window 24-150, 400-534).
Picture mainMenu() {
  Canvas cv(800, 605, false);
  cairo_t* cr = cv.cr();
  verticalGradient(cr, 0, 0, 800, 300, hex(0x3F86D4), hex(0xBFE2F5));
  verticalGradient(cr, 0, 300, 800, 140, hex(0xBFE2F5), hex(0xFFE9C2));
  glow(cr, 640, 250, 140, hex(0xFFF3C4), 0.7);
  circle(cr, 640, 250, 22);
  paint(cr, hex(0xFFF0A0), Look{0, 0.3, 0}.withLine(hex(0xFFD24A)));
  // The country behind, on the shared hills, drawn one and a half times up.
  const double scale = 1.5, base = 452;
  cairo_save(cr);
  cairo_translate(cr, 0, base);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, 0, -land::kBase);
  const double w = 800 / scale;
  land::cloud(cr, 120, 60, 0.9);
  land::cloud(cr, 470, 40, 1.1);
  land::countryside(cr, 0, w, 16000);
  land::meadow(cr, 0, w, 16000);
  land::church(cr, 8, land::kBase, 0);
  land::house(cr, 100, land::kBase, land::House{50, 22, 17, pal::kWallCream, pal::kRoofRed, false, true, 3});
  land::tree(cr, land::TreeKind::Round, 166, land::kBase + 4, 48, 2);
  land::townHall(cr, 186, land::kBase);
  land::theatre(cr, 272, land::kBase);
  land::church(cr, 400, land::kBase, 2);
  for (double x : {480.0, 500.0, 518.0, 536.0})
    land::tree(cr, land::TreeKind::Spruce, x, land::kBase + 6, 62, static_cast<unsigned>(x));
  cairo_restore(cr);
  // The street: pavement, kerb, road.
  rect(cr, 0, 490, 800, 24);
  setColor(cr, pal::kPavement);
  cairo_fill(cr);
  for (double x = 0; x < 800; x += 40) {
    line(cr, x, 490, x - 4, 514);
    stroke(cr, pal::kPavementJoint, 1);
  }
  rect(cr, 0, 512, 800, 5);
  setColor(cr, lighter(pal::kKerb, 0.3));
  cairo_fill(cr);
  rect(cr, 0, 517, 800, 88);
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  for (double x = 30; x < 800; x += 100) {
    rect(cr, x, 597, 60, 4);
    setColor(cr, hex(0xF1F1EA));
    cairo_fill(cr);
  }
  cairo_save(cr);
  const BusModel& m = kBusModels[0];
  const double busScale = 1.45;
  cairo_translate(cr, 226, 588 - (m.wheelY + kWheelRadius) * busScale);
  cairo_scale(cr, busScale, busScale);
  drawBus(cr, m, kLiveries[0]);
  cairo_restore(cr);
  // The board for the menu, on its post.
  rect(cr, 84, 540, 8, 65);
  paint(cr, pal::kMetal, Look{1.2, 0.2, 0.2}.withLine(pal::kMetalDark));
  roundedRect(cr, 12, 384, 156, 160, 10);
  paint(cr, hex(0x1F3A5F), Look{2.5, 0.25, 0.2}.withLine(hex(0x0D1A2B)));
  roundedRect(cr, 18, 390, 144, 148, 7);
  stroke(cr, hex(0xF2C230), 2);
  titleText(cr, 400, 118, "KURZOVKA", 104);
  roundedRect(cr, 250, 140, 300, 34, 17);
  paint(cr, hex(0xC9302C), Look{2, 0.3, 0.2}.withLine(hex(0x5A1010)));
  useFont(cr, Face::Heavy, 19);
  setColor(cr, pal::kWhite);
  text(cr, 400, 164, "linka 20 · Zdiby – Klutovely", Align::Centre);
  return cv.finish();
}

// Text set evenly around a whole circle, clockwise from startAngle.
void ringText(cairo_t* cr, double cx, double cy, double r, const std::string& s, double startAngle) {
  std::vector<std::string> letters;
  for (const char* p = s.c_str(); *p;) {
    int len = (static_cast<unsigned char>(*p) < 0x80) ? 1 : (static_cast<unsigned char>(*p) < 0xE0 ? 2 : 3);
    letters.emplace_back(p, static_cast<std::size_t>(len));
    p += len;
  }
  double total = 0;
  for (const std::string& l : letters) total += textWidth(cr, l);
  const double gap = (2 * M_PI * r - total) / letters.size();
  double a = startAngle;
  for (const std::string& l : letters) {
    double w = textWidth(cr, l);
    a += (w / 2) / r;
    cairo_save(cr);
    cairo_translate(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_rotate(cr, a + M_PI / 2);
    text(cr, -w / 2, 0, l);
    cairo_restore(cr);
    a += (w / 2 + gap) / r;
  }
}

// The project's emblem, 177 x 176 at panel x 304, y 232: a round badge with
// the bus and the line, on the page's axis and clear of the heading above it
// (down to row 14) and of the opaque line label below it (from row 160).
Picture emblem() {
  Canvas cv(177, 176, false);
  cairo_t* cr = cv.cr();
  rect(cr, 0, 0, 177, 176);
  setColor(cr, pal::kBlack);
  cairo_fill(cr);
  const double cx = 88.5, cy = 88;
  const double scale = 70.0 / 86;  // the badge with its rim drawn 86 round
  cairo_translate(cr, kCreditsAxis - 304, 87);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -cx, -cy);
  circle(cr, cx, cy, 84);
  paint(cr, hex(0x1F3A5F), Look{3, 0.25, 0.25}.withLine(hex(0xF2C230)));
  circle(cr, cx, cy, 58);
  paint(cr, hex(0xF6F1E6), Look{2, 0.15, 0.2}.withLine(hex(0xF2C230)));
  useFont(cr, Face::Black, 15);
  setColor(cr, pal::kWhite);
  ringText(cr, cx, cy, 66, "KURZOVKA · LINKA 20 · ZDIBY – KLUTOVELY · ", -M_PI / 2 - 1.2);
  // The front of a bus.
  roundedRect(cr, cx - 34, cy - 40, 68, 66, 10);
  paint(cr, hex(0xC9302C), Look{2, 0.3, 0.25}.withLine(hex(0x3A0E0E)));
  roundedRect(cr, cx - 27, cy - 33, 54, 8, 2);
  paint(cr, hex(0x121317), Look::flat(1));
  useFont(cr, Face::SansCondBold, 7);
  setColor(cr, hex(0xFFA21F));
  text(cr, cx, cy - 26.5, "20 KLUTOVELY", Align::Centre);
  roundedRect(cr, cx - 27, cy - 21, 54, 24, 4);
  paint(cr, hex(0x4A6A88), Look{1.4, 0.45, 0.1});
  for (double x : {cx - 20, cx + 20}) {
    circle(cr, x, cy + 14, 5);
    paint(cr, hex(0xFFF6D0), Look{1.2, 0.3, 0.1});
  }
  rect(cr, cx - 10, cy + 9, 20, 10);
  paint(cr, hex(0x2A2D33), Look::flat(1));
  for (double x : {cx - 26, cx + 18}) {
    roundedRect(cr, x, cy + 24, 8, 10, 2);
    paint(cr, hex(0x1B1D22), Look::flat(1));
  }
  return cv.finish();
}

// The team's banner, 800 x 98.
Picture banner() {
  Canvas cv(800, 98, false);
  cairo_t* cr = cv.cr();
  verticalGradient(cr, 0, 0, 800, 98, hex(0x1F3A5F), hex(0x0D1A2B));
  // A road with its dashed line across the banner.
  rect(cr, 0, 74, 800, 16);
  setColor(cr, hex(0x3A3F48));
  cairo_fill(cr);
  for (double x = 0; x < 800; x += 50) {
    rect(cr, x, 81, 28, 2);
    setColor(cr, hex(0xF2C230));
    cairo_fill(cr);
  }
  // Two buses meeting on the page's axis, the title between them.
  const BusModel& m = kBusModels[4];
  const double s = 0.4, len = (m.x1 - m.x0) * s, gap = 210;
  for (bool towardsLeft : {false, true}) {
    // Each spans len pixels, gap away from the axis; the right one drawn turned.
    const double from = towardsLeft ? kCreditsAxis + gap : kCreditsAxis - gap - len;
    cairo_save(cr);
    cairo_translate(cr, towardsLeft ? from + m.x1 * s : from - m.x0 * s, 86 - (m.wheelY + kWheelRadius) * s);
    cairo_scale(cr, towardsLeft ? -s : s, s);
    drawBus(cr, m, kLiveries[towardsLeft ? 4 : 1], true, towardsLeft);
    cairo_restore(cr);
  }
  titleText(cr, kCreditsAxis, 56, "TÝM KURZOVKY", 46);
  useFont(cr, Face::Heavy, 14);
  setColor(cr, hex(0xBFD6E6));
  text(cr, kCreditsAxis, 72, "hra o lince 20 – autobusy, mapy, jízdní řády", Align::Centre);
  return cv.finish();
}

}  // namespace

void addMenuScreens(Catalogue& c) {
  c.bmp(Tree::Data, "Textures/MainMenu.bmp", mainMenu);
  c.bmp(Tree::Builtin, "Image4.bmp", emblem);
  c.jpeg(Tree::Builtin, "Image5.jpg", banner);
}

}  // namespace ag
