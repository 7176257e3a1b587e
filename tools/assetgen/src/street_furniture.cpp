// Speed-limit signs and traffic lights, and the stopping aids laid over the
// road: a stop's door zone on the kerb and the marker of where the bus would
// stand.
#include <cmath>
#include <string>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {
namespace {

void pole(cairo_t* cr, double x, double top, double bottom, double w) {
  rect(cr, x - w / 2, top, w, bottom - top);
  paint(cr, pal::kMetal, Look{1.0, 0.2, 0.2}.withLine(pal::kMetalDark));
  rect(cr, x - w / 2 - 1.5, bottom - 3, w + 3, 3);
  paint(cr, pal::kMetalDark, Look::flat(0.8));
}

// A round speed-limit sign on its post, 33 x 65.
Picture speedSign(const char* limit) {
  Canvas cv(33, 65, true);
  cairo_t* cr = cv.cr();
  pole(cr, 16.5, 28, 65, 3);
  circle(cr, 16.5, 15.5, 15);
  paint(cr, pal::kSignRed, Look{1.2, 0.25, 0.2}.withLine(hex(0x6A1010)));
  circle(cr, 16.5, 15.5, 11.2);
  paint(cr, pal::kWhite, Look{0.6, 0, 0.12}.withLine(hex(0xA01818)));
  setColor(cr, hex(0x15151A));
  const bool three = limit[2] != 0;
  useFont(cr, three ? Face::SansCondBold : Face::SansBold, three ? 10.5 : 12.5);
  text(cr, 16.6, three ? 19.6 : 20.3, limit, Align::Centre);
  return cv.finish();
}

enum class Aspect { Green, Amber, Red };

// A traffic light, 19 x 58: the lit lamp bright with a halo, the others dim.
Picture trafficLight(Aspect lit) {
  Canvas cv(19, 58, true);
  cairo_t* cr = cv.cr();
  pole(cr, 9.5, 34, 58, 3);
  roundedRect(cr, 1.5, 0.8, 16, 34, 4);
  paint(cr, hex(0x2B2F36), Look{1.2, 0.25, 0.2}.withLine(hex(0x121418)));
  const struct {
    Aspect a;
    Rgb on, off;
    double y;
  } lamps[] = {{Aspect::Red, hex(0xFF3B2E), hex(0x5A2020), 7.5},
               {Aspect::Amber, hex(0xFFB72A), hex(0x5C4718), 17.8},
               {Aspect::Green, hex(0x36E07A), hex(0x1D4A2C), 28.1}};
  for (const auto& l : lamps) {
    bool on = l.a == lit;
    if (on) {
      circle(cr, 9.5, l.y, 4.8);
      setColor(cr, lighter(l.on, 0.55));
      cairo_fill(cr);
    }
    circle(cr, 9.5, l.y, 3.7);
    paint(cr, on ? l.on : l.off, Look{0.8, on ? 0.5 : 0.2, 0.1}.withLine(hex(0x101215)));
    if (on) {
      circle(cr, 8.4, l.y - 1.2, 1.1);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
    // The visor over each lamp.
    cairo_arc(cr, 9.5, l.y, 4.6, M_PI * 1.08, M_PI * 1.92);
    stroke(cr, hex(0x15171B), 1.4);
  }
  return cv.finish();
}

// A stop's door zone, 499 x 9, painted along the near kerb (window y 490):
// green with pale chevrons pointing the way the bus drives, a post at each end.
Picture doorZone() {
  Canvas cv(499, 9, false);
  cairo_t* cr = cv.cr();
  rect(cr, 0, 0, 499, 9);
  setColor(cr, hex(0x1E7A2E));
  cairo_fill(cr);
  rect(cr, 0, 1, 499, 7);
  setColor(cr, hex(0x3CC850));
  cairo_fill(cr);
  for (double x = 14; x < 486; x += 24) {
    polygon(cr, {{x, 2}, {x + 4, 2}, {x + 8, 4.5}, {x + 4, 7}, {x, 7}, {x + 4, 4.5}});
    setColor(cr, hex(0xD8F8D8));
    cairo_fill(cr);
  }
  for (double x : {0.0, 495.0}) {
    rect(cr, x, 0, 4, 9);
    setColor(cr, hex(0xF4F4EC));
    cairo_fill(cr);
  }
  return cv.finish();
}

// Where the bus's front would stand with the brake held: a post with a
// pennant over the lane, 17 x 60, green before the zone's end or the stop
// line, red beyond.
Picture standMarker(bool fits) {
  Canvas cv(17, 60, true);
  cairo_t* cr = cv.cr();
  const Rgb flag = fits ? hex(0x3CC850) : hex(0xE8342A), edge = fits ? hex(0x145A20) : hex(0x6A1010);
  rect(cr, 7, 4, 3, 54);
  paint(cr, pal::kWhite, Look::flat(1).withLine(hex(0x30343A)));
  polygon(cr, {{1, 2}, {16, 2}, {8.5, 20}});
  paint(cr, flag, Look::flat(1.2).withLine(edge));
  rect(cr, 2, 55, 13, 4);
  paint(cr, flag, Look::flat(1).withLine(edge));
  return cv.finish();
}

}  // namespace

void addStreetFurniture(Catalogue& c) {
  c.bmp(Tree::Builtin, "ZonaDveri.bmp", doorZone);
  c.bmp(Tree::Builtin, "StaniVZone.bmp", [] { return standMarker(true); });
  c.bmp(Tree::Builtin, "StaniMimo.bmp", [] { return standMarker(false); });
  for (const char* limit : {"30", "50", "80", "100"})
    c.bmp(Tree::Data, std::string("Silnice/Znacka") + limit + ".bmp", [limit] { return speedSign(limit); });
  c.bmp(Tree::Builtin, "Znacka.bmp", [] { return speedSign("80"); });
  // Aspect a green, b amber, c red: c is the one that stops the bus.
  const std::pair<char, Aspect> aspects[] = {{'a', Aspect::Green}, {'b', Aspect::Amber}, {'c', Aspect::Red}};
  for (int light = 1; light <= 2; ++light)
    for (auto [letter, aspect] : aspects)
      c.bmp(Tree::Data, "Silnice/Semafor" + std::to_string(light) + letter + ".bmp",
            [aspect] { return trafficLight(aspect); });
  c.bmp(Tree::Builtin, "Semafor.bmp", [] { return trafficLight(Aspect::Green); });
}

}  // namespace ag
