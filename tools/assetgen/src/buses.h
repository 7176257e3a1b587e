// Side views of the five bus models the player drives, in five liveries, with
// their doors and wheels exactly where the game lays the door and wheel
// pictures over them.
#pragma once

#include <cairo.h>

#include <array>
#include <string>

#include "color.h"

namespace ag {

enum class DoorFamily { Karosa, Renault };

// The game's model (shell/line20.h) in the art's terms: the places of its
// doors and wheels in the livery picture, and the body drawn around them.
struct BusModel {
  const char* name;        // as the dashboard writes it
  const char* liveryStem;  // livery files: <liveryStem><n>.bmp
  DoorFamily doors;
  // Places in the livery picture, whose top-left lies at window 8, 360.
  std::array<int, 3> doorX;      // left of the front, middle and rear door pictures
  std::array<int, 3> doorY;      // their tops
  std::array<double, 2> wheelX;  // centres of the front and rear wheels
  double wheelY;
  // Body outline.
  double x0, x1;  // rear and front ends
  double roof, winTop, winBottom, belt, skirt;
  int style;  // 0 Karosa 700, 1 Karosa 900, 2 Renault, 3 Citelis
  // What tells this model from the others at a glance, beside its style.
  enum class Mark { Classic, TwinVents, FrontDome, EngineTower, RoofFairing } mark;
};

inline constexpr int kDoorHeight = 81;
inline constexpr int kKarosaDoorWidth = 92, kRenaultDoorWidth = 57;
inline constexpr double kWheelRadius = 20.5;

// Karosa B731, B732, Renault, B951, Citelis: the order of the campaign's
// livery folders. A wheel picture sits with its 41 x 41 box centred on
// wheelX, wheelY.
extern const std::array<BusModel, 5> kBusModels;

struct Livery {
  Rgb body, lower, stripe, roof;
  bool advert;  // painted with the line's slogan
};
extern const std::array<Livery, 5> kLiveries;
// Liveries of the other operators' buses met in the oncoming lane.
extern const std::array<Livery, 5> kCityLiveries;

// The whole bus in livery coordinates (origin at the picture's top-left),
// doors shut. Wheels are drawn too unless `wheels` is false. A caller that
// draws the bus mirrored says so, so that its lettering still reads.
// The side board shows the line and where the bus goes; an oncoming bus, seen
// mirrored, runs back to where the line starts.
struct Board {
  std::string line = "20", towards = "KLUTOVELY", back = "ZDIBY";
};
void drawBus(cairo_t* cr, const BusModel& m, const Livery& l, bool wheels = true, bool mirrored = false,
             const Board& board = {});

// One wheel centred at cx, cy, turned by `angle` radians clockwise.
void drawWheel(cairo_t* cr, double cx, double cy, double r, double angle);

// A door picture's content at its top-left x, y: the family's doors opened
// by `open` (0 shut, 1 fully open), with the alarm lamp lit or not.
void drawDoor(cairo_t* cr, DoorFamily f, double x, double y, double open, bool alarm);

}  // namespace ag
