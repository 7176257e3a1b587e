// The cars, the police car and the city buses of the oncoming lane.
#include "traffic.h"

#include <cmath>
#include <string>

#include "buses.h"
#include "canvas.h"
#include "catalogue.h"
#include "draw.h"
#include "fonts.h"
#include "palette.h"

namespace ag {
namespace {

// A car's side outline, facing right: heights above the ground, places
// measured from the rear end.
struct Shape {
  // shapeOf fills these members by position, so their order must match its lists. Heights are
  // positive here and negated when drawn, since y grows downwards from the ground at 0.
  double len, sill, belt, roof;
  // These four places must rise from the rear to the front, as the roof's outline is drawn through
  // them in this order.
  double rearPillar, roofBack, roofFront, screenBase;  // the glasshouse
  double hood, noseLen;                                // the bonnet
  double wheelR, wheelInset;
  // Drawn centred on x 0: the rear end, the front end, a place from the rear.
  double rear() const { return -len / 2; }
  double front() const { return len / 2; }
  // Turns a place into a drawing coordinate: the hatchback is 104 long, so its screenBase of 76
  // becomes 76 - 52 = 24.
  double X(double fromRear) const { return rear() + fromRear; }
};

// The taxi and the police car are saloons here; drawCar adds what sets them apart. A new kind
// needs a case of its own, because the fallback at the end is a shape with no length or height.
Shape shapeOf(CarKind k) {
  switch (k) {
    case CarKind::Hatchback:
      return {104, 9, 26, 46, 3, 12, 60, 76, 25, 10, 10.5, 18};
    case CarKind::Saloon:
    case CarKind::Taxi:
    case CarKind::Police:
      return {114, 9, 26, 45, 24, 38, 68, 84, 25, 12, 10.5, 20};
    case CarKind::Estate:
      return {114, 9, 26, 46, 3, 8, 68, 84, 25, 12, 10.5, 20};
    case CarKind::Van:
      return {114, 10, 30, 60, 0, 2, 82, 96, 32, 8, 11, 20};
    case CarKind::Mini:
      return {86, 9, 23, 42, 4, 12, 48, 62, 22, 10, 9.5, 15};
    case CarKind::Suv:
      return {112, 12, 32, 54, 3, 8, 72, 86, 32, 10, 12, 20};
    case CarKind::Pickup:
      return {116, 10, 29, 52, 50, 52, 76, 88, 30, 10, 11.5, 20};
  }
  return {};
}

// y is the wheel's centre. The dark disc 2 larger than the tyre stands for the wheel arch, so it
// has to be drawn first and over the finished body; rim and hub scale with r.
void carWheel(cairo_t* cr, double x, double y, double r) {
  circle(cr, x, y, r + 2);
  setColor(cr, hex(0x1B1D22));
  cairo_fill(cr);
  circle(cr, x, y, r);
  paint(cr, hex(0x26272B), Look{1.1, 0.2, 0.1}.withLine(hex(0x0E0F12)));
  circle(cr, x, y, r * 0.55);
  paint(cr, hex(0xC7CDD4), Look{0.9, 0.4, 0.2}.withLine(hex(0x5A6068)));
  circle(cr, x, y, r * 0.18);
  setColor(cr, hex(0x5A6068));
  cairo_fill(cr);
}

// The body below the windows, painted; its outline is kept to clip the
// details drawn on it.
cairo_path_t* carBody(cairo_t* cr, const Shape& s, Rgb colour) {
  const double r0 = s.rear(), f0 = s.front();
  cairo_new_path(cr);
  cairo_move_to(cr, r0 + 2, -s.sill + 2);
  cairo_line_to(cr, r0, -s.sill - 4);
  cairo_line_to(cr, r0, -s.belt + 5);
  cairo_curve_to(cr, r0, -s.belt - 1, r0 + 2, -s.belt - 1, r0 + 6, -s.belt - 1);
  cairo_line_to(cr, s.X(s.screenBase), -s.belt);
  cairo_line_to(cr, f0 - s.noseLen, -s.hood);
  cairo_curve_to(cr, f0 - 3, -s.hood + 1, f0, -s.hood + 4, f0, -s.hood + 9);
  cairo_line_to(cr, f0, -s.sill - 3);
  cairo_line_to(cr, f0 - 3, -s.sill + 2);
  cairo_close_path(cr);
  // Copied before painting, while the outline is still the current path. The caller owns the copy
  // and must release it with cairo_path_destroy. Its points are in the car's coordinates, so it
  // fits only under the same transformation.
  cairo_path_t* body = cairo_copy_path(cr);
  paint(cr, colour, Look{1.5, 0.3, 0.25});
  return body;
}

// The glasshouse with its two windows and the driver; returns the x of the
// pillar between the windows.
double glasshouse(cairo_t* cr, const Shape& s, CarKind kind, Rgb colour) {
  // The lower corners sit on the belt line, where the body's upper edge runs, so this has to
  // follow carBody to join up with it.
  cairo_new_path(cr);
  cairo_move_to(cr, s.X(s.rearPillar), -s.belt);
  cairo_line_to(cr, s.X(s.roofBack), -s.roof + 2);
  cairo_curve_to(cr, s.X(s.roofBack) + 1, -s.roof, s.X(s.roofBack) + 3, -s.roof, s.X(s.roofBack) + 5, -s.roof);
  cairo_line_to(cr, s.X(s.roofFront) - 3, -s.roof);
  cairo_curve_to(cr, s.X(s.roofFront), -s.roof, s.X(s.roofFront) + 1, -s.roof + 1, s.X(s.roofFront) + 2, -s.roof + 3);
  cairo_line_to(cr, s.X(s.screenBase), -s.belt);
  cairo_close_path(cr);
  paint(cr, colour, Look{1.5, 0.35, 0.0});
  // Windows inside it, split by the pillar.
  const double inset = 3;
  // The pillar stands a little in front of the roof's middle, further in the van. For the
  // hatchback the roof runs from -40 to 8, so the pillar is at -16 + 2 = -14.
  const double pillar = (s.X(s.roofBack) + s.X(s.roofFront)) / 2 + (kind == CarKind::Van ? 8 : 2);
  const double wt = -s.roof + inset + 1, wb = -s.belt - 1.5;
  // Gives the x at height y on the straight line from a to b, so that the windows follow the
  // slanted ends of the glasshouse. The two heights must differ, which holds while the roof is
  // above the belt. Hatchback, rear edge at y -42: -49 + 9 * 16 / 20 = -41.8, and the inset moves
  // the glass to -38.8.
  auto edgeAt = [&](double ax, double ay, double bx, double by, double y) {
    return ax + (bx - ax) * (y - ay) / (by - ay);
  };
  double rearTop = edgeAt(s.X(s.rearPillar), -s.belt, s.X(s.roofBack), -s.roof, wt) + inset;
  double rearBot = edgeAt(s.X(s.rearPillar), -s.belt, s.X(s.roofBack), -s.roof, wb) + inset;
  double frontTop = edgeAt(s.X(s.screenBase), -s.belt, s.X(s.roofFront) + 2, -s.roof + 3, wt) - inset;
  double frontBot = edgeAt(s.X(s.screenBase), -s.belt, s.X(s.roofFront) + 2, -s.roof + 3, wb) - inset;
  polygon(cr, {{rearBot, wb}, {rearTop, wt}, {pillar - 2, wt}, {pillar - 2, wb}});
  paint(cr, hex(0x4C6A86), Look{1.0, 0.45, 0.1}.withLine(ink(colour)));
  polygon(cr, {{pillar + 2, wb}, {pillar + 2, wt}, {frontTop, wt}, {frontBot, wb}});
  paint(cr, hex(0x4C6A86), Look{1.0, 0.45, 0.1}.withLine(ink(colour)));
  // The driver's head, a little short of halfway between the pillar and the lower front corner of
  // the glass.
  circle(cr, pillar + (frontBot - pillar) * 0.45, wt + 6.5, 3.6);
  paint(cr, hex(0x2F3F50), Look::flat(0));
  return pillar;
}

// Door lines, handles and the rubbing strip, kept on the body; then the
// lamps, bumpers and the mirror.
void bodyDetails(cairo_t* cr, const Shape& s, CarKind kind, Rgb colour, cairo_path_t* body, double pillar) {
  const double r0 = s.rear(), f0 = s.front();
  // The clip to the body's outline lets the door lines and the strip be drawn too long and still
  // end at the edge. The path is cleared first, or leftovers would join the clip. The restore
  // comes before the lamps and bumpers because the bumpers stick out 2 pixels at either end.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  line(cr, pillar + 0.5, -s.belt, pillar + 0.5, -s.sill - 1);
  line(cr, s.X(s.screenBase) - 1, -s.belt, s.X(s.screenBase) - 3, -s.sill - 1);
  // The second door line, for the kinds with rear doors: saloon, taxi, police car, estate and SUV.
  if (kind != CarKind::Van && kind != CarKind::Mini && kind != CarKind::Pickup && kind != CarKind::Hatchback)
    line(cr, pillar - 28, -s.belt, pillar - 26, -s.sill - 1);
  stroke(cr, ink(colour), 1.0);
  for (double hx : {pillar - 9, pillar + 18}) {
    rect(cr, hx, -s.belt + 4, 5, 1.6);
    setColor(cr, darker(colour, 0.35));
    cairo_fill(cr);
  }
  rect(cr, r0 - 1, -s.sill - 6, s.len + 2, 4);
  setColor(cr, darker(colour, 0.18), 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, f0 - 5, -s.hood + 5, 5, 4, 1.2);
  paint(cr, hex(0xFFF6D0), Look::flat(0.8));
  roundedRect(cr, r0, -s.belt + 3, 4, 5, 1.2);
  paint(cr, pal::kSignRed, Look::flat(0.8));
  roundedRect(cr, f0 - 6, -s.sill - 5, 8, 4.5, 1.5);
  paint(cr, hex(0x3A3D44), Look::flat(0.8));
  roundedRect(cr, r0 - 2, -s.sill - 5, 8, 4.5, 1.5);
  paint(cr, hex(0x3A3D44), Look::flat(0.8));
  roundedRect(cr, s.X(s.screenBase) - 6, -s.belt - 5, 6, 4, 1.5);
  paint(cr, darker(colour, 0.1), Look::flat(0.9));
}

// Two crates standing on the belt line, in one path and painted together. They end 38 from the
// rear, clear of the cab that begins at 50.
void pickupLoad(cairo_t* cr, const Shape& s) {
  rect(cr, s.rear() + 6, -s.belt - 9, 16, 9);
  rect(cr, s.rear() + 24, -s.belt - 7, 14, 7);
  paint(cr, hex(0x9C6B3F), Look{1, 0.3, 0.2});
}

// The van says what it delivers, the right way round from either side.
void vanLettering(cairo_t* cr, const Shape& s, bool facingLeft) {
  rect(cr, s.rear() + 1, -s.sill - 14, s.X(s.screenBase) - s.rear() - 4, 9);
  setColor(cr, hex(0x2F66B3));
  cairo_fill(cr);
  useFont(cr, Face::SansCondBold, 8);
  setColor(cr, pal::kWhite);
  cairo_save(cr);
  // drawCar has already mirrored a car that faces left, so mirroring again makes the letters
  // readable. This turns about x 0, hence the changed sign: 12 and -12 both put the word 12 pixels
  // behind the car's middle.
  if (facingLeft) cairo_scale(cr, -1, 1);
  text(cr, facingLeft ? 12 : -12, -s.sill - 6.6, "PEKAŘSTVÍ", Align::Centre);
  cairo_restore(cr);
}

void taxiSign(cairo_t* cr, const Shape& s, bool facingLeft) {
  const double mid = (s.X(s.roofBack) + s.X(s.roofFront)) / 2;
  roundedRect(cr, mid - 9, -s.roof - 6, 18, 6, 2);
  paint(cr, hex(0xFFF3B0), Look::flat(1));
  useFont(cr, Face::SansCondBold, 5);
  setColor(cr, pal::kInk);
  cairo_save(cr);
  // With the origin moved to the sign before the second mirroring, the word stays centred on it
  // whichever way the car faces.
  cairo_translate(cr, mid, -s.roof - 1.3);
  if (facingLeft) cairo_scale(cr, -1, 1);
  text(cr, 0, 0, "TAXI", Align::Centre);
  cairo_restore(cr);
}

// The blue and yellow stripes with their lettering, and the light bar.
void policeMarks(cairo_t* cr, const Shape& s, bool facingLeft) {
  cairo_save(cr);
  cairo_new_path(cr);
  rect(cr, s.rear(), -s.belt + 6, s.len, 6);
  setColor(cr, hex(0x2F5FB0));
  cairo_fill(cr);
  rect(cr, s.rear(), -s.belt + 12, s.len, 3);
  setColor(cr, hex(0xD8E43A));
  cairo_fill(cr);
  useFont(cr, Face::SansCondBold, 6.5);
  setColor(cr, pal::kWhite);
  // The baseline lies 11.2 below the belt, inside the blue stripe that runs from 6 to 12. The
  // restore drops this shift and the mirroring, so the light bar is placed in the car's own
  // coordinates again.
  cairo_translate(cr, 0, -s.belt + 11.2);
  if (facingLeft) cairo_scale(cr, -1, 1);
  text(cr, 0, 0, "POLICIE", Align::Centre);
  cairo_restore(cr);
  const double mid = (s.X(s.roofBack) + s.X(s.roofFront)) / 2;
  roundedRect(cr, mid - 12, -s.roof - 5, 24, 5, 2);
  paint(cr, hex(0x2A2D33), Look::flat(0.8));
  roundedRect(cr, mid - 11, -s.roof - 5, 9, 4, 1.5);
  paint(cr, hex(0x3A8BFF), Look::flat(0.6));
  roundedRect(cr, mid + 2, -s.roof - 5, 9, 4, 1.5);
  paint(cr, hex(0x3A8BFF), Look::flat(0.6));
}

}  // namespace

// cx is the car's middle and g the y of the ground under its wheels. The helpers draw a car facing
// right around x 0, and one mirroring here turns it. The body comes first, since the glasshouse
// joins it and the details need its outline and the pillar; the wheels come last, over the body
// and its markings.
void drawCar(cairo_t* cr, CarKind kind, Rgb colour, double cx, double g, bool facingLeft) {
  const Shape s = shapeOf(kind);
  cairo_save(cr);
  cairo_translate(cr, cx, g);
  if (facingLeft) cairo_scale(cr, -1, 1);
  cairo_path_t* body = carBody(cr, s, colour);
  const double pillar = glasshouse(cr, s, kind, colour);
  bodyDetails(cr, s, kind, colour, body, pillar);
  cairo_path_destroy(body);
  if (kind == CarKind::Pickup) pickupLoad(cr, s);
  if (kind == CarKind::Van) vanLettering(cr, s, facingLeft);
  if (kind == CarKind::Taxi) taxiSign(cr, s, facingLeft);
  if (kind == CarKind::Police) policeMarks(cr, s, facingLeft);
  // A centre one radius above the ground makes the tyre touch it. For the hatchback the wheels are
  // at -52 + 18 = -34 and at 34.
  carWheel(cr, s.rear() + s.wheelInset, -s.wheelR, s.wheelR);
  carWheel(cr, s.front() - s.wheelInset, -s.wheelR, s.wheelR);
  cairo_restore(cr);
}

namespace {

// The ground is at 64 of 65 rows. In a picture 120 wide the longest car, the pickup with 116,
// leaves 2 pixels at either end, just what its bumpers need.
Picture car(CarKind kind, Rgb colour, int w) {
  Canvas cv(w, 65, true);
  drawCar(cv.cr(), kind, colour, w / 2.0, 64, true);
  return cv.finish();
}

// A city bus of the oncoming lane: one of the player's models in a town
// operator's colours, turned to face left.
Picture cityBus(int model, int livery, const Board& board) {
  // model and livery are used as indices without a check, so they must lie within their tables.
  Canvas cv(405, 120, true);
  cairo_t* cr = cv.cr();
  const BusModel& m = kBusModels[static_cast<std::size_t>(model)];
  // s fits the model's length plus 2 units into 400 pixels, and ty puts the bottom of the wheels
  // at 119.5. The negative x scale mirrors the bus: x0 lands at 402.5 on the right and x1 at 2.5 +
  // 2 * s on the left.
  const double s = 400.0 / (m.x1 - m.x0 + 2), ty = 119.5 - (m.wheelY + kWheelRadius) * s;
  cairo_translate(cr, 402.5 + m.x0 * s, ty);
  cairo_scale(cr, -s, s);
  drawBus(cr, m, kCityLiveries[static_cast<std::size_t>(livery)], true, true, board);
  return cv.finish();
}

void addCityBuses(Catalogue& c, const std::string& folder, const Board& board) {
  // The order in which the models are numbered: the first file shows model 0, the second model 3.
  // The livery simply follows the file's number, so the pairing of model and colours is fixed
  // here.
  const int models[5] = {0, 3, 2, 4, 1};
  for (int i = 0; i < 5; ++i) {
    int model = models[i];
    // The painter takes a copy of board, so it does not depend on the caller's object, which in
    // both calls is a temporary.
    c.bmp(Tree::Data, folder + "AutobusMHD" + std::to_string(i + 1) + ".bmp",
          [model, i, board] { return cityBus(model, i, board); });
  }
}

}  // namespace

void addTraffic(Catalogue& c) {
  struct One {
    CarKind kind;
    std::uint32_t colour;
  };
  // The position in this table gives the file's number: the hatchback is Auto1, the taxi Auto8.
  // Inserting a row would renumber the cars after it.
  const One cars[8] = {{CarKind::Hatchback, 0xD8402E}, {CarKind::Saloon, 0x3A6FB0}, {CarKind::Estate, 0x4E9A5A},
                       {CarKind::Mini, 0xF2C230},      {CarKind::Van, 0xEDEFF2},    {CarKind::Suv, 0x4A4F58},
                       {CarKind::Pickup, 0xE07A2E},    {CarKind::Taxi, 0xF6D23A}};
  for (int i = 0; i < 8; ++i) {
    One o = cars[i];
    c.bmp(Tree::Data, "Doprava/Auto" + std::to_string(i + 1) + ".bmp", [o] { return car(o.kind, hex(o.colour), 120); });
  }
  c.bmp(Tree::Data, "Doprava/AutoP.bmp", [] { return car(CarKind::Police, hex(0xF2F4F6), 120); });
  // The same hatchback in another colour and a narrower picture: 116 leaves 6 pixels on either
  // side of its 104.
  c.bmp(Tree::Builtin, "Auto.bmp", [] { return car(CarKind::Hatchback, hex(0x2F8F8A), 116); });
  addCityBuses(c, "Doprava/", Board{});
}

// The oncoming buses are the line's own, running back: each line has its own.
void addLineTraffic(Catalogue& c, const LineArt& line) {
  if (line.number() == 20) return;
  // The same five models and liveries as in addTraffic, now in the line's folder and with its
  // number and end stops in capitals, the last stop given before the first. The line needs at
  // least one stop, as both ends are read unchecked.
  addCityBuses(c, line.path("Doprava/"),
               Board{std::to_string(line.number()), upperCase(line.file.stops.back().name),
                     upperCase(line.file.stops.front().name)});
}

}  // namespace ag
