// Cars of the oncoming lane, drawn facing left (they drive right to left).
#pragma once

#include <cairo.h>

#include "color.h"

namespace ag {

enum class CarKind { Hatchback, Saloon, Estate, Van, Mini, Suv, Pickup, Taxi, Police };

// A car whose wheels stand on groundY, centred on cx, about 112 long.
void drawCar(cairo_t* cr, CarKind kind, Rgb colour, double cx, double groundY, bool facingLeft);

}  // namespace ag
