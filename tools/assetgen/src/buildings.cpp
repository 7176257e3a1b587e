// Village buildings and country things.
#include "buildings.h"

#include <cmath>

#include "draw.h"
#include "land.h"
#include "palette.h"
#include "rng.h"

namespace ag::land {

namespace {
// Draws small country scenery with cairo, each piece standing on the ground line `base` with its
// heights subtracted, since y grows downwards. A piece is built back to front: a path is laid out,
// then painted or stroked, and later parts cover earlier ones, so the order of the blocks matters.
// The farm reuses the house, which in turn reuses the window; the pieces share nothing but the
// cairo context passed in.
constexpr double kLine = 1.0;
}  // namespace

void window(cairo_t* cr, double x, double y, double w, double h, bool cross) {
  rect(cr, x, y, w, h);
  paint(cr, pal::kGlass, Look{0.9, 0.45, 0.1}.withLine(hex(0x3A3A44)));
  // Panes narrower than 5 get no glazing bars even when `cross` is set, as the 0.8 strokes would
  // take up much of the glass.
  if (cross && w >= 5) {
    line(cr, x + w / 2, y, x + w / 2, y + h);
    line(cr, x, y + h * 0.45, x + w, y + h * 0.45);
    stroke(cr, hex(0xF4F1EA), 0.8);
  }
}

void house(cairo_t* cr, double x, double base, const House& h) {
  const double wallTop = base - h.wallH, over = 4;
  if (h.chimney) {
    rect(cr, x + h.w * 0.68, wallTop - h.roofH * 0.95, 6, h.roofH * 0.7);
    paint(cr, pal::kBrick, thin());
  }
  if (h.gable) {
    polygon(cr, {{x - 2, wallTop + 1}, {x + h.w / 2, wallTop - h.roofH}, {x + h.w + 2, wallTop + 1}});
    paint(cr, h.roof, thin(0.25, 0.15));
    // The wall triangle sits inside the roof one, 4 in from each wall and 6 below the peak, so a
    // strip of roof colour stays visible along both slopes.
    polygon(cr, {{x + 4, wallTop}, {x + h.w / 2, wallTop - h.roofH + 6}, {x + h.w - 4, wallTop}});
    paint(cr, h.wall, Look{kLine, 0.1, 0.1});
    window(cr, x + h.w / 2 - 3, wallTop - h.roofH * 0.45, 6, 6, false);
  } else {
    // The ridge is drawn in by 0.7 of the roof height at both ends, so the house must be wider
    // than 1.4 roof heights or the ridge ends cross. Width 66 with a roof of 18 leaves a ridge of
    // 40.8.
    polygon(cr, {{x - over, wallTop + 1},
                 {x + h.roofH * 0.7, wallTop - h.roofH},
                 {x + h.w - h.roofH * 0.7, wallTop - h.roofH},
                 {x + h.w + over, wallTop + 1}});
    paint(cr, h.roof, thin(0.25, 0.15));
    // Tiles.
    for (double y = wallTop - h.roofH + 5; y < wallTop; y += 5) {
      line(cr, x - over + (wallTop - y) * 0.5, y, x + h.w + over - (wallTop - y) * 0.5, y);
      stroke(cr, darker(h.roof, 0.15), 0.7);
    }
  }
  // Painted after the roof, which reaches 1 below wallTop; the overlap keeps background from
  // showing through the joint.
  rect(cr, x, wallTop, h.w, h.wallH);
  paint(cr, h.wall, thin(0.15, 0.25));
  // Windows and a door.
  const int n = h.windows;
  // One slot more than there are openings spaces them evenly, each 8 wide and centred on a slot
  // boundary. Width 66 with three openings gives slots of 16.5 and left edges at 12.5, 29 and
  // 45.5. With no windows the loop draws nothing, door included.
  const double slot = h.w / (n + 1);
  for (int i = 0; i < n; ++i) {
    double wx = x + slot * (i + 1) - 4;
    // The door takes the place of opening n / 2: the second of three, the third of four, and the
    // only one of one. Walls of 16 or less get a window there instead, since the door alone is 14
    // high.
    if (i == n / 2 && h.wallH > 16) {
      rect(cr, wx + 0.5, base - 14, 7, 14);
      paint(cr, hex(0x8B5A34), thin());
    } else {
      window(cr, wx, wallTop + h.wallH * 0.28, 8, 9);
    }
  }
}

// Style 2 is drawn by its own branch, which returns early. Below it, style 0 gets a pointed spire
// and every other value the onion dome, whose green does not follow the roof colour.
void church(cairo_t* cr, double x, double base, int style) {
  const Rgb wall = style == 2 ? hex(0xD9D0BE) : pal::kWallWhite;
  const Rgb roof = style == 1 ? pal::kRoofRed : (style == 2 ? pal::kRoofGreen : pal::kRoofBrown);
  if (style == 2) {
    // Cathedral: a long nave and two tall towers with spires.
    polygon(cr, {{x + 30, base - 42}, {x + 48, base - 62}, {x + 118, base - 62}, {x + 136, base - 42}});
    paint(cr, roof, thin(0.3, 0.15));
    rect(cr, x + 30, base - 42, 106, 42);
    paint(cr, wall, thin());
    for (int i = 0; i < 5; ++i) {
      double wx = x + 40 + i * 19;
      arch(cr, wx, base - 8, base - 30, 8);
      paint(cr, hex(0x5579A0), thin(0.4, 0.1));
    }
    for (double tx : {x, x + 138.0}) {
      rect(cr, tx, base - 104, 26, 104);
      paint(cr, wall, thin(0.2, 0.25));
      polygon(cr, {{tx - 2, base - 104}, {tx + 13, base - 150}, {tx + 28, base - 104}});
      paint(cr, roof, thin(0.3, 0.15));
      arch(cr, tx + 8, base - 60, base - 78, 10);
      paint(cr, hex(0x3D4D66), thin());
      circle(cr, tx + 13, base - 92, 5);
      paint(cr, pal::kWhite, thin());
      line(cr, tx + 13, base - 150, tx + 13, base - 158);
      stroke(cr, pal::kGold, 1.5);
    }
    // Rose window and portal.
    circle(cr, x + 83, base - 30, 6);
    paint(cr, hex(0x9A5FA0), thin(0.5, 0.1));
    arch(cr, x + 77, base, base - 14, 12);
    paint(cr, hex(0x6B4630), thin());
    return;
  }
  // Nave.
  polygon(cr, {{x + 24, base - 32}, {x + 38, base - 50}, {x + 84, base - 50}, {x + 98, base - 32}});
  paint(cr, roof, thin(0.3, 0.15));
  rect(cr, x + 26, base - 32, 70, 32);
  paint(cr, wall, thin());
  for (int i = 0; i < 3; ++i) {
    double wx = x + 40 + i * 18;
    arch(cr, wx, base - 8, base - 22, 7);
    paint(cr, hex(0x5579A0), thin(0.4, 0.1));
  }
  // Tower with a clock and belfry.
  rect(cr, x, base - 82, 26, 82);
  paint(cr, wall, thin(0.2, 0.25));
  circle(cr, x + 13, base - 60, 6);
  paint(cr, pal::kWhite, thin());
  line(cr, x + 13, base - 60, x + 13, base - 64.5);
  line(cr, x + 13, base - 60, x + 16, base - 60);
  stroke(cr, pal::kInk, 1);
  arch(cr, x + 8, base - 70, base - 76, 10);
  paint(cr, hex(0x3D4D66), thin());
  arch(cr, x + 6, base, base - 12, 14);
  paint(cr, hex(0x7A4B2B), thin());
  if (style == 0) {
    polygon(cr, {{x - 3, base - 82}, {x + 13, base - 128}, {x + 29, base - 82}});
    paint(cr, roof, thin(0.3, 0.15));
  } else {
    // Onion dome with a lantern.
    cairo_move_to(cr, x - 1, base - 82);
    cairo_curve_to(cr, x - 6, base - 96, x + 4, base - 100, x + 9, base - 104);
    cairo_curve_to(cr, x + 11, base - 106, x + 11, base - 110, x + 13, base - 114);
    // From here the outline mirrors the left half about x + 13, in reverse order: x + 9 becomes x
    // + 17 and x - 6 becomes x + 32. Change both halves together.
    cairo_curve_to(cr, x + 15, base - 110, x + 15, base - 106, x + 17, base - 104);
    cairo_curve_to(cr, x + 22, base - 100, x + 32, base - 96, x + 27, base - 82);
    cairo_close_path(cr);
    paint(cr, pal::kRoofGreen, thin(0.35, 0.2));
  }
  // The dome ends at base - 114 and the spire at base - 128, so style 0 lifts the cross by 14 to
  // stand on its tip.
  line(cr, x + 13, base - 114 - (style == 0 ? 14 : 0), x + 13, base - 122 - (style == 0 ? 14 : 0));
  line(cr, x + 10, base - 118 - (style == 0 ? 14 : 0), x + 16, base - 118 - (style == 0 ? 14 : 0));
  stroke(cr, pal::kGold, 1.5);
}

void chapel(cairo_t* cr, double x, double base) {
  rect(cr, x, base - 26, 24, 26);
  paint(cr, pal::kWallWhite, thin());
  polygon(cr, {{x - 3, base - 26}, {x + 12, base - 44}, {x + 27, base - 26}});
  paint(cr, pal::kRoofRed, thin(0.3, 0.15));
  rect(cr, x + 8, base - 56, 8, 14);
  paint(cr, pal::kWallWhite, thin());
  polygon(cr, {{x + 6, base - 56}, {x + 12, base - 68}, {x + 18, base - 56}});
  paint(cr, pal::kRoofGreen, thin());
  arch(cr, x + 8, base, base - 10, 8);
  paint(cr, hex(0x7A4B2B), thin());
}

void farm(cairo_t* cr, double x, double base) {
  // Silo, barn, farmhouse.
  roundedRect(cr, x, base - 70, 18, 70, 8);
  paint(cr, hex(0xD8DCE0), thin(0.3, 0.25));
  for (double y = base - 60; y < base; y += 10) {
    line(cr, x, y, x + 18, y);
    stroke(cr, hex(0xA8AEB5), 0.8);
  }
  polygon(cr, {{x + 16, base - 34}, {x + 38, base - 58}, {x + 98, base - 58}, {x + 120, base - 34}});
  paint(cr, hex(0x7B4A3A), thin(0.3, 0.15));
  rect(cr, x + 20, base - 34, 96, 34);
  paint(cr, hex(0xB94A36), thin(0.15, 0.25));
  for (double px = x + 24; px < x + 114; px += 6) {
    line(cr, px, base - 33, px, base);
    stroke(cr, hex(0x9A3A2A), 0.7);
  }
  // The door is painted over the finished planks, so the plank loop needs no gap for it.
  rect(cr, x + 52, base - 24, 28, 24);
  paint(cr, hex(0xF1E3C8), thin());
  line(cr, x + 52, base - 24, x + 80, base);
  line(cr, x + 80, base - 24, x + 52, base);
  stroke(cr, hex(0xB94A36), 1.4);
  house(cr, x + 130, base, House{66, 24, 18, pal::kWallCream, pal::kRoofRed, false, true, 3});
}

void windmill(cairo_t* cr, double x, double base) {
  polygon(cr, {{x, base}, {x + 6, base - 52}, {x + 20, base - 52}, {x + 26, base}});
  paint(cr, hex(0xEADCC4), thin());
  polygon(cr, {{x + 3, base - 52}, {x + 13, base - 66}, {x + 23, base - 52}});
  paint(cr, pal::kRoofBrown, thin());
  const double cx = x + 13, cy = base - 56;
  for (int k = 0; k < 4; ++k) {
    // Sails stand a quarter turn apart, all tilted by 0.4 radians (about 23 degrees) so that they
    // don't form an upright cross.
    double a = k * M_PI / 2 + 0.4;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    // Drawn in the rotated frame with the hub as origin. Saving and restoring around each sail
    // keeps the turns from adding up. The tip is 32 out from a hub at 56 above ground, so the
    // sails stay clear of the 12-high door.
    rect(cr, 2, -3, 30, 6);
    paint(cr, hex(0xF4EFE2), thin(0.2, 0.1));
    for (int i = 1; i < 5; ++i) {
      line(cr, 2 + i * 6, -3, 2 + i * 6, 3);
      stroke(cr, hex(0x9A8468), 0.7);
    }
    cairo_restore(cr);
  }
  // Painted last, with radius 2.5, to cover the inner ends of the sails, which start 2 from the
  // centre.
  circle(cr, cx, cy, 2.5);
  paint(cr, hex(0x6B4A2A), thin());
  rect(cr, x + 9, base - 12, 8, 12);
  paint(cr, hex(0x7A4B2B), thin());
}

// Here x is the middle of the stack, not its left edge: it spreads 12 to both sides.
void haystack(cairo_t* cr, double x, double base) {
  cairo_move_to(cr, x - 12, base);
  cairo_curve_to(cr, x - 12, base - 20, x - 5, base - 24, x, base - 24);
  cairo_curve_to(cr, x + 5, base - 24, x + 12, base - 20, x + 12, base);
  cairo_close_path(cr);
  paint(cr, hex(0xE6C15A), thin(0.35, 0.25));
}

void cow(cairo_t* cr, double x, double base, bool left, unsigned seed) {
  Rng r(seed);
  cairo_save(cr);
  cairo_translate(cr, x, base);
  // The cow is drawn facing right around its feet, and a flip about x turns it left, so its head
  // reaches 17.5 to whichever side it faces.
  if (left) cairo_scale(cr, -1, 1);
  for (double lx : {-7.0, -4.0, 5.0, 8.0}) {
    rect(cr, lx - 1, -7, 2, 7);
    paint(cr, hex(0x4A4038), Look::flat(0.5));
  }
  roundedRect(cr, -10, -16, 21, 10, 4);
  paint(cr, pal::kWhite, thin(0.1, 0.2));
  // The seed fixes where the patches fall. Their ranges keep them on the body: the first, of
  // radius 3, stays within -9 to 3 across, and the body runs from -10 to 11.
  circle(cr, r.range(-6, 0), -12, 3);
  circle(cr, r.range(3, 7), -13, 2.5);
  setColor(cr, hex(0x3B332E));
  cairo_fill(cr);
  roundedRect(cr, 10, -18, 7, 7, 2.5);
  paint(cr, pal::kWhite, thin());
  rect(cr, 14, -13, 3.5, 3);
  setColor(cr, hex(0xE8A8A0));
  cairo_fill(cr);
  cairo_restore(cr);
}

void fence(cairo_t* cr, double x0, double x1, double base, Rgb c) {
  for (double x = x0; x <= x1; x += 7) {
    rect(cr, x, base - 10, 2.5, 10);
    paint(cr, c, Look::flat(0.6));
  }
  // The rails run to x1 + 2 whether or not a post stands there: from 0 to 20 the posts are at 0, 7
  // and 14, but the rails end at 22.
  rect(cr, x0, base - 8, x1 - x0 + 2, 1.6);
  rect(cr, x0, base - 4, x1 - x0 + 2, 1.6);
  setColor(cr, darker(c, 0.15));
  cairo_fill(cr);
}

void tractor(cairo_t* cr, double x, double base) {
  roundedRect(cr, x, base - 18, 26, 10, 2);
  paint(cr, hex(0xD8402E), thin());
  rect(cr, x + 14, base - 30, 12, 13);
  paint(cr, hex(0xD8402E), thin());
  rect(cr, x + 16, base - 28, 8, 7);
  paint(cr, pal::kGlassLight, thin());
  rect(cr, x + 4, base - 26, 2, 8);
  paint(cr, hex(0x3A3A3A), Look::flat(0.5));
  // Each wheel's centre is its own radius above base, so both touch the ground; keep the two
  // numbers equal when resizing.
  circle(cr, x + 20, base - 8, 8);
  paint(cr, hex(0x2A2A2E), thin());
  circle(cr, x + 20, base - 8, 3.5);
  paint(cr, hex(0xF2C230), thin());
  circle(cr, x + 4, base - 4.5, 4.5);
  paint(cr, hex(0x2A2A2E), thin());
}

void pylon(cairo_t* cr, double x, double base) {
  polygon(cr, {{x - 7, base}, {x - 2, base - 62}, {x + 2, base - 62}, {x + 7, base}});
  stroke(cr, hex(0x7C858E), 1.2);
  for (double y = base - 10; y > base - 60; y -= 10) {
    // Half the width between the legs at this height, narrowing from 7 at the ground to 2 at 62
    // up; at 31 up it is 4.5.
    double w = 7 - (base - y) / 62 * 5;
    line(cr, x - w, y, x + w, y - 10);
    line(cr, x + w, y, x - w, y - 10);
  }
  stroke(cr, hex(0x7C858E), 0.8);
  line(cr, x - 12, base - 54, x + 12, base - 54);
  line(cr, x - 9, base - 44, x + 9, base - 44);
  stroke(cr, hex(0x7C858E), 1.4);
}

void shed(cairo_t* cr, double x, double base, Rgb c) {
  polygon(cr, {{x - 2, base - 14}, {x + 9, base - 22}, {x + 20, base - 14}});
  paint(cr, hex(0x7B5A44), thin());
  rect(cr, x, base - 14, 18, 14);
  paint(cr, c, thin());
  rect(cr, x + 6, base - 10, 6, 10);
  // The door shade is derived from the wall colour, so it stays darker than whatever colour the
  // caller picks.
  paint(cr, darker(c, 0.25), thin());
}

}  // namespace ag::land
