// A cairo drawing surface of one picture and its conversion to a Picture.
#pragma once

#include <cairo.h>

#include "color.h"
#include "picture.h"

namespace ag {

class Canvas {
 public:
  // A see-through canvas starts fully transparent; an opaque one starts black
  // and is expected to be painted over completely.
  Canvas(int width, int height, bool seeThrough);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The pixels as the game will see them. For a see-through picture every
  // pixel at least half covered becomes its own colour at full strength and
  // every other pixel magenta, so no edge pixel is a blend with the
  // background; colours that would come near magenta are pushed away from
  // it, and the bottom-left pixel is always magenta.
  Picture finish() const;

 private:
  int width_, height_;
  bool seeThrough_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A Picture as a cairo image surface (for composing the contact sheet and
// the mock-ups); magenta of see-through pictures becomes transparent.
cairo_surface_t* toSurface(const Picture& p);

}  // namespace ag
