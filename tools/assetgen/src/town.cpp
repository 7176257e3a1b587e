// The town's buildings and the things of its river and parks.
#include <cmath>

#include "buildings.h"
#include "draw.h"
#include "fonts.h"
#include "land.h"
#include "palette.h"
#include "rng.h"

namespace ag::land {

void nameBoard(cairo_t* cr, double cx, double y, const char* s, Rgb bg, Rgb fg, double px) {
  useFont(cr, Face::SansCondBold, px);
  double w = textWidth(cr, s) + 6;
  roundedRect(cr, cx - w / 2, y, w, px + 3, 1.5);
  paint(cr, bg, thin(0.25, 0.1));
  setColor(cr, fg);
  text(cr, cx, y + px + 0.2, s, Align::Centre);
}

namespace {

// Splits w into n equal slots and stands a column 5 wide in the middle of each. The bank passes w
// 94 and n 6, so the slots are about 15.7 wide and the gaps about 10.7; once w / n drops to 5 the
// columns touch.
void columns(cairo_t* cr, double x, double base, double w, double h, int n, Rgb c) {
  for (int i = 0; i < n; ++i) {
    double cx = x + w * (i + 0.5) / n;
    rect(cr, cx - 2.5, base - h, 5, h);
    paint(cr, c, Look::across(1.0, 0.1, 0.1));
  }
}
}  // namespace

// base is the ground line and y grows downwards, so heights are subtracted from it. Storeys are 15
// high with 6 more above them: three floors put the wall's top at base - 51, and the roof rises
// from there. A gable other than 1 or 2 gives the plain red roof.
void townHouse(cairo_t* cr, double x, double base, double w, int floors, Rgb wall, int gable) {
  const double fh = 15, top = base - floors * fh - 6;
  // Roof or ornamental gable.
  if (gable == 1) {
    cairo_move_to(cr, x + 2, top + 1);
    cairo_line_to(cr, x + 2, top - 8);
    cairo_curve_to(cr, x + w * 0.25, top - 10, x + w * 0.3, top - 22, x + w / 2, top - 24);
    cairo_curve_to(cr, x + w * 0.7, top - 22, x + w * 0.75, top - 10, x + w - 2, top - 8);
    cairo_line_to(cr, x + w - 2, top + 1);
    cairo_close_path(cr);
    paint(cr, wall, thin(0.15, 0.15));
    circle(cr, x + w / 2, top - 12, 3.5);
    paint(cr, pal::kGlass, thin());
  } else if (gable == 2) {
    polygon(cr, {{x - 2, top + 1}, {x + 6, top - 14}, {x + w - 6, top - 14}, {x + w + 2, top + 1}});
    paint(cr, pal::kRoofGrey, thin(0.3, 0.1));
    // Dormers 7 wide stand 16 apart, and the limit keeps the last one on the roof. With w 80 they
    // start at 12, 28, 44 and 60.
    for (double dx = x + 12; dx < x + w - 14; dx += 16) {
      rect(cr, dx, top - 11, 7, 8);
      paint(cr, pal::kWallWhite, thin());
    }
  } else {
    polygon(cr, {{x - 2, top + 1}, {x + 8, top - 16}, {x + w - 8, top - 16}, {x + w + 2, top + 1}});
    paint(cr, pal::kRoofRed, thin(0.3, 0.1));
  }
  // The wall is painted after the roof so that it covers the roof's lower edge, which reaches one
  // pixel below top.
  rect(cr, x, top, w, base - top);
  paint(cr, wall, thin(0.12, 0.22));
  // Cornice and floors of windows; a shop on the ground floor.
  rect(cr, x - 1, top, w + 2, 3);
  paint(cr, lighter(wall, 0.4), Look::flat(0.8));
  // One window for every full 14 pixels of width, but at least two: w 80 gives 5, in slots 16
  // wide.
  const int n = std::max(2, static_cast<int>(w / 14));
  // Floor 0 is the shop, so the count starts at 1 and a house of one floor gets no windows here.
  for (int f = 1; f < floors; ++f)
    for (int i = 0; i < n; ++i) window(cr, x + w * (i + 0.5) / n - 3, base - f * fh - 14, 6, 9);
  rect(cr, x + 3, base - 12, w - 6, 10);
  paint(cr, hex(0x5D7E9C), thin(0.4, 0.1));
  // Painted over the shop window, whose upper edge at base - 12 it hides. It widens downwards
  // until it juts out one pixel beyond either wall.
  polygon(cr, {{x + 1, base - 15}, {x + w - 1, base - 15}, {x + w + 1, base - 11}, {x - 1, base - 11}});
  Rgb awning = mix(wall, pal::kSignRed, 0.7);
  paint(cr, awning, Look::flat(0.8));
  for (double sx = x + 3; sx < x + w - 2; sx += 6) {
    rect(cr, sx, base - 14.5, 3, 3);
    setColor(cr, pal::kWhite, 0.7);
    cairo_fill(cr);
  }
}

// The tower's numbers rest on what townHouse draws for 80 wide and three floors: the wall's top is
// at base - 51, so the tower's foot at base - 52 hides the middle of the roof and leaves the
// cornice visible. Changing the floors means moving the tower too.
void townHall(cairo_t* cr, double x, double base) {
  townHouse(cr, x, base, 80, 3, hex(0xF2D9A6), 2);
  const double tx = x + 30;
  rect(cr, tx, base - 118, 20, 66);
  paint(cr, hex(0xF2D9A6), thin(0.2, 0.25));
  circle(cr, tx + 10, base - 98, 7);
  paint(cr, pal::kWhite, thin());
  // The hands show three o'clock: the long one points 5 up, the short one 4 to the right. Both
  // lines go into one path for a single stroke.
  line(cr, tx + 10, base - 98, tx + 10, base - 103);
  line(cr, tx + 10, base - 98, tx + 14, base - 98);
  stroke(cr, pal::kInk, 1);
  polygon(cr, {{tx - 3, base - 118}, {tx + 10, base - 136}, {tx + 23, base - 118}});
  paint(cr, pal::kRoofGreen, thin(0.3, 0.15));
  rect(cr, tx + 9.2, base - 146, 1.6, 10);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  polygon(cr, {{tx + 10.8, base - 146}, {tx + 19, base - 143}, {tx + 10.8, base - 140}});
  paint(cr, hex(0xD83A30), Look::flat(0.6));
}

// The columns stand on the step, 6 high, and rise 40 to base - 46, just under the light strip that
// ends at base - 47. The name board spans base - 62 to base - 52.5 and so stays within the
// pediment, clear of the wall.
void bank(cairo_t* cr, double x, double base) {
  const double w = 110, h = 52;
  polygon(cr, {{x - 2, base - h}, {x + w / 2, base - h - 18}, {x + w + 2, base - h}});
  paint(cr, hex(0xE9E2D2), thin(0.3, 0.1));
  rect(cr, x, base - h, w, h);
  paint(cr, hex(0xE3DAC6), thin(0.1, 0.2));
  rect(cr, x + 4, base - h, w - 8, 5);
  paint(cr, hex(0xF2EDE2), Look::flat(0.8));
  columns(cr, x + 8, base - 6, w - 16, h - 12, 6, hex(0xF5F1E8));
  rect(cr, x - 3, base - 6, w + 6, 6);
  paint(cr, hex(0xCFC5AF), thin());
  nameBoard(cr, x + w / 2, base - h - 10, "BANKA", pal::kNavy, pal::kGold, 6.5);
}

void officeTower(cairo_t* cr, double x, double base) {
  rect(cr, x, base - 112, 44, 112);
  paint(cr, hex(0x9DB7CC), thin(0.3, 0.25));
  // Thirteen rows, from base - 106 to base - 10, of four windows each; the bounds leave a strip of
  // wall at the foot and at the right.
  for (double y = base - 106; y < base - 4; y += 8)
    for (double wx = x + 4; wx < x + 40; wx += 9) {
      rect(cr, wx, y, 6, 5);
      setColor(cr, hex(0x4F6F8E));
      cairo_fill(cr);
    }
  rect(cr, x + 16, base - 120, 2, 8);
  setColor(cr, hex(0x6A7580));
  cairo_fill(cr);
}

// Works from back to front. The dome has radius 22 on a wall 66 high, which is why the statue's
// foot is at base - 88; the wall and its cornice then cover the dome's lower edge.
void theatre(cairo_t* cr, double x, double base) {
  const double w = 130;
  // Dome with a statue, then the front with columns.
  cairo_arc(cr, x + w / 2, base - 66, 22, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paint(cr, pal::kRoofGreen, thin(0.35, 0.15));
  statue(cr, x + w / 2, base - 88);
  rect(cr, x, base - 66, w, 66);
  paint(cr, hex(0xEFD9B4), thin(0.1, 0.22));
  rect(cr, x - 2, base - 68, w + 4, 4);
  paint(cr, hex(0xF7EBD4), Look::flat(0.8));
  for (int i = 0; i < 6; ++i) {
    double wx = x + 8 + i * 20;
    arch(cr, wx, base - 42, base - 54, 8);
    paint(cr, pal::kGlass, thin(0.4, 0.1));
  }
  // The columns' tops meet this pediment: they start at base - 4 and are 26 high, ending at base -
  // 30. The name board comes after both, so it lies on top of them.
  polygon(cr, {{x + 34, base - 30}, {x + w / 2, base - 42}, {x + w - 34, base - 30}});
  paint(cr, hex(0xF7EBD4), thin());
  columns(cr, x + 36, base - 4, w - 72, 26, 4, hex(0xFAF4E8));
  nameBoard(cr, x + w / 2, base - 40, "DIVADLO", hex(0x8E1B2A), pal::kGold, 5.5);
  rect(cr, x + 30, base - 4, w - 60, 4);
  paint(cr, hex(0xCDBB9D), thin());
}

// The towers come first because the middle roof overlaps them by 4 pixels on either side and has
// to lie in front. The main wall then fills exactly the gap between them, from x + 26 to x + 124.
void chateau(cairo_t* cr, double x, double base) {
  const double w = 150;
  for (double tx : {x, x + w - 26}) {
    rect(cr, tx, base - 70, 26, 70);
    paint(cr, hex(0xF3E6C4), thin(0.15, 0.22));
    polygon(cr, {{tx - 3, base - 70}, {tx + 13, base - 100}, {tx + 29, base - 70}});
    paint(cr, pal::kRoofRed, thin(0.3, 0.15));
    window(cr, tx + 9, base - 58, 8, 10);
    window(cr, tx + 9, base - 36, 8, 10);
    line(cr, tx + 13, base - 100, tx + 13, base - 108);
    stroke(cr, pal::kGold, 1.4);
  }
  polygon(cr, {{x + 22, base - 52}, {x + 34, base - 70}, {x + w - 34, base - 70}, {x + w - 22, base - 52}});
  paint(cr, pal::kRoofRed, thin(0.3, 0.15));
  rect(cr, x + 26, base - 52, w - 52, 52);
  paint(cr, hex(0xF6EDD6), thin(0.1, 0.2));
  // Six windows 15 apart fill x + 34 to x + 116, which leaves 8 pixels of wall at both ends;
  // another spacing or count would need a new start to stay centred.
  for (int i = 0; i < 6; ++i) {
    window(cr, x + 34 + i * 15, base - 44, 7, 11);
    window(cr, x + 34 + i * 15, base - 24, 7, 11);
  }
  arch(cr, x + w / 2 - 7, base, base - 12, 14);
  paint(cr, hex(0x6B4630), thin());
}

// Storeys are counted from the roof down, unlike in townHouse. The 4 added to the height is the
// strip above the top storey, so the joint under the last one falls at base - 0.5.
void panelBlock(cairo_t* cr, double x, double base, double w, int floors, Rgb c) {
  const double fh = 11, top = base - floors * fh - 4;
  rect(cr, x, top, w, base - top);
  paint(cr, c, thin(0.15, 0.25));
  rect(cr, x - 1, top - 3, w + 2, 4);
  paint(cr, darker(c, 0.3), Look::flat(0.8));
  for (int f = 0; f < floors; ++f) {
    double y = top + 4 + f * fh;
    for (double wx = x + 4; wx < x + w - 6; wx += 12) {
      rect(cr, wx, y + 2, 8, 6);
      setColor(cr, hex(0x50708C));
      cairo_fill(cr);
    }
    line(cr, x, y + fh - 0.5, x + w, y + fh - 0.5);
    stroke(cr, darker(c, 0.12), 0.7);
  }
  // Balconies in a coloured column.
  for (int f = 1; f < floors; ++f) {
    rect(cr, x + w * 0.45, top + 4 + f * fh + 5, 16, 4);
    paint(cr, hex(0xE77F4A), Look::flat(0.6));
  }
}

// The sign, the doors and the flags have fixed sizes and only the walls follow w. Below a width of
// 130 the sign sticks out beyond the building; below 221 the flagpoles, drawn last, cross in front
// of it.
void hypermarket(cairo_t* cr, double x, double base, double w) {
  rect(cr, x, base - 40, w, 40);
  paint(cr, hex(0xEDEFF2), thin(0.15, 0.25));
  rect(cr, x, base - 40, w, 9);
  paint(cr, hex(0x2F6FB8), Look::flat(1));
  rect(cr, x, base - 31, w, 3);
  setColor(cr, hex(0xE63D33));
  cairo_fill(cr);
  useFont(cr, Face::Black, 15);
  const double sw = 130;
  roundedRect(cr, x + w / 2 - sw / 2, base - 62, sw, 20, 4);
  paint(cr, hex(0xE63D33), thin(0.3, 0.15));
  setColor(cr, pal::kWhite);
  text(cr, x + w / 2, base - 46.5, "HYPERNOVA", Align::Centre);
  for (double px : {x + w / 2 - 40, x + w / 2 + 40}) {
    rect(cr, px - 1, base - 43, 2, 3);
    setColor(cr, hex(0x555555));
    cairo_fill(cr);
  }
  rect(cr, x + w / 2 - 30, base - 22, 60, 22);
  paint(cr, hex(0x8FB6D6), thin(0.5, 0.1));
  line(cr, x + w / 2, base - 22, x + w / 2, base);
  stroke(cr, hex(0x4D6A85), 1);
  for (double fx : {x + 20.0, x + 32.0, x + 44.0}) {
    rect(cr, fx, base - 70, 1.5, 70);
    setColor(cr, hex(0x8A9096));
    cairo_fill(cr);
    rect(cr, fx + 1.5, base - 70, 9, 6);
    // The limits 25 and 35 fall between the poles at 20, 32 and 44, so the flags are red, blue and
    // yellow in that order.
    paint(cr, fx < x + 25 ? hex(0xE63D33) : (fx < x + 35 ? hex(0x2F6FB8) : hex(0xF2C230)), Look::flat(0.5));
  }
}

void institute(cairo_t* cr, double x, double base) {
  rect(cr, x, base - 46, 140, 46);
  paint(cr, pal::kWallWhite, thin(0.1, 0.22));
  for (int row = 0; row < 3; ++row) {
    rect(cr, x + 6, base - 42 + row * 13, 128, 8);
    paint(cr, hex(0x6F9CC2), Look::flat(0.6));
  }
  // The door is 14 high and so covers part of the lowest window band, which lies between base - 16
  // and base - 8.
  rect(cr, x + 52, base - 14, 26, 14);
  paint(cr, hex(0x4D7AA0), thin(0.4, 0.1));
  // The observatory dome and a dish on the roof.
  rect(cr, x + 96, base - 60, 30, 14);
  paint(cr, pal::kWallWhite, thin());
  // With y pointing down, the angles from pi to 2 pi run over the top; closing the path adds the
  // flat underside.
  cairo_arc(cr, x + 111, base - 60, 15, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paint(cr, hex(0xC9D2DA), thin(0.45, 0.15));
  rect(cr, x + 109, base - 75, 4, 15);
  setColor(cr, hex(0x38424C));
  cairo_fill(cr);
  // Moving the origin to the dish before turning makes it tilt about its own centre, by about 29
  // degrees with the right end up. The restore keeps the tilt away from the stand and the mast.
  cairo_save(cr);
  cairo_translate(cr, x + 26, base - 56);
  cairo_rotate(cr, -0.5);
  ellipse(cr, 0, 0, 11, 4);
  paint(cr, pal::kWallWhite, thin(0.3, 0.2));
  cairo_restore(cr);
  line(cr, x + 26, base - 56, x + 26, base - 46);
  stroke(cr, hex(0x7C858E), 1.4);
  // A radio mast.
  line(cr, x + 70, base - 46, x + 70, base - 98);
  stroke(cr, hex(0xD33A30), 1.6);
  // White pieces 7 long every 14 over the red line make the bands; they start at base - 92, - 78
  // and - 64.
  for (double y = base - 92; y < base - 50; y += 14) {
    line(cr, x + 70, y, x + 70, y + 7);
    stroke(cr, pal::kWhite, 1.6);
  }
}

// The house takes the first 96 pixels and the garden runs on to x + 196, so a caller has to leave
// about twice the house's width free.
void restaurant(cairo_t* cr, double x, double base) {
  house(cr, x, base, House{96, 30, 24, hex(0xF1E1B8), pal::kRoofBrown, false, true, 4});
  // Half-timbering over the upper wall.
  for (double bx = x + 6; bx < x + 90; bx += 14) {
    line(cr, bx, base - 30, bx + 7, base - 18);
    stroke(cr, hex(0x6B4630), 1.2);
  }
  nameBoard(cr, x + 48, base - 48, "U KAFKŮ", hex(0x5A3A22), pal::kGold, 6.5);
  // The beer garden with umbrellas and a sign with a mug.
  for (double ux : {x + 116.0, x + 146.0, x + 176.0}) {
    rect(cr, ux - 0.8, base - 18, 1.6, 18);
    setColor(cr, hex(0x5A5048));
    cairo_fill(cr);
    // Both control points lie at base - 26, but the curve only gets three quarters of the way
    // there: the canopy's top is at base - 23.75. Its lower edge hides the end of the pole.
    cairo_move_to(cr, ux - 13, base - 17);
    cairo_curve_to(cr, ux - 10, base - 26, ux + 10, base - 26, ux + 13, base - 17);
    cairo_close_path(cr);
    paint(cr, ux < x + 130 ? hex(0xE2453A) : (ux < x + 160 ? hex(0xF2F0E8) : hex(0xE2453A)), thin(0.3, 0.15));
    rect(cr, ux - 8, base - 8, 16, 2);
    setColor(cr, hex(0x8B5A34));
    cairo_fill(cr);
  }
  fence(cr, x + 100, x + 196, base, hex(0xB88A56));
}

void fountain(cairo_t* cr, double cx, double base) {
  ellipse(cr, cx, base - 4, 22, 5);
  paint(cr, hex(0xC9C1B3), thin());
  ellipse(cr, cx, base - 5, 18, 3);
  paint(cr, pal::kWaterLight, Look::flat(0));
  rect(cr, cx - 2, base - 22, 4, 18);
  paint(cr, hex(0xC9C1B3), thin());
  // s mirrors the jet to the left and the right. It lands 16 from the middle, inside the water's
  // half-width of 18.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx, base - 24);
    cairo_curve_to(cr, cx + s * 8, base - 34, cx + s * 14, base - 24, cx + s * 16, base - 8);
    stroke(cr, pal::kWaterLight, 1.6);
  }
}

// base is whatever the figure stands on, the ground or a roof. From there the raised hand reaches
// 21 up, slightly above the head.
void statue(cairo_t* cr, double cx, double base) {
  rect(cr, cx - 4, base - 6, 8, 6);
  paint(cr, hex(0xB9B1A3), thin());
  cairo_move_to(cr, cx - 3, base - 6);
  cairo_line_to(cr, cx - 2, base - 16);
  cairo_line_to(cr, cx + 2, base - 16);
  cairo_line_to(cr, cx + 3, base - 6);
  cairo_close_path(cr);
  paint(cr, hex(0x4E8B7A), thin());
  circle(cr, cx, base - 18, 2.4);
  paint(cr, hex(0x4E8B7A), thin());
  line(cr, cx + 2, base - 14, cx + 6, base - 21);
  stroke(cr, hex(0x4E8B7A), 1.5);
}

}  // namespace ag::land
