// People: walking figures in profile, standing figures seen from the front or
// the back, in outfits with a few accessories.
#pragma once

#include <cairo.h>

#include "color.h"

namespace ag {

enum class Hair { Short, Bun, Ponytail, Long, Bald, Curly };
enum class Extra {
  None,
  Briefcase,
  Handbag,
  Cane,
  Backpack,
  ShoppingBag,
  Basket,
  Satchel,
  Phone,
  Book,
  Newspaper,
  Umbrella
};
enum class Hat { None, Trilby, Cap, Scarf, Headphones, Beret };

struct Outfit {
  Rgb skin, hair, top, bottom, shoes;
  Hair hairStyle = Hair::Short;
  Hat hat = Hat::None;
  Extra extra = Extra::None;
  bool skirt = false;
  double height = 68;   // feet to the top of the head, in pixels
  double build = 1.0;   // width factor
  double stride = 1.0;  // how far legs and arms swing in a step
};

enum class Pose { StepA, StepB, Stand };

// A figure in profile facing right (or left), feet at footX, footY.
void drawWalker(cairo_t* cr, const Outfit& o, double footX, double footY, Pose pose, bool left);
// A standing figure facing the viewer, or seen from the back.
void drawStanding(cairo_t* cr, const Outfit& o, double cx, double footY, bool fromBehind);

}  // namespace ag
