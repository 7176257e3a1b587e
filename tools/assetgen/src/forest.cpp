// Trees and the forest pieces: Les1 (a leafy wood), Les2 (a dark forest of
// spruce and pine) and Strom, the lone tree laid over the seam of two maps.
#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "land.h"
#include "palette.h"
#include "rng.h"

namespace ag::land {

void bush(cairo_t* cr, double x, double base, double r, unsigned seed) {
  Rng g(seed);
  cairo_new_path(cr);
  circle(cr, x - r * 0.6, base - r * 0.55, r * 0.6);
  circle(cr, x + r * 0.5, base - r * 0.6, r * 0.65);
  circle(cr, x, base - r * 0.85, r * 0.7);
  rect(cr, x - r * 1.1, base - r * 0.6, r * 2.2, r * 0.6);
  paint(cr, mix(pal::kLeaf, pal::kLeafLight, g.unit()), Look{1.0, 0.3, 0.3}.outer());
}

namespace {

void trunk(cairo_t* cr, double x, double base, double top, double w, Rgb c) {
  polygon(cr, {{x - w / 2, base}, {x - w * 0.3, top}, {x + w * 0.3, top}, {x + w / 2, base}});
  paint(cr, c, Look{1.0, 0.1, 0.3});
}

// A crown of overlapping leaf puffs around (cx, cy).
void crown(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, Rng& r) {
  cairo_new_path(cr);
  for (int k = 0; k < 9; ++k) {
    double a = k * 2 * M_PI / 9 + r.range(-0.3, 0.3);
    circle(cr, cx + std::cos(a) * rx * 0.6, cy + std::sin(a) * ry * 0.58, std::min(rx, ry) * r.range(0.42, 0.58));
  }
  circle(cr, cx, cy, std::min(rx, ry) * 0.7);
  paint(cr, c, Look{1.1, 0.3, 0.35}.outer());
  for (int k = 0; k < 5; ++k) {
    double a = r.range(-2.6, -0.5);
    circle(cr, cx + std::cos(a) * rx * 0.45, cy + std::sin(a) * ry * 0.45, std::min(rx, ry) * 0.22);
    setColor(cr, lighter(c, 0.18), 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

void tree(cairo_t* cr, TreeKind kind, double x, double base, double h, unsigned seed) {
  Rng r(seed);
  switch (kind) {
    case TreeKind::Round:
    case TreeKind::Oak:
    case TreeKind::Fruit: {
      double rad = h * (kind == TreeKind::Oak ? 0.36 : kind == TreeKind::Fruit ? 0.4 : 0.32);
      double tall = kind == TreeKind::Fruit ? 1.0 : r.range(1.0, 1.35);
      trunk(cr, x, base, base - h + rad * tall, h * 0.08 + 2, pal::kBark);
      static constexpr Rgb kGreens[] = {hex(0x4E9A3C), hex(0x5DA744), hex(0x3F8538), hex(0x6BAF48), hex(0x478F46)};
      Rgb c = kind == TreeKind::Fruit ? pal::kLeafLight : kGreens[r.below(5)];
      crown(cr, x, base - h + rad * tall, rad * (kind == TreeKind::Oak ? 1.2 : r.range(0.85, 1.05)), rad * tall, c, r);
      if (kind == TreeKind::Fruit)
        for (int k = 0; k < 6; ++k) {
          circle(cr, x + r.range(-rad * 0.6, rad * 0.6), base - h + rad + r.range(-rad * 0.5, rad * 0.5), 1.6);
          setColor(cr, r.chance(0.5) ? hex(0xE84A3A) : hex(0xF6F1F0));
          cairo_fill(cr);
        }
      break;
    }
    case TreeKind::Spruce: {
      trunk(cr, x, base, base - h * 0.25, h * 0.04 + 2, darker(pal::kBark, 0.1));
      Rgb c = mix(pal::kSpruce, r.chance(0.5) ? pal::kSpruceDark : hex(0x3E7D52), r.unit() * 0.8);
      const int tiers = 5;
      const double w0 = h * r.range(0.2, 0.26);
      for (int t = 0; t < tiers; ++t) {
        double u = static_cast<double>(t) / (tiers - 1);
        double top = base - h + u * h * 0.62, bottom = top + h * 0.3;
        double w = w0 * (0.35 + 0.65 * u);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + w * 0.3, top + (bottom - top) * 0.5, x + w * 0.8, bottom - 3, x + w, bottom);
        cairo_line_to(cr, x + w * 0.5, bottom - 2.5);
        cairo_line_to(cr, x, bottom);
        cairo_line_to(cr, x - w * 0.5, bottom - 2.5);
        cairo_line_to(cr, x - w, bottom);
        cairo_curve_to(cr, x - w * 0.8, bottom - 3, x - w * 0.3, top + (bottom - top) * 0.5, x, top);
        cairo_close_path(cr);
        paint(cr, c, Look{1.1, 0.22, 0.3});
      }
      break;
    }
    case TreeKind::Pine: {
      // A tall bare trunk under a flat, cloudy crown.
      trunk(cr, x, base, base - h * 0.8, h * 0.05 + 2, hex(0x9A5A3A));
      Rgb c = mix(pal::kSpruce, hex(0x4A7E4A), r.unit());
      crown(cr, x + r.range(-3, 3), base - h * 0.84, h * 0.2, h * 0.14, c, r);
      crown(cr, x + r.range(-6, 6), base - h * 0.72, h * 0.14, h * 0.1, darker(c, 0.05), r);
      break;
    }
    case TreeKind::Birch: {
      trunk(cr, x, base, base - h * 0.75, h * 0.05 + 2, pal::kBirch);
      for (int k = 0; k < 4; ++k) {
        rect(cr, x - 1, base - h * 0.15 - k * h * 0.14, 2.2, 1.4);
        setColor(cr, hex(0x3A3A3A));
        cairo_fill(cr);
      }
      crown(cr, x, base - h * 0.68, h * 0.2, h * 0.3, mix(pal::kLeafLight, hex(0x9BCB5A), r.unit()), r);
      break;
    }
    case TreeKind::Poplar: {
      trunk(cr, x, base, base - h * 0.5, h * 0.05 + 2, pal::kBark);
      ellipse(cr, x, base - h * 0.55, h * 0.12, h * 0.45);
      paint(cr, mix(pal::kLeaf, pal::kLeafDark, r.unit() * 0.5), Look{1.1, 0.3, 0.3});
      break;
    }
    case TreeKind::Willow: {
      trunk(cr, x, base, base - h * 0.55, h * 0.08 + 2, pal::kBark);
      ellipse(cr, x, base - h * 0.6, h * 0.38, h * 0.34);
      paint(cr, hex(0x86B655), Look{1.1, 0.3, 0.3});
      for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, x + k * h * 0.1, base - h * 0.5);
        cairo_curve_to(cr, x + k * h * 0.11, base - h * 0.35, x + k * h * 0.12, base - h * 0.25, x + k * h * 0.12,
                       base - h * 0.16);
        stroke(cr, hex(0x6E9E45), 2.0);
      }
      break;
    }
  }
}

}  // namespace ag::land

namespace ag {
namespace {

using namespace land;

// The trees of one forest piece, planted from the back to the front with one
// random generator, so every piece draws the same from its seed.
class Wood {
 public:
  Wood(cairo_t* cr, bool conifers, double w, double edge, Rng& r)
      : cr_(cr), conifers_(conifers), w_(w), edge_(edge), r_(r) {}

  // The height of the canopy's top along the piece.
  static double canopy(double x) {
    return 98 - 9 * std::sin(x / 37.0 + 0.5) - 7 * std::sin(x / 83.0 + 2.0) - 4 * std::sin(x / 13.0);
  }

  // The far wood: one dark mass closing every gap between the trees.
  void farMass() {
    const Rgb massColour = conifers_ ? hex(0x2C5E45) : hex(0x3F7E3E);
    cairo_move_to(cr_, edge_ - 6, kHeight);
    for (double x = edge_ - 6; x <= w_ - edge_ + 6; x += 4) {
      double top = canopy(x) + 16 + (conifers_ ? 5 * std::fabs(std::sin(x / 5.0)) : 3 * std::sin(x / 7.0));
      cairo_line_to(cr_, x, top);
    }
    cairo_line_to(cr_, w_ - edge_ + 6, kHeight);
    cairo_close_path(cr_);
    paint(cr_, mix(massColour, pal::kHillFar, 0.25), Look{0, 0.15, 0.3});
  }

  // Rows from the back to the front; the ends thin out.
  void rows() {
    for (int row = 0; row < 3; ++row) {
      double x = r_.range(-10, 10);
      while (x < w_ + 10) {
        double fromEnd = std::min(x, w_ - x);
        bool keep = fromEnd > edge_ + 10 || r_.unit() < (fromEnd / edge_) * 0.55 + 0.1;
        double base = kBase + 14 + row * 14 + r_.range(-3, 3);
        double top = canopy(x) + (2 - row) * 7 + r_.range(-10, 12);
        if (fromEnd < edge_) top += (edge_ - fromEnd) * 0.5;  // lower and smaller towards the ends
        if (keep && fromEnd > 4) plant(x, base, base - top);
        x += (conifers_ ? r_.range(11, 22) : r_.range(16, 34)) * (fromEnd < edge_ ? 1.5 : 1.0);
      }
    }
  }

  // The clumps on both boundaries, tall enough to hide the maps' hills.
  void boundaryClumps() {
    for (double bx : {edge_, w_ - edge_})
      for (int k = 0; k < 3; ++k) {
        double x = bx + r_.range(-14, 14), base = kBase + 20 + k * 10;
        plant(x, base, base - r_.range(62, 74));
      }
  }

  // Young trees and shrubs in front, hiding the trunks, then undergrowth
  // along the foot of the wood.
  void frontGrowth() {
    if (!conifers_)
      for (double x = r_.range(0, 20); x < w_; x += r_.range(22, 46)) {
        if (thinnedAt(x)) continue;
        tree(cr_, TreeKind::Round, x, kHeight - r_.range(4, 14), r_.range(46, 70), static_cast<unsigned>(r_.next()));
      }
    for (double x = 6; x < w_ - 6; x += r_.range(12, 24)) {
      if (thinnedAt(x)) continue;
      bush(cr_, x, kHeight - r_.range(0, 12), r_.range(7, 13), static_cast<unsigned>(r_.next()));
    }
  }

 private:
  void plant(double x, double base, double h) {
    TreeKind k;
    if (conifers_)
      k = r_.chance(0.14) ? TreeKind::Birch : (r_.chance(0.7) ? TreeKind::Spruce : TreeKind::Pine);
    else
      k = r_.chance(0.12) ? TreeKind::Birch : (r_.chance(0.4) ? TreeKind::Oak : TreeKind::Round);
    tree(cr_, k, x, base, k == TreeKind::Birch ? h * 0.85 : h, static_cast<unsigned>(r_.next()));
  }

  // Towards the ends fewer and fewer plants are kept.
  bool thinnedAt(double x) {
    double fromEnd = std::min(x, w_ - x);
    return fromEnd < edge_ && r_.unit() > fromEnd / edge_;
  }

  cairo_t* cr_;
  bool conifers_;
  double w_, edge_;
  Rng& r_;
};

// A woodland path with a signpost.
void woodlandPath(cairo_t* cr) {
  ellipse(cr, 640, 256, 80, 8);
  paint(cr, hex(0xC9A66E), Look::flat(0));
  rect(cr, 600, 218, 3, 40);
  paint(cr, hex(0x8B6138), Look::flat(1));
  polygon(cr, {{603, 220}, {628, 220}, {633, 225}, {628, 230}, {603, 230}});
  paint(cr, hex(0xF2EFE6), Look::flat(1));
  rect(cr, 606, 223.5, 20, 3);
  setColor(cr, hex(0xD8322C));
  cairo_fill(cr);
}

// A deer at the forest's edge.
void deer(cairo_t* cr, double dx, double dy) {
  ellipse(cr, dx, dy, 13, 6);
  paint(cr, hex(0xA86B3C), Look{1.1, 0.3, 0.2});
  for (double lx : {dx - 9.0, dx - 5.0, dx + 6.0, dx + 10.0}) {
    rect(cr, lx - 1, dy + 3, 2, 12);
    paint(cr, hex(0x8A5630), Look::flat(0.6));
  }
  polygon(cr, {{dx - 11, dy - 2}, {dx - 17, dy - 14}, {dx - 13, dy - 16}, {dx - 7, dy - 4}});
  paint(cr, hex(0xA86B3C), Look::flat(1));
  ellipse(cr, dx - 17, dy - 16, 5, 3.4);
  paint(cr, hex(0xA86B3C), Look::flat(1));
  line(cr, dx - 16, dy - 19, dx - 14, dy - 26);
  line(cr, dx - 15, dy - 23, dx - 11, dy - 25);
  stroke(cr, hex(0x6E4A2A), 1.3);
}

// A forest piece. Its ends (as wide as the overlap with the maps on either
// side) are see-through around thinning trees, so the neighbouring map shows
// between them; a tall clump of trees stands on each boundary, and the
// middle is solid wood under the shared sky, its canopy higher than any hill
// of the maps.
Picture forest(bool conifers, const char* seed) {
  const double w = kForestWidth, edge = conifers ? 118 : 48;
  Canvas cv(static_cast<int>(w), kHeight, true);
  cairo_t* cr = cv.cr();
  Rng r(seed);
  const double g0 = conifers ? 90000 : 70000;
  sky(cr, edge, w - edge);
  clouds(cr, edge + 40, w - edge - 40, g0);
  meadow(cr, edge, w - edge, g0);
  Wood wood(cr, conifers, w, edge, r);
  wood.farMass();
  wood.rows();
  wood.boundaryClumps();
  wood.frontGrowth();
  if (conifers)
    deer(cr, 760, 244);
  else
    woodlandPath(cr);
  return cv.finish();
}

// The lone tree: a big linden whose trunk stands on the seam between two
// map pieces.
Picture loneTree() {
  Canvas cv(kLoneTreeWidth, kHeight, true);
  cairo_t* cr = cv.cr();
  Rng r("Strom");
  trunk(cr, 48.5, 250, 120, 11, pal::kBark);
  cairo_move_to(cr, 48, 150);
  cairo_curve_to(cr, 40, 130, 30, 120, 22, 112);
  cairo_move_to(cr, 49, 140);
  cairo_curve_to(cr, 58, 125, 66, 118, 74, 108);
  stroke(cr, pal::kBark, 4);
  crown(cr, 48.5, 88, 46, 58, pal::kLeaf, r);
  crown(cr, 30, 112, 20, 20, darker(pal::kLeaf, 0.05), r);
  crown(cr, 68, 108, 22, 22, pal::kLeaf, r);
  bush(cr, 48.5, 252, 14, 3);
  return cv.finish();
}

}  // namespace
}  // namespace ag

// Registered with the landscape (landscape.cpp).
namespace ag::land {
Picture forestPiece(bool conifers) { return ag::forest(conifers, conifers ? "Les2" : "Les1"); }
Picture loneTreePiece() { return ag::loneTree(); }
}  // namespace ag::land
