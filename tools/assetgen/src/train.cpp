// The regional train that crosses the scene behind the road: a diesel
// locomotive and three coaches, facing left.
#include <cmath>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "palette.h"
#include "rng.h"

namespace ag {
namespace {

// Paints the train into one 900 by 60 picture. addTrain hands the train function itself to the
// catalogue; when run, it draws the locomotive, then each coupling and its coach from left to
// right. Both vehicle kinds end by calling bogie. Vehicles take a left edge and a width, but
// heights are fixed: bodies end at 46 and wheels reach 59, just inside the canvas. Later shapes
// cover earlier ones, so the order within a vehicle matters.
constexpr Rgb kLocoRed = hex(0xC8342E);
constexpr Rgb kCream = hex(0xF1E6C8);
constexpr Rgb kCoach = hex(0x3E8A57);
constexpr Rgb kRoof = hex(0x8A9098);
constexpr Rgb kUnder = hex(0x2A2D33);

void bogie(cairo_t* cr, double x) {
  rect(cr, x - 16, 46, 32, 6);
  paint(cr, kUnder, Look::flat(1));
  for (double wx : {x - 9, x + 9}) {
    circle(cr, wx, 53, 6);
    paint(cr, hex(0x3A3D44), Look{1, 0.2, 0.1}.withLine(hex(0x15161A)));
  }
}

void coach(cairo_t* cr, double x, double w, unsigned seed) {
  Rng r(seed);
  roundedRect(cr, x, 2, w, 10, 5);
  paint(cr, kRoof, Look{1.2, 0.3, 0.1});
  rect(cr, x, 8, w, 38);
  paint(cr, kCoach, Look{1.4, 0.25, 0.25});
  rect(cr, x, 12, w, 19);
  setColor(cr, kCream);
  cairo_fill(cr);
  rect(cr, x, 36, w, 2);
  setColor(cr, kCream);
  cairo_fill(cr);
  // Doors at both ends, windows between, some with a passenger.
  for (double dx : {x + 6, x + w - 20}) {
    rect(cr, dx, 12, 14, 33);
    paint(cr, darker(kCoach, 0.1), Look::flat(1));
    rect(cr, dx + 3, 15, 8, 11);
    paint(cr, hex(0x3E5670), Look{0.8, 0.4, 0.1});
  }
  // With w at 238 the offsets run from 26 to 194 in steps of 24, giving eight windows. The last
  // ends at 213, clear of the right-hand door at 218.
  for (double wx = x + 26; wx < x + w - 36; wx += 24) {
    roundedRect(cr, wx, 14, 19, 14, 2.5);
    paint(cr, hex(0x3E5670), Look{1.0, 0.45, 0.1});
    if (r.chance(0.55)) {
      const Rgb heads[] = {hex(0x2A1E18), hex(0xD9A441), hex(0x5A3A22), hex(0xC8C8C8)};
      // An offset from 5 to 14 keeps a head of radius 3.6 within the 19 wide pane.
      double hx = wx + r.range(5, 14);
      circle(cr, hx, 24, 3.6);
      setColor(cr, heads[r.below(4)]);
      cairo_fill(cr);
      rect(cr, hx - 4, 26.5, 8, 2);
      setColor(cr, hex(0x33475C));
      cairo_fill(cr);
    }
  }
  bogie(cr, x + 40);
  bogie(cr, x + w - 40);
}

void locomotive(cairo_t* cr, double x, double w) {
  // The cab at the front (left) with its big "goggle" windows.
  rect(cr, x + 30, 4, w - 40, 8);
  paint(cr, kRoof, Look{1.2, 0.3, 0.1});
  cairo_new_path(cr);
  cairo_move_to(cr, x + 2, 46);
  cairo_line_to(cr, x + 2, 26);
  cairo_curve_to(cr, x + 3, 14, x + 12, 8, x + 30, 7);
  cairo_line_to(cr, x + w, 7);
  cairo_line_to(cr, x + w, 46);
  cairo_close_path(cr);
  paint(cr, kLocoRed, Look{1.4, 0.3, 0.25});
  polygon(cr, {{x + 2, 30}, {x + w, 30}, {x + w, 36}, {x + 2, 36}});
  setColor(cr, kCream);
  cairo_fill(cr);
  // The fill above cleared the path, so the cab window starts afresh here.
  cairo_move_to(cr, x + 8, 25);
  cairo_curve_to(cr, x + 9, 17, x + 15, 12, x + 28, 12);
  cairo_line_to(cr, x + 36, 12);
  cairo_line_to(cr, x + 36, 25);
  cairo_close_path(cr);
  paint(cr, hex(0x3E5670), Look{1.1, 0.5, 0.1});
  rect(cr, x + 44, 13, 14, 12);
  paint(cr, hex(0x3E5670), Look{1.0, 0.45, 0.1});
  // The engine room: louvres.
  for (double lx = x + 68; lx < x + w - 12; lx += 7) {
    rect(cr, lx, 14, 4, 13);
    paint(cr, darker(kLocoRed, 0.25), Look::flat(0));
  }
  circle(cr, x + 6, 40, 2.2);
  paint(cr, hex(0xFFF6D0), Look::flat(0.8));
  rect(cr, x, 44, 6, 4);
  paint(cr, kUnder, Look::flat(0.8));
  bogie(cr, x + 34);
  bogie(cr, x + w - 34);
}

Picture train() {
  Canvas cv(900, 60, true);
  cairo_t* cr = cv.cr();
  locomotive(cr, 2, 156);
  for (int k = 0; k < 3; ++k) {
    double x = 164 + k * 245;
    // Coaches start at 164, 409 and 654, and the last ends at 892. The bar fills the 6 units
    // before each.
    rect(cr, x - 6, 30, 6, 8);
    paint(cr, kUnder, Look::flat(0.8));
    // Seeds 10, 11 and 12 give each coach its own sequence for seating passengers.
    coach(cr, x, 238, 10 + static_cast<unsigned>(k));
  }
  return cv.finish();
}

}  // namespace

void addTrain(Catalogue& c) { c.bmp(Tree::Builtin, "Vlak.bmp", train); }

}  // namespace ag
