// The two dashboard strips, laid out around the labels the game writes on
// them, and the button glyphs.
#include <cmath>
#include <functional>
#include <string>

#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {
namespace {

void brushedMetal(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.27, 0.29, 0.33);
  cairo_pattern_add_color_stop_rgb(g, 0.12, 0.20, 0.22, 0.26);
  cairo_pattern_add_color_stop_rgb(g, 0.9, 0.13, 0.14, 0.17);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.07, 0.08, 0.09);
  rect(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double y = 2; y < h; y += 3) {
    line(cr, 0, y + 0.5, w, y + 0.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.03);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  line(cr, 0, 0.5, w, 0.5);
  stroke(cr, hex(0x6A7079), 1);
}

// A sunken display window with a faint grid of unlit LED dots, so the red and
// green numbers of the game read as lit segments on it.
void display(cairo_t* cr, double x, double y, double w, double h, Rgb tint) {
  roundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, 5);
  setColor(cr, hex(0x5C636D));
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h, 4);
  paint(cr, pal::kDisplay, Look{1.0, 0.0, 0.0}.withLine(hex(0x000000)));
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 4);
  cairo_clip(cr);
  for (double gy = y + 3; gy < y + h - 1; gy += 3)
    for (double gx = x + 3; gx < x + w - 1; gx += 3) {
      rect(cr, gx, gy, 1, 1);
      setColor(cr, tint, 0.16);
      cairo_fill(cr);
    }
  // Glass sheen at the top.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.10);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  rect(cr, x, y, w, h * 0.5);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// An engraved caption: light letters over a dark groove, in a bold face
// hinted to whole pixels on a whole-pixel baseline, so that the háčky and
// čárky of the capitals stay apart from the letters when the window is
// scaled up.
void caption(cairo_t* cr, double x, double baseline, const char* s, double px, Align align = Align::Left) {
  useFont(cr, Face::SansBold, px);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
  setColor(cr, hex(0x0B0C0E));
  text(cr, x + 1, baseline + 1, s, align);
  setColor(cr, hex(0xB8C0CA));
  text(cr, x, baseline, s, align);
}

void screw(cairo_t* cr, double x, double y) {
  circle(cr, x, y, 2.6);
  paint(cr, hex(0x8D959E), Look{0.8, 0.4, 0.3}.withLine(hex(0x2A2D33)));
  line(cr, x - 1.6, y - 1.0, x + 1.6, y + 1.0);
  stroke(cr, hex(0x3A3F45), 0.8);
}

// Upper strip, 617 x 57: line number at 24, next stop from 112, the clock
// from 456 to 596 (the labels' tops at 5, 41 high; their figures and
// descenders end by row 43). The captions below the windows.
Picture upperPanel() {
  Canvas cv(617, 57, false);
  cairo_t* cr = cv.cr();
  brushedMetal(cr, 617, 57);
  const Rgb red = hex(0xFF2A1A);
  display(cr, 12, 4, 86, 40, red);
  display(cr, 104, 4, 344, 40, red);
  display(cr, 452, 4, 156, 40, red);
  caption(cr, 14, 55, "LINKA", 10);
  caption(cr, 106, 55, "PŘÍŠTÍ ZASTÁVKA", 10);
  caption(cr, 454, 55, "ČAS", 10);
  for (double x : {5.0, 611.0}) {
    screw(cr, x, 10);
    screw(cr, x, 46);
  }
  return cv.finish();
}

// A little pictogram of a person, in the colour of the number beside it.
void person(cairo_t* cr, double x, double y, Rgb c) {
  circle(cr, x, y + 3.5, 3.2);
  roundedRect(cr, x - 4.5, y + 8, 9, 10, 3);
  rect(cr, x - 3.5, y + 16, 2.8, 8);
  rect(cr, x + 0.7, y + 16, 2.8, 8);
  setColor(cr, c);
  cairo_fill(cr);
}

// Lower strip, 809 x 41 (window y 556): passengers on board at 80, the
// occupancy gauge 120-233, getting off at 274, waiting at 354, the speed at
// 432, KURS at 592 and MAPA at 672 (buttons 64 x 22 at y 8).
// The help lamps on the lower strip's free ends, each in a display pocket of
// its own: the strip carries them unlit, and the game lays the lit picture
// over the pocket while the lamp is on.
void doorPocket(cairo_t* cr, bool lit) {
  const Rgb on = hex(0x40F040), off = hex(0x2E4A33);
  display(cr, 12, 3, 33, 35, on);
  const Rgb ink = lit ? on : off;
  if (lit) glow(cr, 28.5, 20.5, 16, on, 0.35);
  // Two door leaves in their frame, and the key that works them.
  rect(cr, 16.5, 8.5, 15, 25);
  stroke(cr, ink, 1.4);
  line(cr, 24, 9, 24, 33);
  stroke(cr, ink, 1.2);
  rect(cr, 18.5, 11.5, 4, 9);
  rect(cr, 25.5, 11.5, 4, 9);
  setColor(cr, ink, 0.8);
  cairo_fill(cr);
  useFont(cr, Face::Black, 13);
  setColor(cr, lit ? hex(0xC8FFC8) : off);
  text(cr, 38.5, 25.5, "D", Align::Centre);
}

void drawLowerPanel(cairo_t* cr) {
  brushedMetal(cr, 809, 41);
  // Sunken pockets behind the numbers and the gauge.
  display(cr, 50, 3, 62, 35, hex(0xC0C0C0));
  roundedRect(cr, 117, 5.5, 119, 28, 3);
  paint(cr, hex(0x0E1013), Look::flat(1).withLine(hex(0x5C636D)));
  display(cr, 244, 3, 72, 35, hex(0xFF2A1A));
  display(cr, 324, 3, 72, 35, hex(0x30FF30));
  display(cr, 404, 2, 168, 37, hex(0x30FF30));
  person(cr, 62, 9, hex(0xC0C0C0));
  // Getting off: a person stepping out of a doorway.
  rect(cr, 249.5, 7.5, 13, 27);
  stroke(cr, hex(0xFF5040), 1.4);
  person(cr, 262, 9, hex(0xFF5040));
  // Waiting: a person beside a stop pole.
  person(cr, 340, 9, hex(0x40F040));
  rect(cr, 332, 8, 1.6, 26);
  rect(cr, 328.5, 7, 8.6, 6);
  setColor(cr, hex(0x40F040));
  cairo_fill(cr);
  // The speedometer: a small dial and the unit after the digits.
  cairo_arc(cr, 418, 28, 9, M_PI, 2 * M_PI);
  stroke(cr, hex(0x40F040), 1.6);
  line(cr, 418, 28, 424, 22);
  stroke(cr, hex(0x40F040), 1.6);
  useFont(cr, Face::SansBold, 11);
  setColor(cr, hex(0x7CFF7C));
  text(cr, 566, 33, "km/h", Align::Right);
  // Button pockets.
  for (double x : {588.0, 668.0}) {
    roundedRect(cr, x, 4, 72, 30, 4);
    paint(cr, hex(0x16181C), Look::flat(1).withLine(hex(0x5C636D)));
  }
  caption(cr, 176.5, 40, "OBSAZENOST", 8.5, Align::Centre);
  doorPocket(cr, false);
  useFont(cr, Face::Black, 9);
  setColor(cr, hex(0x6A7079));
  text(cr, 797, 24, "KURZOVKA", Align::Right);
  for (double x : {5.0, 745.0}) {
    screw(cr, x, 10);
    screw(cr, x, 31);
  }
}

Picture lowerPanel() {
  Canvas cv(809, 41, false);
  drawLowerPanel(cv.cr());
  return cv.finish();
}

// The limit in force, in the speedometer's pocket between the digits and
// "km/h": the road sign's face on the strip cut out under it (window x 496,
// y 558). The 101 of no limit shows the "100" sign that sets it.
Picture limitLamp(const char* limit) {
  Canvas cv(36, 37, false);
  cairo_t* cr = cv.cr();
  cairo_translate(cr, -496, -2);
  drawLowerPanel(cr);
  const double cx = 514, cy = 20.5;
  circle(cr, cx, cy, 16);
  paint(cr, pal::kSignRed, Look{1.2, 0.25, 0.2}.withLine(hex(0x6A1010)));
  circle(cr, cx, cy, 12);
  paint(cr, pal::kWhite, Look{0.6, 0, 0.12}.withLine(hex(0xA01818)));
  setColor(cr, hex(0x15151A));
  const bool three = limit[2] != 0;
  useFont(cr, three ? Face::SansCondBold : Face::SansBold, three ? 11 : 13.5);
  text(cr, cx + 0.1, cy + (three ? 4.1 : 4.8), limit, Align::Centre);
  return cv.finish();
}

// A lit lamp: the end of the strip under it with its pocket lit.
Picture stripEnd(int x0, int w, const std::function<void(cairo_t*)>& pocket) {
  Canvas cv(w, 41, false);
  cairo_t* cr = cv.cr();
  cairo_translate(cr, -x0, 0);
  brushedMetal(cr, 809, 41);
  for (double x : {5.0, 745.0}) {
    screw(cr, x, 10);
    screw(cr, x, 31);
  }
  pocket(cr);
  return cv.finish();
}

enum class LampAspect { Green, Amber, Red };

// The junction ahead, beside the clock: a small signal head on the black
// beside the upper strip, the lit lamp bright with its halo.
Picture junctionLamp(LampAspect lit) {
  Canvas cv(18, 53, false);
  cairo_t* cr = cv.cr();
  rect(cr, 0, 0, 18, 53);
  setColor(cr, pal::kBlack);
  cairo_fill(cr);
  roundedRect(cr, 1.5, 1.5, 15, 50, 4);
  paint(cr, hex(0x2B2F36), Look{1.2, 0.25, 0.2}.withLine(hex(0x5C636D)));
  const struct {
    LampAspect a;
    Rgb on, off;
    double y;
  } lamps[] = {{LampAspect::Red, hex(0xFF3B2E), hex(0x4A1C1C), 10.5},
               {LampAspect::Amber, hex(0xFFB72A), hex(0x4A3A16), 26.5},
               {LampAspect::Green, hex(0x36E07A), hex(0x1A3F26), 42.5}};
  for (const auto& l : lamps) {
    const bool on = l.a == lit;
    if (on) glow(cr, 9, l.y, 8.5, l.on, 0.5);
    circle(cr, 9, l.y, 5.2);
    paint(cr, on ? l.on : l.off, Look{0.8, on ? 0.5 : 0.15, 0.1}.withLine(hex(0x0A0B0D)));
    if (on) {
      circle(cr, 7.6, l.y - 1.4, 1.3);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
    }
  }
  return cv.finish();
}

// A word on a rounded plate for a bitmap button. The corners are magenta,
// the colour the button leaves out, so the face shows around the plate.
// A plate with a word, and a padlock at its right end for a locked shift.
Picture plateGlyph(int w, int h, const char* word, Rgb plate, Rgb ink, double px, bool padlock) {
  Canvas cv(w, h, true);
  cairo_t* cr = cv.cr();
  roundedRect(cr, 0.5, 0.5, w - 1, h - 1.6, 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  Rgb top = lighter(plate, 0.25), bottom = darker(plate, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, plate.r, plate.g, plate.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, darker(plate, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, 2, 2, w - 4, h - 5, 3);
  setColor(cr, lighter(plate, 0.45), 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  useFont(cr, Face::SansBold, px);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double base = (h - 1) / 2.0 + (fe.ascent - fe.descent) / 2.0 - 0.5;
  // The word moves left to make room for the padlock.
  const double cx = padlock ? (w - 14) / 2.0 + 1 : w / 2.0;
  setColor(cr, darker(plate, 0.6));
  text(cr, cx + 1, base + 1, word, Align::Centre);
  setColor(cr, ink);
  text(cr, cx, base, word, Align::Centre);
  if (padlock) {
    const double lx = w - 16, ly = h / 2.0 - 1;
    const Rgb brass = hex(0xE8B830);
    // The shackle, then the body with its keyhole.
    cairo_new_path(cr);
    cairo_arc(cr, lx + 5.5, ly, 3.4, M_PI, 0);
    cairo_set_line_width(cr, 1.8);
    setColor(cr, lighter(brass, 0.3));
    cairo_stroke(cr);
    roundedRect(cr, lx, ly, 11, 8, 1.5);
    setColor(cr, brass);
    cairo_fill_preserve(cr);
    setColor(cr, darker(brass, 0.55));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_rectangle(cr, lx + 4.7, ly + 2.2, 1.6, 3.4);
    setColor(cr, darker(brass, 0.7));
    cairo_fill(cr);
  }
  return cv.finish();
}

Picture glyph(int w, int h, const char* word, Rgb plate, Rgb ink, double px) {
  return plateGlyph(w, h, word, plate, ink, px, false);
}

}  // namespace

void addDashboard(Catalogue& c) {
  c.bmp(Tree::Data, "Textures/PanelHorni.bmp", upperPanel);
  c.bmp(Tree::Data, "Textures/PanelDolni.bmp", lowerPanel);
  c.bmp(Tree::Builtin, "LampaDvere.bmp", [] { return stripEnd(0, 48, [](cairo_t* cr) { doorPocket(cr, true); }); });
  for (const char* limit : {"30", "50", "80", "100"})
    c.bmp(Tree::Builtin, std::string("Limit") + limit + ".bmp", [limit] { return limitLamp(limit); });
  const std::pair<const char*, LampAspect> aspects[] = {
      {"A", LampAspect::Green}, {"B", LampAspect::Amber}, {"C", LampAspect::Red}};
  for (auto [letter, aspect] : aspects)
    c.bmp(Tree::Builtin, std::string("LampaSemafor") + letter + ".bmp", [aspect] { return junctionLamp(aspect); });
  const Rgb white = pal::kWhite, yellow = pal::kYellow, navy = pal::kNavy;
  c.bmp(Tree::Builtin, "GlyphKonec.bmp", [=] { return glyph(67, 25, "KONEC", navy, white, 12); });
  c.bmp(Tree::Builtin, "GlyphMenu.bmp", [=] { return glyph(67, 25, "MENU", navy, white, 12); });
  c.bmp(Tree::Builtin, "GlyphKurs.bmp", [=] { return glyph(67, 25, "KURS", navy, yellow, 12); });
  c.bmp(Tree::Builtin, "GlyphMapa.bmp", [=] { return glyph(67, 25, "MAPA", navy, yellow, 12); });
  for (int n = 1; n <= 9; ++n)
    c.bmp(Tree::Builtin, "GlyphLevel" + std::to_string(n) + ".bmp", [=] {
      std::string word = "Level " + std::to_string(n);
      return glyph(81, 25, word.c_str(), navy, yellow, 12.5);
    });
  // A locked shift: a slate plate, a pale word and a padlock.
  for (int n = 1; n <= 9; ++n)
    c.bmp(Tree::Builtin, "GlyphLevel" + std::to_string(n) + "Zamceno.bmp", [=] {
      std::string word = "Level " + std::to_string(n);
      return plateGlyph(81, 25, word.c_str(), hex(0x4A4E58), hex(0xA8ACB4), 12, true);
    });
  c.bmp(Tree::Builtin, "GlyphZpet.bmp", [=] { return glyph(153, 33, "ZPĚT", hex(0x8B0000), yellow, 17); });
}

}  // namespace ag
