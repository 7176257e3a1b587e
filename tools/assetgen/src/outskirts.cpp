// The outskirts and the water: the boat-house and boats, the lookout tower,
// the park's pavilion, the hunter's seat, a wayside shrine, the fire
// station, a petrol station and parked cars.
#include <cmath>

#include "buildings.h"
#include "draw.h"
#include "fonts.h"
#include "land.h"
#include "palette.h"

namespace ag::land {

// Paints buildings, boats and a car straight onto the caller's cairo context, one function to an
// object. The coordinates passed in say where the object stands, and since y grows downwards,
// heights are subtracted from base or y. No state is kept between calls, so their order matters
// only where objects overlap. Inside a function the order is the layering: a shape call lays down
// a path, the paint, stroke or fill after it colours that path, and later shapes cover earlier
// ones.
void boathouse(cairo_t* cr, double x, double base) {
  // A wooden house on piles at the water's edge, boats on the slip.
  for (double px = x + 4; px < x + 110; px += 12) {
    // The nine piles reach from base - 4 down to base + 8, so they stand below the base line. The
    // deck painted next covers their tops, as its lower edge is at base - 3.
    rect(cr, px, base - 4, 3, 12);
    paint(cr, hex(0x6B4A2E), Look::flat(0.6));
  }
  rect(cr, x, base - 8, 114, 5);
  paint(cr, hex(0x9C6B3F), thin());
  polygon(cr, {{x - 4, base - 40}, {x + 57, base - 62}, {x + 118, base - 40}});
  paint(cr, hex(0x7F4B3A), thin(0.3, 0.15));
  rect(cr, x + 4, base - 40, 106, 32);
  paint(cr, hex(0xC88B52), thin(0.15, 0.22));
  for (double bx = x + 8; bx < x + 108; bx += 5) {
    line(cr, bx, base - 39, bx, base - 9);
    stroke(cr, hex(0xA56F3E), 0.6);
  }
  // The opening is painted after the plank seams so that it cuts them off; it spans x + 36 to x +
  // 78, centred on x + 57 like the gable and its name board.
  rect(cr, x + 36, base - 30, 42, 22);
  paint(cr, hex(0x3C2E26), thin());
  nameBoard(cr, x + 57, base - 52, "LODĚNICE", hex(0xF4EFE2), hex(0x2A4F7A), 5.5);
  window(cr, x + 12, base - 32, 10, 9);
  window(cr, x + 92, base - 32, 10, 9);
}

void rowingBoat(cairo_t* cr, double cx, double y, Rgb c) {
  cairo_move_to(cr, cx - 16, y - 5);
  cairo_line_to(cr, cx + 16, y - 5);
  cairo_curve_to(cr, cx + 12, y + 1, cx + 6, y + 2, cx, y + 2);
  cairo_curve_to(cr, cx - 6, y + 2, cx - 12, y + 1, cx - 16, y - 5);
  cairo_close_path(cr);
  paint(cr, c, thin(0.3, 0.2));
  line(cr, cx - 20, y + 2, cx - 4, y - 7);
  line(cr, cx + 20, y + 2, cx + 4, y - 7);
  stroke(cr, hex(0x8B6138), 1.2);
  circle(cr, cx, y - 10, 3);
  paint(cr, hex(0xF1C7A1), thin());
  // The rower comes after the hull, so the body, which ends at y - 3, overlaps the rim at y - 5.
  rect(cr, cx - 3, y - 8, 6, 5);
  paint(cr, hex(0xE8E04A), Look::flat(0.6));
}

void steamer(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y - 10);
  cairo_line_to(cr, x + 90, y - 10);
  cairo_line_to(cr, x + 82, y);
  cairo_line_to(cr, x + 8, y);
  cairo_close_path(cr);
  paint(cr, pal::kWhite, thin(0.2, 0.3));
  rect(cr, x + 8, y - 7, 74, 2);
  setColor(cr, hex(0x2F66B3));
  cairo_fill(cr);
  rect(cr, x + 16, y - 22, 56, 12);
  paint(cr, hex(0xF4F1EA), thin());
  // Six windows, the last at x + 65; it ends at x + 70, just inside the cabin wall at x + 72.
  for (double wx = x + 20; wx < x + 68; wx += 9) {
    rect(cr, wx, y - 19, 5, 5);
    setColor(cr, pal::kGlass);
    cairo_fill(cr);
  }
  rect(cr, x + 40, y - 34, 8, 12);
  paint(cr, hex(0xD8402E), thin());
  rect(cr, x + 40, y - 34, 8, 3);
  setColor(cr, hex(0x2A2A2E));
  cairo_fill(cr);
}

void lookoutTower(cairo_t* cr, double cx, double base) {
  polygon(cr, {{cx - 12, base}, {cx - 7, base - 76}, {cx + 7, base - 76}, {cx + 12, base}});
  paint(cr, hex(0xB78A5A), thin(0.2, 0.25));
  for (double y = base - 12; y > base - 76; y -= 12) {
    // Half the tower's width at height y, shrinking from 12 at the ground to 7 at the top: 24
    // units up it is 12 - 24 / 76 * 5, about 10.4.
    double w = 12 - (base - y) / 76 * 5;
    line(cr, cx - w, y, cx + w, y - 12);
    line(cr, cx + w, y, cx - w, y - 12);
  }
  // One stroke serves the six crosses gathered in the loop. The topmost runs up to base - 84,
  // where the cabin painted next hides its upper ends.
  stroke(cr, hex(0x7E5A36), 1.0);
  rect(cr, cx - 11, base - 84, 22, 8);
  paint(cr, hex(0x9C6B3F), thin());
  polygon(cr, {{cx - 14, base - 84}, {cx, base - 98}, {cx + 14, base - 84}});
  paint(cr, pal::kRoofRed, thin(0.3, 0.15));
  rect(cr, cx - 0.7, base - 106, 1.4, 8);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  polygon(cr, {{cx + 0.7, base - 106}, {cx + 7, base - 104}, {cx + 0.7, base - 102}});
  paint(cr, pal::kWhite, Look::flat(0.5));
}

void gloriette(cairo_t* cr, double cx, double base) {
  rect(cr, cx - 28, base - 5, 56, 5);
  paint(cr, hex(0xE3DAC7), thin());
  for (int i = 0; i < 5; ++i) {
    rect(cr, cx - 24 + i * 12, base - 30, 3.5, 25);
    paint(cr, pal::kWallWhite, thin(0.1, 0.1));
  }
  // With y downwards, the angles from pi to two pi sweep over the top and give the upper half of
  // the circle. Closing the path draws the flat underside at base - 32, which the beam painted
  // last covers.
  cairo_arc(cr, cx, base - 32, 28, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paint(cr, pal::kRoofGreen, thin(0.35, 0.15));
  rect(cr, cx - 30, base - 34, 60, 4);
  paint(cr, pal::kWallWhite, thin());
}

void highSeat(cairo_t* cr, double cx, double base) {
  for (int s : {-1, 1}) {
    line(cr, cx + s * 9, base, cx + s * 5, base - 34);
    stroke(cr, hex(0x7E5A36), 2);
  }
  for (double y = base - 8; y > base - 34; y -= 6) {
    line(cr, cx - 8, y, cx + 8, y);
    stroke(cr, hex(0x7E5A36), 1.2);
  }
  rect(cr, cx - 8, base - 46, 16, 12);
  paint(cr, hex(0x9C6B3F), thin());
  polygon(cr, {{cx - 10, base - 46}, {cx, base - 54}, {cx + 10, base - 46}});
  paint(cr, hex(0x6B4A2E), thin());
}

void shrine(cairo_t* cr, double cx, double base) {
  rect(cr, cx - 3, base - 26, 6, 26);
  paint(cr, hex(0xD9D0BE), thin());
  rect(cr, cx - 6, base - 38, 12, 12);
  paint(cr, hex(0xEDE6D6), thin());
  rect(cr, cx - 3, base - 35, 6, 7);
  paint(cr, hex(0x5579A0), thin());
  polygon(cr, {{cx - 8, base - 38}, {cx, base - 46}, {cx + 8, base - 38}});
  paint(cr, pal::kRoofRed, thin());
  line(cr, cx, base - 46, cx, base - 52);
  line(cr, cx - 2.5, base - 50, cx + 2.5, base - 50);
  stroke(cr, pal::kInk, 1);
}

void fireStation(cairo_t* cr, double x, double base) {
  house(cr, x, base, House{80, 30, 16, hex(0xEFE7D6), pal::kRoofRed, false, false, 3});
  rect(cr, x + 14, base - 22, 22, 22);
  paint(cr, hex(0xC9302C), thin(0.25, 0.2));
  rect(cr, x + 44, base - 22, 22, 22);
  paint(cr, hex(0xC9302C), thin(0.25, 0.2));
  rect(cr, x + 84, base - 76, 14, 76);
  paint(cr, hex(0xEFE7D6), thin(0.2, 0.25));
  polygon(cr, {{x + 82, base - 76}, {x + 91, base - 86}, {x + 100, base - 76}});
  paint(cr, pal::kRoofRed, thin());
  nameBoard(cr, x + 40, base - 30, "HASIČI", hex(0xC9302C), pal::kWhite, 5.5);
}

void petrolStation(cairo_t* cr, double x, double base) {
  rect(cr, x, base - 34, 90, 6);
  paint(cr, hex(0x2E9A4A), thin(0.3, 0.1));
  for (double px : {x + 8.0, x + 80.0}) {
    rect(cr, px, base - 28, 3, 28);
    paint(cr, hex(0xE6E8EA), thin());
  }
  for (double px : {x + 30.0, x + 54.0}) {
    roundedRect(cr, px, base - 16, 8, 16, 1.5);
    paint(cr, hex(0xF2C230), thin());
  }
  rect(cr, x + 96, base - 24, 40, 24);
  paint(cr, pal::kWallWhite, thin());
  window(cr, x + 102, base - 18, 28, 10, false);
  rect(cr, x + 140, base - 58, 4, 58);
  paint(cr, hex(0xE6E8EA), thin());
  // The sign is centred on the mast's middle at x + 142 and overlaps its top by 2 units, so no gap
  // shows between them.
  roundedRect(cr, x + 133, base - 70, 18, 14, 2);
  paint(cr, hex(0x2E9A4A), thin());
}

void parkedCar(cairo_t* cr, double x, double base, Rgb c) {
  roundedRect(cr, x, base - 9, 24, 6, 2.5);
  paint(cr, c, thin(0.3, 0.2));
  cairo_move_to(cr, x + 5, base - 9);
  cairo_line_to(cr, x + 8, base - 14);
  cairo_line_to(cr, x + 17, base - 14);
  cairo_line_to(cr, x + 20, base - 9);
  cairo_close_path(cr);
  paint(cr, pal::kGlassLight, thin());
  for (double wx : {x + 6.0, x + 18.0}) {
    // The wheels come last to overlap the body, whose underside is at base - 3; with a radius of
    // 2.6 they reach down to base - 0.4.
    circle(cr, wx, base - 3, 2.6);
    paint(cr, hex(0x25262A), Look::flat(0.5));
  }
}

}  // namespace ag::land
