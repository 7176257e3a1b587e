// The route map of a line, 505 x 401: the line through its stops on a
// country map, with the stop names. The game lays its bus marker over the
// stop dots. Line 20's country and name places were composed by hand; any
// other line's are laid out around its stops.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"
#include "rng.h"

namespace ag {
namespace {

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

// Strokes the current path as a railway: dark, with white sleepers' gaps.
void rails(cairo_t* cr) {
  cairo_path_t* path = cairo_copy_path(cr);
  stroke(cr, hex(0x3A3A44), 3);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  cairo_set_dash(cr, kRailDash, 2, 0);
  stroke(cr, pal::kWhite, 1.6);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void paperAndGrid(cairo_t* cr) {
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
}

// Line 20's country: paper with its grid, fields, woods, the town and the park.
void countryside(cairo_t* cr) {
  paperAndGrid(cr);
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

// Line 20's river, railway and the roads that the line does not take.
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
  rails(cr);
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

using Points = std::vector<Point>;

Points stopPoints(const kz::LineFile& line) {
  Points pts;
  for (const kz::LineFileStop& st : line.stops)
    pts.push_back({static_cast<double>(st.mapX), static_cast<double>(st.mapY)});
  return pts;
}

// Where a name would sit and the box it would cover.
struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
  bool holds(const Point& p) const { return p.first > x0 && p.first < x1 && p.second > y0 && p.second < y1; }
};

Box labelBox(cairo_t* cr, const Point& at, const Tag& t, const std::string& name, bool bold) {
  useFont(cr, Face::SansCondBold, bold ? 10 : 9);
  const double w = textWidth(cr, name), x = at.first + t.dx, y = at.second + t.dy;
  const double left = t.align == Align::Left ? x : t.align == Align::Right ? x - w : x - w / 2;
  return {left - 2, y - 10, left + w + 2, y + 3};
}

// Points along the drawn line (the curve smoothPath draws), a few pixels apart.
Points along(const Points& p) {
  Points out;
  const int n = static_cast<int>(p.size());
  for (int i = 0; i + 1 < n; ++i) {
    auto p0 = p[std::max(0, i - 1)], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(n - 1, i + 2)];
    const Point c1{p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6};
    const Point c2{p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6};
    for (int k = 0; k < 16; ++k) {
      const double t = k / 16.0, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      out.push_back({a * p1.first + b * c1.first + c * c2.first + d * p2.first,
                     a * p1.second + b * c1.second + c * c2.second + d * p2.second});
    }
  }
  out.push_back(p.back());
  return out;
}

// The legend boxes, which the names keep clear of.
constexpr Box kLegendBoxes[] = {{330, 8, 496, 52}, {8, 330, 158, 392}};

// Beside each dot, the first place where its name covers least: other names,
// the line, the dots, the legend and the edge of the map.
std::vector<Tag> placeNames(cairo_t* cr, const kz::LineFile& line, const Points& pts) {
  constexpr Tag kPlaces[] = {{9, 4, Align::Left}, {-9, 4, Align::Right}, {0, -10, Align::Centre}, {0, 18, Align::Centre}};
  const Points route = along(pts);
  std::vector<Box> taken;
  std::vector<Tag> out;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const bool end = i == 0 || i + 1 == pts.size();
    int best = 0;
    double bestCost = 1e9;
    for (int k = 0; k < 4; ++k) {
      const Box b = labelBox(cr, pts[i], kPlaces[k], line.stops[i].name, end);
      double cost = b.x0 < 2 || b.x1 > 503 || b.y0 < 2 || b.y1 > 399 ? 1000 : 0;
      for (const Box& t : taken) cost += t.overlaps(b) ? 100 : 0;
      for (const Box& l : kLegendBoxes) cost += l.overlaps(b) ? 100 : 0;
      for (const Point& p : pts) cost += b.holds(p) ? 50 : 0;
      const Box wider{b.x0 - 3, b.y0 - 3, b.x1 + 3, b.y1 + 3};
      for (const Point& p : route) cost += wider.holds(p) ? 10 : 0;
      if (cost < bestCost) bestCost = cost, best = k;
    }
    out.push_back(kPlaces[best]);
    taken.push_back(labelBox(cr, pts[i], kPlaces[best], line.stops[i].name, end));
  }
  return out;
}

// The line: a white casing, then the red line through every stop, the
// turning loop at the last stop and the named stop dots.
void lineThroughTheStops(cairo_t* cr, const LineArt& line) {
  const Points pts = stopPoints(line.file);
  const int n = static_cast<int>(pts.size());
  const std::vector<Tag> tags = line.handMade() && n == std::ssize(kTags) ? std::vector<Tag>(std::begin(kTags), std::end(kTags))
                                                                        : placeNames(cr, line.file, pts);
  smoothPath(cr, pts.data(), n);
  stroke(cr, pal::kWhite, 8);
  smoothPath(cr, pts.data(), n);
  stroke(cr, kRoute, 4.5);
  // The turning loop at the last stop.
  circle(cr, pts.back().first - 14, pts.back().second, 8);
  stroke(cr, kRoute, 3);
  for (int i = 0; i < n; ++i) {
    const bool end = i == 0 || i == n - 1;
    circle(cr, pts[i].first, pts[i].second, end ? 6 : 4.2);
    paint(cr, pal::kWhite, Look{end ? 2.2 : 1.6, 0, 0}.withLine(hex(0x2A2630)));
    label(cr, pts[i].first + tags[i].dx, pts[i].second + tags[i].dy, line.file.stops[i].name, tags[i].align, end);
  }
}

// Where the line crosses a railway: the middle of each stretch of road with
// a train, placed between the stops by distance; and the way the line runs there.
struct Crossing {
  Point at, along;
};
std::vector<Crossing> railwayCrossings(const kz::LineFile& line) {
  std::vector<Crossing> out;
  const Points pts = stopPoints(line);
  for (const kz::LineRoad& r : line.road) {
    if (r.extra != kz::LineRoadExtra::Train) continue;
    const double d = (r.lower + r.upper) / 2.0;
    std::size_t i = 0;
    while (i + 2 < pts.size() && line.stops[i + 1].distance < d) ++i;
    const double d0 = line.stops[i].distance, d1 = line.stops[i + 1].distance;
    const double t = std::clamp((d - d0) / (d1 - d0), 0.0, 1.0);
    const Point a = pts[i], b = pts[i + 1];
    out.push_back({{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t},
                   {b.first - a.first, b.second - a.second}});
  }
  return out;
}

// A railway across the whole map, square to the line where it crosses it.
void railway(cairo_t* cr, const Crossing& c) {
  const double len = std::max(1.0, std::hypot(c.along.first, c.along.second));
  const double nx = -c.along.second / len, ny = c.along.first / len;
  cairo_move_to(cr, c.at.first - nx * 700, c.at.second - ny * 700);
  cairo_curve_to(cr, c.at.first - nx * 200 + ny * 40, c.at.second - ny * 200 - nx * 40, c.at.first - nx * 60,
                 c.at.second - ny * 60, c.at.first, c.at.second);
  cairo_line_to(cr, c.at.first + nx * 700, c.at.second + ny * 700);
  rails(cr);
}

// Paper and grid, then fields and woods where the line does not run, the
// town where the line's platform stops gather.
void countrysideAround(cairo_t* cr, const LineArt& l) {
  paperAndGrid(cr);
  const Points pts = stopPoints(l.file), route = along(pts);
  const auto clear = [&](double cx, double cy, double rx, double ry) {
    for (const Point& p : route)
      if (std::hypot((p.first - cx) / (rx + 16), (p.second - cy) / (ry + 16)) < 1) return false;
    for (const Box& b : kLegendBoxes)
      if (b.overlaps({cx - rx, cy - ry, cx + rx, cy + ry})) return false;
    return true;
  };
  Rng r("map country " + std::to_string(l.number()));
  for (int k = 0, fields = 0; k < 60 && fields < 4; ++k) {
    const double w = r.range(50, 80), h = r.range(30, 50), x = r.range(0, 505 - w), y = r.range(0, 401 - h);
    if (!clear(x + w / 2, y + h / 2, w / 2, h / 2)) continue;
    roundedRect(cr, x, y, w, h, 6);
    paint(cr, hex(0xEDE7B0), Look{0.8, 0, 0}.withLine(hex(0xD9CF8A)));
    ++fields;
  }
  for (int k = 0, woodsDrawn = 0; k < 80 && woodsDrawn < 7; ++k) {
    const double rx = r.range(30, 65), ry = r.range(22, 42), cx = r.range(rx, 505 - rx), cy = r.range(ry, 401 - ry);
    if (!clear(cx, cy, rx, ry)) continue;
    woods(cr, cx, cy, rx, ry, static_cast<unsigned>(k + 1));
    ++woodsDrawn;
  }
  // The town around the platform stops, under the line.
  Points town;
  for (std::size_t i = 0; i < pts.size(); ++i)
    if (l.file.stops[i].style == 3) town.push_back(pts[i]);
  if (town.size() < 2) return;
  double x0 = 505, y0 = 401, x1 = 0, y1 = 0;
  for (const Point& p : town) {
    x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
    y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
  }
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, rx = (x1 - x0) / 2 + 30, ry = (y1 - y0) / 2 + 25;
  blob(cr, cx, cy, rx, ry, 8);
  paint(cr, kTown, Look{1.0, 0, 0}.withLine(hex(0xCFC5AF)));
  for (int k = 0; k < 60; ++k) {
    double x = cx - rx + r.unit() * rx * 2, y = cy - ry + r.unit() * ry * 2;
    if (std::hypot((x - cx) / rx, (y - cy) / ry) > 0.75) continue;
    rect(cr, x, y, r.range(5, 10), r.range(4, 8));
    setColor(cr, hex(0xC9BEA6));
    cairo_fill(cr);
  }
}

void railwaysAround(cairo_t* cr, const LineArt& l) {
  for (const Crossing& c : railwayCrossings(l.file)) railway(cr, c);
}

// Title (the line's number and its name, split at its dash), legend, north
// arrow and scale.
void legend(cairo_t* cr, const LineArt& l) {
  const std::string number = std::to_string(l.number()), &name = l.file.name;
  const std::size_t dash = name.find(" – ");
  const std::string first = dash == std::string::npos ? name : name.substr(0, dash) + " –";
  const std::string second = dash == std::string::npos ? "" : name.substr(dash + 5);
  roundedRect(cr, 330, 8, 166, 44, 5);
  paint(cr, pal::kWhite, Look{1.2, 0, 0.08}.withLine(hex(0x2A2630)));
  roundedRect(cr, 338, 15, 34, 30, 4);
  paint(cr, kRoute, Look{0, 0.2, 0.1});
  setColor(cr, pal::kWhite);
  fittedText(cr, 355, 38, number, Face::Black, 20, 30, Align::Centre);
  setColor(cr, hex(0x2A2630));
  fittedText(cr, 380, 27, first, Face::SansBold, 11, 112, Align::Left);
  fittedText(cr, 380, 42, second, Face::SansBold, 11, 112, Align::Left);
  roundedRect(cr, 8, 330, 150, 62, 5);
  paint(cr, pal::kWhite, Look{1.0, 0, 0.05}.withLine(hex(0x8A8478)));
  useFont(cr, Face::Sans, 9);
  setColor(cr, hex(0x2A2630));
  line(cr, 16, 343, 36, 343);
  stroke(cr, kRoute, 4);
  text(cr, 44, 346, "linka " + number);
  circle(cr, 26, 358, 3.6);
  paint(cr, pal::kWhite, Look{1.4, 0, 0}.withLine(hex(0x2A2630)));
  setColor(cr, hex(0x2A2630));
  text(cr, 44, 361, "zastávka");
  if (l.handMade() || !railwayCrossings(l.file).empty()) {
    line(cr, 16, 373, 36, 373);
    rails(cr);
    setColor(cr, hex(0x2A2630));
    text(cr, 44, 376, "železnice");
  }
  line(cr, 100, 386, 150, 386);
  stroke(cr, hex(0x2A2630), 2);
  text(cr, 112, 382, "1 km");
  polygon(cr, {{480, 360}, {487, 380}, {480, 375}, {473, 380}});
  paint(cr, hex(0x2A2630), Look::flat(0));
  useFont(cr, Face::SansBold, 10);
  text(cr, 480, 393, "S", Align::Centre);
}

Picture routeMap(const LineArt& l) {
  Canvas cv(505, 401, false);
  cairo_t* cr = cv.cr();
  if (l.handMade()) {
    countryside(cr);
    waterAndRails(cr);
  } else {
    countrysideAround(cr, l);
    railwaysAround(cr, l);
  }
  lineThroughTheStops(cr, l);
  legend(cr, l);
  return cv.finish();
}

}  // namespace

void addRouteMap(Catalogue& c, const LineArt& line) {
  c.bmp(Tree::Data, line.path("Textures/Mapa.bmp"), [&line] { return routeMap(line); });
}

}  // namespace ag
