// The five bus models the player drives and their liveries, the wheel and
// the files: livery previews and wheel frames.
#include "buses.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"
#include "shell/line20.h"

namespace ag {

namespace {

struct Body {
  double x0, x1, roof, winTop, winBottom, belt, skirt;
  int style;
  BusModel::Mark mark;
};
using Mark = BusModel::Mark;

// clang-format off
constexpr Body kBodies[5] = {
//   rear  front  roof  window top, bottom  belt  skirt  style  mark
    {3,    395,   4,    20,  57,            60,   97,    0,     Mark::Classic},      // Karosa B731
    {16,   408,   6,    22,  59,            62,   98,    0,     Mark::TwinVents},    // Karosa B732
    {6,    443,   7,    22,  66,            69,   100,   2,     Mark::EngineTower},  // Kar. Renault
    {9,    386,   4,    20,  58,            61,   96,    1,     Mark::FrontDome},    // Karosa B951
    {8,    438,   11,   24,  66,            69,   100,   3,     Mark::RoofFairing},  // Irisbus Citelis
};
// clang-format on

BusModel dressed(const kz::BusModelInfo& g, const Body& b) {
  const auto doorX = [](const kz::DoorPlace& d) { return d.left - kz::kBusLeft; };
  const auto doorY = [](const kz::DoorPlace& d) { return d.top - kz::kBusTop; };
  const auto wheelX = [](const kz::WheelPlace& w) { return w.left + kz::kWheelSize / 2.0 - kz::kBusLeft; };
  return {g.name,
          g.liveryStem,
          g.dvere1.width == kKarosaDoorWidth ? DoorFamily::Karosa : DoorFamily::Renault,
          {doorX(g.dvere1), doorX(g.dvere2), doorX(g.dvere3)},
          {doorY(g.dvere1), doorY(g.dvere2), doorY(g.dvere3)},
          {wheelX(g.kolo1), wheelX(g.kolo2)},
          g.kolo1.top + kz::kWheelSize / 2.0 - kz::kBusTop,
          b.x0,
          b.x1,
          b.roof,
          b.winTop,
          b.winBottom,
          b.belt,
          b.skirt,
          b.style,
          b.mark};
}

}  // namespace

const std::array<BusModel, 5> kBusModels = [] {
  std::array<BusModel, 5> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = dressed(kz::kBusModels[i], kBodies[i]);
  return out;
}();

const std::array<Livery, 5> kLiveries = {{
    {hex(0xF3E8CB), hex(0xC9302C), hex(0xC9302C), hex(0xF8F4EA), false},  // city red and cream
    {hex(0xF6F7F9), hex(0x2F66B3), hex(0x2F66B3), hex(0xFFFFFF), false},  // regional blue
    {hex(0xFFD33D), hex(0x3C434D), hex(0x3C434D), hex(0xFFF3C4), false},  // sunny yellow
    {hex(0xA5D672), hex(0x2E7D46), hex(0xFFFFFF), hex(0xEEF6E2), false},  // spring green
    {hex(0x6C4C9E), hex(0x3B2A5E), hex(0xF2C14E), hex(0xEDE6F5), true},   // the line's own advert
}};

const std::array<Livery, 5> kCityLiveries = {{
    {hex(0xF7F7F5), hex(0xD0312D), hex(0xD0312D), hex(0xFFFFFF), false},
    {hex(0xF7F3E6), hex(0x1E9AA8), hex(0x1E9AA8), hex(0xFFFFFF), false},
    {hex(0xF6A33A), hex(0xF6F2EA), hex(0xFFFFFF), hex(0xFFF1DC), false},
    {hex(0x2E5FA8), hex(0xF2C230), hex(0xF2C230), hex(0xE6EEF8), false},
    {hex(0xF4F6F2), hex(0x3E9A4A), hex(0x3E9A4A), hex(0xFFFFFF), false},
}};

void drawWheel(cairo_t* cr, double cx, double cy, double r, double angle) {
  const double s = r / kWheelRadius;
  circle(cr, cx, cy, r - 0.6);
  paint(cr, hex(0x26272B), Look{1.2 * s, 0.25, 0.15}.withLine(hex(0x0E0F12)));
  circle(cr, cx, cy, r * 0.78);
  stroke(cr, hex(0x3A3C42), 1.0 * s);
  circle(cr, cx, cy, r * 0.6);
  paint(cr, hex(0xC7CDD4), Look{1.1 * s, 0.35, 0.25}.withLine(hex(0x5A6068)));
  circle(cr, cx, cy, r * 0.5);
  stroke(cr, hex(0x9AA1AA), 0.9 * s);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // Five vents and ten nuts: a quarter turn of this wheel reads as a small
  // step forward, so four frames make it roll.
  for (int k = 0; k < 5; ++k) {
    double a = k * 2 * M_PI / 5 - M_PI / 2;
    ellipse(cr, 0.5 * r * std::cos(a) * 0.86, 0.5 * r * std::sin(a) * 0.86, 1.9 * s, 1.9 * s);
    setColor(cr, hex(0x3B4047));
    cairo_fill(cr);
  }
  for (int k = 0; k < 10; ++k) {
    double a = k * 2 * M_PI / 10;
    circle(cr, 0.3 * r * std::cos(a), 0.3 * r * std::sin(a), 1.05 * s);
    setColor(cr, hex(0x6C737C));
    cairo_fill(cr);
  }
  circle(cr, 0, 0, 0.17 * r);
  paint(cr, hex(0x4A5058), Look{0.8 * s, 0.4, 0.1});
  // One nut painted bright, the way wheel markers are, so the turn shows.
  circle(cr, 0.3 * r, 0, 1.2 * s);
  setColor(cr, hex(0xE8C547));
  cairo_fill(cr);
  cairo_restore(cr);
}

void addBuses(Catalogue& c) {
  // Liveries are as wide as the bus picture control (457): the longer
  // low-floor models reach x 443 with their front doors.
  for (const BusModel& m : kBusModels)
    for (int l = 0; l < 5; ++l)
      c.bmp(Tree::Data, m.liveryStem + std::to_string(l) + ".bmp", [&m, l] {
        Canvas cv(457, 105, true);
        drawBus(cv.cr(), m, kLiveries[static_cast<std::size_t>(l)]);
        return cv.finish();
      });
  // The built-in preview: the Karosa B731 of the first shift.
  c.bmp(Tree::Builtin, "Image3.bmp", [] {
    Canvas cv(396, 105, true);
    drawBus(cv.cr(), kBusModels[0], kLiveries[0]);
    return cv.finish();
  });
  for (int f = 1; f <= 4; ++f)
    c.bmp(Tree::Data, "Textures/Vozy/Kolo" + std::to_string(f) + ".bmp", [f] {
      Canvas cv(41, 41, true);
      drawWheel(cv.cr(), 20.5, 20.5, kWheelRadius, (f - 1) * M_PI / 2);
      return cv.finish();
    });
  c.bmp(Tree::Builtin, "Kolo.bmp", [] {
    Canvas cv(37, 37, true);
    drawWheel(cv.cr(), 18.5, 18.5, 18.5, 0);
    return cv.finish();
  });
}

// Another line's buses carry its own side board: the liveries of the models
// its shifts drive, under the line's folder.
void addLineBuses(Catalogue& c, const LineArt& line) {
  if (line.number() == 20) return;
  const Board board{std::to_string(line.number()), upperCase(line.file.stops.back().name),
                    upperCase(line.file.stops.front().name)};
  std::vector<std::size_t> models;
  for (const kz::LineShift& s : line.file.shifts)
    if (std::find(models.begin(), models.end(), static_cast<std::size_t>(s.model)) == models.end())
      models.push_back(static_cast<std::size_t>(s.model));
  std::sort(models.begin(), models.end());
  for (std::size_t k : models) {
    const BusModel& m = kBusModels[k];
    for (int l = 0; l < 5; ++l)
      c.bmp(Tree::Data, line.path(m.liveryStem + std::to_string(l) + ".bmp"), [&m, l, board] {
        Canvas cv(457, 105, true);
        drawBus(cv.cr(), m, kLiveries[static_cast<std::size_t>(l)], true, false, board);
        return cv.finish();
      });
  }
}

}  // namespace ag
