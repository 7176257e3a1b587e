// Pictures of the campaign screen (each line's shifts and the default
// picture) and the photographs of the credits, all drawn scenes of the line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "buildings.h"
#include "buses.h"
#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "land.h"
#include "palette.h"
#include "rng.h"
#include "scenes.h"
#include "shell/line20.h"

namespace ag {

namespace {

// The sky by the hour: fresh in the morning, deep at noon, golden late on.
void skyFor(cairo_t* cr, double w, double h, double hour) {
  // The hour becomes t, held to 0..1: 8 gives 0, 12 gives 0.5, 16 gives 1. Earlier or later hours
  // look like 8 or 16, so a shift at 18 gets the same sky as one at 16.
  double t = std::clamp((hour - 8) / 8, 0.0, 1.0);
  // The sine makes the top of the sky deepest at t = 0.5 and brings it back to the morning blue at
  // both ends.
  Rgb top = mix(hex(0x5A9BDB), hex(0x3C7FD0), std::sin(t * M_PI));
  // Both halves meet at the same pale blue at t = 0.5, so the horizon does not jump at noon.
  Rgb low = t < 0.5 ? mix(hex(0xFFE6B8), hex(0xD4ECF8), t * 2) : mix(hex(0xD4ECF8), hex(0xFFD79A), (t - 0.5) * 2);
  // From about 14.8 hours the top turns duskier, by at most 0.6 at t = 1 because 0.15 * 4 = 0.6.
  if (t > 0.85) top = mix(top, hex(0x6E86C8), (t - 0.85) * 4);
  verticalGradient(cr, 0, 0, w, h, top, low);
  // The sun's arc runs from 15% to 85% of the width. It stands at 55% of h at both ends and climbs
  // to 15% at noon.
  double sx = w * (0.15 + 0.7 * t), sy = h * (0.55 - 0.4 * std::sin(t * M_PI));
  glow(cr, sx, sy, 60, hex(0xFFF4C8), 0.55);
  circle(cr, sx, sy, 14);
  paint(cr, hex(0xFFF0A0), Look{0, 0.3, 0}.withLine(hex(0xFFD24A)));
}

// Lays out one group of buildings and trees. x is the group's origin and base its ground line,
// both in land units, since drawScene calls this under its own scale; offsets run from -40 to
// about 280.
void landmark(cairo_t* cr, Landmark l, double x, double base) {
  using namespace land;
  switch (l) {
    case Landmark::Village:
      house(cr, x, base, House{56, 24, 18, pal::kWallCream, pal::kRoofRed, false, true, 3});
      church(cr, x + 70, base, 0);
      house(cr, x + 180, base, House{44, 24, 24, pal::kWallYellow, pal::kRoofBrown, true, true, 3});
      break;
    case Landmark::TownSquare:
      townHouse(cr, x, base, 44, 3, pal::kWallYellow, 1);
      townHall(cr, x + 46, base);
      townHouse(cr, x + 130, base, 42, 3, pal::kWallBlue, 0);
      townHouse(cr, x + 174, base, 46, 3, pal::kWallPink, 1);
      break;
    case Landmark::Chateau:
      tree(cr, TreeKind::Poplar, x, base + 4, 70, 3);
      chateau(cr, x + 16, base);
      tree(cr, TreeKind::Round, x + 190, base + 4, 56, 4);
      break;
    case Landmark::BoatHouse:
      rect(cr, x - 40, base - 6, 320, 30);
      verticalGradient(cr, x - 40, base - 6, 320, 30, pal::kWaterLight, pal::kWater);
      boathouse(cr, x + 20, base + 2);
      rowingBoat(cr, x + 170, base + 12, hex(0xF2C230));
      tree(cr, TreeKind::Willow, x + 230, base, 50, 5);
      break;
    case Landmark::Terminus:
      for (double tx : {x - 10, x + 20, x + 200, x + 230}) tree(cr, TreeKind::Spruce, tx, base + 6, 66, 6);
      church(cr, x + 50, base, 0);
      house(cr, x + 150, base, House{48, 22, 16, pal::kWallGreen, pal::kRoofBrown, false, true, 2});
      break;
    case Landmark::Fields:
      windmill(cr, x + 30, base);
      haystack(cr, x + 100, base + 4);
      haystack(cr, x + 130, base + 6);
      tree(cr, TreeKind::Fruit, x + 180, base + 4, 40, 7);
      break;
  }
}

}  // namespace

// Paints back to front: sky, land, road, light, bus. The coordinates in s are picture pixels, and
// the land is fitted to them by a transform that is undone before the road is drawn.
void drawScene(cairo_t* cr, const SceneLayout& s) {
  skyFor(cr, s.width, s.groundY + 30, s.hour);
  cairo_save(cr);
  // These three calls put the land's own ground line on groundY: a land height y lands at groundY
  // + landScale * (y - kBase).
  cairo_translate(cr, 0, s.groundY);
  cairo_scale(cr, s.landScale, s.landScale);
  cairo_translate(cr, 0, -land::kBase);
  // The width in land units, so that the scaled land still fills the picture: at landScale 0.62,
  // 310 pixels need 500 units.
  const double w = s.width / s.landScale;
  land::clouds(cr, 0, w, s.landX + 40);
  land::countryside(cr, 0, w, s.landX);
  land::meadow(cr, 0, w, s.landX);
  // 0.42 of the land width is also 0.42 of the picture after scaling, so a 500 wide picture has
  // its landmark's origin at pixel 210.
  landmark(cr, s.landmark, w * 0.42, land::kBase);
  cairo_restore(cr);
  // The road.
  rect(cr, 0, s.roadY - 10, s.width, s.height - s.roadY + 10);
  setColor(cr, pal::kAsphalt);
  cairo_fill(cr);
  // The kerb is 4 pixels high and ends at roadY - 10, exactly where the asphalt begins.
  rect(cr, 0, s.roadY - 14, s.width, 4);
  setColor(cr, lighter(pal::kKerb, 0.2));
  cairo_fill(cr);
  for (double x = 10; x < s.width; x += 60) {
    rect(cr, x, s.roadY + (s.height - s.roadY) * 0.45, 34, 2.5);
    setColor(cr, hex(0xF1F1EA));
    cairo_fill(cr);
  }
  // Morning and late-afternoon light: a warm wash that fades out at noon.
  const double t = std::clamp((s.hour - 8) / 8, 0.0, 1.0), warmth = 0.16 * (1 - std::sin(t * M_PI));
  rect(cr, 0, 0, s.width, s.height);
  // The strength is 0.16 at 8 and at 16 hours and 0 at noon; at 10, t is 0.25 and it is about
  // 0.047. The wash goes on before the bus, so the livery keeps its own colours.
  setColor(cr, t < 0.5 ? hex(0xFF9F6B) : hex(0xFFB347), warmth);
  cairo_fill(cr);
  // A negative model leaves the road empty; any other value must be a valid index into kBusModels.
  if (s.model >= 0) {
    cairo_save(cr);
    const BusModel& m = kBusModels[static_cast<std::size_t>(s.model)];
    // Subtracting the scaled bottom of the wheels puts the tyres at roadY + 2 whatever the model
    // or scale.
    cairo_translate(cr, s.busX, s.roadY - (m.wheelY + kWheelRadius) * s.busScale + 2);
    cairo_scale(cr, s.busScale, s.busScale);
    drawBus(cr, m, kLiveries[static_cast<std::size_t>(s.livery)], true, false, s.board);
    cairo_restore(cr);
  }
}

// Ages a finished scene: darker corners, then grain, then a pale border. It paints over what is
// there, so it has to follow drawScene, and the border comes last to stay free of grain.
void photoFinish(cairo_t* cr, double w, double h, unsigned seed) {
  cairo_pattern_t* g =
      cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  // The outer radius is half the diagonal, so the full 0.35 darkness is reached just at the
  // corners.
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0, 0.35);
  rect(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Rng r(seed);
  // One speck for every 12 pixels of area: 120 x 150 gives 1500. Specks may fall on the same pixel
  // and add up.
  for (int i = 0; i < static_cast<int>(w * h / 12); ++i) {
    // Rounding down keeps a speck on one whole pixel; a fractional place would smear it over its
    // neighbours.
    rect(cr, std::floor(r.unit() * w), std::floor(r.unit() * h), 1, 1);
    setColor(cr, r.chance(0.5) ? pal::kWhite : pal::kBlack, 0.06);
    cairo_fill(cr);
  }
  // A 3 pixel stroke centred 1.5 inside the edge covers exactly the outer three pixels.
  rect(cr, 1.5, 1.5, w - 3, h - 3);
  stroke(cr, hex(0xF6F1E6), 3);
}

namespace {

void clockFace(cairo_t* cr, double cx, double cy, double r, int hour) {
  circle(cr, cx, cy, r);
  paint(cr, hex(0xFBFAF4), Look{2.5, 0.1, 0.15}.withLine(hex(0x2A2630)));
  for (int k = 0; k < 12; ++k) {
    // Angles run clockwise from twelve, hence sine for x and minus cosine for y, which grows
    // downwards.
    double a = k * M_PI / 6;
    line(cr, cx + std::sin(a) * r * 0.78, cy - std::cos(a) * r * 0.78, cx + std::sin(a) * r * 0.9,
         cy - std::cos(a) * r * 0.9);
    // The marks at 12, 3, 6 and 9 (k % 3 == 0) are drawn twice as thick.
    stroke(cr, hex(0x2A2630), k % 3 ? 1.2 : 2.4);
  }
  // The hour is taken modulo 12, so 14 points at 2, or 60 degrees. The long hand is fixed at
  // twelve, so the face shows full hours.
  double ha = (hour % 12) * M_PI / 6;
  line(cr, cx, cy, cx + std::sin(ha) * r * 0.5, cy - std::cos(ha) * r * 0.5);
  stroke(cr, hex(0x2A2630), 3.2);
  line(cr, cx, cy, cx, cy - r * 0.75);
  stroke(cr, hex(0x2A2630), 2);
  circle(cr, cx, cy, 2.5);
  setColor(cr, hex(0xC9302C));
  cairo_fill(cr);
}

void outlinedText(cairo_t* cr, double x, double y, const std::string& s, Face f, double px, Rgb fill) {
  useFont(cr, f, px);
  textPath(cr, x, y, s);
  setColor(cr, hex(0x141226));
  // The stroke straddles the letters' edge and the fill then covers its inner half: at 32 px the
  // line is about 4.6 wide and some 2.3 of it shows.
  cairo_set_line_width(cr, px / 7);
  cairo_stroke(cr);
  setColor(cr, fill);
  text(cr, x, y, s);
}

// What stands where a shift ends. Line 20's ends were chosen by hand; on any
// other line the last stop's style tells: the terminus, a town platform, a
// village shelter or fields by a pole.
Landmark landmarkOf(const LineArt& line, int lastStop) {
  // lastStop counts from 1, hence the - 1 on indexing. The line's end is tested before the style,
  // so it is a terminus whatever style it has.
  if (!line.handMade()) {
    if (lastStop == static_cast<int>(line.file.stops.size())) return Landmark::Terminus;
    switch (line.file.stops[static_cast<std::size_t>(lastStop - 1)].style) {
      case 3:
        return Landmark::TownSquare;
      case 1:
        return Landmark::Village;
      default:
        return Landmark::Fields;
    }
  }
  // On a hand-made line any stop other than 8, 13 and 17 gives the terminus, even one in
  // mid-route.
  switch (lastStop) {
    case 8:
      return Landmark::TownSquare;
    case 13:
      return Landmark::Chateau;
    case 17:
      return Landmark::BoatHouse;
    default:
      return Landmark::Terminus;
  }
}

// A shift: its light and its last stop, the bus it is driven with, and
// darker room at the left for the campaign's buttons and description.
Picture missionPicture(const LineArt& line, const kz::LineShift& sh) {
  Canvas cv(500, 399, false);
  cairo_t* cr = cv.cr();
  // The light follows the shift's starting hour, and the land moves on by 3000 per shift number,
  // so shifts show different stretches of country.
  SceneLayout s{500,
                399,
                static_cast<double>(sh.startHour),
                262,
                landmarkOf(line, sh.lastStop),
                static_cast<int>(sh.model),
                0,
                0.42,
                262,
                330,
                3000.0 * sh.number};
  // The board shows the ends of the whole line, not the shift's last stop. It must be filled in
  // before drawScene, which hands it to the bus.
  s.board = {std::to_string(line.number()), upperCase(line.file.stops.back().name),
             upperCase(line.file.stops.front().name)};
  drawScene(cr, s);
  // Ground for the livery preview at the bottom right.
  rect(cr, 0, 352, 500, 47);
  setColor(cr, hex(0x5A5D64));
  cairo_fill(cr);
  rect(cr, 0, 348, 500, 5);
  setColor(cr, lighter(pal::kKerb, 0.25));
  cairo_fill(cr);
  // The shaded column for the buttons and the text.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 262, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.03, 0.04, 0.16, 0.84);
  // The shade stays heavy to 0.8 of 262, about pixel 210, then fades to nothing at the column's
  // edge.
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.03, 0.04, 0.16, 0.72);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.03, 0.04, 0.16, 0);
  rect(cr, 0, 0, 262, 399);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The captions start at about 236, where the shade is already fading, so they need their
  // outlines to be read against the scene.
  outlinedText(cr, 236, 44, "SMĚNA " + std::to_string(sh.number), Face::Black, 32, pal::kYellow);
  char times[64];
  const kz::LineFileStop& last = line.file.stops[static_cast<std::size_t>(sh.lastStop - 1)];
  // The starting hour is printed on both sides, so the stop's minute counts within that hour: hour
  // 8 and minute 47 give "8.00 → 8.47".
  std::snprintf(times, sizeof times, "%d.00 → %d.%02d", sh.startHour, sh.startHour, last.minute);
  outlinedText(cr, 238, 70, "Linka " + sh.variant, Face::Heavy, 17, pal::kWhite);
  outlinedText(cr, 238, 91, kz::busModel(sh.model).name, Face::Heavy, 15, pal::kWhite);
  outlinedText(cr, 238, 111, times, Face::Heavy, 15, pal::kWhite);
  outlinedText(cr, 238, 131, "do: " + last.name, Face::Heavy, 13, hex(0xFFE28A));
  clockFace(cr, 452, 58, 34, sh.startHour);
  return cv.finish();
}

// Uses the same layout as a shift's picture but with fixed values: ten o'clock, the village, the
// first bus, and the road 30 pixels higher. It has no shaded column and no clock.
Picture campaignDefault() {
  Canvas cv(500, 399, false);
  cairo_t* cr = cv.cr();
  SceneLayout s{500, 399, 10, 262, Landmark::Village, 0, 0, 0.42, 262, 300, 0};
  drawScene(cr, s);
  rect(cr, 0, 352, 500, 47);
  setColor(cr, hex(0x5A5D64));
  cairo_fill(cr);
  outlinedText(cr, 236, 44, "LINKA 20", Face::Black, 32, pal::kYellow);
  outlinedText(cr, 238, 70, "Zdiby – Klutovely", Face::Heavy, 17, pal::kWhite);
  outlinedText(cr, 238, 92, "devět směn za volantem", Face::Heavy, 14, pal::kWhite);
  return cv.finish();
}

// A photograph of the credits, `shown` pixels wide at the left of its w x h
// picture and black beyond, so that its control shows all of it and it
// mirrors its partner across the page's axis.
Picture photo(int w, int h, int shown, double hour, Landmark l, int model, int livery, double scale, double busX,
              double land, unsigned seed) {
  Canvas cv(w, h, false);
  cairo_t* cr = cv.cr();
  rect(cr, 0, 0, w, h);
  setColor(cr, pal::kBlack);
  cairo_fill(cr);
  rect(cr, 0, 0, shown, h);
  // The clip keeps a bus or landmark that runs past the shown width off the black part. It stays
  // in force until the canvas is finished.
  cairo_clip(cr);
  // For a 150 high photograph the road lies at 128 and the ground line at 104.
  const double road = h - 22;
  SceneLayout s{static_cast<double>(shown),
                static_cast<double>(h),
                hour,
                road - 24,
                l,
                model,
                livery,
                scale,
                busX,
                road,
                land,
                0.62};
  drawScene(cr, s);
  photoFinish(cr, shown, h, seed);
  return cv.finish();
}

// The photographs' frames in the credits panel: the left ones start at x 8,
// their partners end as far right of the axis.
constexpr int kUpperShown = static_cast<int>(2 * kCreditsAxis) - 8 - 552;  // Image8 and Image7 at 8 and 552
// Mirroring gives the width: a left photograph starts at 8, so its partner must end at 2 * axis -
// 8, and taking away its start at 616 leaves the shown width.
constexpr int kLowerShown = static_cast<int>(2 * kCreditsAxis) - 8 - 616;  // Image6 and Image9 at 8 and 616

}  // namespace

void addShiftPictures(Catalogue& c, const LineArt& line) {
  for (const kz::LineShift& sh : line.file.shifts) {
    char path[40];
    std::snprintf(path, sizeof path, "Textures/Mise/%03d.jpg", sh.number);
    // The callback holds references to line and to the shift inside it, so the line must stay
    // alive and its shifts must not be moved until the picture has been drawn. The path is built
    // at once and may go out of scope.
    c.jpeg(Tree::Data, line.path(path), [&line, &sh] { return missionPicture(line, sh); });
  }
}

// From Image6 to Image9 the hour and the land position rise together, from 9 o'clock at 500 to 16
// at 24000, so the photographs follow one day along the line.
void addMissions(Catalogue& c) {
  c.jpeg(Tree::Builtin, "Kampan.jpg", campaignDefault);
  c.jpeg(Tree::Builtin, "Image6.jpg",
         [] { return photo(170, 150, kLowerShown, 9, Landmark::Village, 2, 0, 0.36, 8, 500, 6); });
  c.jpeg(Tree::Builtin, "Image7.jpg",
         [] { return photo(225, 150, kUpperShown, 11, Landmark::Fields, 0, 1, 0.44, 20, 7000, 7); });
  c.jpeg(Tree::Builtin, "Image8.jpg",
         [] { return photo(225, 150, kUpperShown, 14, Landmark::TownSquare, 4, 0, 0.42, 30, 12000, 8); });
  c.jpeg(Tree::Builtin, "Image9.jpg",
         [] { return photo(225, 150, kLowerShown, 16, Landmark::Terminus, 3, 3, 0.44, 14, 24000, 9); });
}

}  // namespace ag
