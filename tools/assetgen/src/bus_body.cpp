// The body of a bus: outline, livery, windows, doors shut, lamps and the
// mirror, from the model's measurements.
#include <algorithm>
#include <cmath>
#include <vector>

#include "buses.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {

namespace {

constexpr Rgb kArch = hex(0x1B1D22);
constexpr Rgb kWindow = hex(0x34465A);
constexpr Rgb kWindowHi = hex(0x7E9DB8);
constexpr Rgb kRubber = hex(0x202329);

double frontRadius(const BusModel& m) {
  static constexpr double r[] = {9, 17, 15, 22};
  return r[m.style];
}

// The outline of the body, rear at the left, front at the right.
void bodyPath(cairo_t* cr, const BusModel& m) {
  const double rr = m.style == 0 ? 6 : 9, fr = frontRadius(m);
  const double rake = m.style == 0 ? 3 : 6;
  cairo_new_path(cr);
  cairo_move_to(cr, m.x0, m.skirt - 3);
  cairo_line_to(cr, m.x0, m.roof + rr);
  cairo_curve_to(cr, m.x0, m.roof + rr * 0.4, m.x0 + rr * 0.4, m.roof, m.x0 + rr, m.roof);
  cairo_line_to(cr, m.x1 - fr - rake, m.roof);
  cairo_curve_to(cr, m.x1 - fr * 0.35 - rake, m.roof, m.x1 - rake * 0.8, m.roof + fr * 0.4, m.x1 - rake * 0.55,
                 m.roof + fr);
  cairo_line_to(cr, m.x1, m.winBottom + 4);
  cairo_line_to(cr, m.x1, m.skirt - 4);
  cairo_line_to(cr, m.x1 - 4, m.skirt);
  cairo_line_to(cr, m.x0 + 3, m.skirt);
  cairo_close_path(cr);
}

struct Span {
  double a, b;
};

// Parts of the window band not taken by doors: where the side windows go.
std::vector<Span> windowSpans(const BusModel& m) {
  const double inset = m.doors == DoorFamily::Karosa ? 29 : 1;
  const double width = m.doors == DoorFamily::Karosa ? 52 : 55;
  std::vector<Span> doors;
  for (int k = 2; k >= 0; --k) doors.push_back({m.doorX[k] + inset - 2.0, m.doorX[k] + inset + width + 2.0});
  std::vector<Span> out;
  double at = m.x0 + 5;
  for (const Span& d : doors) {
    if (d.a - at > 14) out.push_back({at, d.a});
    at = d.b;
  }
  const double end = m.x1 - (m.style == 0 ? 9 : 14);
  if (end - at > 14) out.push_back({at, end});
  return out;
}

void windows(cairo_t* cr, const BusModel& m, const Livery& l) {
  const bool flush = m.style >= 2;  // modern buses: one black glazed band
  if (flush) {
    for (const Span& s : windowSpans(m)) {
      roundedRect(cr, s.a, m.winTop - 2, s.b - s.a, m.winBottom - m.winTop + 4, 4);
      paint(cr, kRubber, Look::flat(0));
    }
  }
  for (const Span& s : windowSpans(m)) {
    const double span = s.b - s.a, pillar = flush ? 2.5 : 4;
    int n = std::max(1, static_cast<int>(std::lround(span / (m.style == 0 ? 50.0 : 62.0))));
    double w = (span - pillar * (n + 1)) / n;
    for (int i = 0; i < n; ++i) {
      double x = s.a + pillar + i * (w + pillar);
      roundedRect(cr, x, m.winTop, w, m.winBottom - m.winTop, flush ? 2 : 3);
      cairo_pattern_t* g = cairo_pattern_create_linear(x, m.winTop, x + w * 0.6, m.winBottom);
      cairo_pattern_add_color_stop_rgb(g, 0, kWindowHi.r, kWindowHi.g, kWindowHi.b);
      cairo_pattern_add_color_stop_rgb(g, 0.45, kWindow.r, kWindow.g, kWindow.b);
      cairo_pattern_add_color_stop_rgb(g, 1, darker(kWindow, 0.25).r, darker(kWindow, 0.25).g, darker(kWindow, 0.25).b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      setColor(cr, flush ? kRubber : ink(l.body));
      cairo_set_line_width(cr, flush ? 1.0 : 1.4);
      cairo_stroke(cr);
      // A sheen across the glass.
      cairo_save(cr);
      roundedRect(cr, x, m.winTop, w, m.winBottom - m.winTop, 3);
      cairo_clip(cr);
      setColor(cr, pal::kWhite, 0.16);
      polygon(cr, {{x + w * 0.15, m.winBottom},
                   {x + w * 0.45, m.winTop},
                   {x + w * 0.62, m.winTop},
                   {x + w * 0.32, m.winBottom}});
      cairo_fill(cr);
      cairo_restore(cr);
      if (m.style == 0) {  // the sliding top lights of the Karosa 700
        line(cr, x + 1, m.winTop + 9, x + w - 1, m.winTop + 9);
        stroke(cr, kRubber, 1.2);
      }
    }
  }
}

void windscreen(cairo_t* cr, const BusModel& m) {
  const double fr = frontRadius(m), rake = m.style == 0 ? 3 : 6;
  const double top = m.style == 3 ? m.roof + 4 : m.winTop - 4;
  polygon(cr, {{m.x1 - rake * 0.55 - 7, top + (m.style == 0 ? 0 : fr * 0.3)},
               {m.x1 - rake * 0.5, std::max(top, m.roof + fr * 0.8)},
               {m.x1 - 0.5, m.winBottom + 6},
               {m.x1 - 6, m.winBottom + 6}});
  paint(cr, kWindow, Look{1.0, 0.35, 0.1});
}

void destinationBoard(cairo_t* cr, const BusModel& m, bool mirrored, const Board& board) {
  // The side board in the first window behind the front door.
  const double inset = m.doors == DoorFamily::Karosa ? 29 : 1;
  const double x = m.doorX[0] + inset - 66, y = m.winTop + (m.style == 0 ? 11 : 3);
  roundedRect(cr, x, y, 58, 12, 1.5);
  paint(cr, hex(0x121317), Look::flat(0.8));
  cairo_save(cr);
  if (mirrored) {
    cairo_translate(cr, 2 * x + 58, 0);
    cairo_scale(cr, -1, 1);
  }
  setColor(cr, hex(0xFFA21F));
  fittedText(cr, x + 3, y + 9.5, board.line, Face::SansCondBold, 8.5, 12);
  fittedText(cr, x + 16, y + 9, mirrored ? board.back : board.towards, Face::SansCondBold, 7, 42);
  cairo_restore(cr);
}

// The rear-view mirror on its arm, reaching forward from the front corner.
void mirror(cairo_t* cr, const BusModel& m) {
  const double x = m.x1 - (m.style == 0 ? 2 : 4), y = m.winTop + 2;
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 4, y - 3, x + 8, y - 2, x + 9, y + 3);
  stroke(cr, hex(0x1E2126), 2.2);
  roundedRect(cr, x + 6, y + 2, 6, 15, 2.5);
  paint(cr, hex(0x2B2E34), Look{1.0, 0.35, 0.1});
}

// Seams of the side panels under the windows.
void seams(cairo_t* cr, const BusModel& m, const Livery& l) {
  for (const Span& s : windowSpans(m)) {
    const double span = s.b - s.a;
    int n = std::max(1, static_cast<int>(std::lround(span / (m.style == 0 ? 50.0 : 62.0))));
    for (int i = 1; i < n; ++i) {
      double x = s.a + span * i / n;
      line(cr, x, m.belt + 6, x, m.skirt - 22);
      stroke(cr, darker(l.body, 0.12), 0.8);
    }
  }
  line(cr, m.x0 + 2, m.belt + 5.5, m.x1 - 2, m.belt + 5.5);
  stroke(cr, lighter(l.body, 0.5), 0.8);
}

void lamps(cairo_t* cr, const BusModel& m) {
  // Headlight and indicator at the front, tail lights at the rear.
  roundedRect(cr, m.x1 - 5, m.skirt - 19, 5, 7, 1.5);
  paint(cr, hex(0xFFF6D0), Look::flat(0.8));
  roundedRect(cr, m.x1 - 4, m.skirt - 27, 4, 5, 1);
  paint(cr, pal::kAmber, Look::flat(0.8));
  roundedRect(cr, m.x0, m.skirt - 21, 4, 9, 1);
  paint(cr, pal::kSignRed, Look::flat(0.8));
  roundedRect(cr, m.x0, m.skirt - 27, 4, 5, 1);
  paint(cr, pal::kAmber, Look::flat(0.8));
  // Bumpers.
  roundedRect(cr, m.x1 - 16, m.skirt - 8, 17, 8, 2);
  paint(cr, hex(0x2B2E34), Look{1, 0.25, 0.1});
  roundedRect(cr, m.x0 - 1, m.skirt - 8, 15, 8, 2);
  paint(cr, hex(0x2B2E34), Look{1, 0.25, 0.1});
}

void roofDetails(cairo_t* cr, const BusModel& m, const Livery& l) {
  if (m.style == 3) {  // air conditioning on the Citelis roof
    roundedRect(cr, m.x0 + 150, m.roof - 7, 170, 9, 4);
    paint(cr, lighter(l.roof, 0.2), Look{1.2, 0.3, 0.2});
  } else if (m.style == 2) {
    roundedRect(cr, m.x0 + 175, m.roof - 4, 120, 6, 3);
    paint(cr, lighter(l.roof, 0.2), Look{1.2, 0.3, 0.2});
  } else {
    for (double x : {m.x0 + 110.0, m.x0 + 250.0}) {
      polygon(cr, {{x, m.roof + 1}, {x + 4, m.roof - 3}, {x + 26, m.roof - 3}, {x + 30, m.roof + 1}});
      paint(cr, lighter(l.roof, 0.1), Look{1.1, 0.2, 0.2});
    }
  }
}

// The line's own advert: its slogans along the skirt, wherever the doors and
// wheel arches leave room, with stars between.
void advert(cairo_t* cr, const BusModel& m, const Livery& l, bool mirrored, const Board& board) {
  const double inset = m.doors == DoorFamily::Karosa ? 29 : 1;
  const double dw = m.doors == DoorFamily::Karosa ? 52 : 55;
  std::vector<Span> blocked;
  for (int k = 0; k < 3; ++k) blocked.push_back({m.doorX[k] + inset - 3, m.doorX[k] + inset + dw + 3});
  for (double wx : m.wheelX) blocked.push_back({wx - kWheelRadius - 5, wx + kWheelRadius + 5});
  std::sort(blocked.begin(), blocked.end(), [](const Span& a, const Span& b) { return a.a < b.a; });
  std::vector<Span> free;
  double at = m.x0 + 14;
  for (const Span& b : blocked) {
    if (b.a - at > 24) free.push_back({at, b.a});
    at = std::max(at, b.b);
  }
  if (m.x1 - 20 - at > 24) free.push_back({at, m.x1 - 20});
  const std::string words[] = {"JEZDĚTE S NÁMI", "LINKA " + board.line, board.line};
  const double baseY = m.skirt - 6;
  useFont(cr, Face::Black, 12);
  for (const Span& f : free) {
    for (const std::string& wd : words) {
      if (textWidth(cr, wd) > f.b - f.a - 6) continue;
      const double cx = (f.a + f.b) / 2;
      cairo_save(cr);
      if (mirrored) {
        cairo_translate(cr, 2 * cx, 0);
        cairo_scale(cr, -1, 1);
      }
      setColor(cr, l.stripe);
      text(cr, cx, baseY, wd, Align::Centre);
      cairo_restore(cr);
      break;
    }
  }
  // Stars in the band under the windows.
  setColor(cr, l.stripe);
  for (double x = m.x0 + 40; x < m.x1 - 30; x += 57) {
    cairo_save(cr);
    cairo_translate(cr, x, m.belt + 11);
    cairo_move_to(cr, 0, -3.5);
    for (int k = 1; k < 10; ++k) {
      double ang = -M_PI / 2 + k * M_PI / 5, r = (k % 2) ? 1.5 : 3.5;
      cairo_line_to(cr, r * std::cos(ang), r * std::sin(ang));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void livery(cairo_t* cr, const BusModel& m, const Livery& l, bool mirrored, const Board& board) {
  cairo_save(cr);
  bodyPath(cr, m);
  cairo_clip(cr);
  // Roof band, the stripe under the windows and the darker skirt.
  rect(cr, m.x0 - 2, m.roof - 2, m.x1 - m.x0 + 4, m.winTop - m.roof - 3);
  setColor(cr, l.roof);
  cairo_fill(cr);
  rect(cr, m.x0 - 2, m.belt, m.x1 - m.x0 + 4, 5);
  setColor(cr, l.stripe);
  cairo_fill(cr);
  rect(cr, m.x0 - 2, m.skirt - 21, m.x1 - m.x0 + 4, 22);
  setColor(cr, l.lower);
  cairo_fill(cr);
  rect(cr, m.x0 - 2, m.skirt - 21, m.x1 - m.x0 + 4, 1.2);
  setColor(cr, ink(l.lower), 0.6);
  cairo_fill(cr);
  if (m.style == 0) {  // the Karosa's rear engine louvres
    for (int k = 0; k < 5; ++k) {
      line(cr, m.x0 + 8, m.belt + 11 + k * 4, m.x0 + 27, m.belt + 11 + k * 4);
      stroke(cr, ink(l.body), 1.1);
    }
  }
  if (l.advert) advert(cr, m, l, mirrored, board);
  // Soft shading of the whole side: lit from above.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, m.roof, 0, m.skirt);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.05, 0.22);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Wheel arches.
  for (double wx : m.wheelX) {
    circle(cr, wx, m.wheelY, kWheelRadius + 2.5);
    setColor(cr, ink(l.lower));
    cairo_fill(cr);
    circle(cr, wx, m.wheelY, kWheelRadius + 1.5);
    setColor(cr, kArch);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// What tells the models apart at a glance, beyond their outlines: the
// B731 is the plain classic; the B732 carries a dark window band with its
// top lights and two big roof vents; the B951 a raised route-number dome
// over a dark front; the Renault its engine tower at the rear; the Citelis a
// roof fairing the whole length and a chrome line along its low floor.
void markBehind(cairo_t* cr, const BusModel& m) {
  if (m.mark == BusModel::Mark::RoofFairing) {
    roundedRect(cr, m.x0 + 20, m.roof - 9, m.x1 - m.x0 - 60, 11, 5);
    paint(cr, hex(0xD9DDE2), Look{1.2, 0.35, 0.2}.withLine(hex(0x7A808A)));
  }
}

void markOver(cairo_t* cr, const BusModel& m, const Livery& l, bool mirrored, const Board& board) {
  using Mark = BusModel::Mark;
  switch (m.mark) {
    case Mark::Classic:
      break;
    case Mark::TwinVents:
      // A dark band round the side windows, and two tall roof vents.
      for (const Span& s : windowSpans(m)) {
        roundedRect(cr, s.a + 1, m.winTop - 3, s.b - s.a - 2, m.winBottom - m.winTop + 6, 3);
        stroke(cr, kRubber, 2.6);
      }
      for (double x : {m.x0 + 60.0, m.x0 + 300.0}) {
        roundedRect(cr, x, 0.5, 34, m.roof + 2, 2);
        paint(cr, hex(0x3A3E46), Look{1.1, 0.3, 0.1});
        for (int k = 0; k < 4; ++k) {
          line(cr, x + 6 + k * 7, 2, x + 6 + k * 7, m.roof + 1);
          stroke(cr, hex(0x1A1C20), 1.2);
        }
      }
      break;
    case Mark::FrontDome:
      // A raised dome over the front with the route on its display, and the
      // dark front mask under the windscreen.
      roundedRect(cr, m.x1 - 92, 0.5, 70, m.winTop - 3, 4);
      paint(cr, hex(0x1C1E24), Look{1.2, 0.25, 0.1});
      cairo_save(cr);
      if (mirrored) {  // the lettering still reads; the oncoming ones run back
        cairo_translate(cr, 2 * (m.x1 - 57), 0);
        cairo_scale(cr, -1, 1);
      }
      setColor(cr, hex(0xFFA21F));
      fittedText(cr, m.x1 - 57, m.winTop - 6, board.line + " " + (mirrored ? board.back : board.towards),
                 Face::SansCondBold, 9, 68, Align::Centre);
      cairo_restore(cr);
      polygon(cr,
              {{m.x1 - 10, m.winBottom + 4}, {m.x1, m.winBottom + 4}, {m.x1, m.skirt - 10}, {m.x1 - 8, m.skirt - 10}});
      paint(cr, hex(0x1C1E24), Look::flat(0));
      break;
    case Mark::EngineTower:
      // The engine tower at the rear, in the body's colour, rising above the
      // roof with its cooling slits, and the engine bay's grille below.
      polygon(cr, {{m.x0 + 0.5, m.winTop + 6},
                   {m.x0 + 0.5, 3},
                   {m.x0 + 4, 0.5},
                   {m.x0 + 40, 0.5},
                   {m.x0 + 46, m.roof + 4},
                   {m.x0 + 46, m.winTop + 6}});
      paint(cr, darker(l.body, 0.12), Look{1.3, 0.3, 0.2}.withLine(ink(l.body)));
      for (int k = 0; k < 5; ++k) {
        line(cr, m.x0 + 9 + k * 7, 4, m.x0 + 9 + k * 7, m.winTop + 2);
        stroke(cr, hex(0x2A2C32), 1.8);
      }
      for (int k = 0; k < 7; ++k) {
        line(cr, m.x0 + 6, m.belt + 9 + k * 3.2, m.x0 + 34, m.belt + 9 + k * 3.2);
        stroke(cr, ink(l.body), 1.1);
      }
      break;
    case Mark::RoofFairing:
      line(cr, m.x0 + 6, m.skirt - 24, m.x1 - 8, m.skirt - 24);
      stroke(cr, hex(0xE8ECF0), 2.2);
      line(cr, m.x0 + 6, m.skirt - 22.8, m.x1 - 8, m.skirt - 22.8);
      stroke(cr, hex(0x8A9098), 0.8);
      break;
  }
}

}  // namespace

void drawBus(cairo_t* cr, const BusModel& m, const Livery& l, bool wheels, bool mirrored, const Board& board) {
  markBehind(cr, m);
  roofDetails(cr, m, l);
  bodyPath(cr, m);
  paint(cr, l.body, Look::flat(0));
  livery(cr, m, l, mirrored, board);
  seams(cr, m, l);
  windows(cr, m, l);
  windscreen(cr, m);
  destinationBoard(cr, m, mirrored, board);
  // Under the doors, which the game lays over the bus exactly where they are.
  markOver(cr, m, l, mirrored, board);
  for (int k = 0; k < 3; ++k) drawDoor(cr, m.doors, m.doorX[k], m.doorY[k], 0, false);
  lamps(cr, m);
  bodyPath(cr, m);
  setColor(cr, ink(l.body));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  mirror(cr, m);
  if (wheels)
    for (double wx : m.wheelX) drawWheel(cr, wx, m.wheelY, kWheelRadius, 0);
}

}  // namespace ag
