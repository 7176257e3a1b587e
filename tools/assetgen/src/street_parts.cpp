// The pieces every road tile, the junction and the stops are built from:
// asphalt, paving, kerbs, the hedge and the street lamps.
#include <cmath>

#include "draw.h"
#include "palette.h"
#include "rng.h"
#include "street.h"

namespace ag::street {

// Paints the surfaces and fittings that street scenes are put together from, each as a flat base
// with finer detail on top. Joints, kerb stones and hedge bumps are placed on grids of absolute x
// whose pitches divide 900, so they line up where two tiles meet. The caller decides the order of
// the pieces, since they overlap by a row or so in places. Asphalt takes its grit from the
// caller's seed, one speck for about 55 square pixels, or 1538 on a tile's road, each snapped to a
// whole pixel to stay sharp.
void asphalt(cairo_t* cr, double x, double y, double w, double h, Rgb base, unsigned seed) {
  rect(cr, x, y, w, h);
  setColor(cr, base);
  cairo_fill(cr);
  // Fine grit; positions from absolute x so tiles join.
  Rng r(seed);
  const int n = static_cast<int>(w * h / 55);
  for (int i = 0; i < n; ++i) {
    double px = x + r.unit() * w, py = y + r.unit() * h;
    setColor(cr, r.chance(0.5) ? lighter(base, 0.12) : darker(base, 0.12), 0.9);
    rect(cr, std::floor(px), std::floor(py), 1, 1);
    cairo_fill(cr);
  }
}

namespace {

// Slabs in three courses, the farther courses thinner; joints staggered.
// Each slab has its own slight tint, chosen from its place, so that tiles
// join and the paving does not look like one flat colour.
void slabs(cairo_t* cr, double x0, double x1, double top, double bottom, Rgb slab, double pitch, int courses) {
  rect(cr, x0, top, x1 - x0, bottom - top);
  setColor(cr, slab);
  cairo_fill(cr);
  double y = top;
  for (int c = 0; c < courses; ++c) {
    // Courses are weighted 0.8, 1.0, 1.2 and so on, and the divisor is the sum of the weights, so
    // they fill the height exactly. With three courses the sum is 3.0, and the far pavement's 58
    // rows split into about 15.5, 19.3 and 23.2.
    double h = (bottom - top) * (0.8 + 0.2 * c) / (courses * 0.8 + 0.2 * (courses - 1) * courses / 2.0);
    double off = (c % 2) * pitch / 2;
    // Starts on the grid at or before x0, so a slab cut by the left edge is still drawn.
    for (double x = std::floor((x0 - off) / pitch) * pitch + off; x < x1; x += pitch) {
      // A slab cut by a seam must look the same on both tiles. In the far pavement's middle course
      // the first slab is at x = -18, and (-18 + 9000) mod 900 is 882, the place of the last slab,
      // so both get one seed, and with it one tint and the same cracks. Adding 9000 also keeps the
      // value positive for the unsigned cast.
      Rng r(static_cast<std::uint64_t>(std::fmod(x + 9000, 900.0) * 7 + c * 131 + top));
      double tint = r.range(-0.05, 0.05);
      rect(cr, x + 1, y + 1, pitch - 1, h - 1);
      setColor(cr, tint > 0 ? lighter(slab, tint) : darker(slab, -tint));
      cairo_fill(cr);
      if (r.chance(0.06)) {  // a cracked slab
        cairo_move_to(cr, x + pitch * 0.3, y + 1);
        cairo_line_to(cr, x + pitch * 0.45, y + h * 0.5);
        cairo_line_to(cr, x + pitch * 0.4, y + h - 1);
        stroke(cr, pal::kPavementJoint, 0.8);
      }
      // The joint leans 2 to the left on its way down, as nearKerb()'s joints do.
      line(cr, x + 0.5, y, x + 0.5 - 2, y + h);
      stroke(cr, pal::kPavementJoint, 1.0);
    }
    // A soft highlight on the upper edge of each course.
    rect(cr, x0, y + 1, x1 - x0, 1.5);
    setColor(cr, lighter(slab, 0.25), 0.7);
    cairo_fill(cr);
    y += h;
    line(cr, x0, y + 0.5, x1, y + 0.5);
    stroke(cr, pal::kPavementJoint, 1.0);
  }
}

}  // namespace

// Slabs are 36 wide here and 45 on the near pavement, which makes the near one look closer; both
// widths divide 900.
void farPavement(cairo_t* cr, double x0, double x1, Rgb slab) { slabs(cr, x0, x1, kFarWalk, kFarKerb, slab, 36, 3); }

void nearPavement(cairo_t* cr, double x0, double x1, Rgb slab) { slabs(cr, x0, x1, kNearWalk, kTileH, slab, 45, 3); }

void farKerb(cairo_t* cr, double x0, double x1) {
  rect(cr, x0, kFarKerb, x1 - x0, 3.5);
  setColor(cr, lighter(pal::kKerb, 0.35));
  cairo_fill(cr);
  rect(cr, x0, kFarKerb + 3.5, x1 - x0, kFarLane - kFarKerb - 3.5);
  setColor(cr, darker(pal::kKerb, 0.22));
  cairo_fill(cr);
  for (double x = std::floor(x0 / 60) * 60; x < x1; x += 60) {
    line(cr, x + 0.5, kFarKerb, x + 0.5, kFarLane);
    stroke(cr, darker(pal::kKerb, 0.35), 1);
  }
  // A dark line on the last row above the lane marks the foot of the kerb. It comes after the
  // stone joints so that it crosses them unbroken.
  line(cr, x0, kFarLane - 0.5, x1, kFarLane - 0.5);
  stroke(cr, hex(0x3C3F45), 1);
}

// Only the top of this kerb is drawn, as its face is turned towards the road, away from the
// viewer.
void nearKerb(cairo_t* cr, double x0, double x1) {
  rect(cr, x0, kNearKerb, x1 - x0, kNearWalk - kNearKerb);
  setColor(cr, lighter(pal::kKerb, 0.25));
  cairo_fill(cr);
  line(cr, x0, kNearKerb + 0.5, x1, kNearKerb + 0.5);
  stroke(cr, darker(pal::kKerb, 0.3), 1);
  for (double x = std::floor(x0 / 75) * 75; x < x1; x += 75) {
    line(cr, x + 0.5, kNearKerb, x - 1.5, kNearWalk);
    stroke(cr, darker(pal::kKerb, 0.25), 1);
  }
}

void hedge(cairo_t* cr, double x0, double x1, double top) {
  const double pitch = 18;
  cairo_save(cr);
  // The outline and the leaves run past both ends, so they are clipped to x0 and x1. The final
  // restore lifts the clip again for the caller.
  rect(cr, x0, 0, x1 - x0, kTileH);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The first curve rises from the bottom corner and is no regular bump. Starting one pitch early
  // keeps it outside the clip.
  double start = std::floor(x0 / pitch) * pitch - pitch;
  cairo_move_to(cr, start, kFarWalk + 1);
  for (double x = start; x < x1 + pitch; x += pitch) {
    // Bumps of varying height, repeating every 900 pixels.
    double k = std::fmod(x / pitch, 50.0);
    double h = 3.5 + 2.5 * std::sin(k * 2.1) + 1.5 * std::sin(k * 0.7);
    // The control points lie above the real outline: a curve peaks at about three quarters of h,
    // so h = 3.5 gives a bump some 2.4 above top.
    cairo_curve_to(cr, x + 2, top - h, x + pitch - 2, top - h, x + pitch, top + 1);
  }
  cairo_line_to(cr, x1 + pitch, kFarWalk + 1);
  cairo_close_path(cr);
  paint(cr, pal::kHedge, Look{1.4, 0.3, 0.35});
  // Leaf clusters.
  Rng r(static_cast<std::uint64_t>(start) + 7);
  for (double x = start; x < x1 + pitch; x += 6) {
    // Clusters keep 6 away from the top and the foot of the hedge, on rows 56 to 70 when top is
    // 50.
    double y = top + 6 + r.unit() * (kFarWalk - top - 12);
    ellipse(cr, x + r.unit() * 6, y, 3.2, 2.2);
    setColor(cr, r.chance(0.5) ? pal::kHedgeLight : darker(pal::kHedge, 0.2), 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void streetLamp(cairo_t* cr, double x, bool ornate) {
  const double base = kFarKerb - 6;
  if (ornate) {
    rect(cr, x - 2, 10, 4, base - 10);
    paint(cr, hex(0x2E3B36), Look{1.2, 0.2, 0.2});
    roundedRect(cr, x - 4.5, base - 14, 9, 14, 2);
    paint(cr, hex(0x2E3B36), Look{1.2, 0.2, 0.2});
    // Both arms come from one set of offsets, mirrored by s, with the lanterns centred 14 to
    // either side of the post.
    for (int s : {-1, 1}) {
      cairo_move_to(cr, x, 16);
      cairo_curve_to(cr, x + s * 6, 8, x + s * 12, 8, x + s * 14, 14);
      stroke(cr, hex(0x2E3B36), 2.2);
      polygon(cr, {{x + s * 14 - 4, 14}, {x + s * 14 + 4, 14}, {x + s * 14 + 3, 24}, {x + s * 14 - 3, 24}});
      paint(cr, hex(0xFFF1C2), Look{1.2, 0.2, 0.3}.withLine(hex(0x2E3B36)));
    }
    circle(cr, x, 8, 3);
    paint(cr, hex(0x2E3B36), Look::flat(1));
  } else {
    rect(cr, x - 1.5, 8, 3, base - 8);
    paint(cr, pal::kMetal, Look{1.1, 0.2, 0.2});
    // The plain lamp has a single arm to the left, so x is the post and the light itself hangs
    // between x - 25 and x - 15.
    cairo_move_to(cr, x, 10);
    cairo_curve_to(cr, x, 3, x - 6, 2, x - 16, 4);
    stroke(cr, pal::kMetalDark, 2.4);
    roundedRect(cr, x - 27, 2, 14, 6, 3);
    paint(cr, pal::kMetalDark, Look{1.1, 0.3, 0.2});
    rect(cr, x - 25, 7, 10, 1.6);
    setColor(cr, hex(0xFFF1C2));
    cairo_fill(cr);
  }
  // Both kinds share this foot, painted last to cover the bottom of the post; it ends at row 130,
  // still on the far pavement.
  rect(cr, x - 3, base - 3, 6, 5);
  paint(cr, pal::kMetalDark, Look::flat(1));
}

}  // namespace ag::street
