// The route map of line 20, 505 x 401: the line through its stops on a
// country map, with the stop names. The game lays its bus marker over the
// stop dots.
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"
#include "rng.h"
#include "shell/line20.h"

namespace ag {
namespace {

using kz::kLine20;

constexpr Rgb kPaper = hex(0xF3EFD9);
constexpr Rgb kWood = hex(0xA9CF8E);
constexpr Rgb kTown = hex(0xE4DCCB);
constexpr Rgb kRiver = hex(0x8CC4E6);
constexpr Rgb kRoute = hex(0xE2452B);

// A smooth path through points (Catmull-Rom as Bézier segments).
using Point = std::pair<double, double>;

void smoothPath(cairo_t* cr, const Point* p, int n) {
  cairo_move_to(cr, p[0].first, p[0].second);
  for (int i = 0; i + 1 < n; ++i) {
    auto p0 = p[std::max(0, i - 1)], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(n - 1, i + 2)];
    cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                   p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
  }
}

// A rounded, slightly irregular patch (a wood, the town, the park).
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed) {
  cairo_new_path(cr);
  const int n = 10;
  std::vector<Point> pts(n + 1);
  for (int i = 0; i < n + 1; ++i) {
    double a = (i % n) * 2 * M_PI / n, k = 0.8 + 0.25 * std::sin(seed * 1.3 + (i % n) * 2.1);
    pts[i] = {cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k};
  }
  smoothPath(cr, pts.data(), n + 1);
  cairo_close_path(cr);
}

void woods(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed) {
  blob(cr, cx, cy, rx, ry, seed);
  paint(cr, kWood, Look{1.0, 0, 0}.withLine(hex(0x86B46A)));
  Rng r(seed);
  for (int k = 0; k < static_cast<int>(rx * ry / 90); ++k) {
    double a = r.unit() * 2 * M_PI, d = std::sqrt(r.unit()) * 0.75;
    double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
    polygon(cr, {{x, y - 3.5}, {x + 2.6, y + 1.5}, {x - 2.6, y + 1.5}});
    setColor(cr, hex(0x6E9E58));
    cairo_fill(cr);
  }
}

void label(cairo_t* cr, double x, double y, const std::string& s, Align a, bool bold) {
  useFont(cr, bold ? Face::SansCondBold : Face::SansCondBold, bold ? 10 : 9);
  // A white halo keeps the names legible over the map.
  textPath(cr, x, y, s, a);
  setColor(cr, kPaper);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  setColor(cr, hex(0x2A2630));
  text(cr, x, y, s, a);
}

// Where each name sits beside its dot: dx, dy from the dot and alignment.
struct Tag {
  double dx, dy;
  Align align;
};
constexpr Tag kTags[20] = {
    {0, -10, Align::Centre}, {9, 4, Align::Left},    {0, 18, Align::Centre}, {0, -9, Align::Centre},
    {-3, 17, Align::Centre}, {0, 17, Align::Centre}, {9, 6, Align::Left},    {9, 8, Align::Left},
    {9, 6, Align::Left},     {-9, 4, Align::Right},  {-9, -6, Align::Right}, {8, 12, Align::Left},
    {9, 4, Align::Left},     {9, 6, Align::Left},    {9, 4, Align::Left},    {9, 4, Align::Left},
    {9, 4, Align::Left},     {9, 4, Align::Left},    {0, -9, Align::Centre}, {0, 18, Align::Centre},
};

constexpr double kRailDash[] = {6, 6};

// Paper with its grid, fields, woods, the town and the park.
void countryside(cairo_t* cr) {
  rect(cr, 0, 0, 505, 401);
  setColor(cr, kPaper);
  cairo_fill(cr);
  for (double x = 0; x < 505; x += 50) {
    line(cr, x + 0.5, 0, x + 0.5, 401);
    stroke(cr, hex(0xE6E0C6), 1);
  }
  for (double y = 0; y < 401; y += 50) {
    line(cr, 0, y + 0.5, 505, y + 0.5);
    stroke(cr, hex(0xE6E0C6), 1);
  }
  // Fields near Zdiby, forests towards Klutovely.
  for (auto [x, y, w, h] :
       {std::array<double, 4>{380, 300, 70, 40}, {440, 330, 60, 50}, {300, 380, 80, 30}, {470, 200, 50, 40}}) {
    roundedRect(cr, x, y, w, h, 6);
    paint(cr, hex(0xEDE7B0), Look{0.8, 0, 0}.withLine(hex(0xD9CF8A)));
  }
  woods(cr, 60, 40, 70, 45, 1);
  woods(cr, 150, 80, 50, 28, 2);
  woods(cr, 40, 130, 40, 40, 3);
  woods(cr, 400, 20, 60, 30, 4);
  woods(cr, 250, 300, 40, 22, 5);
  woods(cr, 120, 340, 60, 35, 6);
  woods(cr, 440, 150, 40, 30, 7);
  // The town in the middle.
  blob(cr, 230, 195, 75, 50, 8);
  paint(cr, kTown, Look{1.0, 0, 0}.withLine(hex(0xCFC5AF)));
  Rng r("map town");
  for (int k = 0; k < 60; ++k) {
    double x = 170 + r.unit() * 120, y = 160 + r.unit() * 70;
    if (std::hypot((x - 230) / 70, (y - 195) / 45) > 0.9) continue;
    rect(cr, x, y, r.range(5, 10), r.range(4, 8));
    setColor(cr, hex(0xC9BEA6));
    cairo_fill(cr);
  }
  // Stromovka park with its pond.
  blob(cr, 325, 128, 26, 18, 9);
  paint(cr, hex(0xB8DC98), Look{0.8, 0, 0}.withLine(hex(0x8FBE72)));
  ellipse(cr, 330, 132, 7, 4);
  setColor(cr, kRiver);
  cairo_fill(cr);
}

// The river, the railway and the roads that line 20 does not take.
void waterAndRails(cairo_t* cr) {
  // The river through the town, past the embankment and the boat-house lake.
  const std::pair<double, double> river[] = {{505, 170}, {420, 175}, {340, 168}, {300, 148},
                                             {268, 110}, {270, 80},  {300, 45},  {330, 0}};
  smoothPath(cr, river, 8);
  stroke(cr, kRiver, 7);
  ellipse(cr, 276, 84, 14, 9);
  setColor(cr, kRiver);
  cairo_fill(cr);
  // The railway.
  const std::pair<double, double> rail[] = {{505, 240}, {455, 270}, {400, 330}, {330, 340},
                                            {250, 330}, {120, 250}, {0, 230}};
  smoothPath(cr, rail, 7);
  stroke(cr, hex(0x3A3A44), 3);
  smoothPath(cr, rail, 7);
  cairo_set_dash(cr, kRailDash, 2, 0);
  stroke(cr, pal::kWhite, 1.6);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Other roads.
  for (auto seg : {std::array<double, 4>{0, 300, 160, 234},
                   {192, 210, 230, 400},
                   {264, 178, 505, 110},
                   {224, 56, 330, 0},
                   {0, 110, 112, 26}}) {
    line(cr, seg[0], seg[1], seg[2], seg[3]);
    stroke(cr, hex(0xB5AE98), 4);
    line(cr, seg[0], seg[1], seg[2], seg[3]);
    stroke(cr, pal::kWhite, 2);
  }
}

// Line 20: a white casing, then the red line through every stop, the
// turning loop at Klutovely and the named stop dots.
void lineThroughTheStops(cairo_t* cr) {
  std::pair<double, double> pts[20];
  for (int i = 0; i < 20; ++i) pts[i] = {static_cast<double>(kLine20[i].mapX), static_cast<double>(kLine20[i].mapY)};
  smoothPath(cr, pts, 20);
  stroke(cr, pal::kWhite, 8);
  smoothPath(cr, pts, 20);
  stroke(cr, kRoute, 4.5);
  // The turning loop at Klutovely.
  circle(cr, 112 - 14, 26, 8);
  stroke(cr, kRoute, 3);
  for (int i = 0; i < 20; ++i) {
    const bool end = i == 0 || i == 19;
    circle(cr, pts[i].first, pts[i].second, end ? 6 : 4.2);
    paint(cr, pal::kWhite, Look{end ? 2.2 : 1.6, 0, 0}.withLine(hex(0x2A2630)));
    label(cr, pts[i].first + kTags[i].dx, pts[i].second + kTags[i].dy, std::string(kLine20[i].name), kTags[i].align,
          end);
  }
}

// Title, legend, north arrow and scale.
void legend(cairo_t* cr) {
  roundedRect(cr, 330, 8, 166, 44, 5);
  paint(cr, pal::kWhite, Look{1.2, 0, 0.08}.withLine(hex(0x2A2630)));
  roundedRect(cr, 338, 15, 34, 30, 4);
  paint(cr, kRoute, Look{0, 0.2, 0.1});
  useFont(cr, Face::Black, 20);
  setColor(cr, pal::kWhite);
  text(cr, 355, 38, "20", Align::Centre);
  useFont(cr, Face::SansBold, 11);
  setColor(cr, hex(0x2A2630));
  text(cr, 380, 27, "Zdiby –");
  text(cr, 380, 42, "Klutovely");
  roundedRect(cr, 8, 330, 150, 62, 5);
  paint(cr, pal::kWhite, Look{1.0, 0, 0.05}.withLine(hex(0x8A8478)));
  useFont(cr, Face::Sans, 9);
  setColor(cr, hex(0x2A2630));
  line(cr, 16, 343, 36, 343);
  stroke(cr, kRoute, 4);
  text(cr, 44, 346, "linka 20");
  circle(cr, 26, 358, 3.6);
  paint(cr, pal::kWhite, Look{1.4, 0, 0}.withLine(hex(0x2A2630)));
  setColor(cr, hex(0x2A2630));
  text(cr, 44, 361, "zastávka");
  line(cr, 16, 373, 36, 373);
  stroke(cr, hex(0x3A3A44), 3);
  line(cr, 16, 373, 36, 373);
  cairo_set_dash(cr, kRailDash, 2, 0);
  stroke(cr, pal::kWhite, 1.6);
  cairo_set_dash(cr, nullptr, 0, 0);
  setColor(cr, hex(0x2A2630));
  text(cr, 44, 376, "železnice");
  line(cr, 100, 386, 150, 386);
  stroke(cr, hex(0x2A2630), 2);
  text(cr, 112, 382, "1 km");
  polygon(cr, {{480, 360}, {487, 380}, {480, 375}, {473, 380}});
  paint(cr, hex(0x2A2630), Look::flat(0));
  useFont(cr, Face::SansBold, 10);
  text(cr, 480, 393, "S", Align::Centre);
}

Picture routeMap() {
  Canvas cv(505, 401, false);
  cairo_t* cr = cv.cr();
  countryside(cr);
  waterAndRails(cr);
  lineThroughTheStops(cr);
  legend(cr);
  return cv.finish();
}

}  // namespace

void addRouteMap(Catalogue& c) { c.bmp(Tree::Data, "Textures/Mapa.bmp", routeMap); }

}  // namespace ag
