// What stands on each of the 24 map pieces, from Zdiby's village to the
// terminus at Klutovely, on the shared sky, hills and meadow.
#include <array>
#include <cmath>

#include "buildings.h"
#include "draw.h"
#include "land.h"
#include "palette.h"
#include "rng.h"

namespace ag::land {
namespace {

using Scene = void (*)(cairo_t* cr, double w);

// Keeps the houses of the pieces alike: only width, colours, gable and window count vary, and a
// gabled house gets 24 instead of 18 as its third measure. The waiting room on piece 24 needs
// other values and so fills in a House itself.
House home(double w, Rgb wall, Rgb roof, bool gable = false, int windows = 3) {
  return House{w, 24.0, gable ? 24.0 : 18.0, wall, roof, gable, true, windows};
}

// The foot lies 4 below kBase and spans w around cx. The curve climbs only three quarters of the
// way to its control points, so the top is at kBase + 1 - 0.75 * h: for h = 26 that is 18.5 above
// kBase, not 26. Whatever stands on a mound must use this height.
void mound(cairo_t* cr, double cx, double w, double h) {
  cairo_move_to(cr, cx - w / 2, kBase + 4);
  cairo_curve_to(cr, cx - w / 4, kBase - h, cx + w / 4, kBase - h, cx + w / 2, kBase + 4);
  cairo_close_path(cr);
  paint(cr, pal::kMeadow, Look{1.0, 0.25, 0.1});
}

// Plants a row of one kind, with heights cycling through 0.85, 1 and 1.15 times h according to
// (seed + i) % 3. Seed 20 with h = 40 gives 46, 34 and 40. Each tree also gets its own seed from
// its place in the list, so inserting an x in the middle changes the trees after it.
void trees(cairo_t* cr, std::initializer_list<double> xs, TreeKind k, double h, unsigned seed,
           double base = kBase + 6) {
  unsigned i = 0;
  for (double x : xs) {
    tree(cr, k, x, base, h * (0.85 + 0.15 * ((seed + i) % 3)), seed + i);
    ++i;
  }
}

// The surface is level from x0 + 50 to x1 - 50 and the shores curve down to the picture's bottom
// on both sides, so the span must be wider than 100. It covers whatever was painted there before,
// so boats and quays have to come after it.
void water(cairo_t* cr, double x0, double x1, double top) {
  cairo_move_to(cr, x0, kHeight);
  cairo_curve_to(cr, x0 + 20, top + 8, x0 + 30, top, x0 + 50, top);
  cairo_line_to(cr, x1 - 50, top);
  cairo_curve_to(cr, x1 - 30, top, x1 - 20, top + 8, x1, kHeight);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  verticalGradient(cr, x0, top, x1 - x0, kHeight - top, pal::kWaterLight, pal::kWater);
  // The seed comes from the water's own position, so the ripples are the same in every run but
  // differ between waters: 430 * 13 + 206 = 5796 for the lake of piece 21. Moving the water
  // reshuffles them.
  Rng r(static_cast<std::uint64_t>(x0 * 13 + top));
  // One ripple for every 6 pixels of width, so a lake 720 wide gets 120. The clip trims those that
  // would run over a shore.
  for (int k = 0; k < (x1 - x0) / 6; ++k) {
    double x = x0 + r.unit() * (x1 - x0), y = top + 4 + r.unit() * (kHeight - top - 6);
    line(cr, x, y, x + r.range(6, 14), y);
    stroke(cr, pal::kWhite, 1.0);
  }
  cairo_restore(cr);
  // Cairo's current path is not part of the state that a restore brings back, so it is cleared
  // here to keep leftovers out of the next shape.
  cairo_new_path(cr);
}

// Paving 14 rows deep, starting one row above kBase, with slanted joints every 10 pixels. The
// scenes lay it before their buildings, because it would otherwise paint over their feet.
void plaza(cairo_t* cr, double x0, double x1) {
  rect(cr, x0, kBase - 1, x1 - x0, 14);
  paint(cr, hex(0xD7CDB8), Look::flat(0));
  for (double x = x0; x < x1; x += 10) {
    line(cr, x, kBase, x - 3, kBase + 13);
    stroke(cr, hex(0xC4B99F), 0.8);
  }
}

// ---- the pieces --------------------------------------------------------

void map1(cairo_t* cr, double) {  // Zdiby
  // Like most scenes this one uses fixed x positions and ignores the width, so a narrower piece
  // loses its right end instead of being squeezed. Later calls paint over earlier ones, so the
  // order of the lines decides what stands in front.
  house(cr, 20, kBase, home(62, pal::kWallCream, pal::kRoofRed));
  tree(cr, TreeKind::Fruit, 104, kBase + 4, 40, 1);
  house(cr, 126, kBase, home(44, pal::kWallYellow, pal::kRoofBrown, true));
  fence(cr, 176, 252, kBase + 2, hex(0xB88A56));
  house(cr, 262, kBase, home(74, pal::kWallWhite, pal::kRoofRed, false, 4));
  shed(cr, 352, kBase, hex(0x9CC2A0));
  tree(cr, TreeKind::Round, 392, kBase + 6, 56, 2);
}

void map2(cairo_t* cr, double) {  // Šimice and its church
  tree(cr, TreeKind::Round, 62, kBase + 4, 50, 3);
  house(cr, 86, kBase, home(56, pal::kWallPink, pal::kRoofRed));
  house(cr, 160, kBase, home(46, pal::kWallCream, pal::kRoofBrown, true));
  church(cr, 232, kBase, 0);
  tree(cr, TreeKind::Poplar, 350, kBase + 4, 70, 4);
  house(cr, 372, kBase, home(66, pal::kWallWhite, pal::kRoofRed));
  tree(cr, TreeKind::Fruit, 462, kBase + 6, 38, 5);
  house(cr, 480, kBase, home(42, pal::kWallGreen, pal::kRoofBrown, true));
}

void map3(cairo_t* cr, double) {  // Hradbařov: the baroque church
  trees(cr, {40, 78}, TreeKind::Round, 54, 6);
  church(cr, 132, kBase, 1);
  // The terrace leaves 2 pixels between neighbours: 246 + 52 + 2 = 300 and 300 + 46 + 2 = 348.
  // Changing one width means moving the houses after it.
  townHouse(cr, 246, kBase, 52, 3, pal::kWallYellow, 1);
  townHouse(cr, 300, kBase, 46, 3, pal::kWallPink, 0);
  townHouse(cr, 348, kBase, 50, 2, pal::kWallBlue, 1);
  tree(cr, TreeKind::Poplar, 428, kBase + 6, 66, 7);
}

void map4(cairo_t* cr, double) {  // Hradbařov: houses and the pub
  house(cr, 20, kBase, home(60, pal::kWallOchre, pal::kRoofRed));
  restaurant(cr, 96, kBase);
  tree(cr, TreeKind::Round, 322, kBase + 6, 52, 8);
}

void map5(cairo_t* cr, double) {  // Hradbařov sever: a chapel on its hill, the mill
  house(cr, 66, kBase, home(58, pal::kWallCream, pal::kRoofBrown));
  house(cr, 140, kBase, home(44, pal::kWallWhite, pal::kRoofRed, true));
  tree(cr, TreeKind::Fruit, 204, kBase + 4, 36, 9);
  // The mound's top is 18.5 above kBase, which is why the chapel's foot is set 18 above it. The
  // mound must come first, or it would cover the chapel.
  mound(cr, 330, 170, 26);
  chapel(cr, 318, kBase - 18);
  // The mound reaches from 245 to 415, so both trees grow on its lower slopes; their base is
  // raised to kBase from the usual kBase + 6.
  trees(cr, {270, 392}, TreeKind::Round, 40, 10, kBase);
  windmill(cr, 470, kBase);
  haystack(cr, 560, kBase + 4);
  haystack(cr, 596, kBase + 6);
  pylon(cr, 660, kBase);
}

void map6(cairo_t* cr, double) {  // Polná: fields
  haystack(cr, 60, kBase + 4);
  tractor(cr, 120, kBase + 6);
  pylon(cr, 210, kBase);
  trees(cr, {270, 300}, TreeKind::Fruit, 36, 11);
  haystack(cr, 350, kBase + 6);
  haystack(cr, 384, kBase + 3);
  // A scarecrow.
  line(cr, 430, kBase + 6, 430, kBase - 24);
  line(cr, 420, kBase - 14, 440, kBase - 14);
  stroke(cr, hex(0x7E5A36), 1.8);
  // The head reaches down to 23 above kBase and so hides the end of the post at 24; the hat's brim
  // at 30 in turn covers the top of the head.
  circle(cr, 430, kBase - 27, 4);
  paint(cr, hex(0xE6C15A), Look::flat(1));
  polygon(cr, {{424, kBase - 30}, {436, kBase - 30}, {430, kBase - 37}});
  paint(cr, hex(0x4A3A2A), Look::flat(1));
}

void map7(cairo_t* cr, double) {  // Na statku: the farm
  tree(cr, TreeKind::Oak, 70, kBase + 6, 60, 12);
  farm(cr, 126, kBase);
  fence(cr, 340, 500, kBase + 6, hex(0xB88A56));
  // The cows stand 11 to 16 below kBase and the fence only 6, so they are painted after it, in
  // front.
  cow(cr, 362, kBase + 12, false, 1);
  cow(cr, 402, kBase + 16, true, 2);
  cow(cr, 446, kBase + 11, false, 3);
  tree(cr, TreeKind::Round, 530, kBase + 6, 50, 13);
}

void map8(cairo_t* cr, double) {  // Výzkumný ústav
  trees(cr, {40, 72}, TreeKind::Poplar, 62, 14);
  institute(cr, 96, kBase);
  parkedCar(cr, 250, kBase + 10, hex(0xD8402E));
  parkedCar(cr, 278, kBase + 10, hex(0x3A6FB0));
  tree(cr, TreeKind::Round, 320, kBase + 6, 48, 15);
  trees(cr, {380, 420}, TreeKind::Spruce, 56, 16);
}

void map9(cairo_t* cr, double w) {  // Slavkovo náměstí: the square and town hall
  plaza(cr, 110, w - 60);
  trees(cr, {40, 84}, TreeKind::Round, 48, 17);
  townHall(cr, 112, kBase);
  townHouse(cr, 198, kBase, 44, 3, pal::kWallYellow, 1);
  townHouse(cr, 244, kBase, 40, 3, pal::kWallBlue, 0);
  church(cr, 290, kBase, 0);
  fountain(cr, 236, kBase + 10);
}

void map10(cairo_t* cr, double w) {  // Hypernova
  townHouse(cr, 60, kBase, 46, 3, pal::kWallPink, 0);
  townHouse(cr, 108, kBase, 42, 2, pal::kWallGreen, 1);
  tree(cr, TreeKind::Round, 176, kBase + 6, 46, 18);
  hypermarket(cr, 230, kBase, 400);
  const Rgb cars[] = {hex(0xD8402E), hex(0x3A6FB0), hex(0xF2C230), hex(0xEDEFF2), hex(0x4E9A5A), hex(0x2A2D33)};
  // Eight cars share six colours, so the last two repeat the first two. They run from x = 250 to
  // 572, every other one 2 pixels lower to loosen the row.
  for (int i = 0; i < 8; ++i) parkedCar(cr, 250 + i * 46, kBase + 12 + (i % 2) * 2, cars[i % 6]);
  tree(cr, TreeKind::Round, w - 80, kBase + 6, 48, 19);
}

void map11(cairo_t* cr, double) {  // the housing estate
  panelBlock(cr, 24, kBase, 124, 8, hex(0xE9D9A8));
  panelBlock(cr, 166, kBase, 112, 7, hex(0xBFD8E4));
  // Painted last so that the trees stand before the blocks; the one at 156 fills the gap between
  // them.
  trees(cr, {20, 156, 290}, TreeKind::Round, 40, 20);
}

void map12(cairo_t* cr, double) {  // Restaurace u Kafků
  house(cr, 70, kBase, home(62, pal::kWallWhite, pal::kRoofGrey));
  tree(cr, TreeKind::Fruit, 150, kBase + 6, 40, 21);
  house(cr, 176, kBase, home(56, pal::kWallYellow, pal::kRoofRed, true));
  restaurant(cr, 262, kBase);
  trees(cr, {492, 530}, TreeKind::Oak, 58, 22);
  house(cr, 560, kBase, home(70, pal::kWallCream, pal::kRoofBrown));
}

void map13(cairo_t* cr, double) {  // the edge of town: petrol station and allotments
  petrolStation(cr, 30, kBase);
  fence(cr, 190, 232, kBase + 4, hex(0x9AA4AC));
  shed(cr, 196, kBase + 2, hex(0xE8C07A));
  tree(cr, TreeKind::Fruit, 226, kBase + 6, 34, 23);
}

void map14(cairo_t* cr, double w) {  // Centrální banka
  plaza(cr, 130, w - 50);
  trees(cr, {50, 92}, TreeKind::Round, 50, 24);
  townHouse(cr, 100, kBase, 42, 4, pal::kWallOchre, 2);
  bank(cr, 150, kBase);
  officeTower(cr, 272, kBase);
  townHouse(cr, 322, kBase, 48, 4, pal::kWallCream, 1);
  townHouse(cr, 374, kBase, 44, 3, pal::kWallPink, 0);
}

void map15(cairo_t* cr, double w) {  // the town centre
  plaza(cr, 50, w - 50);
  const Rgb walls[] = {pal::kWallYellow, pal::kWallBlue,  pal::kWallPink,  pal::kWallGreen,
                       pal::kWallCream,  pal::kWallOchre, pal::kWallWhite, pal::kWallYellow};
  double x = 56;
  // The widths alternate between 40 and 47, so the houses start at 56, 98, 147, 189, 238, 280, 329
  // and 371. The count of 8 also keeps i inside walls. Stopping at w - 100 means that even a house
  // 47 wide ends before w - 53, still on the paving that reaches to w - 50.
  for (int i = 0; i < 8 && x < w - 100; ++i) {
    double bw = 40 + (i * 7) % 14;
    townHouse(cr, x, kBase, bw, 3 + (i % 2), walls[i], i % 3);
    x += bw + 2;
  }
  fountain(cr, w / 2, kBase + 12);
}

void map16(cairo_t* cr, double w) {  // U divadla
  plaza(cr, 50, w - 50);
  townHouse(cr, 60, kBase, 44, 4, pal::kWallCream, 1);
  townHouse(cr, 106, kBase, 40, 3, pal::kWallBlue, 0);
  theatre(cr, 170, kBase);
  statue(cr, 330, kBase + 10);
  townHouse(cr, 356, kBase, 46, 4, pal::kWallPink, 2);
  townHouse(cr, 404, kBase, 44, 3, pal::kWallYellow, 1);
  tree(cr, TreeKind::Round, 494, kBase + 6, 50, 25);
}

void map17(cairo_t* cr, double) {  // Zámeček: the château and a church
  trees(cr, {60, 220}, TreeKind::Poplar, 70, 26);
  chateau(cr, 72, kBase);
  church(cr, 262, kBase, 1);
  bush(cr, 120, kBase + 12, 10, 27);
  bush(cr, 176, kBase + 12, 10, 28);
  tree(cr, TreeKind::Round, 396, kBase + 6, 52, 29);
}

void map18(cairo_t* cr, double) {  // the cathedral
  trees(cr, {50}, TreeKind::Round, 50, 30);
  church(cr, 90, kBase, 2);
  townHouse(cr, 282, kBase, 44, 3, pal::kWallCream, 1);
  townHouse(cr, 328, kBase, 40, 3, pal::kWallOchre, 0);
}

void map19(cairo_t* cr, double w) {  // Nábřeží: the embankment
  // Houses on the far bank, the river, the quay with its lamps.
  for (double x = 70; x < w - 110; x += 50)
    townHouse(cr, x, kBase - 26, 44, 2, (int(x) / 50) % 2 ? pal::kWallCream : pal::kWallYellow, int(x / 50) % 3);
  // Built up from back to front: the water goes over the ground before the far houses, the strip
  // at kBase - 24 then hides its straight upper edge, and the boats come before the quay.
  water(cr, 56, w - 56, kBase - 22);
  rect(cr, 56, kBase - 24, w - 112, 3);
  paint(cr, hex(0xC9C1B3), Look::flat(0.8));
  steamer(cr, 180, kBase + 10);
  rowingBoat(cr, 330, kBase + 24, hex(0xE2453A));
  rect(cr, 40, kBase + 28, w - 80, 8);
  paint(cr, hex(0xCFC6B4), Look{1, 0.3, 0.2});
  for (double x = 70; x < w - 60; x += 60) {
    // The post ends at kBase + 28, exactly the top of the quay, so the lamps must move along with
    // it.
    rect(cr, x - 1, kBase + 4, 2, 24);
    setColor(cr, hex(0x2E3B36));
    cairo_fill(cr);
    circle(cr, x, kBase + 3, 3);
    paint(cr, hex(0xFFF1C2), Look::flat(0.8));
  }
}

void map20(cairo_t* cr, double w) {  // Stromovka: the park
  ellipse(cr, 300, kBase + 24, 110, 14);
  paint(cr, pal::kWaterLight, Look{1, 0.2, 0.2});
  for (double dx : {260.0, 290.0, 330.0}) {
    ellipse(cr, dx, kBase + 22, 4, 2.5);
    paint(cr, pal::kWhite, Look::flat(0.6));
  }
  mound(cr, 540, 240, 34);
  // A mound of height 34 tops out 24.5 above kBase, so the gloriette at 24 rests on it.
  gloriette(cr, 540, kBase - 24);
  trees(cr, {80, 120, 160, 200}, TreeKind::Round, 60, 31);
  trees(cr, {430, 650, 700}, TreeKind::Oak, 66, 35);
  trees(cr, {760, 800}, TreeKind::Willow, 48, 38);
  tree(cr, TreeKind::Round, w - 70, kBase + 8, 54, 40);
}

void map21(cairo_t* cr, double w) {  // Olšanská, Loděnice, Vyhlídka
  // Villas of Olšanská.
  house(cr, 70, kBase, home(60, pal::kWallWhite, pal::kRoofRed));
  tree(cr, TreeKind::Round, 150, kBase + 6, 50, 41);
  house(cr, 176, kBase, home(54, pal::kWallBlue, pal::kRoofGrey, true));
  house(cr, 250, kBase, home(66, pal::kWallCream, pal::kRoofBrown));
  trees(cr, {340, 372, 404}, TreeKind::Birch, 48, 42);
  // The lake with the boat-house.
  water(cr, 430, 1150, kBase - 8);
  boathouse(cr, 560, kBase + 2);
  rowingBoat(cr, 760, kBase + 14, hex(0xF2C230));
  rowingBoat(cr, 880, kBase + 26, hex(0x2F66B3));
  // Reeds along the right shore, 23 stalks from 950 to 1126, each leaning 2 pixels to the right.
  for (double x = 950; x < 1130; x += 8) {
    line(cr, x, kBase + 6, x + 2, kBase - 10);
    stroke(cr, hex(0x6E9E45), 1.4);
  }
  trees(cr, {1000, 1060}, TreeKind::Willow, 52, 43);
  // The hill of the lookout tower.
  cairo_move_to(cr, 1150, kBase + 6);
  // The two curves meet at x = 1560 without a kink because the control points on either side both
  // lie 60 across and 6 down from each other along one line; moving one calls for moving the
  // other. At x = 1500 the hill is about 83 above kBase, which gives the tower its foot at 84.
  cairo_curve_to(cr, 1300, kBase - 60, 1500, kBase - 90, 1560, kBase - 84);
  cairo_curve_to(cr, 1620, kBase - 78, 1690, kBase - 30, w - 60, kBase + 6);
  cairo_close_path(cr);
  paint(cr, hex(0x86BE58), Look{1.1, 0.3, 0.2});
  // These spruces have their feet 20 above kBase, up on the slopes, while the round trees below
  // keep the default base and line the foot of the hill in front.
  trees(cr, {1230, 1280, 1330, 1620, 1660}, TreeKind::Spruce, 40, 44, kBase - 20);
  lookoutTower(cr, 1500, kBase - 84);
  trees(cr, {1200, 1380, 1440, 1560, 1700}, TreeKind::Round, 44, 49);
}

void map22(cairo_t* cr, double) {  // Mezi lesy: a clearing
  trees(cr, {60, 100, 430, 470}, TreeKind::Spruce, 70, 50);
  highSeat(cr, 220, kBase + 4);
  trees(cr, {300, 330, 362}, TreeKind::Birch, 56, 54);
  // A pile of logs.
  for (int k = 0; k < 6; ++k) {
    // Integer division makes two rows of three. The lower logs sit at 160, 169 and 178, touching
    // since each is 9 across; the upper ones are 8 higher and shifted by half a log, to 164.5,
    // 173.5 and 182.5, so they rest in the hollows.
    circle(cr, 160 + (k % 3) * 9 + (k / 3) * 4.5, kBase + 8 - (k / 3) * 8, 4.5);
    paint(cr, hex(0xC89A62), Look{1, 0.2, 0.2}.withLine(hex(0x6B4A2E)));
  }
}

void map23(cairo_t* cr, double) {  // forest pond and wayside shrine
  trees(cr, {50, 96}, TreeKind::Pine, 66, 57);
  shrine(cr, 160, kBase + 4);
  ellipse(cr, 300, kBase + 20, 80, 12);
  paint(cr, pal::kWaterLight, Look{1, 0.2, 0.2});
  // The pond spans 220 to 380, so a willow stands near each end, painted over the water.
  trees(cr, {240, 370}, TreeKind::Willow, 44, 59);
  trees(cr, {420}, TreeKind::Birch, 54, 61);
}

void map24(cairo_t* cr, double) {  // Klutovely
  trees(cr, {40, 90}, TreeKind::Spruce, 60, 62);
  house(cr, 120, kBase, home(58, pal::kWallCream, pal::kRoofRed));
  house(cr, 196, kBase, home(46, pal::kWallPink, pal::kRoofBrown, true));
  tree(cr, TreeKind::Fruit, 262, kBase + 6, 38, 64);
  church(cr, 300, kBase, 0);
  // The village green with its pond and maypole.
  ellipse(cr, 520, kBase + 18, 70, 11);
  paint(cr, pal::kWaterLight, Look{1, 0.2, 0.2});
  line(cr, 610, kBase + 4, 610, kBase - 74);
  stroke(cr, hex(0xE8E0CC), 2);
  // A small spruce serves as the maypole's crown: its foot is 62 above kBase and it is 18 high, so
  // it covers the pole's tip at 74.
  tree(cr, TreeKind::Spruce, 610, kBase - 62, 18, 65);
  for (int k = 0; k < 3; ++k) {
    // Three ribbons hang to the left, red, blue, red, each starting 4 pixels lower and ending 6
    // lower than the one before.
    line(cr, 610, kBase - 50 + k * 4, 598 + k * 2, kBase - 36 + k * 6);
    stroke(cr, k % 2 ? hex(0x2F66B3) : hex(0xE2453A), 1);
  }
  fireStation(cr, 660, kBase);
  house(cr, 800, kBase, home(64, pal::kWallWhite, pal::kRoofRed));
  tree(cr, TreeKind::Round, 890, kBase + 6, 50, 66);
  // The turning loop at the end of the line, with its little waiting room.
  house(cr, 930, kBase, House{50, 20, 12, pal::kWallYellow, pal::kRoofGrey, false, false, 2});
  house(cr, 1010, kBase, home(60, pal::kWallGreen, pal::kRoofBrown));
  house(cr, 1090, kBase, home(48, pal::kWallCream, pal::kRoofRed, true));
  trees(cr, {1160, 1200, 1250, 1300, 1340}, TreeKind::Spruce, 64, 67);
}

// The position in this list is the piece's number less one, so the order must not change. A new
// piece needs an entry here, a larger array size and a larger kMapScenes, which is the limit
// sceneOf checks names against.
constexpr std::array<Scene, 24> kScenes = {map1,  map2,  map3,  map4,  map5,  map6,  map7,  map8,
                                           map9,  map10, map11, map12, map13, map14, map15, map16,
                                           map17, map18, map19, map20, map21, map22, map23, map24};

}  // namespace

// The number must be from 1 to 24, as it is used directly as an index. mapPicture gets it from
// sceneOf, which turns any other number into 0, and makerOf makes no map picture for 0.
void drawMapScene(cairo_t* cr, int number, double width) { kScenes[static_cast<std::size_t>(number - 1)](cr, width); }

}  // namespace ag::land
