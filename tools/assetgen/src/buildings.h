// The building kit of the landscape: village houses, churches, farms and the
// town's landmarks, each standing with its bottom at `base` and its left at x
// unless said otherwise. Buildings are far away behind the railway, so they
// are small and drawn with thin outlines.
#pragma once

#include <cairo.h>

#include "color.h"
#include "draw.h"

namespace ag::land {

// The finish of far-away things: a thin outline and gentle shading.
inline Look thin(double hi = 0.2, double lo = 0.2) { return Look{1.0, hi, lo}; }

// A name on a small board, centred on cx with its top at y.
void nameBoard(cairo_t* cr, double cx, double y, const char* s, Rgb bg, Rgb fg, double px);

void window(cairo_t* cr, double x, double y, double w, double h, bool cross = true);

struct House {
  double w = 60, wallH = 26, roofH = 20;
  Rgb wall, roof;
  bool gable = false;  // gable end towards the road instead of the long side
  bool chimney = true;
  int windows = 3;
};
void house(cairo_t* cr, double x, double base, const House& h);

// style 0: village church with a spire; 1: baroque with an onion dome;
// 2: cathedral with two gothic towers. Returns nothing; about 70-110 wide.
void church(cairo_t* cr, double x, double base, int style);
void chapel(cairo_t* cr, double x, double base);
void farm(cairo_t* cr, double x, double base);
void windmill(cairo_t* cr, double x, double base);
void haystack(cairo_t* cr, double x, double base);
void cow(cairo_t* cr, double x, double base, bool left, unsigned seed);
void fence(cairo_t* cr, double x0, double x1, double base, Rgb c);
void tractor(cairo_t* cr, double x, double base);
void pylon(cairo_t* cr, double x, double base);
void shed(cairo_t* cr, double x, double base, Rgb c);

// Town (town.cpp).
void townHouse(cairo_t* cr, double x, double base, double w, int floors, Rgb wall, int gable);
void townHall(cairo_t* cr, double x, double base);
void bank(cairo_t* cr, double x, double base);
void theatre(cairo_t* cr, double x, double base);
void chateau(cairo_t* cr, double x, double base);
void panelBlock(cairo_t* cr, double x, double base, double w, int floors, Rgb c);
void hypermarket(cairo_t* cr, double x, double base, double w);
void institute(cairo_t* cr, double x, double base);
void restaurant(cairo_t* cr, double x, double base);
void officeTower(cairo_t* cr, double x, double base);
void fountain(cairo_t* cr, double cx, double base);
void statue(cairo_t* cr, double cx, double base);
void boathouse(cairo_t* cr, double x, double base);
void rowingBoat(cairo_t* cr, double cx, double y, Rgb c);
void steamer(cairo_t* cr, double x, double y);
void lookoutTower(cairo_t* cr, double cx, double base);
void gloriette(cairo_t* cr, double cx, double base);
void highSeat(cairo_t* cr, double cx, double base);
void shrine(cairo_t* cr, double cx, double base);
void fireStation(cairo_t* cr, double x, double base);
void petrolStation(cairo_t* cr, double x, double base);
void parkedCar(cairo_t* cr, double x, double base, Rgb c);

}  // namespace ag::land
