// Small illustrated scenes of the line for the campaign and credits
// pictures: a sky for the hour of the day, the countryside, a landmark and a
// bus on the road.
#pragma once

#include <cairo.h>

#include "buses.h"

namespace ag {

enum class Landmark { Village, TownSquare, Chateau, BoatHouse, Terminus, Fields };

struct SceneLayout {
  double width, height;
  double hour;     // 8 to 16: the light
  double groundY;  // where the landscape's buildings stand
  Landmark landmark;
  int model, livery;  // the bus; model -1 for none
  double busScale, busX, roadY;
  double landX;  // which stretch of the shared hills
  double landScale = 1.0;
  Board board{};  // on the bus's side
};

void drawScene(cairo_t* cr, const SceneLayout& s);

// The credits are one page centred on the axis that their fixed parts share,
// ZPĚT and the two headings: x 387 of the credits panel (window x 382).
inline constexpr double kCreditsAxis = 387;
// The soft darkening and grain that makes a picture look like a photograph.
void photoFinish(cairo_t* cr, double w, double h, unsigned seed);

}  // namespace ag
