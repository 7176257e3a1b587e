// Road tiles Silnice1-6, the junction and the marking strips.
#include "street.h"

#include <cmath>
#include <string>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "palette.h"
#include "rng.h"

namespace ag {
namespace {

using namespace street;

// Paints the road tiles, the junction, its stop line and the marking strip, and registers each
// with the catalogue as a named picture with a function that draws it. A Tile record says what a
// road tile looks like, and roadTile() paints it from the back forwards, so each layer covers the
// rough edge of the one before. Things that stand on the pavement or reach into the road come
// last. The helpers share nothing but the cairo context and the row constants of street.h. Random
// detail comes from seeds fixed in the code, and a draw added to a helper shifts the ones after
// it.
enum class Back { Hedge, Wall, Verge, Works, Balustrade, Avenue };

// Two fields reach further than they seem: patches also fades the centre line, and cobbles also
// picks the ornate street lamp. The back value decides both the scenery behind the pavement and
// what is stood on the tile at the end.
struct Tile {
  Back back;
  Rgb asphaltColour;
  bool patches;  // worn, patched surface
  bool cobbles;  // granite setts on the pavements
  bool lamps;
};

void centreLine(cairo_t* cr, double x0, double x1, bool worn) {
  // Dashes of 60 sit on a grid of 100 in absolute x, offset by 20. On a tile they start at 20, 120
  // and so on to 820; the last ends at 880, so the gap to the next tile's first dash is 40, like
  // the others.
  for (double x = std::floor(x0 / 100) * 100 + 20; x < x1; x += 100) {
    rect(cr, x, kCentre + 0.5, 60, 3);
    setColor(cr, hex(0xF1F1EA), worn ? 0.75 : 0.95);
    cairo_fill(cr);
  }
}

// Drain gratings in the far gutter: along the near kerb they would stand
// among the heads of the people waiting at a stop.
void gullies(cairo_t* cr, double x0, double x1) {
  // A pitch of 300 divides the tile width, so gratings at 140, 440 and 740 keep their spacing from
  // tile to tile.
  for (double x = std::floor(x0 / 300) * 300 + 140; x < x1; x += 300) {
    rect(cr, x, kFarLane + 1, 22, 4);
    paint(cr, hex(0x34373C), Look::flat(0.8));
    // Four bars 4.4 apart split the 22 wide grating into five equal slots.
    for (int k = 1; k < 5; ++k) {
      line(cr, x + k * 4.4, kFarLane + 1, x + k * 4.4, kFarLane + 5);
      stroke(cr, hex(0x6A6E74), 1);
    }
  }
}

void patches(cairo_t* cr) {
  Rng r("road patches");
  for (int i = 0; i < 7; ++i) {
    // With unit() between 0 and 1, y lies between 146 and 216. The tallest patch is 20, so it ends
    // at 236 at the lowest, which is kNearKerb, and does not run onto the kerb.
    double x = 40 + r.unit() * 780, y = kFarLane + 4 + r.unit() * (kNearKerb - kFarLane - 24);
    double w = 30 + r.unit() * 60, h = 8 + r.unit() * 12;
    roundedRect(cr, x, y, w, h, 3);
    paint(cr, darker(pal::kAsphalt, 0.18), Look::flat(0));
  }
  for (int i = 0; i < 5; ++i) {
    double x = 60 + r.unit() * 760, y = kFarLane + 6 + r.unit() * 80;
    cairo_move_to(cr, x, y);
    // Each step goes 6 to 14 to the right and up to 3 up or down, so a crack wanders along the
    // road without doubling back.
    for (int k = 0; k < 5; ++k) cairo_rel_line_to(cr, 6 + r.unit() * 8, r.range(-3, 3));
    stroke(cr, hex(0x3D4046), 1);
  }
  // A manhole cover in the oncoming lane.
  ellipse(cr, 430, 166, 16, 5);
  paint(cr, hex(0x4A4D52), Look{1, 0.2, 0.2}.withLine(hex(0x2E3034)));
}

void cobbles(cairo_t* cr, double top, double bottom, Rgb colour) {
  // The dark ground is what shows as joints: the setts are drawn smaller than their cells and
  // leave it uncovered between them.
  rect(cr, 0, top, kTileW, bottom - top);
  setColor(cr, darker(colour, 0.3));
  cairo_fill(cr);
  // Seeding from the top row gives the far and the near pavement different patterns.
  Rng r(static_cast<std::uint64_t>(top));
  const double rowH = 6;
  int row = 0;
  for (double y = top; y < bottom - 0.5; y += rowH, ++row) {
    // Both pavements are 58 high, which makes nine rows of 6 and a last one cut down to 4, so the
    // setts stop at the kerb or the tile's bottom.
    double h = std::min(rowH, bottom - y);
    // Odd rows start half a sett further right. As 900 is a hundred setts of 9, an odd row ends
    // with half a sett and the next tile begins with the other half, which keeps the joints in
    // step.
    for (double x = (row % 2) * 4.5 - 9; x < kTileW; x += 9) {
      roundedRect(cr, x + 0.6, y + 0.6, 7.8, h - 1.2, 1.6);
      setColor(cr, mix(colour, r.chance(0.5) ? lighter(colour, 0.3) : darker(colour, 0.15), r.unit()));
      cairo_fill(cr);
    }
  }
}

void wallAndRailing(cairo_t* cr, double x0, double x1) {
  const double wallTop = 60;
  // The wall runs one row into the far pavement, which is painted later and covers it, so no gap
  // can open between the two.
  rect(cr, x0, wallTop, x1 - x0, kFarWalk - wallTop + 1);
  paint(cr, hex(0xC8C2B5), Look{1.2, 0.3, 0.25});
  for (double x = std::floor(x0 / 90) * 90; x < x1; x += 90) {
    line(cr, x + 0.5, wallTop, x + 0.5, kFarWalk);
    stroke(cr, hex(0xA39C8E), 1);
  }
  for (double x = std::floor(x0 / 30) * 30 + 15; x < x1; x += 30) {
    rect(cr, x - 1, 44, 2.5, wallTop - 44);
    paint(cr, hex(0x55606B), Look::flat(0.8));
  }
  // The rails are painted after the posts so that they run across them unbroken.
  for (double y : {45.0, 53.0}) {
    rect(cr, x0, y, x1 - x0, 2.2);
    paint(cr, hex(0x55606B), Look::flat(0.8));
  }
}

void balustrade(cairo_t* cr, double x0, double x1) {
  rect(cr, x0, 52, x1 - x0, 5);
  paint(cr, hex(0xE3DAC7), Look{1.2, 0.3, 0.2});
  rect(cr, x0, 70, x1 - x0, kFarWalk - 70 + 1);
  paint(cr, hex(0xD6CCB6), Look{1.2, 0.3, 0.2});
  // Each baluster fills the space from the handrail's underside at 57 to the plinth at 70. The
  // right side mirrors the left about x, so both curves must be changed together.
  for (double x = std::floor(x0 / 12) * 12 + 6; x < x1; x += 12) {
    cairo_move_to(cr, x - 2, 57);
    cairo_curve_to(cr, x - 5, 62, x - 4, 66, x - 2.5, 70);
    cairo_line_to(cr, x + 2.5, 70);
    cairo_curve_to(cr, x + 4, 66, x + 5, 62, x + 2, 57);
    cairo_close_path(cr);
    paint(cr, hex(0xE3DAC7), Look{1, 0.25, 0.25});
  }
  // The extra 1 lets a pier stand on x1 itself when that is a multiple of 180. With x1 = 870 the
  // last pier is at 720.
  for (double x = std::floor(x0 / 180) * 180; x < x1 + 1; x += 180) {
    rect(cr, x - 5, 46, 10, kFarWalk - 46);
    paint(cr, hex(0xDDD3BE), Look{1.2, 0.3, 0.25});
    roundedRect(cr, x - 6.5, 43, 13, 4, 1);
    paint(cr, hex(0xE9E1D0), Look::flat(1.2));
  }
}

void verge(cairo_t* cr, const char* seed) {
  Rng r(seed);
  // Bushes keep clear of the tile's edges: the widest reaches about 21 to either side of its
  // centre, and centres lie from 40 to below 860. None is cut at a seam.
  for (double x = 40; x < 860; x += r.range(60, 130)) {
    double rad = r.range(9, 16);
    ellipse(cr, x, kBack + 6 - rad * 0.4, rad * 1.3, rad);
    paint(cr, r.chance(0.5) ? pal::kLeafLight : pal::kLeaf, Look{1.3, 0.3, 0.3});
    if (r.chance(0.6))
      for (int k = 0; k < 6; ++k) {
        circle(cr, x + r.range(-rad, rad), kBack + 6 - rad * 0.4 + r.range(-rad * 0.6, rad * 0.4), 1.6);
        setColor(cr, r.chance(0.5) ? hex(0xF7D54A) : hex(0xF2F2F2));
        cairo_fill(cr);
      }
  }
}

void bench(cairo_t* cr, double x, double y) {
  for (int k = 0; k < 3; ++k) {
    rect(cr, x, y + k * 3.2, 44, 2.4);
    paint(cr, hex(0xB07A45), Look::flat(0.8));
  }
  for (double lx : {x + 4, x + 38}) {
    rect(cr, lx, y + 9, 2.5, 9);
    paint(cr, hex(0x3F444A), Look::flat(0.6));
  }
}

void bin(cairo_t* cr, double x, double y) {
  roundedRect(cr, x, y, 11, 15, 2);
  paint(cr, hex(0x3F7A55), Look{1.1, 0.3, 0.2});
  rect(cr, x + 4.5, y + 15, 2, 6);
  paint(cr, hex(0x3F444A), Look::flat(0.6));
}

void works(cairo_t* cr) {
  // A dug-up stretch of the far pavement behind barriers, a drill at work,
  // cones along the edge of the oncoming lane.
  roundedRect(cr, 300, kFarWalk + 16, 300, kFarKerb - kFarWalk - 20, 6);
  paint(cr, hex(0x8A6A4A), Look{1.2, 0.2, 0.3});
  ellipse(cr, 360, kFarWalk + 20, 40, 12);
  paint(cr, hex(0xC9A46A), Look{1.2, 0.35, 0.2});
  // Five posts from 290 to 610, each with a pair of boards to its right, so the last boards end at
  // 688. The post is painted after its own boards.
  for (double x = 290; x <= 610; x += 80) {
    for (int s = 0; s < 2; ++s) {
      rect(cr, x + 2, 82 + s * 8, 76, 6);
      paint(cr, s ? pal::kWhite : hex(0xE2452B), Look::flat(1));
    }
    for (int k = 0; k < 5; ++k) {
      rect(cr, x + 6 + k * 15, 82, 7, 6);
      setColor(cr, k % 2 ? pal::kWhite : hex(0xE2452B));
      cairo_fill(cr);
    }
    rect(cr, x, 80, 3, 30);
    paint(cr, hex(0x4A4F55), Look::flat(0.8));
  }
  // The worker with the drill.
  const double wx = 470, feet = 120;
  // The figure is built upwards from feet and sideways from wx, so changing those two moves worker
  // and drill together. At 120 the feet are inside the dug-up area, which spans rows 92 to 130.
  rect(cr, wx - 5, feet - 22, 4, 22);
  paint(cr, hex(0x2F4E8C), Look::flat(1));
  rect(cr, wx + 1, feet - 22, 4, 22);
  paint(cr, hex(0x2F4E8C), Look::flat(1));
  roundedRect(cr, wx - 7, feet - 44, 14, 24, 4);
  paint(cr, hex(0xF5A623), Look{1.2, 0.3, 0.2});
  rect(cr, wx - 7, feet - 34, 14, 2.5);
  setColor(cr, hex(0xE8F0F0));
  cairo_fill(cr);
  circle(cr, wx, feet - 50, 6);
  paint(cr, hex(0xF1C7A1), Look::flat(1.1));
  ellipse(cr, wx, feet - 54, 7.5, 4);
  paint(cr, hex(0xF7D232), Look{1.1, 0.4, 0.1});
  rect(cr, wx + 8, feet - 36, 4, 32);
  paint(cr, hex(0x5A6068), Look::flat(1));
  rect(cr, wx + 4, feet - 38, 12, 4);
  paint(cr, hex(0x3A3F45), Look::flat(1));
  line(cr, wx + 4, feet - 33, wx + 8, feet - 34);
  stroke(cr, hex(0xF1C7A1), 3);
  // Cones.
  for (double x = 270; x <= 640; x += 46) {
    // The cones straddle the kerb's front and the lane's edge, from row 136 to 154, which is why
    // works() has to run after the asphalt and the kerb are down.
    polygon(cr, {{x - 6, kFarLane + 12}, {x - 1.5, kFarLane - 6}, {x + 1.5, kFarLane - 6}, {x + 6, kFarLane + 12}});
    paint(cr, hex(0xF25C1E), Look{1.1, 0.2, 0.2});
    rect(cr, x - 3.6, kFarLane + 1, 7.2, 3);
    setColor(cr, pal::kWhite);
    cairo_fill(cr);
    rect(cr, x - 8, kFarLane + 11, 16, 3);
    paint(cr, hex(0x2E3136), Look::flat(0.6));
  }
  // The road-works sign: a red triangle with a digger.
  const double sx = 700;
  // The post ends at row 130, 4 above the far kerb. Its top is hidden by the triangle painted
  // next.
  rect(cr, sx - 1, 40, 2.5, kFarKerb - 44);
  paint(cr, pal::kMetal, Look::flat(0.8));
  polygon(cr, {{sx, 20}, {sx + 15, 46}, {sx - 15, 46}});
  paint(cr, pal::kSignRed, Look::flat(1.2));
  polygon(cr, {{sx, 26}, {sx + 10, 43}, {sx - 10, 43}});
  paint(cr, pal::kWhite, Look::flat(0));
  circle(cr, sx - 1, 31, 1.6);
  setColor(cr, pal::kBlack);
  cairo_fill(cr);
  line(cr, sx - 1, 33, sx + 1, 39);
  line(cr, sx + 1, 36, sx + 5, 40);
  line(cr, sx - 5, 41, sx + 6, 41);
  stroke(cr, pal::kBlack, 1.4);
}

void avenueTrees(cairo_t* cr) {
  // Starting at half the pitch puts trees at 75, 225 and on to 825, so the distance across a seam
  // is also 150. Two of them share x = 225 and 675 with the street lamps, so an avenue tile with
  // lamps would have posts and trunks in the same place.
  for (double x = 75; x < kTileW; x += 150) {
    rect(cr, x - 3, 40, 6, kFarKerb - 44);
    paint(cr, pal::kBark, Look{1.2, 0.1, 0.3});
    ellipse(cr, x, kFarKerb - 8, 12, 3);
    paint(cr, hex(0x6B5238), Look::flat(1));
    // Each tree is seeded from its own x, so its crown differs from its neighbours' and changing
    // one tree leaves the rest alone.
    Rng r(static_cast<std::uint64_t>(x));
    circle(cr, x, 30, 27);
    paint(cr, pal::kLeaf, Look{1.4, 0.3, 0.35});
    for (int k = 0; k < 9; ++k) {
      circle(cr, x + r.range(-18, 18), 30 + r.range(-18, 14), r.range(5, 9));
      setColor(cr, r.chance(0.5) ? pal::kLeafLight : darker(pal::kLeaf, 0.15), 0.95);
      cairo_fill(cr);
    }
  }
}

Picture roadTile(const Tile& t) {
  Canvas cv(static_cast<int>(kTileW), static_cast<int>(kTileH), true);
  cairo_t* cr = cv.cr();
  // Behind the far pavement.
  switch (t.back) {
    case Back::Wall:
      // Short hedges fill both ends of the tile, so that at a seam the wall does not have to meet
      // whatever the neighbouring tile has at its back.
      hedge(cr, 0, 34, kBack);
      hedge(cr, 866, kTileW, kBack);
      wallAndRailing(cr, 34, 866);
      break;
    case Back::Balustrade:
      hedge(cr, 0, 30, kBack);
      hedge(cr, 870, kTileW, kBack);
      balustrade(cr, 30, 870);
      break;
    case Back::Verge:
      hedge(cr, 0, kTileW, kBack + 4);
      verge(cr, "verge");
      break;
    // Hedge, Works and Avenue share the plain hedge; the last two get their own features once the
    // road is painted.
    default:
      hedge(cr, 0, kTileW, kBack);
      break;
  }
  if (t.cobbles)
    cobbles(cr, kFarWalk, kFarKerb, hex(0xB9B2A6));
  else
    farPavement(cr, 0, kTileW, pal::kPavement);
  farKerb(cr, 0, kTileW);
  asphalt(cr, 0, kFarLane, kTileW, kNearKerb - kFarLane, t.asphaltColour, 5);
  // Patches go on before the centre line, or they would cover its dashes.
  if (t.patches) patches(cr);
  centreLine(cr, 0, kTileW, t.patches);
  gullies(cr, 0, kTileW);
  nearKerb(cr, 0, kTileW);
  if (t.cobbles)
    cobbles(cr, kNearWalk, kTileH, hex(0xBDB6AA));
  else
    nearPavement(cr, 0, kTileW, pal::kPavement);
  if (t.back == Back::Works) works(cr);
  if (t.back == Back::Avenue) avenueTrees(cr);
  if (t.back == Back::Verge) {
    bench(cr, 520, 100);
    bin(cr, 580, 100);
  }
  if (t.lamps)
    for (double x : {225.0, 675.0}) streetLamp(cr, x, t.cobbles);
  return cv.finish();
}

constexpr Rgb kStopLinePaint = hex(0xF0F0EA);

// The side street crossing the picture from the back to the front, with
// zebra crossings on both pavements and the oncoming lane's stop line.
Picture junction() {
  Canvas cv(218, 316, true);
  cairo_t* cr = cv.cr();
  const double l = 14, r = 204;
  // The far end of the side street, narrowing between the hedges.
  hedge(cr, 0, 30, kBack);
  hedge(cr, 188, 218, kBack);
  // The far end narrows from 190 wide at the pavement to 142 at kBack.
  polygon(cr, {{l + 24, kBack}, {r - 24, kBack}, {r, kFarWalk + 2}, {l, kFarWalk + 2}});
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  asphalt(cr, l, kFarWalk, r - l, 316 - kFarWalk, pal::kAsphalt, 9);
  cairo_save(cr);
  // asphalt() can only fill rectangles, so the same four corners as above serve as a clip for its
  // grit and the gradient. Keep both outlines alike. The restore must follow, or everything
  // painted later would be cut to this shape.
  polygon(cr, {{l + 24, kBack}, {r - 24, kBack}, {r, kFarWalk + 2}, {l, kFarWalk + 2}});
  cairo_clip(cr);
  asphalt(cr, l, kBack, r - l, kFarWalk - kBack + 2, pal::kAsphalt, 8);
  verticalGradient(cr, l, kBack, r - l, 10, hex(0xA9B4BC), pal::kAsphalt);
  cairo_restore(cr);
  // Rounded kerb corners where the pavements turn into the side street.
  for (double side : {0.0, 1.0}) {
    double x = side ? r : l;
    // The edge strips run along rows 76 to 142 and 236 to 316 only, leaving the lanes between them
    // open for the main road.
    for (auto [top, bottom] : {std::pair{kFarWalk, kFarLane}, std::pair{kNearKerb, 316.0}}) {
      rect(cr, x - 1.5, top, 3, bottom - top);
      setColor(cr, lighter(pal::kKerb, 0.2));
      cairo_fill(cr);
    }
  }
  // Zebra crossings: the stripes run across the side street.
  for (auto [top, bottom] : {std::pair{kFarWalk + 4, kFarKerb - 2}, std::pair{kNearWalk + 4, 296.0}}) {
    const int n = 5;
    // n stripes and n - 1 equal gaps make 2n - 1 bands, so the last stripe ends exactly at bottom.
    // For the far crossing that is 52 / 9, about 5.8 each.
    double h = (bottom - top) / (2 * n - 1);
    for (int k = 0; k < n; ++k) {
      rect(cr, l + 10, top + k * 2 * h, r - l - 20, h);
      setColor(cr, hex(0xF0F0EA));
      cairo_fill(cr);
    }
  }
  // The oncoming lane's stop line after the junction. The bus's own is
  // the game's to draw: where it lies depends on the length of the bus.
  rect(cr, 208, kFarLane + 2, 8, kCentre - kFarLane - 2);
  setColor(cr, kStopLinePaint);
  cairo_fill(cr);
  return cv.finish();
}

// The bus's stop line, laid over the junction by the game.
Picture stopLine() {
  // The height is 38: the bus's lane from 194 to the kerb at 236, less 4.
  Canvas cv(8, static_cast<int>(kNearKerb - kNearLane - 4), false);
  rect(cv.cr(), 0, 0, cv.width(), cv.height());
  setColor(cv.cr(), kStopLinePaint);
  cairo_fill(cv.cr());
  return cv.finish();
}

// A marking strip: plain brown surfacing where a stop has its bay, with only
// the faintest joints of its paving so it reads as a surface.
Picture markingStrip() {
  Canvas cv(410, 26, false);
  cairo_t* cr = cv.cr();
  rect(cr, 0, 0, 410, 26);
  setColor(cr, hex(0x83553A));
  cairo_fill(cr);
  Rng r("Oznaceni");
  const double bw = 14, bh = 6.5;
  // Four rows of 6.5 fill the 26 exactly; odd rows are shifted by half a brick.
  for (int row = 0; row * bh < 26; ++row)
    for (double x = (row % 2) * bw / 2 - bw; x < 410; x += bw) {
      rect(cr, x + 0.6, row * bh + 0.6, bw - 1.2, bh - 1.2);
      setColor(cr, mix(hex(0x8C5B3D), hex(0x93623F), r.unit()));
      cairo_fill(cr);
    }
  return cv.finish();
}

}  // namespace

void addStreet(Catalogue& c) {
  // The order matters: the entry at index i becomes the file numbered i + 1.
  const Tile tiles[] = {
      {Back::Hedge, pal::kAsphalt, false, false, true},      // Silnice1: the plain street
      {Back::Wall, pal::kAsphalt, false, false, true},       // Silnice2: low wall, the railway in view
      {Back::Verge, hex(0x64666B), true, false, true},       // Silnice3: an old patched road
      {Back::Works, pal::kAsphalt, true, false, false},      // Silnice4: road works
      {Back::Balustrade, hex(0x595C63), false, true, true},  // Silnice5: the town centre
      {Back::Avenue, pal::kAsphalt, false, false, false},    // Silnice6: an avenue of trees
  };
  for (int i = 0; i < 6; ++i) {
    Tile t = tiles[i];
    // The tile is captured by value, so the drawing function does not depend on this local array
    // still existing.
    c.bmp(Tree::Data, "Silnice/Silnice" + std::to_string(i + 1) + ".bmp", [t] { return roadTile(t); });
  }
  c.bmp(Tree::Data, "Silnice/Krizovatka.bmp", junction);
  c.bmp(Tree::Builtin, "Krizovatka.bmp", junction);
  c.bmp(Tree::Builtin, "StopCara.bmp", stopLine);
  c.bmp(Tree::Builtin, "Oznaceni.bmp", markingStrip);
}

}  // namespace ag
