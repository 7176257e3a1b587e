// The timetable of line 20, 393 x 489: the stops from Zdiby to Klutovely
// with the departures of the nine shifts.
#include <algorithm>
#include <cstdio>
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

using kz::kLine20;
using kz::Mission;

constexpr Rgb kInk = hex(0x1E1B24), kRule = hex(0xB9B3A4), kRed = hex(0xB3261E);

// The grid: the stop names, then one column a shift.
constexpr double kLeft = 6, kNameW = 142, kColW = 27, kTop = 57, kHeadH = 28, kRowH = 17.6;
constexpr int kRows = kz::kLine20Stops;

// The line number in its box and the direction.
void header(cairo_t* cr) {
  rect(cr, 0, 0, 393, 489);
  setColor(cr, hex(0xFBFAF4));
  cairo_fill(cr);
  rect(cr, 1.5, 1.5, 390, 486);
  stroke(cr, kInk, 2);
  rect(cr, 3, 3, 387, 50);
  setColor(cr, hex(0xF5D547));
  cairo_fill(cr);
  roundedRect(cr, 10, 9, 54, 38, 4);
  paint(cr, kInk, Look::flat(0));
  useFont(cr, Face::Black, 30);
  setColor(cr, pal::kWhite);
  text(cr, 37, 39, "20", Align::Centre);
  setColor(cr, kInk);
  useFont(cr, Face::SansBold, 15);
  text(cr, 74, 26, "Zdiby → Klutovely");
  useFont(cr, Face::Sans, 9.5);
  text(cr, 74, 42, "JÍZDNÍ ŘÁD · platí v pracovní dny");
}

// Column heads: the hour and the line variant of each shift.
void columnHeads(cairo_t* cr, const std::vector<Mission>& shifts) {
  for (std::size_t k = 0; k < shifts.size(); ++k) {
    double x = kLeft + kNameW + k * kColW;
    rect(cr, x, kTop, kColW, kHeadH);
    setColor(cr, k % 2 ? hex(0xEDEAE0) : hex(0xF6F4EC));
    cairo_fill(cr);
    useFont(cr, Face::Black, 14);
    setColor(cr, kInk);
    text(cr, x + kColW / 2, kTop + 14, std::to_string(shifts[k].startHour), Align::Centre);
    useFont(cr, Face::SansCondBold, 8.5);
    setColor(cr, kRed);
    text(cr, x + kColW / 2, kTop + 25, shifts[k].line, Align::Centre);
  }
  useFont(cr, Face::SansBold, 9);
  setColor(cr, kInk);
  text(cr, kLeft + 4, kTop + 13, "zastávka");
  useFont(cr, Face::Sans, 8);
  text(cr, kLeft + 4, kTop + 25, "hodina / linka");
  text(cr, kLeft + kNameW - 4, kTop + 25, "min", Align::Right);
  line(cr, kLeft, kTop + kHeadH + 0.5, 387, kTop + kHeadH + 0.5);
  stroke(cr, kInk, 1.4);
}

// One stop: its name, its minute from Zdiby, and the minute in every shift
// that runs there, underlined where the shift ends.
void stopRow(cairo_t* cr, int i, const std::vector<Mission>& shifts) {
  const double y = kTop + kHeadH + i * kRowH;
  if (i % 2) {
    rect(cr, kLeft, y, 381, kRowH);
    setColor(cr, hex(0xF1EEE3));
    cairo_fill(cr);
  }
  const int m = kLine20[i].minute;
  useFont(cr, i == 0 || i == kRows - 1 ? Face::SansBold : Face::Sans, 9.5);
  setColor(cr, kInk);
  text(cr, kLeft + 4, y + 12.6, std::string(kLine20[i].name));
  useFont(cr, Face::Sans, 8.5);
  setColor(cr, hex(0x6A6470));
  text(cr, kLeft + kNameW - 4, y + 12.6, std::to_string(m), Align::Right);
  for (std::size_t k = 0; k < shifts.size(); ++k) {
    double x = kLeft + kNameW + k * kColW + kColW / 2;
    const bool runs = i < shifts[k].lastStop;
    const bool last = i == shifts[k].lastStop - 1;
    char cell[8];
    std::snprintf(cell, sizeof cell, "%02d", m);
    useFont(cr, last ? Face::SansBold : Face::Sans, 9.5);
    setColor(cr, runs ? kInk : kRule);
    text(cr, x, y + 12.6, runs ? cell : "–", Align::Centre);
    if (last) {
      line(cr, x - 9, y + kRowH - 2.5, x + 9, y + kRowH - 2.5);
      stroke(cr, kRed, 1.4);
    }
  }
  line(cr, kLeft, y + kRowH + 0.5, 387, y + kRowH + 0.5);
  stroke(cr, kRule, 0.6);
}

void notes(cairo_t* cr) {
  const double ny = kTop + kHeadH + kRows * kRowH + 13;
  useFont(cr, Face::Sans, 8.5);
  setColor(cr, kInk);
  text(cr, kLeft + 4, ny, "Podtržený čas: spoj zde končí, dále nejede (–).");
  text(cr, kLeft + 4, ny + 12, "20X jede do Slavkova náměstí, 20N k Zámečku,");
  text(cr, kLeft + 4, ny + 24, "20o k Loděnici nebo až na konečnou.");
}

Picture timetable() {
  Canvas cv(393, 489, false);
  cairo_t* cr = cv.cr();
  header(cr);
  // The nine shifts in order of departure.
  std::vector<Mission> shifts(std::begin(kz::kMissions), std::end(kz::kMissions));
  std::sort(shifts.begin(), shifts.end(), [](const Mission& a, const Mission& b) { return a.startHour < b.startHour; });
  columnHeads(cr, shifts);
  for (int i = 0; i < kRows; ++i) stopRow(cr, i, shifts);
  for (std::size_t k = 0; k <= shifts.size(); ++k) {
    double x = kLeft + kNameW + k * kColW + 0.5;
    line(cr, x, kTop, x, kTop + kHeadH + kRows * kRowH);
    stroke(cr, kRule, 0.8);
  }
  notes(cr);
  return cv.finish();
}

}  // namespace

void addTimetable(Catalogue& c) { c.bmp(Tree::Data, "JizdniRady/20a.bmp", timetable); }

}  // namespace ag
