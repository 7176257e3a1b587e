// Door pictures of the two families: thirteen frames from shut to nearly
// open, the open doors, and the open doors with the alarm lamp lit.
#include <cmath>
#include <string>

#include "buses.h"
#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "palette.h"

namespace ag {
namespace {

constexpr Rgb kFrame = hex(0xB3BBC3);
constexpr Rgb kGlass = hex(0x557A9C);
constexpr Rgb kInside = hex(0x262A33);
constexpr Rgb kRail = hex(0xF2C230);

struct DoorShape {
  double left, right;  // the aperture
  double leafTop;
  bool steps;  // high floor: steps inside
  double lampX;
};

DoorShape shapeOf(DoorFamily f) {
  return f == DoorFamily::Karosa ? DoorShape{29, 81, 7, true, 55} : DoorShape{1, 56, 7, false, 28.5};
}

// One leaf: an aluminium frame with a tall pane over a short one. `turn`
// darkens a leaf folded or swung away from the viewer.
void leaf(cairo_t* cr, double x, double y, double w, double h, double turn) {
  if (w < 1.5) return;
  rect(cr, x, y, w, h);
  paint(cr, darker(kFrame, turn * 0.35), Look{1.0, 0.25, 0.2}.withLine(hex(0x3A3F46)));
  const double m = std::min(3.0, w * 0.22);
  if (w - 2 * m < 1) return;
  Rgb glass = darker(kGlass, turn * 0.3);
  rect(cr, x + m, y + 4, w - 2 * m, h * 0.58);
  paint(cr, glass, Look{0.8, 0.45, 0.1});
  rect(cr, x + m, y + 8 + h * 0.58, w - 2 * m, h * 0.3);
  paint(cr, glass, Look{0.8, 0.45, 0.1});
  // A streak of reflection.
  setColor(cr, pal::kWhite, 0.22 * (1 - turn));
  polygon(cr, {{x + m, y + h * 0.45}, {x + w - m, y + h * 0.2}, {x + w - m, y + h * 0.3}, {x + m, y + h * 0.55}});
  cairo_fill(cr);
}

void interior(cairo_t* cr, const DoorShape& s, double x, double y) {
  const double w = s.right - s.left - 2, top = y + s.leafTop;
  rect(cr, x + s.left + 1, top, w, kDoorHeight - s.leafTop - 1);
  paint(cr, kInside, Look{0, 0.12, 0.0});
  const double mid = x + (s.left + s.right) / 2;
  if (s.steps) {
    for (int k = 0; k < 3; ++k) {
      double ty = y + 58 + k * 8;
      rect(cr, x + s.left + 1, ty, w, 8);
      paint(cr, mix(hex(0x59606B), kInside, 0.5 - k * 0.15), Look::flat(0));
      rect(cr, x + s.left + 1, ty, w, 1.6);
      setColor(cr, kRail);
      cairo_fill(cr);
    }
  } else {
    rect(cr, x + s.left + 1, y + kDoorHeight - 6, w, 5);
    paint(cr, hex(0x6B717A), Look::flat(0));
  }
  // The grab pole in the middle of the doorway.
  roundedRect(cr, mid - 1.5, top + 2, 3, (s.steps ? 56 : 70) - s.leafTop, 1.5);
  paint(cr, kRail, Look{0.8, 0.4, 0.2});
}

void lamp(cairo_t* cr, double x, double y, bool lit) {
  if (lit) {
    circle(cr, x, y, 5.2);
    setColor(cr, hex(0xFFC2A8));
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
      double a = k * M_PI / 4;
      line(cr, x + 5.5 * std::cos(a), y + 5.5 * std::sin(a), x + 8 * std::cos(a), y + 8 * std::sin(a));
      stroke(cr, hex(0xFF6A3D), 1.3);
    }
    circle(cr, x, y, 3.2);
    paint(cr, hex(0xFF3A24), Look{0.8, 0.6, 0}.withLine(hex(0xA01A10)));
  } else {
    circle(cr, x, y, 2.6);
    paint(cr, hex(0x8A2A22), Look{0.8, 0.5, 0}.withLine(hex(0x3A1210)));
  }
}

}  // namespace

void drawDoor(cairo_t* cr, DoorFamily f, double x, double y, double open, bool alarm) {
  const DoorShape s = shapeOf(f);
  // The surround: a dark rubber frame with the lamp in its head.
  rect(cr, x + s.left, y, s.right - s.left, kDoorHeight);
  paint(cr, hex(0x2B2F36), Look::flat(0));
  interior(cr, s, x, y);
  const double inner = s.right - s.left - 2, half = inner / 2;
  const double top = y + s.leafTop, h = kDoorHeight - s.leafTop - 1;
  const double visible = half * (1 - 0.8 * open);
  const double l = x + s.left + 1, r = x + s.right - 1;
  if (f == DoorFamily::Karosa && open > 0) {
    // Folding leaves: each folds in two towards its hinge.
    const double panel = visible / 2;
    leaf(cr, l, top, panel, h, 0.15 + 0.5 * open);
    leaf(cr, l + panel, top, panel, h, 0.15);
    leaf(cr, r - visible, top, panel, h, 0.15);
    leaf(cr, r - panel, top, panel, h, 0.15 + 0.5 * open);
  } else {
    // Swing leaves: they turn out and away, narrowing and darkening.
    leaf(cr, l, top, visible, h, 0.7 * open);
    leaf(cr, r - visible, top, visible, h, 0.7 * open);
  }
  if (open == 0) {
    line(cr, x + (s.left + s.right) / 2, top, x + (s.left + s.right) / 2, top + h);
    stroke(cr, hex(0x15171B), 1.6);
  }
  lamp(cr, x + s.lampX, y + 3.5, alarm);
}

void addDoors(Catalogue& c) {
  struct Family {
    DoorFamily f;
    const char* dir;
    const char* stem;
    int width;
  };
  const Family families[] = {{DoorFamily::Karosa, "Textures/Vozy/KarosaB732/", "KarosaB732Dvere", kKarosaDoorWidth},
                             {DoorFamily::Renault, "Textures/Vozy/Renault/", "RenaultDvere", kRenaultDoorWidth}};
  for (const Family& fam : families) {
    auto add = [&c, fam](const std::string& name, double open, bool alarm) {
      c.bmp(Tree::Data, std::string(fam.dir) + fam.stem + name + ".bmp", [fam, open, alarm] {
        Canvas cv(fam.width, kDoorHeight, true);
        drawDoor(cv.cr(), fam.f, 0, 0, open, alarm);
        return cv.finish();
      });
    };
    for (int n = 1; n <= 13; ++n) add(std::to_string(n), (n - 1) / 13.0, false);
    add("Otevreno", 1.0, false);
    add("Alarm", 1.0, true);
  }
  c.bmp(Tree::Builtin, "Dvere.bmp", [] {
    Canvas cv(55, 82, true);
    cairo_scale(cv.cr(), 55.0 / kRenaultDoorWidth, 1.0);
    drawDoor(cv.cr(), DoorFamily::Renault, 0, 0.5, 0, false);
    return cv.finish();
  });
}

}  // namespace ag
