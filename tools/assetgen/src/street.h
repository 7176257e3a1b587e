// The street seen from the side: the rows of a 900 x 300 road tile (window
// y 256 at its top) and the drawing pieces shared by the road tiles, the
// junction and the stops.
#pragma once

#include <cairo.h>

#include "color.h"

namespace ag::street {

// Road tile rows. Above kBack the tile is see-through: the landscape and the
// train behind show there.
inline constexpr double kBack = 50;       // top of the hedge or wall at the back
inline constexpr double kFarWalk = 76;    // far pavement
inline constexpr double kFarKerb = 134;   // far kerb: top face, then the face to the road
inline constexpr double kFarLane = 142;   // oncoming lane (cars stand on row 184)
inline constexpr double kCentre = 190;    // centre line
inline constexpr double kNearLane = 194;  // the bus's lane (its wheels stand on row 222)
inline constexpr double kNearKerb = 236;  // near kerb top
inline constexpr double kNearWalk = 242;  // near pavement, down to the tile's bottom
inline constexpr double kTileW = 900, kTileH = 300;

void asphalt(cairo_t* cr, double x, double y, double w, double h, Rgb base, unsigned seed);
void farPavement(cairo_t* cr, double x0, double x1, Rgb slab);
void nearPavement(cairo_t* cr, double x0, double x1, Rgb slab);
void farKerb(cairo_t* cr, double x0, double x1);
void nearKerb(cairo_t* cr, double x0, double x1);
// A clipped hedge along the back with bumps at a fixed pitch of absolute x,
// so two tiles side by side join without a seam.
void hedge(cairo_t* cr, double x0, double x1, double top);
void streetLamp(cairo_t* cr, double x, bool ornate);

}  // namespace ag::street
