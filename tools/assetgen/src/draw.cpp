/*
 * Shape helpers append outlines to cairo's current path, and paint or stroke then colours that
 * path and clears it. Several shapes can therefore be gathered and filled as one. verticalGradient
 * and glow fill at once, taking any pending path with them.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>

namespace ag {

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void paint(cairo_t* cr, Rgb fill, const Look& look) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  if (look.outerLine && look.outline > 0) {
    // A stroke twice as wide under the fill leaves only its outer half: the
    // inner arcs of overlapping puffs vanish.
    setColor(cr, look.customLine ? look.line : ink(fill));
    cairo_set_line_width(cr, look.outline * 2);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  // The highlight fades out by 38% of the extent and the shade begins at 62%: on a shape 100 high,
  // the middle 24 keep the plain fill. Empty extents have no gradient to span.
  if ((look.hi > 0 || look.lo > 0) && x1 > x0 && y1 > y0) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* g =
        look.sideways ? cairo_pattern_create_linear(x0, 0, x1, 0) : cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, look.hi);
    cairo_pattern_add_color_stop_rgba(g, 0.38, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.62, 0, 0, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0, 0, 0.05, look.lo);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  if (look.outline > 0 && !look.outerLine) {
    setColor(cr, look.customLine ? look.line : ink(fill));
    cairo_set_line_width(cr, look.outline);
    cairo_stroke(cr);
  } else {
    // The fill and clip above preserved the path; left in place, it would join the next shape.
    cairo_new_path(cr);
  }
}

void stroke(cairo_t* cr, Rgb c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side so corner arcs cannot overlap: 10 by 4 with r 5
  // gets r 2.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Neither radius may be zero, as cairo rejects a scale that cannot be inverted.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring drops the scale but keeps the path, so a later stroke has even width all round.
  cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  // A new sub-path stops cairo from drawing a line from the previous point to the arc's start.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void arch(cairo_t* cr, double x, double bottom, double springline, double width) {
  const double r = width / 2;
  cairo_move_to(cr, x, bottom);
  cairo_line_to(cr, x, springline);
  // With y growing downwards this half turn passes over the top: springline 50 and width 20 put
  // the crown at 40.
  cairo_arc(cr, x + r, springline, r, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + width, bottom);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  bool first = true;
  for (auto [x, y] : pts) {
    if (first)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  // Alpha reaches zero exactly at the circle's rim, so no edge shows.
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  circle(cr, cx, cy, r);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace ag
