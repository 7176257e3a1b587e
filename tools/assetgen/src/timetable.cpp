// The timetable of line 20, 393 x 489: the stops from Zdiby to Klutovely
// with the departures of the nine shifts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "line20.h"
#include "palette.h"

namespace ag {

namespace line20 {
int minutesTo(int stop) {
  // Planned minutes at the stops where shifts end, in between by distance.
  struct Anchor {
    int stop, minutes;
  };
  static constexpr Anchor kAnchors[] = {{0, 0}, {7, 8}, {12, 16}, {16, 23}, {19, 29}};
  for (std::size_t k = 0; k + 1 < std::size(kAnchors); ++k) {
    const Anchor a = kAnchors[k], b = kAnchors[k + 1];
    if (stop >= a.stop && stop <= b.stop) {
      double da = kStops[static_cast<std::size_t>(a.stop)].distance,
             db = kStops[static_cast<std::size_t>(b.stop)].distance;
      double d = kStops[static_cast<std::size_t>(stop)].distance;
      return static_cast<int>(std::lround(a.minutes + (b.minutes - a.minutes) * (d - da) / (db - da)));
    }
  }
  return 0;
}
}  // namespace line20

namespace {

using namespace line20;

Picture timetable() {
  Canvas cv(393, 489, false);
  cairo_t* cr = cv.cr();
  const Rgb ink = hex(0x1E1B24), rule = hex(0xB9B3A4);
  rect(cr, 0, 0, 393, 489);
  setColor(cr, hex(0xFBFAF4));
  cairo_fill(cr);
  rect(cr, 1.5, 1.5, 390, 486);
  stroke(cr, ink, 2);
  // Header: the line number in its box, the direction.
  rect(cr, 3, 3, 387, 50);
  setColor(cr, hex(0xF5D547));
  cairo_fill(cr);
  roundedRect(cr, 10, 9, 54, 38, 4);
  paint(cr, ink, Look::flat(0));
  useFont(cr, Face::Black, 30);
  setColor(cr, pal::kWhite);
  text(cr, 37, 39, "20", Align::Centre);
  setColor(cr, ink);
  useFont(cr, Face::SansBold, 15);
  text(cr, 74, 26, "Zdiby → Klutovely");
  useFont(cr, Face::Sans, 9.5);
  text(cr, 74, 42, "JÍZDNÍ ŘÁD · platí v pracovní dny");
  // The nine shifts in order of departure.
  std::vector<Shift> shifts(kShifts.begin(), kShifts.end());
  std::sort(shifts.begin(), shifts.end(), [](const Shift& a, const Shift& b) { return a.startHour < b.startHour; });
  const double nameW = 142, colW = 27, top = 57, headH = 28, rowH = 17.6;
  const double x0 = 6;
  // Column heads: hour and variant.
  for (std::size_t k = 0; k < shifts.size(); ++k) {
    double x = x0 + nameW + k * colW;
    rect(cr, x, top, colW, headH);
    setColor(cr, k % 2 ? hex(0xEDEAE0) : hex(0xF6F4EC));
    cairo_fill(cr);
    useFont(cr, Face::Black, 14);
    setColor(cr, ink);
    text(cr, x + colW / 2, top + 14, std::to_string(shifts[k].startHour), Align::Centre);
    useFont(cr, Face::SansCondBold, 8.5);
    setColor(cr, hex(0xB3261E));
    text(cr, x + colW / 2, top + 25, shifts[k].line, Align::Centre);
  }
  useFont(cr, Face::SansBold, 9);
  setColor(cr, ink);
  text(cr, x0 + 4, top + 13, "zastávka");
  useFont(cr, Face::Sans, 8);
  text(cr, x0 + 4, top + 25, "hodina / linka");
  text(cr, x0 + nameW - 4, top + 25, "min", Align::Right);
  line(cr, x0, top + headH + 0.5, 387, top + headH + 0.5);
  stroke(cr, ink, 1.4);
  for (int i = 0; i < 20; ++i) {
    double y = top + headH + i * rowH;
    if (i % 2) {
      rect(cr, x0, y, 381, rowH);
      setColor(cr, hex(0xF1EEE3));
      cairo_fill(cr);
    }
    const int m = minutesTo(i);
    useFont(cr, i == 0 || i == 19 ? Face::SansBold : Face::Sans, 9.5);
    setColor(cr, ink);
    text(cr, x0 + 4, y + 12.6, kStops[static_cast<std::size_t>(i)].name);
    useFont(cr, Face::Sans, 8.5);
    setColor(cr, hex(0x6A6470));
    text(cr, x0 + nameW - 4, y + 12.6, std::to_string(m), Align::Right);
    for (std::size_t k = 0; k < shifts.size(); ++k) {
      double x = x0 + nameW + k * colW + colW / 2;
      const bool runs = i < shifts[k].lastStop;
      const bool last = i == shifts[k].lastStop - 1;
      char cell[8];
      std::snprintf(cell, sizeof cell, "%02d", m);
      useFont(cr, last ? Face::SansBold : Face::Sans, 9.5);
      setColor(cr, runs ? ink : hex(0xB9B3A4));
      text(cr, x, y + 12.6, runs ? cell : "–", Align::Centre);
      if (last) {
        line(cr, x - 9, y + rowH - 2.5, x + 9, y + rowH - 2.5);
        stroke(cr, hex(0xB3261E), 1.4);
      }
    }
    line(cr, x0, y + rowH + 0.5, 387, y + rowH + 0.5);
    stroke(cr, rule, 0.6);
  }
  for (std::size_t k = 0; k <= shifts.size(); ++k) {
    double x = x0 + nameW + k * colW + 0.5;
    line(cr, x, top, x, top + headH + 20 * rowH);
    stroke(cr, rule, 0.8);
  }
  // Notes.
  const double ny = top + headH + 20 * rowH + 13;
  useFont(cr, Face::Sans, 8.5);
  setColor(cr, ink);
  text(cr, x0 + 4, ny, "Podtržený čas: spoj zde končí, dále nejede (–).");
  text(cr, x0 + 4, ny + 12, "20X jede do Slavkova náměstí, 20N k Zámečku,");
  text(cr, x0 + 4, ny + 24, "20o k Loděnici nebo až na konečnou.");
  return cv.finish();
}

}  // namespace

void addTimetable(Catalogue& c) { c.bmp(Tree::Data, "JizdniRady/20a.bmp", timetable); }

}  // namespace ag
