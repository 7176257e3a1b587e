// The timetable of a line, 393 x 489: its stops from the first to the last
// with the departures of its shifts.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {
namespace {

using kz::LineShift;

constexpr Rgb kInk = hex(0x1E1B24), kRule = hex(0xB9B3A4), kRed = hex(0xB3261E);

// The grid: the stop names, then one column a shift. Twenty stops fill it;
// a longer line has lower rows and smaller letters.
constexpr double kLeft = 6, kNameW = 142, kColW = 27, kTop = 57, kHeadH = 28, kTableH = 352;

struct Grid {
  int rows;
  double rowH, scale;  // the row's height, and its letters' against twenty rows
  explicit Grid(int stops) : rows(stops), rowH(std::min(17.6, kTableH / stops)), scale(rowH / 17.6) {}
  double bottom() const { return kTop + kHeadH + rows * rowH; }
};

// The line number in its box and the direction.
void header(cairo_t* cr, const kz::LineFile& line) {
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
  setColor(cr, pal::kWhite);
  fittedText(cr, 37, 39, std::to_string(line.number), Face::Black, 30, 48, Align::Centre);
  setColor(cr, kInk);
  fittedText(cr, 74, 26, line.stops.front().name + " → " + line.stops.back().name, Face::SansBold, 15, 310);
  useFont(cr, Face::Sans, 9.5);
  text(cr, 74, 42, "JÍZDNÍ ŘÁD · platí v pracovní dny");
}

// Column heads: the hour and the line variant of each shift.
void columnHeads(cairo_t* cr, const std::vector<LineShift>& shifts) {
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
    fittedText(cr, x + kColW / 2, kTop + 25, shifts[k].variant, Face::SansCondBold, 8.5, kColW - 2, Align::Centre);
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

// One stop: its name, its minute from the first stop, and the minute in
// every shift that runs there, underlined where the shift ends.
void stopRow(cairo_t* cr, const Grid& g, int i, const kz::LineFileStop& stop, const std::vector<LineShift>& shifts) {
  const double y = kTop + kHeadH + i * g.rowH, base = y + 12.6 * g.scale;
  if (i % 2) {
    rect(cr, kLeft, y, 381, g.rowH);
    setColor(cr, hex(0xF1EEE3));
    cairo_fill(cr);
  }
  const int m = stop.minute;
  setColor(cr, kInk);
  fittedText(cr, kLeft + 4, base, stop.name, i == 0 || i == g.rows - 1 ? Face::SansBold : Face::Sans, 9.5 * g.scale,
         kNameW - 26);
  useFont(cr, Face::Sans, 8.5 * g.scale);
  setColor(cr, hex(0x6A6470));
  text(cr, kLeft + kNameW - 4, base, std::to_string(m), Align::Right);
  for (std::size_t k = 0; k < shifts.size(); ++k) {
    double x = kLeft + kNameW + k * kColW + kColW / 2;
    const bool runs = i < shifts[k].lastStop;
    const bool last = i == shifts[k].lastStop - 1;
    char cell[8];
    std::snprintf(cell, sizeof cell, "%02d", m);
    useFont(cr, last ? Face::SansBold : Face::Sans, 9.5 * g.scale);
    setColor(cr, runs ? kInk : kRule);
    text(cr, x, base, runs ? cell : "–", Align::Centre);
    if (last) {
      line(cr, x - 9, y + g.rowH - 2.5 * g.scale, x + 9, y + g.rowH - 2.5 * g.scale);
      stroke(cr, kRed, 1.4);
    }
  }
  line(cr, kLeft, y + g.rowH + 0.5, 387, y + g.rowH + 0.5);
  stroke(cr, kRule, 0.6);
}

// Where each variant of the line goes: "7X do zastávky Luční, 7 až na
// konečnou." Line 20's sentence was written by hand, its stops declined.
std::string whereTheyGo(const kz::LineFile& line) {
  std::vector<std::pair<std::string, std::vector<int>>> ends;
  for (const LineShift& s : line.shifts) {
    auto it = std::find_if(ends.begin(), ends.end(), [&](const auto& e) { return e.first == s.variant; });
    if (it == ends.end()) it = ends.insert(ends.end(), {s.variant, {}});
    if (std::find(it->second.begin(), it->second.end(), s.lastStop) == it->second.end()) it->second.push_back(s.lastStop);
  }
  std::string out;
  for (auto& [variant, stops] : ends) {
    std::sort(stops.begin(), stops.end());
    out += (out.empty() ? "" : ", ") + variant + " ";
    for (std::size_t k = 0; k < stops.size(); ++k) {
      out += k == 0 ? "" : " nebo ";
      out += stops[k] == static_cast<int>(line.stops.size())
                 ? "až na konečnou"
                 : "do zastávky " + line.stops[static_cast<std::size_t>(stops[k] - 1)].name;
    }
  }
  return out + ".";
}

// The notes under the table, each sentence broken into lines that fit.
void notes(cairo_t* cr, const Grid& g, const LineArt& l) {
  std::vector<std::string> lines{"Podtržený čas: spoj zde končí, dále nejede (–)."};
  useFont(cr, Face::Sans, 8.5);
  if (l.handMade()) {
    lines.push_back("20X jede do Slavkova náměstí, 20N k Zámečku,");
    lines.push_back("20o k Loděnici nebo až na konečnou.");
  } else {
    std::string row;
    const std::string sentence = whereTheyGo(l.file);
    for (std::size_t at = 0; at < sentence.size();) {
      std::size_t space = sentence.find(' ', at + 1);
      if (space == std::string::npos) space = sentence.size();
      const std::string word = sentence.substr(at, space - at);
      if (!row.empty() && textWidth(cr, row + word) > 375) {
        lines.push_back(row);
        row = word.substr(1);
      } else {
        row += word;
      }
      at = space;
    }
    lines.push_back(row);
  }
  setColor(cr, kInk);
  const double ny = g.bottom() + 13;
  for (std::size_t k = 0; k < lines.size() && ny + 12 * k < 486; ++k) text(cr, kLeft + 4, ny + 12 * k, lines[k]);
}

Picture timetable(const LineArt& l) {
  Canvas cv(393, 489, false);
  cairo_t* cr = cv.cr();
  const Grid g(static_cast<int>(l.file.stops.size()));
  header(cr, l.file);
  // The shifts in order of departure.
  std::vector<LineShift> shifts = l.file.shifts;
  std::stable_sort(shifts.begin(), shifts.end(),
                   [](const LineShift& a, const LineShift& b) { return a.startHour < b.startHour; });
  columnHeads(cr, shifts);
  for (int i = 0; i < g.rows; ++i) stopRow(cr, g, i, l.file.stops[static_cast<std::size_t>(i)], shifts);
  for (std::size_t k = 0; k <= shifts.size(); ++k) {
    double x = kLeft + kNameW + k * kColW + 0.5;
    line(cr, x, kTop, x, g.bottom());
    stroke(cr, kRule, 0.8);
  }
  notes(cr, g, l);
  return cv.finish();
}

}  // namespace

void addTimetable(Catalogue& c, const LineArt& line) {
  c.bmp(Tree::Data, line.path("JizdniRady/20a.bmp"), [&line] { return timetable(line); });
}

}  // namespace ag
