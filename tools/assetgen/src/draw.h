// Drawing helpers of the cartoon look: flat fills with a soft shading band and
// a clean ink outline, and the few path shapes everything is built from.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "color.h"

namespace ag {

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// How a filled shape is finished: a light band fading down from the top and a
// dark band rising from the bottom, then the outline.
struct Look {
  double outline = 1.4;  // 0: no outline
  double hi = 0.22;      // strength of the top highlight
  double lo = 0.18;      // strength of the bottom shade
  bool customLine = false;
  Rgb line{};
  bool sideways = false;   // bands run left (light) to right (dark) instead
  bool outerLine = false;  // outline only around the outside of a path made of overlapping parts

  static Look flat(double outline = 1.4) { return Look{outline, 0, 0}; }
  static Look none() { return Look{0, 0, 0}; }
  // Bands left and right instead, for posts and columns lit from the left.
  static Look across(double outline, double hi, double lo) {
    Look l{outline, hi, lo};
    l.sideways = true;
    return l;
  }
  Look outer() const {
    Look l = *this;
    l.outerLine = true;
    return l;
  }
  Look withLine(Rgb c) const {
    Look l = *this;
    l.customLine = true;
    l.line = c;
    return l;
  }
};

// Fills the current path with the colour and look, then clears the path.
void paint(cairo_t* cr, Rgb fill, const Look& look = {});

// Strokes the current path in a colour, then clears it.
void stroke(cairo_t* cr, Rgb c, double width);

void rect(cairo_t* cr, double x, double y, double w, double h);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// An opening with a round top (a church window, a portal): straight sides from
// `bottom` up to `springline`, then a half circle as wide as the opening.
void arch(cairo_t* cr, double x, double bottom, double springline, double width);
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
void line(cairo_t* cr, double x0, double y0, double x1, double y1);

// Fills a rectangle with a vertical gradient from top colour to bottom colour.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);

// A soft glow (radial fade) of the colour, for lamps and the sun.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

}  // namespace ag
